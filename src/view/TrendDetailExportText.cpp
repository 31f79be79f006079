/*
 * Builds the delimited export text of an alarm, interval or bar-hole log and hands it line by line
 * to the caller's sink. Make picks makeAlarm or makeInterval by kind. Each writes the title and
 * property lines, one summary line per gas through Channel::summaryCell, then the data header and
 * the sample lines. Reading cells come from one DataCells cache per channel, which formats each
 * distinct value once. makeInterval walks samples and events interleaved through the log's
 * getOrder after setgetOrder(0), and calls yield before each step.
 */
#include "view/TrendDetailExportText.h"

#include <QHash>
#include <QStringList>
#include <array>
#include <cstring>
#include <initializer_list>
#include <utility>
#include <vector>

#include "common/ResourceTexts.h"
#include "common/VariantText.h"
#include "common/VbDateFormat.h"
#include "common/modGasCommon.h"
#include "common/modHelpers.h"
#include "logs/alarm/clsAlarm.h"
#include "logs/interval/clsInterval.h"
#include "platform/VbDate.h"

namespace TrendDetailExportText {

namespace {

// Gases with a summary line and a column on interval sample lines; alarm sample lines carry a
// seventh channel, headed Temperature.
constexpr int kGases = 6;
// Kind codes as Make tells them apart; the bar-hole code takes the interval path with its own
// title and a shorter body.
constexpr qint32 kIntervalKind = 1;
constexpr qint32 kAlarmKind = 2;
constexpr qint32 kBarHoleKind = 9;
// Written where a value is switched off, where an event is hidden, and in both fields of a
// bar-hole log's count line.
const QString kNoData = QStringLiteral("-----");

// An explicit pattern: no time of day is added at midnight.
QString stamp(const QDateTime& t)
{
    return VbDateFormat::Format(t, QStringLiteral("yyyy/mm/dd hh:nn:ss"));
}

bool isRangeChange(qint32 code)
{
    // An event made only of these codes is dropped unless Options::DebugMode is set; in DebugMode
    // they print like any other code.
    return code == -10131 || code == -10132 || code == -10133;
}

// One channel's fields as the cells read them.
struct Channel
{
    QString unit;
    // The L fields go with the second range, which a range flag bit chooses per value.
    QString unitL;
    qint32 ratio = 0;
    qint16 decimals = 0;
    float lowerLimit = 0;
    float fullScale = 0;
    qint16 decimalsL = 0;
    float fullScaleL = 0;
    qint16 rangeFlags = 0; // which summary values lie in the second range

    // Reads the channel's list items by number into the fields in declaration order, so reordering
    // the fields reorders which item lands where.
    static Channel of(const IGasListInfo& log, qint16 c)
    {
        auto item = [&](qint32 i) { return log.GasListInfo(c, i); };
        return {item(4).toString(),          item(22).toString(),
                item(18).toInt(),            static_cast<qint16>(item(3).toInt()),
                item(26).toFloat(),          item(1).toFloat(),
                static_cast<qint16>(item(21).toInt()), item(19).toFloat(),
                static_cast<qint16>(item(17).toInt())};
    }

    // A statistic or set point: the number, a blank and the unit in one field.
    QString summaryCell(float value, int bit) const
    {
        // An empty unit output, unlike the "," in make, keeps the unit inside the returned text.
        QString unitOut;
        return FormatGasValue(value, decimals, lowerLimit, fullScale, decimalsL, fullScaleL, (rangeFlags & bit) != 0,
                              unit, unitL, unitOut);
    }
};

// The reading cells of one channel; a trend repeats few distinct readings, each formatted once.
class DataCells
{
public:
    // Channel `index` owns bit 1 << index of a row's range flags; channel 2 tests bit 4. Only a
    // reference to `channel` is kept, so the channel array must outlive this object.
    DataCells(const Channel& channel, int index, const QString& unitSeparator)
        : m_c(channel), m_bit(1 << index), m_unitSeparator(unitSeparator)
    {
    }

