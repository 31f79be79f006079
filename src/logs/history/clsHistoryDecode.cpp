// Decoding of one history block of the memory image: header A, header B with its H2 and text
// blocks, and the result records of one calibration or bump test.
#include "common/modValueCode.h"
#include "logs/TrendHeaderFill.h"
#include "logs/LogHeaders.h"
#include "logs/history/clsHistory.h"

namespace {

constexpr int ResultSize = 8;
constexpr int H2Channel = 6; // results of the combined channel go into gas slot 2, whose channel
constexpr int H2GasSlot = 2; // record the H2 block makes the combined channel

// Channel and kind of a result code; false for a code of no range.
bool resultCode(quint8 code, int& channel, qint16& sampling)
{
    const int low = code & 0x0F;
    switch (code & 0xF0) {
    case 0xA0:
    case 0xC0: sampling = 0; break;
    case 0xB0: sampling = 1; break;
    case 0xD0:
        if (low > 5)
            return false;
        sampling = 1;
        break;
    default: return false;
    }
    if (low > 6)
        return false;
    channel = low;
    return true;
}

quint8 at(const QByteArray& b, int pos)
{
    return static_cast<quint8>(b[pos]);
}

} // namespace

void clsHistory::PointUnit(quint8 dat, qint16& pt, QString& unit)
{
    LogHeaders::PointUnit(dat, pt, unit);
}

bool clsHistory::SetHeaderA(const QByteArray& vData, qint16& st)
{
    LogHeaders::HeaderA h;
    if (!LogHeaders::ReadHeaderA(vData, st, h))
        return false;
    m_logNo = h.LogNo;
    m_userId = h.UserID;
    m_stationId = h.StationID;
    m_serialNo = h.SerialNo;
    for (const LogHeaders::HeaderChannel& b : h.Channels)
        TrendHeaderFill::Channel(m_channels[b.Channel], b);
    if (h.Sampling >= 0)
        m_sampling = h.Sampling;
    m_dates = h.Dates;
    m_lunchBreak = h.LunchBreak;
    m_interval = h.Interval;
    return true;
}

bool clsHistory::SetHeaderB(const QByteArray& vData, qint16& st)
{
    LogHeaders::HeaderB h;
    if (!LogHeaders::ReadHeaderB(vData, st, m_logNo, h, LogHeaders::HeaderBKind::History))
        return false;
    for (const LogHeaders::AlarmPointBlock& b : h.Blocks)
        TrendHeaderFill::AlarmPoints(m_channels[b.Channel], b);
    if (h.H2) {
        const TrendHeaderFill::H2Values h2 = TrendHeaderFill::H2(*h.H2);
        m_h2Full = h2.Full;
        m_h2Desit = h2.Desit;
        m_h2Point = h2.Point;
        m_h2Unit = h2.Unit;
        // The combined channel's second range is its own main range.
        ChannelInfo& c = m_channels[H2GasSlot];
        c.Name = QStringLiteral("H2_CO-H2");
        c.Full = c.Full_l = m_h2Full;
        c.Desit = c.Desit_l = m_h2Desit;
        c.Point = c.Point_l = m_h2Point;
        c.Unit = c.Unit_l = m_h2Unit;
        c.Enable = true;
    }
    if (h.Text)
        m_headerBText = *h.Text;
    return true;
}

bool clsHistory::SetData(const QByteArray& vData, qint16& st)
{
    const int p = st;
    if (p < 0 || p >= vData.size())
        return false;
    int ch = 0;
    qint16 sampling = m_sampling;
    if (!resultCode(at(vData, p), ch, sampling)) {
        st = qint16(p + ResultSize);
        return true;
    }
    m_sampling = sampling;
    m_channels[ch].PRange = at(vData, p);
    const int g = ch == H2Channel ? H2GasSlot : ch;
    const qint16 point = ch == H2Channel ? m_h2Point : m_channels[ch].Point;
    if (point == -10000) {
        st = qint16(p + ResultSize);
        return true;
    }
    // The sign byte is the last byte a record must hold; the life warning byte may be missing.
    if (p + 6 >= vData.size())
        return false;

    qint16 n = m_dcount;
    if (m_dcount > 0 && Dates(qint16(m_dcount - 1)) == m_dates)
        n = qint16(m_dcount - 1);
    m_dcount = n;
    setDates(n, m_dates);

    const ChannelInfo& c = m_channels[ch];
    auto reading = [&](int at0, qint16& range, bool& mark) {
        qint32 value = 0;
        DecodeRawValue(at(vData, at0), at(vData, at0 + 1), value, range, mark);
        if (mark)
            return float(value);
        const double desit = ch == H2Channel ? m_h2Desit : range == 1 ? c.Desit_l : c.Desit;
        return float(double(value) * desit);
    };
    HistoryGas& slot = gas(qint16(g), n);
    qint16 range = 0;
    bool mark = false;
    float before = reading(p + 1, range, mark);
    slot.LoFlag = range == 1 ? 1 : 0;
    // A status code keeps its sign: only a reading is negated.
    if (!mark && at(vData, p + 6) != 0)
        before = -before;
    slot.Before = before;
    slot.After = reading(p + 3, range, mark);
    if (range == 1)
        slot.LoFlag = qint16(slot.LoFlag + 2);
    slot.gasName = m_channels[g].Name;
    slot.Judge = at(vData, p + 5);
    if (m_sampling == 0 && p + 7 < vData.size()) {
        const quint8 life = at(vData, p + 7);
        if (life <= 1)
            slot.LifeWarning = life;
    }
    m_dcount = qint16(n + 1);
    st = qint16(p + ResultSize);
    return true;
}
