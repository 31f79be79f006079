/*
 * Builds grid content for the interval and alarm trend tables. BuildInterval walks the log's
 * combined order of samples and events and writes one row per sample and per shown event. It stops
 * when the order ends or an item passes the limit date, then sizes, hides, aligns and marks the
 * table. BuildAlarm writes one row per sample over seven channels and highlights the alarm moment
 * row. Both use the shared title row, unnamed-column hiding, column alignment and per-channel
 * ChannelTexts caches, which format each distinct reading only once.
 */
#include "view/TrendTables.h"

#include <QHash>
#include <QStringList>

#include <algorithm>
#include <cstring>
#include <vector>

#include "common/IGasListInfo.h"
#include "common/ResourceTexts.h"
#include "common/gui/SetGridRow.h"
#include "common/modGasCommon.h"
#include "common/modHelpers.h"
#include "logs/alarm/clsAlarm.h"
#include "logs/TrendReading.h"
#include "logs/interval/clsInterval.h"
#include "platform/VbDate.h"
#include "view/StatusColors.h"

namespace TrendTables {

namespace {

// Number and date columns plus seven channel columns.
constexpr int kAlarmCols = 9;
constexpr int kGasColumns = 6; // channels 0 to 5 before the temperature
const QString kNoChannel = QStringLiteral("----(---)");

QString generalDate(const QDateTime& t)
{
    return FormatDateTime(t, QStringLiteral("General Date"));
}

// The title row: number and date captions, up to six channel names, "Temperature" for the seventh
// column, then the name of channel 7. For 8 channels this gives 2+6+1+1 = 10 entries, matching the
// 2+channels columns.
QVariantList titleRow(const IGasListInfo& log, int channels)
{
    QVariantList row{GetResString(5620), GetResString(5621)};
    for (qint16 c = 0; c < kGasColumns && c < channels; ++c)
        row << GasNameUnitOf(&log, c);
    if (channels > kGasColumns)
        row << QStringLiteral("Temperature");
    if (channels > kGasColumns + 1)
        row << GasNameUnitOf(&log, 7);
    return row;
}

// Every column's hidden state is set from its title, so columns hidden on reused content are shown
// again when they have a name.
void hideUnnamedColumns(GridContent& t)
{
    for (int c = 0; c < t.Cols(); ++c) {
        const QString title = t.TextMatrix(0, c);
        t.setColHidden(c, title == kNoChannel || title.trimmed().isEmpty());
    }
}

void alignTrendColumns(GridContent& t)
{
    t.setColAlignment(-1, GridContent::Centre);
    t.setColAlignment(1, GridContent::Left);
    t.TitleCentred = true;
}

bool isRangeChange(qint32 code)
{
    return code == -10131 || code == -10132 || code == -10133;
}

// One channel's reading texts, with its fields read once and each distinct reading formatted once
// (a trend repeats few distinct readings across many samples).
class ChannelTexts
{
public:
    ChannelTexts(const IGasListInfo& log, qint16 channel) : m_log(log), m_channel(channel) {}

