// Decoding of one interval trend log from the memory image: its two headers, its data records and
// its trailer.

#include "common/modBinaryDump.h"
#include "common/modGasCommon.h"
#include "common/modMain.h"
#include "common/modTrendFile.h"
#include "common/modValueCode.h"
#include "logs/LogHeaders.h"
#include "logs/TrendFileWriter.h"
#include "logs/TrendHeaderFill.h"
#include "logs/WallClock.h"
#include "logs/interval/clsInterval.h"
#include "platform/VbDate.h"
#include "platform/VbError.h"

namespace {

// Decodes one interval trend log out of the memory image. SetHeaderA fills the head and channel
// table from the first header and fixes the start time, and SetHeaderB adds alarm points, the
// optional H2 block and the lists. SetData then turns each four-byte data record into trend-file
// rows or event rows, and SetTrailer reads per-channel average, maximum and minimum and the end
// date. Each reader takes the buffer and a read position st, and moves st past what it used, also
// on failure. Sample times count from m_startSecs and event times are offsets from the last sample
// time, so the headers must be read before the data.
constexpr int TemperatureChannel = TrendHeaderFill::TemperatureChannel;
constexpr int H2Channel = 7;
constexpr int EventWithText = 140;
constexpr int EventTextLength = 16;

// Thrown inside SetData and SetTrailer to abandon a record that runs off the buffer or names no
// channel; both methods catch it, so it never leaves them.
struct RecordSkipped
{
};

// Bounds-checked byte read: a position outside the buffer abandons the current record through
// RecordSkipped instead of reading past the page.
quint8 byteAt(const QByteArray& buf, int pos)
{
    if (pos < 0 || pos >= buf.size())
        throw RecordSkipped{};
    return static_cast<quint8>(buf[pos]);
}

// Channel of a data record's channel code: 10 is the temperature, 9 the H2 block.
int channelOfCode(int code)
{
    return code == 10 ? TemperatureChannel : code == 9 ? H2Channel : code;
}

// Sampling intervals in seconds that a header may carry; 45 is accepted only with sampling 1, so
// 45 with sampling 0 refuses the header unless debug mode is on.
bool acceptedInterval(qint32 seconds, qint16 sampling)
{
    switch (seconds) {
    case 10:
    case 20:
    case 30:
    case 60:
    case 180:
    case 300:
    case 600: return true;
    case 45: return sampling == 1;
    default: return false;
    }
}

} // namespace

void clsInterval::PointUnit(quint8 dat, qint16& pt, QString& unit)
{
    LogHeaders::PointUnit(dat, pt, unit);
}

// Linear search of the channel table: the first channel with that port wins, and -1 means no
// channel has it.
qint32 clsInterval::Port2Ch(qint16 Port) const
{
    for (int i = 0; i < IntervalChannels; ++i)
        if (m_channels[i].Port == Port)
            return i;
    return -1;
}

// st is moved here only when the header reads but is refused, by HeaderASkip, so the caller does
// not meet the same header again.
bool clsInterval::SetHeaderA(const QByteArray& vData, qint16& st)
{
    LogHeaders::HeaderA h;
    if (!LogHeaders::ReadHeaderA(vData, st, h))
        return false;
    TrendHeaderFill::HeaderA(m_head, m_channels, h);
    // Both clocks start at the header date: SetData times samples from m_startSecs and events from
    // m_lastSampleSecs.
    m_startSecs = m_lastSampleSecs = WallClock::Seconds(m_head.Dates);
    if (!completeHeaderA()) {
        st = qint16(st + LogHeaders::HeaderASkip);
        return false;
    }
    return true;
}

bool clsInterval::completeHeaderA()
{
    // Debug mode accepts any interval.
    if (!gMain().DebugMode && !acceptedInterval(m_head.Interval, m_head.Sampling))
        return false;
    m_head.Names = TrendHeaderFill::LogName(QStringLiteral("iv"), m_head);
    m_head.FolderID = TrendHeaderFill::FolderId(m_head.Dates);
    // Last stays empty until SetTrailer reads an end date.
    m_head.Last = VbDate::EmptyDate();
    TrendHeaderFill::MakeTrendFolder(m_head.FolderID);
    TrendHeaderFill::Temperature(m_channels[TemperatureChannel]);
    return true;
}

