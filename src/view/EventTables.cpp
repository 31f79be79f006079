/*
 * These functions build the grid tables of the event kinds from the data base. Each one looks up
 * the log's head row number and queries its event rows by RelNo. It then fills a title row and
 * numbered rows with a date text and a row time, and sets the column alignment last. The setting
 * table is built differently: it compares consecutive stored pages through the caller's
 * ChangeLines, then sorts the resulting lines before filling the grid.
 */
#include "view/EventTables.h"

#include <algorithm>
#include <numeric>

#include <QHash>

#include "common/ResourceTexts.h"
#include "common/gui/SetGridRow.h"
#include "common/modGasCommon.h"
#include "common/modHelpers.h"
#include "logs/browse/LogHeadQuery.h"
#include "platform/Database.h"
#include "platform/Recordset.h"

namespace EventTables {

namespace {

// Channel number 15 is shown as "-" instead of a channel number.
constexpr qint32 kBodyGas = 15;

// The opened log's number as its head row gives it; 0 (no detail rows) when the row is gone.
qint32 headSeqNo(Database& db, const QString& model, qint32 seqNo)
{
    Recordset head = OpenLogHeadRow(db, model, seqNo);
    // When the head row is missing, 0 is used as RelNo for the event query.
    return head.RecordCount() > 0 ? head.Fields(QStringLiteral("SeqNo")).toInt() : 0;
}

GridContent start(int cols, const QStringList& titles)
{
    // The table starts with the title row only; the builders set the row count later.
    GridContent t(1, cols);
    // Every title row begins with the same two resource texts in columns 0 and 1, then the given
    // titles.
    QVariantList row{GetResString(5620), GetResString(5621)};
    for (const QString& title : titles)
        row << title;
    SetGridRow(t, 0, 0, false, row);
    return t;
}

void align(GridContent& t, int centredCol)
{
    // Column -1 sets all columns left-aligned, and column 0 is then centred.
    t.setColAlignment(-1, GridContent::Left);
    t.setColAlignment(0, GridContent::Centre);
    if (centredCol >= 0)
        t.setColAlignment(centredCol, GridContent::Centre);
    t.TitleCentred = true;
}

QString generalDate(const QVariant& v)
{
    return FormatDateTime(v.toDateTime(), QStringLiteral("General Date"));
}

QString generalDate(const QDateTime& v)
{
    return FormatDateTime(v, QStringLiteral("General Date"));
}

} // namespace

GridContent BuildGasEvents(Database& db, const QString& model, qint32 seqNo, qint32 kind)
{
    // Kind 5 reads Alarm_Event; any other kind reads Trouble_Event.
    const bool alarms = kind == 5;
    GridContent t = start(5, {QStringLiteral("Ch"), alarms ? QStringLiteral("Gas") : QStringLiteral("Gas/Body"),
                              QStringLiteral("Event")});
    const qint32 n = headSeqNo(db, model, seqNo);
    Recordset rs = db.OpenRecordset(alarms ? QStringLiteral("Select Dates, GasNo, GasName, Alarm_Type From Alarm_Event Where RelNo = ? "
                                                            "Order By Dates DESC;")
                                           : QStringLiteral("Select Dates, GasNo, GasName, Alarm_Type From Trouble_Event Where RelNo = ? "
                                                            "Order By Dates DESC;"),
                                    {n});
    // The row count is the record count plus the title row, so RecordCount must give the full
    // count before the loop.
    t.setRows(rs.RecordCount() + 1);
    // By position in the query's column list: a table of many rows looks no name up per field.
    enum { Dates, GasNo, GasName, AlarmType };
    // A log repeats a few channels and events over many rows: each of their texts is made once.
    QHash<qint32, QString> channelTexts;
    QHash<qint32, QString> eventTexts;
    for (int i = 0; !rs.Eof(); ++i, rs.MoveNext()) {
        const int row = i + 1;
        const qint32 gas = rs.Fields(GasNo).toInt();
        auto channel = channelTexts.constFind(gas);
        if (channel == channelTexts.constEnd())
            channel = channelTexts.insert(gas, gas == kBodyGas ? QStringLiteral("-") : QString::number(gas + 1));
        const qint32 type = rs.Fields(AlarmType).toInt();
        auto event = eventTexts.constFind(type);
        if (event == eventTexts.constEnd())
            event = eventTexts.insert(type, StatusText(type));
        const QDateTime date = rs.Fields(Dates).toDateTime();
        // Rows are numbered in display order, so row 1 is the newest event.
        t.setTextMatrix(row, 0, QString::number(row));
        t.setTextMatrix(row, 1, generalDate(date));
        t.setTextMatrix(row, 2, *channel);
        t.setTextMatrix(row, 3, rs.Fields(GasName).toString());
        t.setTextMatrix(row, 4, *event);
        t.setRowTime(row, date);
    }
    align(t, 2);
    return t;
}

GridContent BuildPowerEvents(Database& db, const QString& model, qint32 seqNo)
{
    GridContent t = start(3, {QStringLiteral("Power")});
    const qint32 n = headSeqNo(db, model, seqNo);
    Recordset rs =
        db.OpenRecordset(QStringLiteral("Select Dates, Power_Type From Power_Event Where RelNo = ? Order By Dates DESC;"), {n});
    t.setRows(rs.RecordCount() + 1);
    for (int i = 0; !rs.Eof(); ++i, rs.MoveNext()) {
        const QVariant date = rs.Fields(QStringLiteral("Dates"));
        SetGridRow(t, i + 1, 0, false,
                   {i + 1, generalDate(date),
                    rs.Fields(QStringLiteral("Power_Type")).toBool() ? QStringLiteral("ON") : QStringLiteral("OFF")});
        t.setRowTime(i + 1, date.toDateTime());
    }
    align(t, -1);
    return t;
}

GridContent BuildSettingChanges(Database& db, const QString& model, qint32 seqNo, const ChangeLines& changes)
{
    struct Line
    {
        QDateTime when;
        QString date;
        QString label;
        QString value;
    };
    const qint32 n = headSeqNo(db, model, seqNo);
    Recordset rs =
        db.OpenRecordset(QStringLiteral("Select ChangeDate, SettingData From Setting_Event Where RelNo = ? Order By ChangeDate;"), {n});
    QList<Line> lines;
    QString previous;
    if (!rs.Eof())
        previous = QString(rs.Fields(QStringLiteral("SettingData")).toString().size(), QLatin1Char('F'));
    for (; !rs.Eof(); rs.MoveNext()) {
        const QString page = rs.Fields(QStringLiteral("SettingData")).toString();
        const QDateTime when = rs.Fields(QStringLiteral("ChangeDate")).toDateTime();
        const QString date = FormatDateTime(when, QStringLiteral("yyyy/MM/dd hh:mm:ss"));
        for (const QString& line : changes(previous, page)) {
            const qsizetype tab = line.indexOf(QLatin1Char('\t'));
            // The line splits at its first tab; a line without a tab becomes a label with an empty
            // value.
            lines.append({when, date, tab < 0 ? line : line.left(tab), tab < 0 ? QString() : line.mid(tab + 1)});
        }
        // The pages arrive in ChangeDate order, so each page is compared with the one stored just
        // before it.
        previous = page;
    }
    // Newest first by the shown date text; the lines of one page keep their order.
    std::stable_sort(lines.begin(), lines.end(), [](const Line& a, const Line& b) { return a.date > b.date; });

    GridContent t = start(4, {QStringLiteral("Setting"), QStringLiteral("Value")});
    t.setRows(lines.size() + 1);
    for (int r = 1; r <= lines.size(); ++r) {
        const Line& l = lines[r - 1];
        // The number is taken after sorting, so numbering runs from the newest line.
        SetGridRow(t, r, 0, false, {r, l.date, l.label, l.value});
        t.setRowTime(r, l.when);
    }
    align(t, -1);
    return t;
}

} // namespace EventTables
