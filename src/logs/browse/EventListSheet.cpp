/*
 * Builds the event list sheet of one stored log. The item code picks an entry of a fixed table,
 * which gives the detail table, the row shape and the header. Read then finds the log's head row,
 * counts that log's event rows by RelNo and turns the newest of them into rows through eventCells.
 * The head row's SeqNo is the RelNo that links the events, so the head lookup must come first.
 * With no head row or no events the sheet is the header plus one empty row.
 */
#include "logs/browse/EventListSheet.h"

#include <QVariant>

#include "common/modGasCommon.h"
#include "common/modHelpers.h"
#include "logs/browse/LogHeadQuery.h"
#include "platform/Database.h"

namespace EventListSheet {

namespace {

enum class Shape { Setting, Power, Events };

// One sheet kind: the item code that selects it, the detail table it reads, how its rows are
// shaped, and its header cells, whose count is also the sheet's column count.
struct EventList
{
    char16_t Code;
    const char* Table;
    Shape Kind;
    QStringList Header;
};

const QList<EventList>& lists()
{
    static const QList<EventList> all{
        {u'z', "Setting_Event", Shape::Setting, {QStringLiteral("DateTime"), QStringLiteral("Setting")}},
        {u'P', "Power_Event", Shape::Power, {QStringLiteral("DateTime"), QStringLiteral("Power")}},
        {u'W', "Trouble_Event", Shape::Events,
         {QStringLiteral("DateTime"), QStringLiteral("Ch"), QStringLiteral("Gas/Body"), QStringLiteral("Event")}},
        {u'V', "Alarm_Event", Shape::Events,
         {QStringLiteral("DateTime"), QStringLiteral("Ch"), QStringLiteral("Gas"), QStringLiteral("Event")}},
    };
    return all;
}

// Only a one-character code can match; "zz" or an empty code gives null, which HasSheet and Read
// treat as no sheet.
const EventList* listOf(const QString& code)
{
    if (code.size() != 1)
        return nullptr;
    for (const EventList& list : lists())
        if (code[0] == QChar(list.Code))
            return &list;
    return nullptr;
}

const QString kDashes = QStringLiteral("-----");
constexpr int kWhole = 10; // up to this many events are listed whole
constexpr int kNewest = 8; // above it, this many newest

QString dateText(const QVariant& v)
{
    return v.isNull() ? QString() : FormatDateTime(v.toDateTime(), QStringLiteral("General Date"));
}

// GasNo counts from zero: 0 shows as "1" and 5 as "6", while 15 shows as "-".
QString channelText(const QVariant& gasNo)
{
    if (gasNo.isNull())
        return kDashes;
    const qint64 no = gasNo.toLongLong();
    return no == 15 ? QStringLiteral("-") : QString::number(no + 1);
}

QStringList eventCells(const EventList& list, const Recordset& rs)
{
    switch (list.Kind) {
    case Shape::Setting:
        return {dateText(rs.Fields(QStringLiteral("ChangeDate"))), QStringLiteral("Change")};
    // A Null Power_Type shows dashes; any nonzero value is ON and 0 is OFF.
    case Shape::Power: {
        const QVariant on = rs.Fields(QStringLiteral("Power_Type"));
        return {dateText(rs.Fields(QStringLiteral("Dates"))),
                on.isNull() ? kDashes : on.toLongLong() != 0 ? QStringLiteral("ON") : QStringLiteral("OFF")};
    }
    case Shape::Events: {
        const QVariant type = rs.Fields(QStringLiteral("Alarm_Type"));
        return {dateText(rs.Fields(QStringLiteral("Dates"))), channelText(rs.Fields(QStringLiteral("GasNo"))),
                rs.Fields(QStringLiteral("GasName")).toString(),
                type.isNull() ? kDashes : StatusText(static_cast<qint32>(type.toLongLong()))};
    }
    }
    return {};
}

// The Events shape has four columns, so the total is spread over the second and third cells; the
// two-column shapes put it in one cell, e.g. "Total 12 Datas".
QStringList totalRow(const EventList& list, qint64 count)
{
    const QString n = QString::number(count);
    if (list.Kind == Shape::Events)
        return {QStringLiteral("..."), QStringLiteral("Total"), n + QStringLiteral(" Datas"), QString()};
    return {QStringLiteral("..."), QStringLiteral("Total ") + n + QStringLiteral(" Datas")};
}

} // namespace

bool HasSheet(const QString& code)
{
    return listOf(code) != nullptr;
}

SheetRows Read(Database& db, const QString& code, const QString& model, qint32 number)
{
    const EventList* list = listOf(code);
    if (!list)
        return {};
    // Starts with the header row; the column count is the header's length, 2 or 4.
    SheetRows sheet{static_cast<int>(list->Header.size()), {list->Header}};
    Recordset head = OpenLogHeadRow(db, model, number);
    if (head.RecordCount() < 1) {
        sheet.Rows << QStringList();
        return sheet;
    }
    // Read before Close, because the head row's SeqNo is the RelNo that keys the detail rows.
    const QVariant relNo = head.Fields(QStringLiteral("SeqNo"));
    head.Close();

    const QString table = QString::fromLatin1(list->Table);
    const qint64 count =
        db.OpenRecordset(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE RelNo = ?").arg(table), {relNo})
            .Fields(0)
            .toLongLong();
    if (count < 1) {
        sheet.Rows << QStringList();
        return sheet;
    }
    // E.g. 7 events list all 7 and 10 list all 10; 11 list the 8 newest, then an empty row and the
    // total row with 11.
    const int shown = count > kWhole ? kNewest : static_cast<int>(count);
    // SeqNo DESC orders events that share the same time, newest stored first.
    Recordset events = db.OpenRecordset(
        QStringLiteral("SELECT * FROM %1 WHERE RelNo = ? ORDER BY Dates DESC, SeqNo DESC LIMIT ?").arg(table),
        {relNo, shown});
    for (; !events.Eof(); events.MoveNext())
        sheet.Rows << eventCells(*list, events);
    events.Close();
    if (count > kWhole)
        sheet.Rows << QStringList() << totalRow(*list, count);
    return sheet;
}

} // namespace EventListSheet