    const QString& cell(float v, qint16 rowFlags)
    {
        // The same float in the two ranges formats differently, so the range choice takes bit 0 of
        // the key.
        const bool second = (rowFlags & m_bit) != 0;
        quint32 bits = 0;
        std::memcpy(&bits, &v, sizeof bits);
        // The key is the float's exact bits shifted left, with the range in bit 0. For 1.0f (bits
        // 0x3F800000) that gives 0x7F000000, or 0x7F000001 in the second range. 0.0 and -0.0
        // therefore get separate entries.
        const quint64 key = (quint64(bits) << 1) | (second ? 1u : 0u);
        auto it = m_cache.constFind(key);
        if (it == m_cache.constEnd())
            it = m_cache.insert(key, make(v, second));
        // The caller appends the returned text at once, before the next call can insert into the
        // hash.
        return it.value();
    }

private:
    QString make(float v, bool second) const
    {
        // The values -10253, -10254 and -10000 pass through unconverted, as does a reading flagged
        // for the second range. Any other value is converted only when the two units differ.
        if (v != -10253.0f && v != -10254.0f && v != -10000.0f && m_c.unit != m_c.unitL && !second)
            v = ConvertUnitRev(v, m_c.unitL, m_c.ratio, m_c.unit);
        // A unit output holding a text asks for the bare number and receives the unit.
        QString unitOut = QStringLiteral(",");
        const QString number = FormatGasValue(v, m_c.decimals, m_c.lowerLimit, m_c.fullScale, m_c.decimalsL,
                                              m_c.fullScaleL, second, m_c.unit, m_c.unitL, unitOut);
        // With unit columns the separator comes before the blank and the unit. A number 12.5 with
        // unit %LEL gives "12.5, %LEL" under a comma separator, or "12.5 %LEL" without unit
        // columns.
        return number + m_unitSeparator + u' ' + unitOut;
    }

