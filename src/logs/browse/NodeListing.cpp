/*
 * Turns a selected tree node into what the log list shows. ListNode chooses by the key's last
 * word. Group nodes list their children as folder items, using the tree alone. Kind folders query
 * Log_head for the model with the node's bound condition. Snapshot kinds merge consecutive rows of
 * one measuring period into one item, using the period look-up passed in. Other codes give an
 * Unchanged listing.
 */
#include "logs/browse/NodeListing.h"

#include "common/ResourceTexts.h"
#include "logs/browse/LogKinds.h"
#include "logs/browse/LogTreeModel.h"
#include "common/VbDateFormat.h"
#include "common/modHelpers.h"
#include "common/modLogPeriod.h"
#include "platform/Database.h"

namespace {

QString text(const QVariant& v)
{
    // NULL reads as an empty text instead of the variant's string form.
    return v.isNull() ? QString() : v.toString();
}

// Blanks only, as the stored names are padded.
QString trimBlanks(const QString& s)
{
    // Only U+0020 is trimmed, so "  AB  " gives "AB" while a tab is kept.
    qsizetype b = 0, e = s.size();
    while (b < e && s[b] == u' ')
        ++b;
    while (e > b && s[e - 1] == u' ')
        --e;
    return s.mid(b, e - b);
}

// A period boundary in the locale's general form: the time is left out at midnight.
QString periodText(const QDateTime& dt)
{
    // An invalid date gives an empty cell.
    return dt.isValid() ? VbDateFormat::Format(dt, QStringLiteral("General Date")) : QString();
}

QString headerOfChild(const QString& code)
{
    // Serial, station and user headers use the same resource texts that label those identity rows
    // in the summary sheet; any other code gets 5667.
    if (code == u"S")
        return GetResString(5608);
    if (code == u"T")
        return GetResString(5609);
    if (code == u"U")
        return GetResString(5610);
    if (code == u"M")
        return QStringLiteral("(MM/YY)");
    return GetResString(5667);
}

NodeListing listGroup(const LogTreeModel& tree, const QString& key)
{
    NodeListing out;
    out.kind = NodeListing::Group;
    out.Columns = {{QStringLiteral("1 C"), QStringLiteral("DataName"), 0.30},
                   {QStringLiteral("2 C"), QStringLiteral("Type"), 0.25},
                   {QStringLiteral("3 C"), QStringLiteral("Date/Time"), 0.44}};
    // Throws VbError for a key the tree lacks.
    const LogTreeNode& node = tree.NodeByKey(key);
    for (int c : node.Children) {
        const LogTreeNode& child = tree.Node(c);
        // The header is set once per child, so the last child decides; a node without children
        // keeps "DataName".
        out.Columns[0].Text = headerOfChild(child.Code);
        out.Rows << ListRow{child.Key, child.Text, CloseFolderIcon, OpenFolderIcon, {QString()}, QString()};
    }
    // Sorted is set only when there are rows; otherwise it stays unset and the list keeps its
    // sorting.
    out.ResetSelection = !out.Rows.isEmpty();
    if (out.ResetSelection)
        out.Sorted = false;
    return out;
}

NodeListing listLogs(const LogTreeModel& tree, const LogKind& kind, const QString& key, const QString& model,
                     const QString& dataBasePath, bool debugMode, const LogPeriodFn& period)
{
    NodeListing out;
    out.kind = NodeListing::Logs;
    if (kind.Snapshot) {
        out.Columns = {{QStringLiteral("1 C"), QStringLiteral("Name"), 0.25},
                       {QStringLiteral("2 C"), QStringLiteral("SerialNo"), 0.16},
                       {QStringLiteral("3 C"), QStringLiteral("Start Date/Time"), 0.30},
                       {QStringLiteral("4 C"), QStringLiteral("End Date/Time"), 0.30}};
    } else {
        out.Columns = {{QStringLiteral("1 C"), QStringLiteral("Name"), 0.25},
                       {QStringLiteral("2 C"), QStringLiteral("SerialNo"), 0.16},
                       {QStringLiteral("3 C"), QStringLiteral("StationID"), 0.16},
                       {QStringLiteral("4 C"), QStringLiteral("UserID"), 0.15},
                       {QStringLiteral("5 C"), QStringLiteral("Date/Time"), 0.27}};
    }
    // A key missing from the tree throws here, before any data base work.
    out.Condition = tree.GetNodeWhere(key);

    Database db(dataBasePath);
    QString sql = QStringLiteral("SELECT * FROM Log_head WHERE Model = ?");
    if (!out.Condition.isEmpty())
        sql += QStringLiteral(" AND ( %1 )").arg(out.Condition.Sql());
    // Snapshots of one period must come in a run, so they are read in time order.
    sql += QStringLiteral(" ORDER BY Dates, SeqNo");
    // The model is bound first, then the condition's values, matching the order of the "?" marks.
    const Recordset rs = db.OpenRecordset(sql, QVariantList{model} + out.Condition.Values());
    // An empty result leaves Sorted unset and the selection unchanged.
    if (rs.RecordCount() == 0) {
        out.EmptySheet = true;
        return out;
    }

    // A non-const copy to move through.
    Recordset rows = rs;
    // A failed look-up keeps the period of the row before (the empty date before the first row).
    QDateTime start = QDateTime(QDate(1900, 1, 1), QTime(0, 0)), end = start;
    QDateTime lastStart = start;
    bool haveItem = false;
    for (rows.MoveFirst(); !rows.Eof(); rows.MoveNext()) {
        const QString seqNo = text(rows.Fields(QStringLiteral("SeqNo")));
        const QString serial = text(rows.Fields(QStringLiteral("SerialNo")));
        const QVariant dates = rows.Fields(QStringLiteral("Dates"));
        ListRow* item = nullptr;
        if (kind.Snapshot) {
            try {
                period(model, serial, dates.toDateTime(), start, end, kind.ByPower);
            } catch (const std::exception&) {
            }
            // A new item starts on the first row and whenever the period start changes. Rows 5 and
            // 6 in one period and row 7 in the next give the items "5 <code>" and "7 <code>".
            if (!haveItem || start != lastStart) {
                lastStart = start;
                out.Rows << ListRow{seqNo + u' ' + kind.ItemCode, trimBlanks(text(rows.Fields(QStringLiteral("Names")))),
                                    kind.Icon, kind.Icon, {QString(), QString(), QString()}, QString()};
                haveItem = true;
            }
            // Later rows of the same period overwrite the item's sub-items, so it shows the last
            // row's serial and period while keeping the first row's key and name.
            item = &out.Rows.last();
            item->SubItems = {serial, periodText(start), periodText(end)};
        } else {
            // ItemIcon decides from the kind, the Sampling value and debug mode.
            const QString icon = ItemIcon(kind, rows.Fields(QStringLiteral("Sampling")), debugMode);
            if (icon.isEmpty())
                continue; // such a row gets no item and writes no cells
            out.Rows << ListRow{seqNo + u' ' + kind.ItemCode, trimBlanks(text(rows.Fields(QStringLiteral("Names")))),
                                icon, icon, {}, QString()};
            item = &out.Rows.last();
            item->SubItems = {serial, text(rows.Fields(QStringLiteral("StationID"))),
                              text(rows.Fields(QStringLiteral("UserID"))),
                              dates.isNull() ? QString() : FormatDateTime(dates.toDateTime(), QStringLiteral("General Date"))};
        }
        // Every log item carries its model in Tag.
        item->Tag = model;
    }
    out.Sorted = true;
    // Every row may have been skipped, so the empty sheet can apply even after a non-empty query.
    out.EmptySheet = out.Rows.isEmpty();
    // The selection is reset even when no row reached the list.
    out.ResetSelection = true;
    return out;
}

} // namespace

NodeListing ListNode(const LogTreeModel& tree, const QString& key, const QString& model,
                     const QString& dataBasePath, bool debugMode, const LogPeriodFn& period)
{
    // The code is the key's last blank-separated word, so "1.AB S" gives "S".
    const QString code = LastWord(key);
    if (IsGroupCode(code))
        return listGroup(tree, key);
    if (const LogKind* kind = KindByFolderCode(code))
        return listLogs(tree, *kind, key, model, dataBasePath, debugMode, period);
    // An Unchanged listing with no columns or rows.
    return {};
}

LogPeriodFn DefaultLogPeriod()
{
    // Wraps GetLogPeriod so that listLogs takes any look-up with this signature.
    return [](const QString& model, const QString& serial, const QDateTime& dt, QDateTime& from, QDateTime& to,
              bool byPower) { GetLogPeriod(model, serial, dt, from, to, byPower); };
}
