/*
 * Writes trend logs as text lines through ExportLines. ExportIntervalTrend writes the interval
 * head (property lines, then a channel summary block). Unless the log is bar-hole, it then writes
 * a data header and one numbered line per sample or event, in the order the log's getOrder cursor
 * yields them. ExportAlarmTrend writes a shorter head and block, then one line per stored sample
 * in row order. Titles, decimal points and scales are read once before the loops, and a kNotInUse
 * title drops its channel from every header and data line.
 */
#include <array>
#include <vector>

#include "common/modGasCommon.h"
#include "common/modMain.h"
#include "export/ExportBranches.h"
#include "export/ExportLines.h"
#include "logs/ChannelTable.h"
#include "logs/TrendReading.h"
#include "logs/alarm/clsAlarm.h"
#include "logs/interval/clsInterval.h"

// The trend kinds: interval trend and bar-hole (property block, channel block, then samples and
// events in time order) and alarm trend (shorter head, one line per sample).

namespace {

using namespace ExportCells;
using ChannelTable::Cell;

constexpr qint16 kTemperature = 6;
constexpr qint16 kH2 = 7;
// A channel whose Info.Max equals this value has recorded no reading, and only then do its maximum
// and minimum time cells show kNoData.
constexpr float kNoValue = -10000.0f;

bool isRangeChange(qint32 code)
{
    return code == -10131 || code == -10132 || code == -10133;
}

// The titles of channels 0 to 7; "----(---)" marks a channel not in use.
std::array<QString, 8> titlesOf(const IGasListInfo& log, qint16 channels)
{
    std::array<QString, 8> titles;
    // Channels at or above `channels` keep kNotInUse, which every later loop uses to skip them.
    titles.fill(kNotInUse);
    for (qint16 c = 0; c < channels; ++c)
        titles[size_t(c)] = GasNameUnitOf(&log, c);
    return titles;
}

// A channel's cells of the channel block, each a reading with its unit.
QStringList blockCells(const ChannelTable::Channel& c, std::initializer_list<Cell> cells, bool hasData)
{
    QStringList out{c.Title};
    for (Cell what : cells) {
        const bool time = what == Cell::MaximumTime || what == Cell::MinimumTime;
        // Only the two time cells depend on hasData; every other cell always comes from
        // ChannelTable::CellText.
        out << (time && !hasData ? kNoData : ChannelTable::CellText(c, what));
    }
    return out;
}

// "No", "Date/Time" and the titles of the channels in use; with unit columns every title but the
// first stands one column further, over its value.
QString dataHeader(const std::array<QString, 8>& titles, bool withH2, const ExportLines& out)
{
    QString line = Res(5620) + out.Sep + Res(5621);
    bool first = true;
    // Every title but the first is preceded by Spacer and then Sep. For titles A and B the line is
    // "No", Sep, "Date/Time", Sep, A, Spacer, Sep, B.
    const auto add = [&](const QString& title) {
        line += (first ? QString() : out.Spacer) + out.Sep + title;
        first = false;
    };
    for (qint16 c = 0; c < kTemperature; ++c)
        if (titles[size_t(c)] != kNotInUse)
            add(titles[size_t(c)]);
    // The temperature column is always added under this fixed title, whatever titles[kTemperature]
    // holds; the loop above stops before it.
    add(QStringLiteral("Temperature"));
    if (withH2)
        add(titles[kH2]);
    return line;
}

// The scales of channels 0 to 7, read once for all the sample lines.
std::vector<TrendChannelScale> scalesOf(const IGasListInfo& log, qint16 channels)
{
    std::vector<TrendChannelScale> scales;
    scales.reserve(size_t(channels));
    for (qint16 c = 0; c < channels; ++c)
        scales.emplace_back(log, c);
    return scales;
}

// One reading cell of a sample line: the bare number, the spacer, a blank and the unit.
QString sampleCell(const TrendChannelScale& scale, float value, qint16 rangeFlags, const ExportLines& out)
{
    QString unit = QStringLiteral(" ");  // asks for the bare number and the unit apart
    const QString number = scale.Text(value, rangeFlags, unit);
    return number + out.Spacer + QLatin1Char(' ') + unit;
}

void intervalHead(const clsInterval& log, bool barHole, const ExportLines& out)
{
    out.Property(5604, Res(5605));  // "Property", "Value"
    out.Property(5606, Text(log.GasBaseInfo(0)));
    // The Res(5674) text, padded with a blank on each side, is inserted only when base info 13 is
    // non-zero.
    const QString lunch = log.GasBaseInfo(13).toInt() != 0 ? QLatin1Char(' ') + Res(5674) + QLatin1Char(' ') : QString();
    const QDateTime last = log.GasBaseInfo(3).toDateTime();
    // An invalid last date, or one on 1 January 1900, leaves the end part empty, so the line ends
    // at Res(5676).
    const QString end = last.isValid() && last.date() != QDate(1900, 1, 1) ? Date(last) : QString();
    out.Property(5607, Date(log.GasBaseInfo(2)) + lunch + Res(5676) + end);
    out.Property(5608, Text(log.GasBaseInfo(8)));
    out.Property(5609, Text(log.GasBaseInfo(7)));
    out.Property(5610, Text(log.GasBaseInfo(6)));
    // Bar-hole logs get two kNoData cells in place of the count line. Otherwise the count is
    // samples plus events, summed in 64 bits.
    if (barHole)
        out.Cells({kNoData, kNoData});
    else
        out.Property(5611, QString::number(qint64(log.DataCount()) + log.EventCount()));
    out.Property(5612, Text(log.GasBaseInfo(10)));

    const ChannelTable::ChannelSet channels = ChannelTable::FromRecord(log);
    if (barHole)
        out.Cells({Res(5750), Res(5614), Res(5663), Res(5615), Res(5664)});
    else
        out.Cells({Res(5750), Res(5613), Res(5614), Res(5663), Res(5615), Res(5664), Res(5642), Res(5643),
                   Res(5660), Res(5644), Res(5645)});
    for (const ChannelTable::Channel& c : channels) {
        if (c.Title == kNotInUse)
            continue;
        // Alarm logs pass true instead, but their block has no time cells, so the flag only
        // matters here.
        const bool hasData = c.Info.Max != kNoValue;
        if (barHole)
            out.Cells(blockCells(c, {Cell::Maximum, Cell::MaximumTime, Cell::Minimum, Cell::MinimumTime}, hasData));
        else
            out.Cells(blockCells(c,
                                 {Cell::Average, Cell::Maximum, Cell::MaximumTime, Cell::Minimum, Cell::MinimumTime,
                                  Cell::Warning, Cell::Alarm, Cell::AlarmH, Cell::Stel, Cell::Twa},
                                 hasData));
    }
    out.Empty();
}

// The event line of event row `row`, or an empty text when the row only changes a range.
QString eventLine(const clsInterval& log, qint32 row, qint64 number, const std::array<QString, 8>& titles,
                  const std::array<qint16, 8>& points, qint16 lastChannel, bool debug, const ExportLines& out)
{
    QString line = QString::number(number) + out.Sep + Date(log.EventDateTimes(row));
    // Each in-use channel up to lastChannel (6, or 7 with H2) gets one cell. Range-change codes
    // show kNoData unless debug is set. Code -10140 shows the trimmed ComEvent text after "SID:".
    // Any other code goes through FormatValueOrStatus with that channel's decimal points.
    for (qint16 c = 0; c <= lastChannel; ++c) {
        if (titles[size_t(c)] == kNotInUse)
            continue;
        const qint32 code = log.GasEvent(c, row).toInt();
        QString cell;
        if (isRangeChange(code) && !debug)
            cell = kNoData;
        else if (code == -10140)
            cell = QStringLiteral("SID:") + log.ComEvent(row).toString().trimmed();
        else
            cell = FormatValueOrStatus(float(code), points[size_t(c)]);
        // Event cells lead with Sep then Spacer, while sample cells carry their spacer inside the
        // cell, between the number and the unit.
        line += out.Sep + out.Spacer + cell;
    }
    return line;
}

// A row that only changes the measuring range of a channel and carries no event of its own.
bool rangeChangeOnly(const clsInterval& log, qint32 row)
{
    // True only if at least one of channels 0 to 5 holds a range-change code and none holds
    // another code below -10000. For example, codes {-10131, 5, 0, ...} give true, {-10131,
    // -10140, ...} give false, and all plain values give false.
    bool change = false;
    for (qint16 c = 0; c < kTemperature; ++c) {
        const qint32 code = log.GasEvent(c, row).toInt();
        if (isRangeChange(code))
            change = true;
        else if (code < -10000)
            return false;
    }
    return change;
}

} // namespace

