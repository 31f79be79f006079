/*
 * Builds the per-channel text cells of a log's summary table. A ChannelSet comes either from a
 * record object through its GasListInfo items, or from a stored head row, where each channel also
 * carries a mask of the fields that were null. CellText turns one chosen value of a channel into
 * display text. It gives dashes when any field the text depends on is null, and asterisks when
 * only the date of a maximum or minimum is missing. Table adds a title row and one row per
 * RowSpec, blanking the channels IsShown rejects.
 */
#include "logs/ChannelTable.h"

#include "common/IGasListInfo.h"
#include "common/ResourceTexts.h"
#include "common/modGasCommon.h"
#include "common/modHelpers.h"
#include "logs/RowValues.h"
#include "platform/VbDate.h"

namespace ChannelTable {

namespace {

using F = HeadRowReader::ChannelField;

const QString kNoData = QStringLiteral("-----");
const QString kNoDate = QStringLiteral("*****");
// A maximum equal to this marks a channel with no readings; IsShown relies on it for every choice
// but Shown::Enabled.
constexpr float kNoValue = -10000.0f;

// Item numbers of GasListInfo.
enum Item : qint32 {
    // The same numbers as the selector codes ChannelFields uses.
    ItemName = 0, ItemFull = 1, ItemPoint = 3, ItemUnit = 4, ItemAvr = 5, ItemMax = 6, ItemMin = 7,
    ItemMaxDate = 8, ItemMinDate = 9, ItemEnable = 10, ItemWarning = 11, ItemAlarm = 12, ItemAlarmH = 13,
    ItemStel = 14, ItemTwa = 15, ItemLoFlag = 17, ItemFullL = 19, ItemPointL = 21, ItemUnitL = 22,
    ItemLowerLimit = 26,
};

// The fields the head rows and records give the table.
constexpr HeadRowReader::ChannelFields kTableFields =
    F::Name | F::Full | F::Point | F::Unit | F::Avr | F::Max | F::Min | F::MaxDate | F::MinDate | F::Enable
    | F::Warning | F::Alarm | F::AlarmH | F::Stel | F::Twa | F::Full_l | F::Point_l | F::Unit_l | F::LoFlag
    | F::LowerLimit;

// The value of a cell, the field it is stored in and its bit of the range flags.
struct Source
{
    float Value;
    HeadRowReader::ChannelFields Field;
    qint16 RangeBit;
};

// Time cells share the value and field of their maximum or minimum. Each value has its own bit in
// LoFlag, from 1 for the warning up to 128 for the minimum; for example, LoFlag 68 (64+4) puts the
// maximum and the high alarm in the second range.
Source sourceOf(const ChannelInfo& c, Cell what)
{
    switch (what) {
    case Cell::Average: return {c.Avr, F::Avr, 32};
    case Cell::Maximum:
    case Cell::MaximumTime: return {c.Max, F::Max, 64};
    case Cell::Minimum:
    case Cell::MinimumTime: return {c.Min, F::Min, 128};
    case Cell::Warning: return {c.Warning, F::Warning, 1};
    case Cell::Alarm: return {c.Alarm, F::Alarm, 2};
    case Cell::AlarmH: return {c.AlarmH, F::AlarmH, 4};
    case Cell::Stel: return {c.Stel, F::Stel, 8};
    case Cell::Twa: return {c.Twa, F::Twa, 16};
    }
    // Reached only for a Cell outside the listed ones: it gives the no-value float with no field
    // and no range bit.
    return {kNoValue, 0, 0};
}

QString valueText(const Channel& c, float value, HeadRowReader::ChannelFields reads, bool lowerLimit,
                  bool secondRange)
{
    // Every value needs both scales and both units to format, so a null among them also blanks the
    // cell; the lower limit counts only when it is used.
    reads |= F::Point | F::Full | F::Point_l | F::Full_l | F::Unit | F::Unit_l;
    if (lowerLimit)
        reads |= F::LowerLimit;
    if (c.Nulls & reads)
        return kNoData;
    const ChannelInfo& i = c.Info;
    QString unitOut;
    // When the lower limit is not wanted, zero is passed in its place; the unit text the formatter
    // writes back is dropped.
    return FormatGasValue(value, i.Point, lowerLimit ? i.LowerLimit : 0.0f, i.Full, i.Point_l, i.Full_l, secondRange,
                          i.Unit, i.Unit_l, unitOut);
}

} // namespace

ChannelSet FromRecord(const IGasListInfo& log)
{
    ChannelSet set;
    for (int g = 0; g < Channels; ++g) {
        const auto item = [&](qint32 n) { return log.GasListInfo(qint16(g), n); };
        ChannelInfo& c = set[size_t(g)].Info;
        c.Name = item(ItemName).toString();
        c.Full = item(ItemFull).toFloat();
        c.Point = qint16(item(ItemPoint).toInt());
        c.Unit = item(ItemUnit).toString();
        c.Avr = item(ItemAvr).toFloat();
        c.Max = item(ItemMax).toFloat();
        c.Min = item(ItemMin).toFloat();
        c.MaxDate = item(ItemMaxDate).toDateTime();
        c.MinDate = item(ItemMinDate).toDateTime();
        c.Enable = item(ItemEnable).toBool();
        c.Warning = item(ItemWarning).toFloat();
        c.Alarm = item(ItemAlarm).toFloat();
        c.AlarmH = item(ItemAlarmH).toFloat();
        c.Stel = item(ItemStel).toFloat();
        c.Twa = item(ItemTwa).toFloat();
        c.LoFlag = qint16(item(ItemLoFlag).toInt());
        c.Full_l = item(ItemFullL).toFloat();
        c.Point_l = qint16(item(ItemPointL).toInt());
        c.Unit_l = item(ItemUnitL).toString();
        c.LowerLimit = item(ItemLowerLimit).toFloat();
        set[size_t(g)].Title = GasNameUnitOf(&log, qint16(g));
    }
    return set;
}

ChannelSet FromHeadRow(const RowValues& row)
{
    HeadRowReader::ChannelDefaults defaults;
    defaults.Enable = false;
    ChannelSet set;
    // Head-row channels are numbered from 1, while the set is indexed from 0.
    for (int n = 1; n <= Channels; ++n) {
        Channel& c = set[size_t(n - 1)];
        HeadRowReader::ReadChannel(row, n, c.Info, kTableFields, defaults);
        c.Nulls = HeadRowReader::NullFields(row, n, kTableFields);
        c.Title = TitleOf(c);
    }
    return set;
}

QString TitleOf(const Channel& c)
{
    // A channel in use whose scale was not stored has no caption to show.
    if (!(c.Nulls & F::Name) && (c.Nulls & (F::Full | F::Point | F::Unit)) && !c.Info.Name.trimmed().isEmpty())
        return kNoData;
    // Otherwise the caption is built from name, unit, full scale and point, even for a channel
    // whose name is empty.
    return GasNameUnit(c.Info.Name, c.Info.Unit, c.Info.Full, c.Info.Point);
}

QString CellText(const Channel& c, Cell what, bool lowerLimit)
{
    const Source s = sourceOf(c.Info, what);
    // A null value gives dashes before the date is looked at, so asterisks appear only when the
    // value is present and its date is not.
    if (what == Cell::MaximumTime || what == Cell::MinimumTime) {
        const bool max = what == Cell::MaximumTime;
        if (c.Nulls & s.Field)
            return kNoData;
        if (c.Nulls & (max ? F::MaxDate : F::MinDate))
            return kNoDate;
        // A stored text that is no date reads as the empty date.
        const QDateTime& stored = max ? c.Info.MaxDate : c.Info.MinDate;
        const QDateTime date = stored.isValid() ? stored : VbDate::EmptyDate();
        return max ? FormatValueDate(s.Value, date) : FormatValueDate2(s.Value, date);
    }
    // LoFlag joins the fields read because the range bit comes from it; for example, a Stel cell
    // with LoFlag 8 formats in the second range.
    return valueText(c, s.Value, s.Field | F::LoFlag, lowerLimit, (c.Info.LoFlag & s.RangeBit) != 0);
}

QString ReadingText(const Channel& c, float value, bool secondRange)
{
    // A live reading depends on no stored value field, only on the scales, the units and the lower
    // limit, which is always applied here.
    return valueText(c, value, 0, true, secondRange);
}

bool IsShown(const Channel& c, Shown shown)
{
    // Shown::Enabled follows the enable flag; any other choice shows the channels whose maximum is
    // not the -10000 no-value mark.
    return shown == Shown::Enabled ? c.Info.Enable : c.Info.Max != kNoValue;
}

void Table::addTitles(const ChannelSet& channels)
{
    // The first cell of each row is its resource text, and the channels follow in set order.
    QStringList cells{GetResString(5750)};
    for (const Channel& c : channels)
        cells << c.Title;
    add(cells);
}

void Table::addRows(const ChannelSet& channels, std::span<const RowSpec> specs, Shown shown, bool lowerLimit)
{
    for (const RowSpec& spec : specs) {
        QStringList cells{GetResString(spec.TextId)};
        for (const Channel& c : channels) {
            const QString text = CellText(c, spec.What, lowerLimit);
            // The text is built even for hidden channels and is then replaced by dashes.
            cells << (IsShown(c, shown) ? text : kNoData);
        }
        add(cells);
    }
}

} // namespace ChannelTable
