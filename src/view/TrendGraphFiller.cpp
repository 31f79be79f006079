/*
 * Loads a stored interval or alarm trend log into a trend graph and its side controls. The
 * interval and alarm fills follow one sequence: start clears the graph and resets the range code,
 * an optional chooseRange picks the range, and addSeries adds one series per gas channel in
 * channel order and then the temperature. Titles, sample values and marks come next, then
 * applyTicks, then finish, which resets zoom and axis ends and draws once. Each reading goes
 * through plotted, cached by PlotCache, which caps it at full scale, rounds it through its display
 * text and turns readings at or below -10000 into gaps. The range code is held by reference, so
 * the caller sees the code a fill chose.
 */
#include "view/TrendGraphFiller.h"

#include <QFont>
#include <QLocale>
#include <algorithm>
#include <bit>
#include <cmath>
#include <unordered_map>

#include "common/RoundHalfEven.h"
#include "common/VbDateFormat.h"
#include "common/modGasCommon.h"
#include "common/modMain.h"
#include "logs/interval/clsInterval.h"
#include "view/AlarmTrendSource.h"
#include "view/TrendFillControls.h"
#include "view/uclTrendGraph.h"

namespace {

// Raw readings at or below this are no-data or status codes, never values. Event codes below it
// are what the marks show.
constexpr float NoData = -10000.0f;
// The value written for a point that has no drawable reading. The layout's auto-range tests
// samples against this same model constant.
constexpr float Gap = TrendGraphModel::NoData;
// Channels 0 to 5 are gases and 6 is the temperature. Channel 7 is drawn only as a replacement for
// series 2.
constexpr int GasChannels = 6;
constexpr int TemperatureChannel = 6;
constexpr int H2Channel = 7;

// Field numbers passed as the second argument of GasListInfo, each reading one field of a
// channel's record.
enum Item { Name = 0, FullScale = 1, Resolution = 2, Decimals = 3, Unit = 4, Enable = 10, Ratio = 18,
            FullScaleL = 19, DecimalsL = 21, UnitL = 22 };

// One channel's record as the filling reads it.
struct Channel
{
    QString name;
    QString unit;
    QString unitL;
    float fullScale = 0;
    float resolution = 0;
    qint16 decimals = 0;
    float ratio = 0;
    float fullScaleL = 0;
    qint16 decimalsL = 0;
    bool enabled = false;

    // A two-unit channel draws in one unit at a time, and the range code picks which.
    bool twoUnit() const { return unit != unitL; }
};

// Reads each field once through GasListInfo. A field that converts to no number reads as 0, as
// QVariant conversion gives.
Channel channelOf(const IGasListInfo& log, int gas)
{
    auto item = [&](Item i) { return log.GasListInfo(static_cast<qint16>(gas), i); };
    Channel c;
    c.name = item(Name).toString();
    c.unit = item(Unit).toString();
    c.unitL = item(UnitL).toString();
    c.fullScale = item(FullScale).toFloat();
    c.resolution = item(Resolution).toFloat();
    c.decimals = static_cast<qint16>(item(Decimals).toInt());
    c.ratio = item(Ratio).toFloat();
    c.fullScaleL = item(FullScaleL).toFloat();
    c.decimalsL = static_cast<qint16>(item(DecimalsL).toInt());
    c.enabled = item(Enable).toBool();
    return c;
}

// The value a channel's reading is drawn at: capped at the full scale, rounded to the decimals the
// table shows, and a gap for no data, a status code or a text that reads as no number. No data stays
// a gap also on a channel without a full scale (-10000), which would otherwise cap it to -10000.
float plotted(const Channel& c, float v, qint16 unitIR)
{
    // Written as a negated comparison so that NaN also becomes a gap.
    if (!(v > NoData))
        return Gap;
    float f = c.fullScale;
    const bool twoUnit = c.twoUnit();
    // In vol%, a two-unit reading is rescaled by its ratio and snapped to whole resolution steps,
    // half to even. For example, v 150, ratio 10000 and resolution 1 give 1.5 steps, which round
    // to 2, so the point is drawn at 2.
    if (twoUnit) {
        if (unitIR == RangeLel) {
            f = c.fullScaleL;
        } else if (c.resolution != 0) {
            const double counts = roundHalfEven(((double(v) / 100) * c.ratio / 10000) / c.resolution);
            v = static_cast<float>(counts * c.resolution);
        }
    }
    // At or above the applicable full scale the point is drawn at the full scale itself, with no
    // rounding.
    if (v >= f)
        return f;
    // The second decimals apply to a two-unit channel in %LEL, and to a one-unit channel below its
    // second full scale.
    qint16 places = c.decimals;
    if (twoUnit ? unitIR == RangeLel : v < c.fullScaleL)
        places = c.decimalsL;
    bool ok = false;
    // Formatting and parsing back in the current locale makes the drawn point match the digits
    // shown. A status text that does not parse gives a gap.
    const float value = QLocale().toFloat(FormatValueOrStatus(v, places), &ok);
    return ok ? value : Gap;
}

// Plotted values by channel and reading: a log repeats few distinct readings, and the rounding
// through the value's text is the costly step of a fill.
class PlotCache
{
public:
    // The cache holds a reference to the channel array and a copy of the range code. The array
    // must outlive the cache, and a cache must not be reused after the range changes.
    PlotCache(const std::array<Channel, 8>& channels, qint16 unitIR) : m_channels(channels), m_unitIR(unitIR) {}