void ExportIntervalTrend(clsInterval& log, bool barHole, const ExportLines& out)
{
    intervalHead(log, barHole, out);
    if (barHole) {
        out.Empty();  // the head's block ends with a line of its own
        return;
    }

    const bool debug = gMain().DebugMode;
    const std::array<QString, 8> titles = titlesOf(log, 8);
    // Channel 7 is exported only when it has a title and gMain().ModelSwitch is set; lastChannel
    // then bounds both the event and the sample loops.
    const bool withH2 = titles[kH2] != kNotInUse && gMain().ModelSwitch;
    const qint16 lastChannel = withH2 ? kH2 : kTemperature;
    std::array<qint16, 8> points{};
    // Decimal points are read for channels 0 to 6 only; points[7] stays 0, and that is what an H2
    // event cell is formatted with.
    for (qint16 c = 0; c <= kTemperature; ++c)
        points[size_t(c)] = qint16(log.GasListInfo(c, 3).toInt());
    out.Line(dataHeader(titles, withH2, out));
    const std::vector<TrendChannelScale> scales = scalesOf(log, 8);

    qint64 number = 0;
    // setgetOrder(0) is called before the first getOrder. A positive value is a 1-based sample
    // row, a negative one a 1-based event row, and 0 ends the loop. For example, -3 is event row 2
    // and 4 is sample row 3.
    log.setgetOrder(0);
    for (qint32 next = log.getOrder(); next != 0; next = log.getOrder()) {
        if (next < 0) {
            const qint32 row = -next - 1;
            // A skipped row does not advance `number`, so the exported line numbers stay
            // consecutive.
            if (!debug && rangeChangeOnly(log, row))
                continue;
            out.Line(eventLine(log, row, ++number, titles, points, lastChannel, debug, out));
            continue;
        }
        const qint32 row = next - 1;
        // The sample row's LoFlag is handed to every channel's scale as its range flags.
        const qint16 flags = log.LoFlag(row);
        QString line = QString::number(++number) + out.Sep + Date(log.DateTimes(row)) + out.Sep;
        for (qint16 c = 0; c <= lastChannel; ++c) {
            if (titles[size_t(c)] == kNotInUse)
                continue;
            line += sampleCell(scales[size_t(c)], log.GasValue(c, row).toFloat(), flags, out);
            if (c != lastChannel)
                line += out.Sep;
        }
        out.Line(line);
    }
}

