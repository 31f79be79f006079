/*
 * Gathers every stored record of one serial number from the log tables into a flat list of time,
 * column, text and colour, then lays them out as one grid row each in time order. readRecords
 * fills the list from the head table and the detail tables. For the power, setting, trouble,
 * alarm, calibration and bump kinds it reads only the first stored log, but it reads every
 * interval, bar-hole, alarm trend and snapshot log. Build sorts the list stably, writes the title
 * row, numbers the rows from 1 and sets each row's time and cell colours. The field helpers turn
 * Null into an empty text or into the no-event code, so a missing value is never read as zero.
 */
#include "due/gui/TimeSummaryTable.h"

#include <QDate>

#include <algorithm>
#include <array>
#include <vector>

#include "common/modGasCommon.h"
#include "common/modHelpers.h"
#include "platform/Database.h"
#include "platform/Recordset.h"
#include "view/StatusColors.h"

namespace TimeSummaryTable {

namespace {

// The code that a Null event field reads as. The interval text and the gas list skip any channel
// that holds it.
constexpr qint32 kNoEvent = -10000;

// Titles indexed by column: 0 is the row number, 1 is the date, and each record kind writes under
// one of the rest. The order must match the column numbers used in readRecords and the header
// constants, for example 2 for power and 4 for the interval trend.
const std::array<const char*, kCols> kHeaders = {
    "No",          "Date Time",   "Power Event", "Trouble Event", "Interval Trend", "Alarm Event",
    "Alarm Trend", "Calibration", "Bump Test",   "Setting Event", "Snapshot"};

// One table row before sorting. Time orders it, Col names the only kind cell it fills, and a Color
// of 0 means the cell gets no colour.
struct Record
{
    QDateTime Time;
    int Col = 0;
    QString Text;
    qint32 Color = 0;    // of the kind's cell
    bool PowerOn = false;  // green from the Date Time column on
};

QString text(const Recordset& rs, const QString& name)
{
    const QVariant v = rs.Fields(name);
    return v.isNull() ? QString() : v.toString();
}

// A Null code counts as no event.
qint32 code(const Recordset& rs, const QString& name)
{
    const QVariant v = rs.Fields(name);
    return v.isNull() ? kNoEvent : v.toInt();
}

// QVariant::toDateTime gives an invalid QDateTime for a Null field.
QDateTime time(const Recordset& rs, const QString& name)
{
    return rs.Fields(name).toDateTime();
}

// The logs of `serial` of the given kinds, oldest stored first.
Recordset heads(Database& db, const QString& serial, std::initializer_list<int> kinds)
{
    // Adds one Types=? term per kind, joined by OR, with the serial as the first bound value;
    // values.size() > 1 is true for every term after the first. For kinds {1, 9} the query ends
    // "And (Types=? OR Types=?) Order By SeqNo;".
    QString sql = QStringLiteral("Select * From Log_Head Where SerialNo=? And (");
    QVariantList values{serial};
    for (int k : kinds) {
        if (values.size() > 1)
            sql += QStringLiteral(" OR ");
        sql += QStringLiteral("Types=?");
        values.append(k);
    }
    return db.OpenRecordset(sql + QStringLiteral(") Order By SeqNo;"), values);
}

// The details of a kind of which only the first stored log is listed.
Recordset firstLogDetails(Database& db, const QString& serial, int kind, const QString& table, const QString& order)
{
    // Only the head with the lowest SeqNo is used, and its SeqNo picks the detail rows through
    // RelNo. If the serial has no head of that kind, a default-constructed Recordset is returned
    // and no detail query runs.
    Recordset head = heads(db, serial, {kind});
    if (head.Eof())
        return {};
    return db.OpenRecordset(QStringLiteral("Select * From %1 Where RelNo = ? Order By %2;").arg(table, order),
                            {head.Fields(QStringLiteral("SeqNo"))});
}

// For example, the prefix "Body" gives "Body " followed by the status text of the code.
QString statusCell(const QString& prefix, qint32 eventCode)
{
    return prefix + QLatin1Char(' ') + StatusText(eventCode);
}

// Lists "name(unit) status" for each of gas channels 1 to 5 that has both a code and a non-blank
// name, joined by semicolons. `color` keeps the status colour of the last listed channel, or its
// starting value if none is listed. A body fault code stops the loop and replaces the whole text
// with that status alone, dropping the channels already listed.
QString intervalEventText(const Recordset& head, const Recordset& event, qint32& color)
{
    QString t;
    QString separator;
    for (int g = 1; g <= 5; ++g) {
        const qint32 c = code(event, QStringLiteral("Gas%1Event").arg(g));
        const QString name = text(head, QStringLiteral("Gas%1Name").arg(g));
        if (c == kNoEvent || name.trimmed().isEmpty())
            continue;
        t += separator + name + QLatin1Char('(') + text(head, QStringLiteral("Gas%1Unit").arg(g)) + QStringLiteral(") ")
             + StatusText(c);
        color = GetStatusColor(c, 0);
        separator = QStringLiteral(";");
        if (IsBodyFault(c))
            return StatusText(c);
    }
    return t;
}

// Lists "name(unit)" for each of channels 1 to 6 whose Before field is not Null, joined by
// semicolons. A row with all six Null gives an empty cell.
QString gasList(const Recordset& rs)
{
    QStringList gases;
    for (int g = 1; g <= 6; ++g)
        if (code(rs, QStringLiteral("Gas%1Before").arg(g)) != kNoEvent)
            gases.append(text(rs, QStringLiteral("Gas%1Name").arg(g)) + QLatin1Char('(')
                         + text(rs, QStringLiteral("Gas%1Unit").arg(g)) + QLatin1Char(')'));
    return gases.join(QLatin1Char(';'));
}

// Appends the records kind by kind. This order only shows for records that tie on time, interval
// text and power text, because Build's sort is stable.
void readRecords(Database& db, const QString& serial, std::vector<Record>& out)
{
    const QString dates = QStringLiteral("Dates");
    // Takes the Recordset by value so that a temporary query result can be walked, and calls `add`
    // once per row from the current position.
    auto each = [](Recordset rs, const auto& add) {
        for (; !rs.Eof(); rs.MoveNext())
            add(rs);
    };

    each(firstLogDetails(db, serial, 7, QStringLiteral("Power_Event"), dates), [&](const Recordset& rs) {
        const QVariant on = rs.Fields(QStringLiteral("Power_Type"));
        // A Null Power_Type counts as OFF. Only an ON row sets PowerOn, which makes Build colour
        // the whole row green.
        const bool isOn = !on.isNull() && on.toInt() != 0;
        out.push_back({time(rs, dates), kPowerCol, isOn ? QStringLiteral("ON") : QStringLiteral("OFF"), 0, isOn});
    });
    each(firstLogDetails(db, serial, 14, QStringLiteral("Setting_Event"), dates), [&](const Recordset& rs) {
        // A setting change takes its time from ChangeDate, not Dates; column 9 is Setting Event.
        out.push_back({time(rs, QStringLiteral("ChangeDate")), 9, QStringLiteral("Change")});
    });
    each(firstLogDetails(db, serial, 6, QStringLiteral("Trouble_Event"), dates), [&](const Recordset& rs) {
        const qint32 c = code(rs, QStringLiteral("Alarm_Type"));
        const QVariant gasNo = rs.Fields(QStringLiteral("GasNo"));
        // GasNo 15 marks the instrument body, so the cell reads "Body" instead of a gas name.
        const QString prefix = !gasNo.isNull() && gasNo.toInt() == 15 ? QStringLiteral("Body")
                                                                      : text(rs, QStringLiteral("GasName"));
        out.push_back({time(rs, dates), 3, statusCell(prefix, c), GetStatusColor(c, 0)});
    });
    // A Last equal to this fixed moment counts as no end time, the same as an invalid one, so no
    // End record is added.
    const QDateTime noEnd(QDate(1900, 1, 1), QTime(0, 0));
    each(heads(db, serial, {1, 9}), [&](const Recordset& head) {
        // Types 9 marks a bar-hole log. Both kinds share the interval trend column.
        const bool barHole = head.Fields(QStringLiteral("Types")).toInt() == 9;
        out.push_back({time(head, dates), kIntervalCol,
                       barHole ? QStringLiteral("Start BAR HOLE") : QStringLiteral("Start")});
        const QDateTime last = time(head, QStringLiteral("Last"));
        if (last.isValid() && last != noEnd)
            out.push_back({last, kIntervalCol, QStringLiteral("End")});
        // Each head's events are read by that head's own SeqNo, so every interval and bar-hole log
        // contributes, not only the first.
        each(db.OpenRecordset(QStringLiteral("Select * From Interval_Event Where RelNo = ? Order By DateTimes;"),
                              {head.Fields(QStringLiteral("SeqNo"))}),
             [&](const Recordset& rs) {
                 qint32 color = 0;
                 const QString t = intervalEventText(head, rs, color);
                 out.push_back({time(rs, QStringLiteral("Datetimes")), kIntervalCol, t, color});
             });
    });
    each(firstLogDetails(db, serial, 5, QStringLiteral("Alarm_Event"), dates), [&](const Recordset& rs) {
        const qint32 c = code(rs, QStringLiteral("Alarm_Type"));
        out.push_back({time(rs, dates), 5, statusCell(text(rs, QStringLiteral("GasName")), c), GetStatusColor(c, 0)});
    });
    each(heads(db, serial, {2}), [&](const Recordset& head) {
        out.push_back({time(head, dates), 6, QStringLiteral("Trend")});
    });
    each(firstLogDetails(db, serial, 3, QStringLiteral("cHistory"), dates),
         [&](const Recordset& rs) { out.push_back({time(rs, dates), 7, gasList(rs)}); });
    each(firstLogDetails(db, serial, 10, QStringLiteral("Bump"), dates),
         [&](const Recordset& rs) { out.push_back({time(rs, dates), 8, gasList(rs)}); });
    each(heads(db, serial, {11, 13, 16}), [&](const Recordset& head) {
        const int kind = head.Fields(QStringLiteral("Types")).toInt();
        // LunchBreak holds the mode. For kind 13, mode 3 reads "Leak BASE" and any other mode
        // "Leak PEAK". For kind 16, mode 5 reads "Benzene STEL" and any other mode the other
        // label. Kind 11 reads "Snap".
        const int mode = head.Fields(QStringLiteral("LunchBreak")).toInt();
        QString t = QStringLiteral("Snap");
        if (kind == 13)
            t = mode == 3 ? QStringLiteral("Leak BASE") : QStringLiteral("Leak PEAK");
        else if (kind == 16)
            t = mode == 5 ? QStringLiteral("Benzene STEL") : QStringLiteral("Benzene 瞬時値");
        out.push_back({time(head, dates), 10, t});
    });
}

}  // namespace

QString Header(int col)
{
    return QString::fromLatin1(kHeaders.at(size_t(col)));
}

bool IsBodyFault(qint32 code)
{
    // Both ends of each range are included. For example, -10140 and -10073 are body faults, but
    // -10093 is not.
    auto in = [code](qint32 lo, qint32 hi) { return code >= lo && code <= hi; };
    return in(-10142, -10138) || in(-10130, -10128) || in(-10115, -10112) || in(-10099, -10096) || code == -10094
           || code == -10091 || code == -10082 || in(-10079, -10073) || in(-10071, -10064);
}

GridContent Build(Database& db, const QString& serial)
{
    std::vector<Record> records;
    readRecords(db, serial, records);

    // Time first; at the same time the interval trend texts descending, then the power texts.
    auto intervalText = [](const Record& r) { return r.Col == kIntervalCol ? r.Text : QString(); };
    auto powerText = [](const Record& r) { return r.Col == kPowerCol ? r.Text : QString(); };
    // At the same time, interval texts sort in descending order and ahead of every other kind,
    // because any text compares above the empty text that other kinds give. So "Start" comes
    // before "End". Power texts sort in ascending order after the rest, so "OFF" comes before
    // "ON". Full ties keep readRecords' order.
    std::stable_sort(records.begin(), records.end(), [&](const Record& a, const Record& b) {
        if (a.Time != b.Time)
            return a.Time < b.Time;
        const int interval = intervalText(a).compare(intervalText(b));
        if (interval != 0)
            return interval > 0;
        return powerText(a) < powerText(b);
    });

    // One title row plus one row per record. Row 0 is filled from kHeaders, and column 0 of each
    // later row holds its number from 1.
    GridContent table(int(records.size()) + 1, kCols);
    for (int c = 0; c < kCols; ++c)
        table.setTextMatrix(0, c, Header(c));
    table.setColAlignment(kDateCol, GridContent::Centre);
    table.setColAlignment(kPowerCol, GridContent::Centre);
    for (int i = 0; i < int(records.size()); ++i) {
        const Record& r = records[size_t(i)];
        const int row = i + 1;
        table.setTextMatrix(row, 0, QString::number(row));
        table.setTextMatrix(row, kDateCol, FormatDateTime(r.Time, QStringLiteral("General Date")));
        table.setTextMatrix(row, r.Col, r.Text);
        table.setRowTime(row, r.Time);
        // A power ON row is coloured from column 1 to the last. Otherwise only the kind's own cell
        // is coloured, and only when Color is not 0.
        if (r.PowerOn)
            for (int c = 1; c < kCols; ++c)
                table.setCellBackColor(row, c, kPowerOnColor);
        else if (r.Color != 0)
            table.setCellBackColor(row, r.Col, r.Color);
    }
    return table;
}

}  // namespace TimeSummaryTable