    // The key is the float's bit pattern shifted left one place, with the low bit set when this
    // channel's bit in rangeFlags is set. The same reading in the two ranges is therefore cached
    // as two texts. For example, channel 2 with rangeFlags 4 gives key bits*2+1.
    const QString& text(float value, qint16 rangeFlags)
    {
        const bool secondRange = (rangeFlags & (1 << m_channel)) != 0;
        quint32 bits = 0;
        std::memcpy(&bits, &value, sizeof bits);
        const quint64 key = (quint64(bits) << 1) | (secondRange ? 1u : 0u);
        auto it = m_cache.constFind(key);
        if (it == m_cache.constEnd())
            it = m_cache.insert(key, SampleValueText(m_log, m_channel, value, rangeFlags));
        return it.value();
    }

private:
    const IGasListInfo& m_log;
    qint16 m_channel;
    QHash<quint64, QString> m_cache;
};

// Entry c serves channel c, which the callers index by channel number.
std::vector<ChannelTexts> channelTexts(const IGasListInfo& log, int channels)
{
    std::vector<ChannelTexts> out;
    out.reserve(size_t(channels));
    for (qint16 c = 0; c < channels; ++c)
        out.emplace_back(log, c);
    return out;
}

} // namespace

QDateTime LimitDate()
{
    return VbDate::Make(QDate(2099, 1, 1), QTime(0, 0, 0));
}

// The unit that TrendReadingText reports is not used.
QString SampleValueText(const IGasListInfo& log, qint16 channel, float value, qint16 rangeFlags)
{
    QString unitOut;
    return TrendReadingText(log, channel, value, rangeFlags, unitOut);
}

IntervalOptions DetailIntervalOptions(bool debugMode, bool condensed)
{
    IntervalOptions o;
    o.DebugMode = debugMode;
    o.Condensed = condensed;
    o.Channels = kGasColumns;
    o.StationChangePrefix = QStringLiteral("S ID Change:");
    o.HideUnnamed = false;
    return o;
}

IntervalTable BuildInterval(clsInterval& log, const IntervalOptions& options)
{
    IntervalTable out;
    GridContent& t = out.Table;
    // 0 becomes 1 and 10 becomes 8; the table has 2+channels columns.
    const int channels = std::clamp(options.Channels, 1, 8);
    t.setCols(2 + channels);
    t.setRows(1);
    SetGridRow(t, 0, 0, false, titleRow(log, channels));

    const double limit = VbDate::ToDayNumber(LimitDate());
    std::vector<ChannelTexts> texts = channelTexts(log, channels);
    qint32 r = 0;
    // Resets the walk. Then getOrder gives k>0 for sample k-1, k<0 for event -k-1 and 0 at the
    // end; for example k=3 is sample 2 and k=-1 is event 0.
    log.setgetOrder(0);
    for (;;) {
        const qint32 k = log.getOrder();
        if (k == 0)
            break;
        if (k > 0) {
            // Samples are skipped but the walk goes on to reach the events.
            if (options.EventOnly)
                continue;
            const qint32 i = k - 1;
            const QDateTime time = log.DateTimes(i);
            // The first item dated after the limit ends the whole walk, so no later item is
            // listed.
            if (VbDate::ToDayNumber(time) > limit) {
                out.LimitReached = true;
                break;
            }
            QVariantList row{r + 1, generalDate(time)};
            const qint16 flags = log.LoFlag(i);
            for (qint16 c = 0; c < channels; ++c)
                row << texts[size_t(c)].text(log.GasValue(c, i).toFloat(), flags);
            // The table grows one row at a time. Row 0 is the title, so item r goes to row r+1 and
            // its number column shows r+1.
            t.setRows(r + 2);
            SetGridRow(t, r + 1, 0, false, row);
            t.setRowTime(r + 1, time);
            ++r;
            continue;
        }
        const qint32 e = -k - 1;
        const QDateTime time = log.EventDateTimes(e);
        if (VbDate::ToDayNumber(time) > limit) {
            out.LimitReached = true;
            break;
        }
        // The row is added before the event is judged; if the event is hidden, the next item
        // reuses that row.
        t.setRows(r + 2);
        bool rangeChange = false;
        bool realEvent = false;
        // Only channels 0 to 5 decide whether the event is shown. Outside debug mode, range-change
        // codes only set rangeChange; any other code below -10000 counts as a real event. In debug
        // mode range-change codes count as real events too.
        for (qint16 c = 0; c < kGasColumns; ++c) {
            const qint32 code = log.GasEvent(c, e).toInt();
            if (isRangeChange(code) && !options.DebugMode)
                rangeChange = true;
            else if (code < -10000)
                realEvent = true;
        }
        if (rangeChange && !realEvent) {
            ++out.HiddenEvents;
            continue;
        }
        SetGridRow(t, r + 1, 0, false, {r + 1, generalDate(time)});
        t.setRowTime(r + 1, time);
        // Outside debug mode, a range-change cell shows dashes even when another channel makes the
        // event real. A status code colours the cell, with the cell's current colour passed to
        // GetStatusColor. Code -10140 replaces the text with the prefix and the event's trimmed
        // comment.
        for (qint16 c = 0; c < channels; ++c) {
            const int col = c + 2;
            const qint32 code = log.GasEvent(c, e).toInt();
            if (isRangeChange(code) && !options.DebugMode) {
                t.setTextMatrix(r + 1, col, QStringLiteral("-----"));
                continue;
            }
            if (code < -10000)
                t.setCellBackColor(r + 1, col, GetStatusColor(code, t.CellBackColor(r + 1, col)));
            QString text = FormatValueOrStatus(static_cast<float>(code),
                                               static_cast<qint16>(log.GasListInfo(c, 3).toInt()));
            if (code == -10140)
                text = options.StationChangePrefix + log.ComEvent(e).toString().trimmed();
            t.setTextMatrix(r + 1, col, text);
        }
        ++r;
    }

    // The row count comes from the log's totals plus the title. For example, 100 samples and 20
    // events with 3 hidden give 118 rows, or 18 with EventOnly.
    const qint32 rows = (options.EventOnly ? 0 : log.DataCount()) + log.EventCount() - out.HiddenEvents + 1;
    t.setRows(rows);
    if (options.HideUnnamed)
        hideUnnamedColumns(t);
    // The last column is channel 7; it is hidden only when all eight channels are listed and
    // ModelSwitch is off.
    if (!options.ModelSwitch && channels == 8)
        t.setColHidden(t.Cols() - 1, true);
    alignTrendColumns(t);
    // A 5400-row table is marked; a 5401-row table only when Condensed is set. The title row is
    // never marked.
    if (t.Rows() <= MarkedRowsLimit || options.Condensed)
        for (const auto& [row, col] : t.ColouredCells())
            if (row >= 1)
                t.setCellMarked(row, col, true);
    return out;
}

GridContent BuildAlarm(const clsAlarm& log)
{
    GridContent t(log.DataCount() + 1, kAlarmCols);
    SetGridRow(t, 0, 0, false, titleRow(log, 7));
    std::vector<ChannelTexts> texts = channelTexts(log, 7);
    for (qint32 j = 0; j < log.DataCount(); ++j) {
        const QDateTime time = log.DateTimes(j);
        QVariantList row{j + 1, generalDate(time)};
        const qint16 flags = log.LoFlag(j);
        for (qint16 c = 0; c < 7; ++c)
            row << texts[size_t(c)].text(log.Value(c, j), flags);
        SetGridRow(t, j + 1, 0, false, row);
        t.setRowTime(j + 1, time);
    }
    hideUnnamedColumns(t);
    // 0x0000FF is red in the 0x00BBGGRR colour numbers; only the columns from 1 (time) on are
    // coloured. The row is coloured only when at least 361 samples exist, but ScrollRow is set
    // regardless.
    if (t.Rows() > AlarmMomentRow)
        for (int c = 1; c < t.Cols(); ++c)
            t.setCellBackColor(AlarmMomentRow, c, 0x0000FF);
    t.ScrollRow = AlarmMomentRow;
    alignTrendColumns(t);
    return t;
}

} // namespace TrendTables