    float operator()(int channel, float v)
    {
        // The channel goes in the high 32 bits and the reading's bit pattern in the low 32. Only
        // identical bit patterns share an entry, so 0.0 and -0.0 are cached apart.
        const quint64 key = (quint64(channel) << 32) | std::bit_cast<quint32>(v);
        auto it = m_values.find(key);
        if (it == m_values.end())
            it = m_values.emplace(key, plotted(m_channels[size_t(channel)], v, m_unitIR)).first;
        return it->second;
    }

private:
    const std::array<Channel, 8>& m_channels;
    qint16 m_unitIR;
    std::unordered_map<quint64, float> m_values;
};

QString sampleTime(const QDateTime& t)
{
    return VbDateFormat::Format(t, QStringLiteral("Medium Date")) + VbDateFormat::Format(t, QStringLiteral(" hh:nn:ss"));
}

// Starts with "1" and adds a factor only when the sample count exceeds ten times it. For example,
// 120 samples give 1, 3, 5 and 10.
QStringList zoomFactors(int samples)
{
    QStringList factors{QStringLiteral("1")};
    for (int factor : {3, 5, 10, 20, 30, 50})
        if (samples > factor * 10)
            factors << QString::number(factor);
    return factors;
}

} // namespace

// The graph, the controls and the range code are held by reference; the preset and the colours are
// copied.
TrendGraphFiller::TrendGraphFiller(uclTrendGraph& graph, TrendFillControls& controls, const TrendFillPreset& preset,
                                   qint16& unitIR, bool modelSwitch, const std::array<qint32, 7>& colors)
    : m_graph(graph), m_controls(controls), m_preset(preset), m_unitIR(unitIR), m_modelSwitch(modelSwitch),
      m_colors(colors)
{
}

void TrendGraphFiller::start(bool keepRange)
{
    if (!keepRange)
        m_unitIR = RangeLel;
    // Hides the range choice. addSeries shows it again when any gas channel is two-unit.
    m_controls.setRangeChoice(false);
    m_graph.Clear();
    m_graph.setCursorVisible(m_controls.CursorTicked());
    QFont font = m_graph.Font();
    font.setBold(true);
    m_graph.setFont(font);
}

