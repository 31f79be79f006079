// Decoding of one alarm trend log from its sector: the two headers and the 720 sample records.
#include "common/modHelpers.h"
#include "common/modValueCode.h"
#include "logs/LogHeaders.h"
#include "logs/TrendFileWriter.h"
#include "logs/TrendHeaderFill.h"
#include "logs/WallClock.h"
#include "logs/alarm/clsAlarm.h"

namespace {

constexpr int GasChannels = 6;
constexpr qint16 SampleSize = 16;

// Only these sample intervals, in seconds, are accepted; any other makes SetHeaderA reject the
// header.
bool acceptedInterval(qint32 seconds)
{
    switch (seconds) {
    case 5:
    case 10:
    case 20:
    case 30:
    case 60:
    case 180:
    case 300:
    case 600: return true;
    default: return false;
    }
}

} // namespace

void clsAlarm::PointUnit(quint8 dat, qint16& pt, QString& unit)
{
    LogHeaders::PointUnit(dat, pt, unit);
}

qint16 clsAlarm::Port2Ch(qint16 Port) const
{
    // The first channel whose port matches; -1 when none does.
    for (int i = 0; i < Channels; ++i)
        if (m_channels[size_t(i)].Port == Port)
            return qint16(i);
    return -1;
}

bool clsAlarm::SetHeaderA(const QByteArray& vData, qint16& st)
{
    LogHeaders::HeaderA h;
    if (!LogHeaders::ReadHeaderA(vData, st, h))
        return false;
    TrendHeaderFill::HeaderA(m_head, m_channels, h);
    // With an unknown interval the header and channel fields from header A are already filled, but
    // st moves a further HeaderASkip bytes and no name, folder or temperature channel is set.
    if (!acceptedInterval(m_head.Interval)) {
        st = qint16(st + LogHeaders::HeaderASkip);
        return false;
    }
    m_head.Names = TrendHeaderFill::LogName(QStringLiteral("al"), m_head);
    m_head.FolderID = TrendHeaderFill::FolderId(m_head.Dates);
    // A folder that cannot be made raises VbError 76 out of SetHeaderA rather than returning
    // false.
    TrendHeaderFill::MakeTrendFolder(m_head.FolderID);
    // Set after the channel blocks, so the temperature name, scales and units stand even if a
    // block named channel 6.
    TrendHeaderFill::Temperature(m_channels[TemperatureChannel]);
    return true;
}

bool clsAlarm::SetHeaderB(const QByteArray& vData, qint16& st)
{
    LogHeaders::HeaderB h;
    if (!LogHeaders::ReadHeaderB(vData, st, m_head.LogNo, h, LogHeaders::HeaderBKind::AlarmTrend))
        return false;
    for (const LogHeaders::AlarmPointBlock& b : h.Blocks)
        TrendHeaderFill::AlarmPoints(m_channels[size_t(b.Channel)], b);
    if (h.H2)
        TrendHeaderFill::H2(m_head, *h.H2);
    TrendHeaderFill::Lists(m_channels, h);
    return true;
}

bool clsAlarm::SetData(const QByteArray& vData, qint16& st, TrendFileWriter& Tfno, qint16 Apnt)
{
    const int p = st;
    // A record that runs past the buffer still moves st 16 bytes on, so the position stays on the
    // record grid.
    if (p < 0 || p + SampleSize > vData.size()) {
        st = qint16(st + SampleSize);
        return false;
    }
    auto byte = [&](int i) { return quint8(vData[p + i]); };
    const quint8 rawMask = byte(0);
    // A mask byte of 0xFF counts as no gas channel present.
    const quint8 mask = rawMask == 0xFF ? 0 : rawMask;
    const quint8 sign = byte(15);
    // The sample time is the start plus Apnt intervals: a start at 12:00:00, Apnt -360 and a
    // 5-second interval give 11:30:00.
    const double day = WallClock::FastDayNumber(WallClock::Seconds(m_head.Dates) + qint64(Apnt) * m_head.Interval);

    for (int c = 0; c < GasChannels; ++c) {
        // Every gas channel gets a record for each sample, disabled or absent ones with -10000, so
        // each channel's record numbers stay in step with the samples.
        const qint16 recNo = ++m_counter[size_t(c)];
        const ChannelInfo& ch = m_channels[size_t(c)];
        float value = -10000.0f;
        qint16 flag = 0;
        if (ch.Enable && (mask & (1 << c))) {
            qint32 raw = 0;
            qint16 range = 0;
            bool mark = false;
            DecodeRawValue(byte(1 + 2 * c), byte(2 + 2 * c), raw, range, mark);
            if (mark) {
                // A mark keeps its raw integer, with no scaling and no sign.
                value = float(raw);
            } else {
                // Raw 125 at a resolution of 0.1 gives 12.5; range 1 uses the second range's
                // resolution and sets the channel's bit, which Write ORs into the record's range
                // word.
                value = float(double(raw) * (range == 1 ? ch.Desit_l : ch.Desit));
                if (sign & (1 << c))
                    value = -value;
                if (range == 1)
                    flag = qint16(1 << c);
            }
        }
        Tfno.Write(recNo, qint16(c + 1), value, day, flag);
    }

    float temperature = -10000.0f;
    // No temperature when the mask is 0, or when the mask and both temperature bytes are 0xFF;
    // otherwise the bytes are signed tenths: 0x01 0x2C gives 300, so 30.0, and 0xFF 0xF6 gives
    // -10, so -1.0.
    if (rawMask != 0 && !(rawMask == 0xFF && byte(13) == 0xFF && byte(14) == 0xFF))
        temperature = float(qint16(quint16(byte(13) << 8 | byte(14))) / 10.0);
    const qint16 recNo = ++m_counter[TemperatureChannel];
    // Temperature is written as gas 7 with no flag bits.
    Tfno.Write(recNo, qint16(TemperatureChannel + 1), temperature, day, 0);

    st = qint16(st + SampleSize);
    return true;
}