void ExportAlarmTrend(const clsAlarm& log, const ExportLines& out)
{
    out.Property(5604, Res(5605));
    out.Property(5606, Text(log.GasBaseInfo(0)));
    out.Property(5616, Date(log.GasBaseInfo(2)));
    out.Property(5608, Text(log.GasBaseInfo(8)));
    out.Property(5609, Text(log.GasBaseInfo(7)));
    out.Property(5610, Text(log.GasBaseInfo(6)));
    // The count here is DataCount alone, because alarm trends have no event rows.
    out.Property(5611, QString::number(log.DataCount()));
    out.Property(5612, Text(log.GasBaseInfo(10)));
    // The alarm block has only the setting columns, with no average, maximum or minimum.
    out.Cells({Res(5750), Res(5642), Res(5643), Res(5660), Res(5644), Res(5645)});
    for (const ChannelTable::Channel& c : ChannelTable::FromRecord(log))
        if (c.Title != kNotInUse)
            out.Cells(blockCells(c, {Cell::Warning, Cell::Alarm, Cell::AlarmH, Cell::Stel, Cell::Twa}, true));
    out.Empty();

    // Only channels 0 to 6 (kTemperature + 1 of them) are read, and the header never gets the H2
    // column.
    const std::array<QString, 8> titles = titlesOf(log, kTemperature + 1);
    out.Line(dataHeader(titles, false, out));
    const std::vector<TrendChannelScale> scales = scalesOf(log, kTemperature + 1);
    for (qint32 row = 0; row < log.DataCount(); ++row) {
        const qint16 flags = log.LoFlag(row);
        // Line numbers are simply row + 1, as there are no events to interleave.
        QString line = QString::number(row + 1) + out.Sep + Date(log.DateTimes(row)) + out.Sep;
        for (qint16 c = 0; c <= kTemperature; ++c) {
            if (titles[size_t(c)] == kNotInUse)
                continue;
            line += sampleCell(scales[size_t(c)], log.Value(c, row), flags, out);
            if (c != kTemperature)
                line += out.Sep;
        }
        out.Line(line);
    }
}