namespace {

// Series 0 to 5 and the temperature with their boxes and patches; returns the channels' records.
std::array<Channel, 8> addSeries(uclTrendGraph& graph, TrendFillControls& controls, const IGasListInfo& log,
                                 const std::array<qint32, 7>& colors, qint16 unitIR, bool h2Series,
                                 bool temperature = true)
{
    // Series are added in channel order, so series d carries channel d, which the value loops of
    // both fills rely on.
    std::array<Channel, 8> channels;
    auto addOneUnit = [&](const Channel& c, const QString& name, qint32 color) {
        graph.AddSample(name, color, c.unit, DigitFormat(c.decimals), c.fullScale, DigitFormat(c.decimalsL),
                        c.fullScaleL);
    };
    if (h2Series)
        channels[H2Channel] = channelOf(log, H2Channel);
    for (int c = 0; c < GasChannels; ++c) {
        const Channel ch = channelOf(log, c);
        channels[static_cast<size_t>(c)] = ch;
        const qint32 color = colors[static_cast<size_t>(c)];
        controls.setSeriesBox(c, GasNameUnitOf(&log, static_cast<qint16>(c)), color);
        // Under H2, series 2 and box 2 are built from channel 7's record, and channel 2 gets no
        // range patch.
        if (c == 2 && h2Series) {
            controls.setSeriesBox(2, QStringLiteral("-H2"), colors[2]);
            addOneUnit(channels[H2Channel], QStringLiteral("-H2"), colors[2]);
        } else if (ch.twoUnit()) {
            controls.setRangePatch(c, color);
            controls.setRangeChoice(true);
            // A two-unit series gets only the current range's unit, format and full scale, with no
            // second format.
            if (unitIR == RangeLel)
                graph.AddSample(ch.name, color, ch.unitL, DigitFormat(ch.decimalsL), ch.fullScaleL, QString(), 0);
            else
                graph.AddSample(ch.name, color, ch.unit, DigitFormat(ch.decimals), ch.fullScale, QString(), 0);
        } else {
            controls.setRangePatch(c, std::nullopt);
            addOneUnit(ch, ch.name, color);
        }
        graph.setEventVisible(static_cast<qint16>(c), controls.EventsTicked());
    }
    // The temperature record is read even when its series is skipped.
    channels[TemperatureChannel] = channelOf(log, TemperatureChannel);
    if (!temperature)
        return channels;
    controls.setSeriesBox(TemperatureChannel, QStringLiteral("Temp."), colors[TemperatureChannel]);
    addOneUnit(channels[TemperatureChannel], QStringLiteral("Temp."), colors[TemperatureChannel]);
    graph.setEventVisible(TemperatureChannel, controls.EventsTicked());
    return channels;
}

void setTitles(uclTrendGraph& graph, const QVariant& name, qint16 kindText, const QDateTime& first,
               const QDateTime& last)
{
    // Resource texts 5602 and 5603 take the log's name and the first and last sample times.
    graph.setTitleTop(GetResString(5602, name.toString()) + QStringLiteral(" - ") + GetResString(kindText));
    graph.setTitleBottom(GetResString(5603, sampleTime(first), sampleTime(last)));
    graph.setFormatX(QStringLiteral("hh:nn:ss"));
}

// Ticks and shows the series boxes from the channels' enable flags unless the operator's ticks
// stay, then shows each series as its box is ticked.
void applyTicks(uclTrendGraph& graph, TrendFillControls& controls, const std::array<Channel, 8>& channels,
                bool keepRange, bool h2Series, int lastSeries = TemperatureChannel)
{
    // Without a kept range, each box's tick and enabled state follow the channel's enable flag.
    for (int s = 0; s <= lastSeries; ++s)
        if (!keepRange) {
            const bool enabled = channels[static_cast<size_t>(s)].enabled;
            controls.setSeriesTick(s, enabled, enabled);
        }
    // Under H2, box 2 follows channel 7's enable flag, even when the ticks are otherwise kept.
    if (h2Series) {
        const bool enabled = channels[H2Channel].enabled;
        controls.setSeriesTick(2, enabled, enabled);
    }
    for (int s = 0; s <= lastSeries; ++s)
        graph.setSampleVisible(static_cast<qint16>(s), controls.SeriesTicked(s));
    controls.showMarkAndCursorBoxes();
}

} // namespace

