/*
 * Shared building blocks for log property sheets. Begin shapes the table, adds the heading and the
 * identity rows from the log's Log_head row, and reads each channel's set-up. A caller then opens
 * detail rows with OpenNewest and fills titles and readings with ReadScale and ReadingText. Null
 * flags from both steps accumulate in each channel's Nulls.
 */
#include "logs/browse/SummarySheet.h"

#include "common/ResourceTexts.h"
#include "common/VariantText.h"
#include "common/modHelpers.h"
#include "logs/HeadRowReader.h"
#include "logs/RowValues.h"
#include "logs/browse/LogHeadQuery.h"
#include "platform/Database.h"

namespace SummarySheet {

namespace {

using F = HeadRowReader::ChannelField;

QString identityText(const RowValues& row, const char* column, int kind)
{
    // A missing or blank value becomes the kind's placeholder through DispText.
    return DispText(row.text(QLatin1String(column), {}), kind);
}

} // namespace

void AddHeading(ChannelTable::Table& t)
{
    QStringList cells{GetResString(5604)};
    const QString value = GetResString(5605);
    // ColCount must already be set, as Shaped does; a one-column table gets only the first cell.
    for (int c = 1; c < t.ColCount; ++c)
        cells << value;
    t.add(cells);
}

Sheet Shaped(int cols, int rows)
{
    Sheet s;
    s.Table.ColCount = cols;
    // The size is set first because AddHeading reads ColCount.
    s.Table.RowCount = rows;
    AddHeading(s.Table);
    return s;
}

Frame Begin(Database& db, const QString& model, qint32 number, int cols, int rows, int channels)
{
    Frame f{Shaped(cols, rows), OpenLogHeadRow(db, model, number)};
    // AddHeadRows adds the identity rows, or pads the table when the log has no head row.
    f.Found = AddHeadRows(f.S.Table, f.Head);
    // Without a head row the detail rows of log 0 are read.
    f.LogNumber = f.Found ? number : 0;
    for (int n = 1; n <= channels; ++n)
        ReadSetUp(RowValues(f.Head), f.Found, n, f.Set[size_t(n - 1)]);
    return f;
}

bool AddHeadRows(ChannelTable::Table& t, Recordset& head)
{
    if (head.RecordCount() < 1) {
        // Empty rows up to TitleRow keep the later rows in their places.
        PadRows(t, TitleRow);
        return false;
    }
    head.MoveLast();
    // The identity rows are read from the first row.
    head.MoveFirst();
    AddIdentityRows(t, RowValues(head));
    // Two no-data rows follow the five identity rows.
    t.addValue(NoData, NoData);
    t.addValue(NoData, NoData);
    return true;
}

void AddIdentityRows(ChannelTable::Table& t, const RowValues& head)
{
    t.addValue(GetResString(5606), ValueText(head, QStringLiteral("Names")));
    t.addValue(GetResString(5607), DateText(head, QStringLiteral("Dates")));
    t.addValue(GetResString(5608), identityText(head, "SerialNo", DispSerialNo));
    t.addValue(GetResString(5609), identityText(head, "StationID", DispStationId));
    t.addValue(GetResString(5610), identityText(head, "UserID", DispUserId));
}

void PadRows(ChannelTable::Table& t, int rows)
{
    // Adds nothing when the table already has that many rows.
    while (t.Rows.size() < rows)
        t.add({});
}

QString DateText(const RowValues& row, const QString& column)
{
    const QDateTime dt = row.date(column, {});
    // A NULL or unreadable date shows NoDate.
    return dt.isValid() ? FormatDateTime(dt, QStringLiteral("General Date")) : NoDate;
}

QString ValueText(const RowValues& row, const QString& column)
{
    const QVariant v = row.value(column);
    return v.isValid() ? VariantText(v) : NoData;
}

void ReadSetUp(const RowValues& head, bool found, int n, ChannelTable::Channel& c)
{
    constexpr HeadRowReader::ChannelFields fields = F::Enable | F::Point_l | F::Unit_l | F::Full_l | F::LowerLimit;
    ChannelInfo& i = c.Info;
    // Without a head row the set-up is zeroed and Nulls is left as it was.
    if (!found) {
        i.Enable = false;
        i.Point_l = 0;
        i.Unit_l.clear();
        i.Full_l = 0;
        i.LowerLimit = 0;
        return;
    }
    HeadRowReader::ChannelDefaults defaults;
    defaults.Enable = false;
    HeadRowReader::ReadChannel(head, n, i, fields, defaults);
    // A Null enable flag is a disabled channel; the other Nulls leave the channel's cells no data.
    c.Nulls |= HeadRowReader::NullFields(head, n, fields & ~HeadRowReader::ChannelFields(F::Enable));
}

void ReadScale(const RowValues& detail, int n, ChannelTable::Channel& c)
{
    constexpr HeadRowReader::ChannelFields fields = F::Name | F::Unit | F::Full | F::Point;
    HeadRowReader::ReadChannel(detail, n, c.Info, fields, HeadRowReader::ChannelDefaults{});
    // The flags are ORed in, so those from the set-up are kept.
    c.Nulls |= HeadRowReader::NullFields(detail, n, fields);
    // The title is derived only after name, unit, full scale and point are read.
    c.Title = ChannelTable::TitleOf(c);
}

QString ReadingText(const ChannelTable::Channel& c, const RowValues& detail, int n, bool secondRange)
{
    const QVariant v = detail.value(QStringLiteral("Gas%1val").arg(n));
    // Computed whether or not the channel is enabled, as every reading is.
    const QString text = v.isValid() ? ChannelTable::ReadingText(c, float(v.toDouble()), secondRange) : NoData;
    return c.Info.Enable ? text : NoData;
}

Recordset OpenNewest(Database& db, const QString& table, qint32 relNo, int count)
{
    // The table name goes in as text and relNo is bound; rows come newest first by Dates, at most
    // count of them.
    return db.OpenRecordset(
        QStringLiteral("SELECT * FROM %1 WHERE RelNo = ? ORDER BY Dates DESC LIMIT %2").arg(table).arg(count),
        {relNo});
}

} // namespace SummarySheet