bool clsInterval::SetHeaderB(const QByteArray& vData, qint16& st)
{
    LogHeaders::HeaderB h;
    if (!LogHeaders::ReadHeaderB(vData, st, m_head.LogNo, h))
        return false;
    for (const LogHeaders::AlarmPointBlock& b : h.Blocks)
        TrendHeaderFill::AlarmPoints(m_channels[b.Channel], b);
    // With an H2 block, channel 7 copies the H2 settings from the head into both its main and _l
    // fields and is switched on, because data records with code 9 land on that channel.
    if (h.H2) {
        TrendHeaderFill::H2(m_head, *h.H2);
        ChannelInfo& c = m_channels[H2Channel];
        c.Name = QStringLiteral("H2_CO-H2");
        c.Full = c.Full_l = m_head.H2Full;
        c.Desit = c.Desit_l = m_head.H2Desit;
        c.Point = c.Point_l = m_head.H2Point;
        c.Unit = c.Unit_l = m_head.H2Unit;
        c.Enable = true;
    }
    TrendHeaderFill::Lists(m_channels, h);
    return true;
}

bool clsInterval::SetData(const QByteArray& vData, qint16& st, TrendFileWriter& Tfno)
{
    // skip is how far st moves when the record is abandoned; it widens to cover a text event once
    // one is seen.
    int skip = LogHeaders::DataRecordSkip;
    try {
        const quint8 b0 = byteAt(vData, st), b1 = byteAt(vData, st + 1);
        const quint8 b2 = byteAt(vData, st + 2), b3 = byteAt(vData, st + 3);
        // The low nibble picks the channel: code 10 maps to TemperatureChannel and 9 to channel 7,
        // and any other code stands as is.
        const int c = channelOfCode(b2 & 0x0F);
        // b2 from 0xC0 up is a sample (b0 and b1 the value, b3 a repeat count), and 0xB0 to 0xBF
        // is an event with b3 its code. Lower values write nothing and only advance four bytes.
        if (b2 >= 0xC0) {
            // Codes 11 to 15 name no channel and abandon the record.
            if (c >= 11)
                throw RecordSkipped{};
            if (c == 8) {
                // The trend file has no slot for a ninth channel; its word is the range flags.
                st = qint16(st + 4);
                return true;
            }
            qint32 raw = 0;
            qint16 range = 0;
            bool mark = false;
            // With mark set, the raw value is written unscaled and flags stay 0.
            DecodeRawValue(b0, b1, raw, range, mark);
            float v = float(raw);
            qint16 flags = 0;
            if (!mark) {
                if (c == TemperatureChannel) {
                    // Temperature is a signed 16-bit count of tenths taken straight from b0 and
                    // b1: bytes 0xFF 0x38 give -200 / 10 = -20.0.
                    v = float(qint16(quint16(b0 << 8 | b1)) / 10.0);
                } else if (c == H2Channel) {
                    v = float(double(raw) * m_head.H2Desit);
                } else {
                    // Other channels scale by the resolution of the range used: range 1 takes
                    // Desit_l and any other range takes Desit. For example, raw 125 with Desit 0.1
                    // gives 12.5.
                    v = float(double(raw) * (range == 1 ? m_channels[c].Desit_l : m_channels[c].Desit));
                }
                // A second-range sample sets its channel's bit in the row flags, so channel 3
                // gives 8; reloadSamples skips unit conversion for such values.
                if (range == 1)
                    flags = qint16(1 << c);
            }
            // b3 repeats one value. Each copy steps the channel's own counter one interval: with
            // interval 60 and a counter at 4, three repeats land at start + 300, 360 and 420 s. A
            // b3 of 0 writes nothing.
            for (int i = 0; i < b3; ++i) {
                const qint64 n = ++m_sampleCounter[c];
                m_lastSampleSecs = m_startSecs + n * m_head.Interval;
                Tfno.Write(qint32(n), qint16(c + 1), v, WallClock::FastDayNumber(m_lastSampleSecs), flags);
            }
        } else if (b2 >= 0xB0) {
            const qint32 code = CodeIndex(qint16(b3));
            QString text;
            if (b3 == EventWithText) {
                // A text that runs off the buffer abandons the record with the default skip, since
                // skip is not yet widened at this point.
                if (st + 4 + EventTextLength > vData.size())
                    throw RecordSkipped{};
                text = BytesToText(vData, st + 4, EventTextLength);
            }
            // The event time is a 16-bit offset in seconds (b0 high, b1 low) from the last sample
            // written: 0x01 0x2C is 300 s after it.
            const QDateTime time = WallClock::Time(m_lastSampleSecs + qint64(b0) * 256 + b1);
            const int code4 = b2 & 0x0F;
            // Nibble 15 applies the event to every stored channel from 0 to IntervalStoredChannels
            // - 1; any other nibble applies it to its one mapped channel.
            const int from = code4 == 15 ? 0 : c;
            const int to = code4 == 15 ? IntervalStoredChannels - 1 : c;
            if (b3 == EventWithText)
                skip = 4 + EventTextLength;
            // A mapped channel outside the table abandons the record, now with the wider skip when
            // it is a text event.
            if (from >= IntervalChannels)
                throw RecordSkipped{};
            for (int k = from; k <= to; ++k)
                AddEvents(qint16(k), time, code, m_head.Dates, text);
            // The 16 text bytes are passed here; the four record bytes follow below.
            if (b3 == EventWithText)
                st = qint16(st + EventTextLength);
        }
        st = qint16(st + 4);
        return true;
    } catch (const RecordSkipped&) {
    } catch (const VbError&) {
        // A record that cannot be decoded is stepped over; its log is read on from the next one.
    }
    // Every failure path still advances st, so the walk never stalls on one record.
    st = qint16(st + skip);
    return false;
}