void TrendGraphFiller::FillInterval(clsInterval& log, bool keepRange)
{
    start(keepRange);
    // The range is chosen only when the preset names a sample, that is, a sample number of 0 or
    // more.
    if (!keepRange && m_preset.IntervalRangeSample >= 0)
        chooseRange(log, [&](int g) { return log.GasValue(static_cast<qint16>(g), m_preset.IntervalRangeSample).toFloat(); });
    // Replacing series 2 needs the preset, the model switch and channel 7 named exactly
    // "H2_CO-H2".
    const bool h2 = m_preset.H2Series && m_modelSwitch
                    && log.GasListInfo(H2Channel, Name).toString() == QLatin1String("H2_CO-H2");
    const bool temperature = m_preset.IntervalTemperature;
    const int lastSeries = temperature ? TemperatureChannel : GasChannels - 1;
    const std::array<Channel, 8> channels =
        addSeries(m_graph, m_controls, log, m_colors, m_unitIR, h2, temperature);
    const qint32 count = log.DataCount();
    // The titles span the log's first and last entries, whether or not the thinning keeps them.
    setTitles(m_graph, log.GasBaseInfo(0), 5624, log.DateTimes(0), log.DateTimes(count - 1));

    // Channels compared by the keep test; all eight are read for the drawn values.
    std::array<Channel, 8> drawn = channels;
    // Channel 7's record is read even without H2, because the keep test may compare all eight
    // channels.
    drawn[H2Channel] = channelOf(log, H2Channel);
    const int thinned = std::clamp(m_preset.ThinnedChannels, 0, 8);

    PlotCache plot(drawn, m_unitIR);
    // The readings of sample i and of its successor, each read once.
    auto readRow = [&](qint32 i, std::array<float, 8>& row) {
        for (int k = 0; k < 8; ++k)
            row[static_cast<size_t>(k)] = log.GasValue(static_cast<qint16>(k), i).toFloat();
    };
    std::array<float, 8> last{};
    std::array<float, 8> current{};
    std::array<float, 8> next{};
    // The sample index whose readings `next` holds; -1 until the first read.
    qint32 nextIndex = -1;
    int n = 0;
    log.setgetOrder(0);
    // After setgetOrder(0), getOrder yields sample numbers counted from 1 and ends with 0.
    // Negative entries are skipped.
    for (qint32 entry = log.getOrder(); entry != 0; entry = log.getOrder()) {
        if (entry < 0)
            continue;
        const qint32 i = entry - 1;
        // On consecutive entries, the successor row read last time becomes the current row, so
        // each row is read only once.
        if (i == nextIndex)
            current = next;
        else
            readRow(i, current);
        readRow(i + 1, next);
        nextIndex = i + 1;
        // Besides the first and last samples, a row is kept only when one of the first `thinned`
        // channels differs, now or in the next row, from the last kept row. For example, with
        // channel 0 reading 5, 5, 5, 7, rows 0, 2 and 3 are kept, so a plateau is drawn by its two
        // ends.
        bool keep = i == 0 || i == count - 1;
        for (size_t k = 0; k < size_t(thinned) && !keep; ++k)
            keep = current[k] != last[k] || next[k] != last[k];
        if (keep) {
            m_graph.setvalueX(static_cast<qint16>(n), log.DateTimes(i));
            for (int d = 0; d <= lastSeries; ++d) {
                const Channel& c = drawn[static_cast<size_t>(d)];
                // A disabled channel is written as gaps, so its series stays empty whatever its
                // tick.
                m_graph.setvalueY(static_cast<qint16>(d), static_cast<qint16>(n),
                                  c.enabled ? plot(d, current[static_cast<size_t>(d)]) : Gap);
            }
            // Channel 7 overwrites series 2 without its own enable flag being checked.
            if (h2)
                m_graph.setvalueY(2, static_cast<qint16>(n), plot(H2Channel, current[H2Channel]));
            ++n;
            last = current;
        }
        // The loop stops once n passes MaxSamples(), so at most MaxSamples() + 1 rows are stored.
        if (n > uclTrendGraph::MaxSamples())
            break;
    }

    const int marked = std::clamp(m_preset.MarkedChannels, 0, GasChannels);
    for (int g = 0; g < marked; ++g) {
        int m = 0;
        for (qint32 j = 0; j < log.EventCount(); ++j) {
            const float code = log.GasEvent(static_cast<qint16>(g), j).toFloat();
            // Only codes below NoData, other than the two range codes, become marks; plain
            // readings and range switches are skipped.
            if (!(code < NoData) || code == RangeLel || code == RangeVol)
                continue;
            if (m >= TrendGraphModel::LastEvent)
                break; // the graph holds marks 0 to 2047
            m_graph.setEventX(static_cast<qint16>(g), static_cast<qint16>(m), log.EventDateTimes(j));
            m_graph.setEventFlag(static_cast<qint16>(g), static_cast<qint16>(m),
                                 FormatValueOrStatus(code, channels[static_cast<size_t>(g)].decimals));
            ++m;
        }
        m_graph.setEventCount(static_cast<qint16>(g), static_cast<qint16>(m));
    }

    m_graph.setSampleCount(static_cast<qint16>(n));
    // The channels' enable flags also set the ticks when the preset asks for this, even with the
    // range kept.
    applyTicks(m_graph, m_controls, channels, keepRange && !m_preset.TicksFromChannels, h2, lastSeries);
    finish();
}

