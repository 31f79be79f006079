#pragma once

#include <QDateTime>
#include <QString>

#include "logs/LogChannel.h"
#include "logs/LogHeaders.h"
#include "logs/TrendHeader.h"

// What the trend logs (interval and alarm) make of their headers: channel records from header A's
// blocks and header B's alarm points, the fixed temperature channel, the H2 values, and the month
// folder of the log's trend file.
namespace TrendHeaderFill {

constexpr int TemperatureChannel = 6;

// A cleared channel record: no name, -10000 values, empty dates, off; its position byte is left as
// it was (only the decoder sets it).
void ClearChannel(ChannelInfo& c);
// A header A channel block into its channel record (port, scales, units, ratio, position, enabled).
void Channel(ChannelInfo& c, const LogHeaders::HeaderChannel& b);
// An alarm-point block into its channel record: the points scaled by the channel's resolutions,
// LoFlag bits 1/2/4/8/16 for points given in the second range, A1H.
void AlarmPoints(ChannelInfo& c, const LogHeaders::AlarmPointBlock& b);
// The temperature channel: "Temperature", 1 decimal, degrees C, full scale 70, resolution 0.1, in
// both ranges, enabled.
void Temperature(ChannelInfo& c);

// Header B's range and combination lists into PRange and Combi of the listed blocks' channels.
template <typename Channels>
void Lists(Channels& channels, const LogHeaders::HeaderB& h)
{
    for (qsizetype i = 0; i < h.ListedBlocks.size(); ++i) {
        ChannelInfo& c = channels[size_t(h.Blocks[h.ListedBlocks[i]].Channel)];
        if (h.Ranges && i < h.Ranges->size())
            c.PRange = quint8(h.Ranges->at(i));
        if (h.Combinations && i < h.Combinations->size())
            c.Combi = quint8(h.Combinations->at(i));
    }
}

struct H2Values
{
    float Full = 0;
    float Desit = 0;
    qint16 Point = 0;
    QString Unit;
};
H2Values H2(const LogHeaders::H2Block& block);
// The same into the header's H2 full scale, resolution, decimals and unit.
void H2(TrendHeader& head, const LogHeaders::H2Block& block);

// Header A's identity, channel blocks, sampling (when given), start, mode byte and interval into the
// header and the channel records.
template <typename Channels>
void HeaderA(TrendHeader& head, Channels& channels, const LogHeaders::HeaderA& h)
{
    head.LogNo = h.LogNo;
    head.UserID = h.UserID;
    head.StationID = h.StationID;
    head.SerialNo = h.SerialNo;
    for (const LogHeaders::HeaderChannel& b : h.Channels)
        Channel(channels[size_t(b.Channel)], b);
    if (h.Sampling >= 0)
        head.Sampling = h.Sampling;
    head.Dates = h.Dates;
    head.LunchBreak = h.LunchBreak;
    head.Interval = h.Interval;
}

// A log's name: its kind's prefix, the start's day and time, "_" and the serial number.
QString LogName(const QString& prefix, const TrendHeader& head);

// "mm<sep>yy" of a date, the separator being the user's date separator.
QString FolderId(const QDateTime& date);
// Makes <trend root>/yy/mm for a FolderID. Without a trend root, or when the folder cannot be made, it raises
// VbError 76: the logs of the image cannot be kept, so the walk fails and the download reports it (a log merely
// dropped would count as read, and the instrument could be cleared).
void MakeTrendFolder(const QString& folderId);

} // namespace TrendHeaderFill