bool clsInterval::SetTrailer(const QByteArray& vData, qint16& st)
{
    // Works on a copy p, so that on failure st can be set from how far the reading got.
    int p = st;
    try {
        p += 4;
        for (;;) {
            const quint8 code = byteAt(vData, p);
            // Blocks are 20 bytes each, led by a code from 0x22 to 0x27 that names channels 0 to
            // 5; the first byte outside that range ends the list.
            if (code < 0x22 || code > 0x27)
                break;
            ChannelInfo& c = m_channels[code - 0x22];
            if (p + 20 > vData.size())
                throw RecordSkipped{};
            // Each two-byte value is scaled by its channel's range resolution, and a value in the
            // second range sets a LoFlag bit: 32 for the average, 64 for the maximum and 128 for
            // the minimum.
            auto scaled = [&](int at, qint16 bit) {
                const auto v = LogHeaders::ScaleValueCode(byteAt(vData, at), byteAt(vData, at + 1), c.Desit, c.Desit_l);
                if (v.SecondRange)
                    c.LoFlag = qint16(c.LoFlag | bit);
                return v;
            };
            // Byte 19 of the block holds signs: bit 0 negates the maximum and bit 1 the minimum,
            // but a marked value is never negated and gets no date.
            const quint8 sign = byteAt(vData, p + 19);
            c.Avr = scaled(p + 1, 32).Value;
            const auto max = scaled(p + 3, 64);
            c.Max = max.Value;
            c.MaxDate = max.IsMark ? VbDate::EmptyDate() : BytesToDate(vData, p + 5);
            if (!max.IsMark && (sign & 1))
                c.Max = -c.Max;
            const auto min = scaled(p + 11, 128);
            c.Min = min.Value;
            c.MinDate = min.IsMark ? VbDate::EmptyDate() : BytesToDate(vData, p + 13);
            if (!min.IsMark && (sign & 2))
                c.Min = -c.Min;
            p += 20;
        }
        // One byte after the list is passed over, then six bytes hold the end date; if they start
        // with 0xDD 0xDD the end date is left empty.
        p += 1;
        if (p + 6 > vData.size())
            throw RecordSkipped{};
        m_head.Last = (byteAt(vData, p) == 0xDD && byteAt(vData, p + 1) == 0xDD) ? VbDate::EmptyDate()
                                                                            : BytesToDate(vData, p);
        p += 6;
    } catch (const RecordSkipped&) {
        // On failure st lands TrailerSkip past the point where reading stopped.
        st = qint16(p + LogHeaders::TrailerSkip);
        return false;
    }
    st = qint16(p);
    return true;
}

QString clsInterval::TrendFilePath() const
{
    return ::TrendFilePath(m_head.FolderID, m_head.Names);
}
