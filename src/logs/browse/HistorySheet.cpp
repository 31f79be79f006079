/*
 * Builds the calibration history sheet: a header row, seven channel rows per record and, with more
 * records, a total row. Read takes the lower limits from the log head row, counts the cHistory
 * rows whose RelNo is the log number and opens the newest of them. Every channel's scale comes
 * from the row the recordset stands on when opened. Each record's rows are then made from copies
 * of those scales carrying that record's own unit.
 */
#include "logs/browse/HistorySheet.h"

#include "logs/HeadRowReader.h"
#include "logs/RowValues.h"
#include "logs/browse/LogHeadQuery.h"
#include "platform/Database.h"

namespace HistorySheet {

namespace {

using F = HeadRowReader::ChannelField;

QString column(int n, const char* field)
{
    return QStringLiteral("Gas%1%2").arg(n).arg(QLatin1String(field));
}

// The scale of the newest record; the scale fields read 0 or "" when Null, the title follows the
// Null rule of the other sheets.
ChannelTable::Channel scaleOf(const RowValues& newest, int n, float lowerLimit)
{
    ChannelTable::Channel c;
    HeadRowReader::ChannelDefaults zero;
    zero.Single = 0;
    zero.Integer = 0;
    zero.UnitL.clear();
    SummarySheet::ReadScale(newest, n, c);
    // The zero defaults make Null point, full-scale and second-range fields read 0 or empty; Nulls
    // is cleared afterwards because these defaults are what the sheet shows.
    HeadRowReader::ReadChannel(newest, n, c.Info, F::Point | F::Full | F::Full_l | F::Point_l | F::Unit_l, zero);
    c.Nulls = 0;
    c.Info.LowerLimit = lowerLimit;
    return c;
}

// A reading of a record by the channel's scale in the range its bit of Gas<n>LoFlag names.
QString readingText(const ChannelTable::Channel& c, const RowValues& record, int n, const char* field, qint32 bit)
{
    const QVariant value = record.value(column(n, field));
    const QVariant loFlag = record.value(column(n, "LoFlag"));
    // Either Null gives "-----". Otherwise LoFlag And bit picks the range, with bit 1 for Before
    // and 2 for After: LoFlag 2 sets only After's bit.
    if (!value.isValid() || !loFlag.isValid())
        return SummarySheet::NoData;
    return ChannelTable::ReadingText(c, float(value.toDouble()), record.integer(column(n, "LoFlag"), 0) & bit);
}

// c arrives by value, so the unit written below stays with this record and never reaches the
// shared scales.
QStringList channelRow(ChannelTable::Channel c, const RowValues& record, int n)
{
    const QString mark = record.integer(column(n, "LifeWarning"), 0) == 1 ? QStringLiteral(" !") : QString();
    const QString date = SummarySheet::DateText(record, QStringLiteral("Dates"));
    if (c.Title == SummarySheet::NotInUse)
        return {n == 1 ? date : QString(), c.Title + mark, SummarySheet::NoData, SummarySheet::NoData};
    // Each record keeps its own first-range unit.
    c.Info.Unit = record.text(column(n, "Unit"), {});
    // Records in Nulls that this record's unit was Null.
    c.Nulls = record.value(column(n, "Unit")).isValid() ? 0 : HeadRowReader::ChannelFields(F::Unit);
    return {date, c.Title + mark, readingText(c, record, n, "Before", 1), readingText(c, record, n, "After", 2)};
}

} // namespace

SummarySheet::Sheet Read(Database& db, const QString& model, qint32 number)
{
    SummarySheet::Sheet s;
    s.Form = SummarySheet::Layout::Records;
    ChannelTable::Table& t = s.Table;
    t.ColCount = Cols;
    t.add({QStringLiteral("DateTime"), QStringLiteral("Gas"), QStringLiteral("Before"), QStringLiteral("After")});
    Recordset head = OpenLogHeadRow(db, model, number);
    const bool found = head.RecordCount() > 0;
    std::array<float, Channels> lowerLimits{};
    if (found) {
        const RowValues row(head);
        for (int n = 1; n <= Channels; ++n)
            lowerLimits[size_t(n - 1)] = row.single(column(n, "LowerLimit"), 0);
    }
    head.Close();

    // Without a head row, RelNo 0 is queried.
    const qint32 relNo = found ? number : 0;
    const qint64 count =
        db.OpenRecordset(QStringLiteral("SELECT COUNT(*) FROM cHistory WHERE RelNo = ?"), {relNo}).Fields(0).toLongLong();
    if (count < 1) {
        t.RowCount = 2;
        return s;
    }
    // Rows are the header plus seven per record: 8 for one record, 15 for two, and 16 for three or
    // more, the extra row being the total.
    t.RowCount = count > RecordsShown ? TotalRow + 1 : int(count) * Channels + 1;
    Recordset records = SummarySheet::OpenNewest(db, QStringLiteral("cHistory"), relNo, RecordsShown);
    const RowValues record(records);
    std::array<ChannelTable::Channel, Channels> scales;
    for (int n = 1; n <= Channels; ++n)
        scales[size_t(n - 1)] = scaleOf(record, n, lowerLimits[size_t(n - 1)]);
    // Restarts at the first row; record reads the recordset's current row, so each pass gives that
    // record's values.
    for (records.MoveFirst(); !records.Eof(); records.MoveNext())
        for (int n = 1; n <= Channels; ++n)
            t.add(channelRow(scales[size_t(n - 1)], record, n));
    records.Close();
    if (count > RecordsShown)
        t.add({QStringLiteral("..."), QStringLiteral("Total"), QString::number(count), QStringLiteral("Datas")});
    return s;
}

} // namespace HistorySheet