void TrendGraphFiller::FillAlarm(const AlarmTrendSource& log, bool keepRange)
{
    start(keepRange);
    // Unlike the interval fill, the alarm fill always chooses the range unless keepRange is set.
    if (!keepRange)
        chooseRange(log, [&](int g) { return log.Value(static_cast<qint16>(g), m_preset.AlarmRangeSample); });
    const std::array<Channel, 8> channels = addSeries(m_graph, m_controls, log, m_colors, m_unitIR, false);
    const qint32 count = log.DataCount();
    setTitles(m_graph, log.GasBaseInfo(0), 5625, log.DateTimes(0), log.DateTimes(count - 1));
    // Loading is capped at the model's slots. All seven series are written whatever their enable
    // flags, with no thinning.
    const qint32 loaded = std::min<qint32>(count, TrendGraphModel::SampleSlots);
    PlotCache plot(channels, m_unitIR);
    for (qint32 i = 0; i < loaded; ++i) {
        m_graph.setvalueX(static_cast<qint16>(i), log.DateTimes(i));
        for (int d = 0; d <= TemperatureChannel; ++d)
            m_graph.setvalueY(static_cast<qint16>(d), static_cast<qint16>(i),
                              plot(d, log.Value(static_cast<qint16>(d), i)));
    }
    m_graph.setSampleCount(static_cast<qint16>(std::max<qint32>(loaded, 0)));
    applyTicks(m_graph, m_controls, channels, keepRange && !m_preset.TicksFromChannels, false);
    // With more than 361 samples, mark 360 of series number 1000 gets the text "Alarm". Number
    // 1000 lies past the at most seven series added here. The mark is shown when the preset or the
    // marks box asks for it.
    if (count > 361) {
        m_graph.setEventFlag(1000, 360, QStringLiteral("Alarm"));
        m_graph.setEventVisible(1000, m_preset.AlarmMarkShown || m_controls.EventsTicked());
    }
    finish();
}

// vol% when an enabled two-unit channel's probe reading lies above its first range's full scale.
void TrendGraphFiller::chooseRange(const IGasListInfo& log, const std::function<float(int)>& probe)
{
    // The first enabled two-unit gas channel whose probe lies above its full scale switches to
    // vol% and stops the search. For example, full scale 100 and probe 120 give vol%. Otherwise
    // the code keeps the value start left it with.
    for (int g = 0; g < GasChannels; ++g) {
        const Channel c = channelOf(log, g);
        if (!c.enabled || !c.twoUnit())
            continue;
        const float v = probe(g);
        if (v > NoData && v > c.fullScale) {
            m_unitIR = RangeVol;
            return;
        }
    }
}

void TrendGraphFiller::FillNone(bool keepRange)
{
    start(keepRange);
    finish();
}

void TrendGraphFiller::finish()
{
    // Setting every axis end to 0 makes the next layout find the x range and every y range from
    // the samples during the Refresh.
    m_controls.setZoomFactors(zoomFactors(m_graph.SampleCount()));
    m_graph.setZoom(1);
    m_graph.setMinX(0);
    m_graph.setMaxX(0);
    for (qint16 s = 0; s < m_graph.SampleDataCount(); ++s) {
        m_graph.setMinY(s, 0);
        m_graph.setMaxY(s, 0);
    }
    m_graph.Refresh();
    // The range selector shows vol% for any code other than RangeLel.
    m_controls.selectRange(m_unitIR != RangeLel);
}

qint32 CountGraphSamples(const clsInterval& log, int channels)
{
    // Counts, per channel, the samples reading 0 or more or exactly -10007. Every channel is
    // counted, but only enabled ones are compared. For example, enabled channel 0 with 40 and
    // disabled channel 1 with 90 give 40.
    channels = std::clamp(channels, 0, GasChannels);
    std::array<qint32, GasChannels> counters{};
    for (qint32 i = 0; i < log.DataCount(); ++i)
        for (int g = 0; g < channels; ++g) {
            const float v = log.GasValue(static_cast<qint16>(g), i).toFloat();
            if (v >= 0 || v == -10007.0f)
                ++counters[static_cast<size_t>(g)];
        }
    qint32 most = 0;
    for (int g = 0; g < channels; ++g)
        if (log.GasListInfo(static_cast<qint16>(g), Enable).toBool())
            most = std::max(most, counters[static_cast<size_t>(g)]);
    return most;
}
