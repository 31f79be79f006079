// Decoding of one snapshot block of the memory image: header A, then the data record of one reading.
#include "common/modValueCode.h"
#include "logs/LogHeaders.h"
#include "logs/TrendHeaderFill.h"
#include "logs/snapshot/clsSnapShot.h"
#include "platform/VbError.h"

namespace {

// A bounds-checked read. Reading past the buffer throws VbError 9, which is how SetData reports a
// record that runs past the block.
quint8 byteAt(const QByteArray& buf, int pos)
{
    if (pos < 0 || pos >= buf.size())
        throw VbError(VbError::SubscriptOutOfRange);
    return static_cast<quint8>(buf[pos]);
}

// The status byte's MINUS flag: the reading is below zero, and its M value is the reading less a digit.
constexpr quint8 StatusMinus = 0x40;
// The bytes per enabled channel in a data record. Only the first three (high, low, status) are
// read.
constexpr int GroupSize = 6;

} // namespace

void clsSnapShot::PointUnit(quint8 dat, qint16& Point, QString& Unit)
{
    LogHeaders::PointUnit(dat, Point, Unit);
}

// Returns the first of all nine channels whose Port matches, or −1 if none does.
qint32 clsSnapShot::Port2Ch(qint16 Port) const
{
    for (int i = 0; i < SnapShotChannels; ++i)
        if (m_channels[i].Port == Port)
            return i;
    return -1;
}

// Fills the record in stages. Identity fields are taken only when a serial number was read. The
// channels that were read, and the sampling value when it is not negative, are taken even when the
// header is refused. Dates, mode, interval, name and folder are set only when it is accepted.
bool clsSnapShot::SetHeaderA(const QByteArray& vData, qint16& st)
{
    LogHeaders::HeaderA h;
    const bool accepted = LogHeaders::ReadHeaderA(vData, st, h);
    // A refused header leaves what was read before the refusal.
    if (!h.SerialNo.isEmpty()) {
        m_head.LogNo = h.LogNo;
        m_head.UserID = h.UserID;
        m_head.StationID = h.StationID;
        m_head.SerialNo = h.SerialNo;
    }
    for (const LogHeaders::HeaderChannel& b : h.Channels)
        TrendHeaderFill::Channel(m_channels[b.Channel], b);
    if (h.Sampling >= 0)
        m_head.Sampling = h.Sampling;
    if (!accepted)
        return false;

    m_head.Dates = h.Dates;
    m_head.LunchBreak = h.LunchBreak;
    m_head.Interval = h.Interval;
    m_head.Names = TrendHeaderFill::LogName(QStringLiteral("ss"), m_head);
    m_head.FolderID = TrendHeaderFill::FolderId(m_head.Dates);
    const QDateTime now = QDateTime::currentDateTime();
    // Last is the current time cut to whole seconds; for example, 12:00:05.730 becomes 12:00:05.
    m_head.Last = now.addMSecs(-now.time().msec());

    TrendHeaderFill::Temperature(m_channels[SnapShotTemperature]);
    return true;
}

// Record layout for n enabled channels from st: n groups of 6 bytes, one sign byte, a 2-byte
// temperature, then an alarm byte and one more byte. For example, with n = 3 and st = 40: groups
// at 40–57, sign at 58, temperature at 59–60, alarm at 61, and st returns as 63.
bool clsSnapShot::SetData(const QByteArray& vData, qint16& st, qint32 /*spare*/)
{
    SnapShotRow& r = rowAt(0);
    r.LoFlag = 0;
    int enabled[SnapShotGasChannels];
    int n = 0;
    for (int c = 0; c < SnapShotGasChannels; ++c)
        if (m_channels[c].Enable)
            enabled[n++] = c;

    int p = st;
    // Bit k of the sign byte belongs to the k-th enabled channel, not to channel index k.
    const quint8 sign = byteAt(vData, p + GroupSize * n);
    for (int k = 0; k < n; ++k) {
        const int c = enabled[k];
        const int g = p + GroupSize * k;
        const quint8 hi = byteAt(vData, g), lo = byteAt(vData, g + 1), status = byteAt(vData, g + 2);
        qint32 count = 0;
        qint16 range = 0;
        bool mark = false;
        DecodeRawValue(hi, lo, count, range, mark);
        float reading = float(count);
        // A mark value keeps its raw count as the reading, range 0 and no sign. Its M value is
        // left as it was.
        if (mark) {
            range = 0;
        } else {
            const ChannelInfo& ch = m_channels[c];
            const float digit = range == 1 ? ch.Desit_l : ch.Desit;
            const float full = range == 1 ? ch.Full_l : ch.Full;
            reading = float(double(digit) * count);
            // The M value is taken before the sign.
            r.MGasValue[c] = (status & StatusMinus) ? reading - digit : full;
            if (sign & (1 << k))
                reading = -reading;
        }
        // Each channel's range goes into bit c. For example, range 1 on channel 2 adds 4.
        r.LoFlag = qint16(r.LoFlag + (range << c));
        r.GasValue[c] = reading;
        r.GasEvent[c] = status;
    }
    p += GroupSize * n + 1;

    // The temperature is a signed big-endian count of tenths of a degree. For example, bytes 0xFF
    // 0x38 give −200, which is −20.0.
    const qint16 tenths = qint16(quint16(byteAt(vData, p) << 8 | byteAt(vData, p + 1)));
    r.GasValue[SnapShotTemperature] = float(tenths / 10.0);
    r.GasEvent[SnapShotTemperature] = 0;
    p += 2;

    // The alarm bits go by channel index, enabled or not.
    const quint8 alarm = byteAt(vData, p);
    for (int j = 0; j < SnapShotGasChannels; ++j)
        if (alarm & (1 << j))
            r.GasEvent[j] += 256;
    // Skips the alarm byte and the byte after it.
    p += 2;

    // For a channel that read a mark, this copies whatever M value row 0 already held.
    for (int k = 0; k < n; ++k)
        m_channels[enabled[k]].LowerLimit = r.MGasValue[enabled[k]];
    st = qint16(p);
    return true;
}