    const Channel& m_c;
    int m_bit;
    QString m_unitSeparator;
    QHash<quint64, QString> m_cache;
};

// Only the first count channels are read; the rest keep default members. The interval path reads
// six and builds six cells, so its seventh entry is never used.
std::array<Channel, 7> channelsOf(const IGasListInfo& log, int count)
{
    std::array<Channel, 7> out;
    for (qint16 c = 0; c < count; ++c)
        out[size_t(c)] = Channel::of(log, c);
    return out;
}

// Writes an alarm trend: title and property lines, a column-title line, six summary lines and an
// empty line. Then come the data header and one line per sample with seven reading cells.
void makeAlarm(const clsAlarm& log, const Options& o, const LineSink& line)
{
    const QString& sep = o.Separator;
    // With unit columns, each gas title gets an empty field after it to sit over the unit fields.
    // Each reading cell then carries a separator before its unit.
    const QString ucol = o.UnitColumns ? sep : QString();
    auto join = [&](const QStringList& fields) { line(fields.join(sep)); };
    join({QStringLiteral("QV-4820 Data Sample (Alarm Trend)")});
    join({GetResString(5604), GetResString(5605)});
    join({GetResString(5606), VariantText(log.GasBaseInfo(0))});
    join({GetResString(5616), stamp(log.GasBaseInfo(2).toDateTime())});
    join({GetResString(5608), VariantText(log.GasBaseInfo(8))});
    join({GetResString(5609), VariantText(log.GasBaseInfo(7))});
    join({GetResString(5610), VariantText(log.GasBaseInfo(6))});
    join({GetResString(5611), QString::number(log.DataCount())});
    join({GetResString(5612), VariantText(log.GasBaseInfo(10))});
    join({GetResString(5750), GetResString(5642), GetResString(5643), GetResString(5660), GetResString(5644),
          GetResString(5645)});
    const std::array<Channel, 7> channels = channelsOf(log, 7);
    for (qint16 g = 0; g < kGases; ++g) {
        const Channel& c = channels[size_t(g)];
        QStringList fields{GasNameUnitOf(&log, g)};
        // Five summary items, each paired with the bit in rangeFlags that selects its range.
        for (auto [item, bit] : std::initializer_list<std::pair<int, int>>{{11, 1}, {12, 2}, {13, 4}, {14, 8}, {15, 16}})
            fields << c.summaryCell(log.GasListInfo(g, item).toFloat(), bit);
        join(fields);
    }
    line(QString());
    QStringList header{GetResString(5620), GetResString(5621)};
    for (qint16 g = 0; g < kGases; ++g)
        header << GasNameUnitOf(&log, g) + ucol;
    header << QStringLiteral("Temperature");
    join(header);

    std::vector<DataCells> cells;
    for (int c = 0; c < 7; ++c)
        cells.emplace_back(channels[size_t(c)], c, ucol);
    for (qint32 r = 0; r < log.DataCount(); ++r) {
        QString text = QString::number(r + 1) + sep + stamp(log.DateTimes(r));
        // One flags word per row serves all channels; DataCells picks each channel's own bit.
        const qint16 flags = log.LoFlag(r);
        for (qint16 c = 0; c < 7; ++c)
            text += sep + cells[size_t(c)].cell(log.Value(c, r), flags);
        line(text);
    }
}

// Writes an interval trend or a bar-hole log. A bar-hole log lists gases 0 and 1 and stops after
// the summary with two empty lines. An interval trend lists six gases, then a line for each sample
// and each shown event in getOrder's order.
void makeInterval(qint32 kind, clsInterval& log, const Options& o, const LineSink& line,
                  const std::function<void()>& yield)
{
    const QString& sep = o.Separator;
    const QString ucol = o.UnitColumns ? sep : QString();
    auto join = [&](const QStringList& fields) { line(fields.join(sep)); };
    // When base item 13 is nonzero, a resource text set off by blanks goes between the start time
    // and the separator text of the period.
    const QString lunch = log.GasBaseInfo(13).toInt() != 0 ? u' ' + GetResString(5674) + u' ' : QString();

    join({kind == kIntervalKind ? QStringLiteral("QV-4820 Data Sample (Interval Trend)")
                                : QStringLiteral("QV-4820 Data Sample (Bar Hole)")});
    join({GetResString(5604), GetResString(5605)});
    join({GetResString(5606), VariantText(log.GasBaseInfo(0))});
    QString period = stamp(log.GasBaseInfo(2).toDateTime()) + lunch + GetResString(5676);
    const QDateTime end = log.GasBaseInfo(3).toDateTime();
    // The end time is added only when its day differs from the empty date's day; otherwise the
    // period ends at text 5676.
    if (VbDate::ToDayNumber(end) != VbDate::ToDayNumber(VbDate::EmptyDate()))
        period += stamp(end);
    join({GetResString(5607), period});
    join({GetResString(5608), VariantText(log.GasBaseInfo(8))});
    join({GetResString(5609), VariantText(log.GasBaseInfo(7))});
    join({GetResString(5610), VariantText(log.GasBaseInfo(6))});
    if (kind == kIntervalKind)
        join({GetResString(5611), QString::number(qint64(log.DataCount()) + log.EventCount())});
    else
        join({kNoData, kNoData});
    join({GetResString(5612), VariantText(log.GasBaseInfo(10))});
    join({GetResString(5750), GetResString(5613), GetResString(5614), GetResString(5663), GetResString(5615),
          GetResString(5664), GetResString(5642), GetResString(5643), GetResString(5644), GetResString(5645)});

    const std::array<Channel, 7> channels = channelsOf(log, kGases);
    const int lastGas = kind == kIntervalKind ? kGases - 1 : 1;
    for (qint16 g = 0; g <= lastGas; ++g) {
        const Channel& c = channels[size_t(g)];
        auto value = [&](qint32 item) { return log.GasListInfo(g, item).toFloat(); };
        // When item 6 is -10000, both dated cells show kNoData; the plain value cells are still
        // formatted.
        const bool enabled = value(6) != -10000.0f;
        auto date = [&](qint32 valueItem, qint32 dateItem) {
            return enabled ? FormatValueDate(value(valueItem), log.GasListInfo(g, dateItem).toDateTime()) : kNoData;
        };
        // Items 5, 6 and 7 use bits 32, 64 and 128 of rangeFlags; items 11, 12, 14 and 15 use bits
        // 1, 2, 8 and 16. Bit 4 is not read here.
        join({GasNameUnitOf(&log, g), c.summaryCell(value(5), 32), c.summaryCell(value(6), 64), date(6, 8),
              c.summaryCell(value(7), 128), date(7, 9), c.summaryCell(value(11), 1), c.summaryCell(value(12), 2),
              c.summaryCell(value(14), 8), c.summaryCell(value(15), 16)});
    }
    line(QString());
    if (kind != kIntervalKind) {
        line(QString());
        return;
    }

    // Sample lines carry the six gas channels, each with its unit field, as the header names them.
    QStringList header{GetResString(5620), GetResString(5621)};
    for (qint16 g = 0; g < kGases; ++g)
        header << GasNameUnitOf(&log, g) + ucol;
    join(header);

    std::vector<DataCells> cells;
    for (int c = 0; c < kGases; ++c)
        cells.emplace_back(channels[size_t(c)], c, ucol);
    qint32 row = 0;
    // getOrder then gives sample s as s + 1, event e as -(e + 1), and 0 at the end. For example,
    // -3 is event 2.
    log.setgetOrder(0);
    for (;;) {
        // Runs for every step, including events that are then skipped.
        if (yield)
            yield();
        const qint32 o2 = log.getOrder();
        if (o2 == 0)
            break;
        if (o2 > 0) {
            const qint32 s = o2 - 1;
            QString text = QString::number(++row) + sep + stamp(log.DateTimes(s));
            const qint16 flags = log.LoFlag(s);
            // Each sample line numbers its row from 1 and shares the row's range flags across the
            // six cells.
            for (qint16 c = 0; c < kGases; ++c)
                text += sep + cells[size_t(c)].cell(log.GasValue(c, s).toFloat(), flags);
            line(text);
            continue;
        }
        const qint32 e = -o2 - 1;
        std::array<qint32, kGases> codes{};
        bool hidden = false;
        bool real = false;
        // Any code below -10000 marks the event as real, counting range codes only in DebugMode.
        // An event is skipped only when it holds a hidden range code and no real one; an event
        // with neither is still written.
        for (qint16 c = 0; c < kGases; ++c) {
            codes[size_t(c)] = log.GasEvent(c, e).toInt();
            if (isRangeChange(codes[size_t(c)]) && !o.DebugMode)
                hidden = true;
            else if (codes[size_t(c)] < -10000)
                real = true;
        }
        if (hidden && !real)
            continue;
        // Event times use the general date format rather than stamp's fixed pattern. Skipped
        // events take no row number.
        QString text = QString::number(++row) + sep + FormatDateTime(log.EventDateTimes(e), QStringLiteral("General Date"));
        for (qint16 c = 0; c < kGases; ++c) {
            const qint32 code = codes[size_t(c)];
            // With unit columns an empty field comes first, so each event value falls under its
            // gas's unit field. The code is printed with the channel's decimals.
            text += sep + ucol
                    + (isRangeChange(code) && !o.DebugMode
                           ? kNoData
                           : FormatValueOrStatus(static_cast<float>(code), channels[size_t(c)].decimals));
        }
        line(text);
    }
}

} // namespace

void Make(qint32 kind, clsInterval& interval, const clsAlarm& alarm, const Options& options, const LineSink& line,
          const std::function<void()>& yield)
{
    // The alarm path never calls yield; any other kind writes nothing.
    if (kind == kAlarmKind)
        makeAlarm(alarm, options, line);
    else if (kind == kIntervalKind || kind == kBarHoleKind)
        makeInterval(kind, interval, options, line, yield);
}

} // namespace TrendDetailExportText
