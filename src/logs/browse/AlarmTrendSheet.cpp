/*
 * Fills the alarm trend property sheet from the log's head row and the readings already loaded
 * into an AlarmMoment. The header row is always written. Only when the head row exists do the
 * name, date, identity, sample count and interval rows follow, then the channel titles, one
 * reading row and the set-point rows, in that order. A channel that is not shown as enabled reads
 * "-----" in the reading row.
 */
#include "logs/browse/AlarmTrendSheet.h"

#include "common/ResourceTexts.h"
#include "common/VariantText.h"
#include "common/modHelpers.h"
#include "logs/RowValues.h"
#include "logs/browse/AlarmMoment.h"
#include "logs/browse/LogHeadQuery.h"
#include "platform/Database.h"

namespace AlarmTrendSheet {

namespace {

const QString kNoData = QStringLiteral("-----");

QString valueText(const RowValues& row, const char* column)
{
    const QVariant v = row.value(QLatin1String(column));
    // An invalid variant, which is what a Null column reads as, gives "-----".
    return v.isValid() ? VariantText(v) : kNoData;
}

QString dateText(const RowValues& row)
{
    const QVariant v = row.value(QStringLiteral("Dates"));
    return v.isValid() ? FormatDateTime(v.toDateTime(), QStringLiteral("General Date")) : kNoData;
}

// The column reads as an empty string when Null; DispText then formats it for its kind.
QString identityText(const RowValues& row, const char* column, int kind)
{
    return DispText(row.text(QLatin1String(column), {}), kind);
}

} // namespace

ChannelTable::Table Read(Database& db, const QString& model, qint32 number, const AlarmMoment& moment)
{
    using namespace ChannelTable;
    Table t{Cols, Rows, {}};
    const QString value = GetResString(5605);
    // "Value" heads columns 1 to 4 only, as the sheet has always shown it.
    t.add({GetResString(5604), value, value, value, value});
    Recordset head = OpenLogHeadRow(db, model, number);
    if (head.RecordCount() < 1)
        return t;
    // Leaves the cursor on the first row before RowValues reads it.
    head.MoveLast();
    head.MoveFirst();
    const RowValues row(head);
    t.addValue(GetResString(5606), valueText(row, "Names"));
    t.addValue(GetResString(5616), dateText(row));
    t.addValue(GetResString(5608), identityText(row, "SerialNo", DispSerialNo));
    t.addValue(GetResString(5609), identityText(row, "StationID", DispStationId));
    t.addValue(GetResString(5610), identityText(row, "UserID", DispUserId));
    t.addValue(GetResString(5611), valueText(row, "Dcount"));
    t.addValue(GetResString(5612), valueText(row, "Interval"));
    const ChannelSet channels = FromHeadRow(row);
    t.addTitles(channels);
    QStringList readings{value};
    for (int i = 0; i < Channels; ++i) {
        const Channel& c = channels[size_t(i)];
        // The second-range flag is any nonzero Ranges entry of the moment.
        const QString text = ReadingText(c, moment.Values[size_t(i)], moment.Ranges[size_t(i)] != 0);
        readings << (IsShown(c, Shown::Enabled) ? text : kNoData);
    }
    t.add(readings);
    t.addRows(channels, SetPointRows, Shown::Enabled);
    head.Close();
    return t;
}

} // namespace AlarmTrendSheet
