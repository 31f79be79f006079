// Decoding of one interval trend log from the memory image: its two headers, its data records and
// its trailer.
#include <QDir>
#include <QLocale>
#include <cmath>

#include "common/modBinaryDump.h"
#include "common/modGasCommon.h"
#include "common/modMain.h"
#include "common/modTrendFile.h"
#include "common/modValueCode.h"
#include "logs/ChannelFields.h"
#include "logs/LogHeaders.h"
#include "logs/TrendFileWriter.h"
#include "logs/interval/clsInterval.h"
#include "platform/VbDate.h"
#include "platform/VbError.h"

namespace {

constexpr int TemperatureChannel = 6;
constexpr int H2Channel = 7;
constexpr int EventWithText = 140;
constexpr int EventTextLength = 16;

struct RecordSkipped
{
};

quint8 byteAt(const QByteArray& buf, int pos)
{
    if (pos < 0 || pos >= buf.size())
        throw RecordSkipped{};
    return static_cast<quint8>(buf[pos]);
}

// The instrument's times are wall-clock times, counted here in seconds since 1899-12-30 00:00: the
// seconds of a sample are added to the clock reading, whatever the local daylight-saving rules say.
constexpr qint64 SecsPerDay = 86400;
const QDate DayZero(1899, 12, 30);

qint64 wallSeconds(const QDateTime& wall)
{
    return DayZero.daysTo(wall.date()) * SecsPerDay + wall.time().msecsSinceStartOfDay() / 1000;
}

QDateTime wallTime(qint64 seconds)
{
    const qint64 days = seconds >= 0 ? seconds / SecsPerDay : -((-seconds + SecsPerDay - 1) / SecsPerDay);
    return QDateTime(DayZero.addDays(days), QTime(0, 0).addSecs(int(seconds - days * SecsPerDay)));
}

// The day number of a wall-clock second, exactly as the date of that second converts.
double dayNumber(qint64 seconds)
{
    return VbDate::ToDayNumber(wallTime(seconds));
}

double fastDayNumber(qint64 seconds)
{
    if (seconds < 0)
        return dayNumber(seconds);
    return double(seconds / SecsPerDay) + double(seconds % SecsPerDay) / double(SecsPerDay);
}

// Date separator of the user's short date format ("/" when that format has none).
QChar dateSeparator()
{
    for (const QChar c : QLocale::system().dateFormat(QLocale::ShortFormat))
        if (c == QLatin1Char('/') || c == QLatin1Char('-') || c == QLatin1Char('.'))
            return c;
    return QLatin1Char('/');
}

// Channel of a data record's channel code: 10 is the temperature, 9 the H2 block.
int channelOfCode(int code)
{
    return code == 10 ? TemperatureChannel : code == 9 ? H2Channel : code;
}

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

qint32 clsInterval::Port2Ch(qint16 Port) const
{
    for (int i = 0; i < IntervalChannels; ++i)
        if (m_channels[i].Port == Port)
            return i;
    return -1;
}

bool clsInterval::SetHeaderA(const QByteArray& vData, qint16& st)
{
    LogHeaders::HeaderA h;
    if (!LogHeaders::ReadHeaderA(vData, st, h))
        return false;
    m_logNo = h.LogNo;
    m_userId = h.UserID;
    m_stationId = h.StationID;
    m_serialNo = h.SerialNo;
    for (const LogHeaders::HeaderChannel& b : h.Channels)
        ChannelFields::FromHeader(m_channels[b.Channel], b);
    if (h.Sampling >= 0)
        m_sampling = h.Sampling;
    m_dates = h.Dates;
    m_startSecs = m_lastSampleSecs = wallSeconds(m_dates);
    m_lunchBreak = h.LunchBreak;
    m_interval = h.Interval;
    if (!completeHeaderA()) {
        st = qint16(st + LogHeaders::HeaderASkip);
        return false;
    }
    return true;
}

bool clsInterval::completeHeaderA()
{
    if (!gMain().DebugMode && !acceptedInterval(m_interval, m_sampling))
        return false;
    m_names = QStringLiteral("iv") + m_dates.toString(QStringLiteral("ddHHmmss")) + QLatin1Char('_') + m_serialNo;
    m_folderId = m_dates.toString(QStringLiteral("MM")) + dateSeparator() + m_dates.toString(QStringLiteral("yy"));
    m_last = VbDate::EmptyDate();

    // Without a trend root nothing may be written anywhere.
    const QString root = gMain().TrendDataFolder;
    if (root.trimmed().isEmpty())
        return false;
    const QString folder = QDir(root).filePath(m_folderId.right(2) + QLatin1Char('/') + m_folderId.left(2));
    if (!QDir().mkpath(folder))
        return false;

    ChannelInfo& t = m_channels[TemperatureChannel];
    t.Name = QStringLiteral("Temperature");
    t.Point = t.Point_l = 1;
    t.Unit = t.Unit_l = QString(QChar(0x00B0)) + QLatin1Char('C');
    t.Full = t.Full_l = 70;
    t.Desit = t.Desit_l = 0.1f;
    t.Enable = true;
    return true;
}

bool clsInterval::SetHeaderB(const QByteArray& vData, qint16& st)
{
    LogHeaders::HeaderB h;
    if (!LogHeaders::ReadHeaderB(vData, st, m_logNo, h))
        return false;
    static constexpr qint16 bits[5] = {1, 2, 4, 8, 16};
    for (const LogHeaders::AlarmPointBlock& b : h.Blocks) {
        ChannelInfo& c = m_channels[b.Channel];
        float* fields[6] = {&c.Warning, &c.Alarm, &c.AlarmH, &c.Stel, &c.Twa, &c.LowerLimit};
        for (int i = 0; i < 6; ++i) {
            const auto v = LogHeaders::ScaleValueCode(quint8(b.Points[i] >> 8), quint8(b.Points[i]), c.Desit,
                                                      c.Desit_l);
            *fields[i] = v.Value;
            if (i < 5 && v.SecondRange)
                c.LoFlag = qint16(c.LoFlag | bits[i]);
        }
        c.A1H = b.Flag == 1;
    }
    if (h.H2) {
        PointUnit(h.H2->PointUnit, m_h2Point, m_h2Unit);
        m_h2Desit = float(h.H2->DesitCount / std::pow(10.0, m_h2Point));
        m_h2Full = float(double(m_h2Desit) * h.H2->FullCount);
        ChannelInfo& c = m_channels[H2Channel];
        c.Name = QStringLiteral("H2_CO-H2");
        c.Full = c.Full_l = m_h2Full;
        c.Desit = c.Desit_l = m_h2Desit;
        c.Point = c.Point_l = m_h2Point;
        c.Unit = c.Unit_l = m_h2Unit;
        c.Enable = true;
    }
    for (qsizetype i = 0; h.Ranges && i < h.Ranges->size(); ++i)
        m_channels[h.Blocks[i].Channel].PRange = quint8(h.Ranges->at(i));
    for (qsizetype i = 0; h.Combinations && i < h.Combinations->size(); ++i)
        m_channels[h.Blocks[i].Channel].Combi = quint8(h.Combinations->at(i));
    return true;
}

bool clsInterval::SetData(const QByteArray& vData, qint16& st, TrendFileWriter& Tfno)
{
    int skip = LogHeaders::DataRecordSkip;
    try {
        const quint8 b0 = byteAt(vData, st), b1 = byteAt(vData, st + 1);
        const quint8 b2 = byteAt(vData, st + 2), b3 = byteAt(vData, st + 3);
        const int c = channelOfCode(b2 & 0x0F);
        if (b2 >= 0xC0) {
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
            DecodeRawValue(b0, b1, raw, range, mark);
            float v = float(raw);
            qint16 flags = 0;
            if (!mark) {
                if (c == TemperatureChannel) {
                    v = float(qint16(quint16(b0 << 8 | b1)) / 10.0);
                } else if (c == H2Channel) {
                    v = float(double(raw) * m_h2Desit);
                } else {
                    v = float(double(raw) * (range == 1 ? m_channels[c].Desit_l : m_channels[c].Desit));
                }
                if (range == 1)
                    flags = qint16(1 << c);
            }
            for (int i = 0; i < b3; ++i) {
                const qint64 n = ++m_sampleCounter[c];
                m_lastSampleSecs = m_startSecs + n * m_interval;
                Tfno.Write(qint32(n), qint16(c + 1), v, fastDayNumber(m_lastSampleSecs), flags);
            }
        } else if (b2 >= 0xB0) {
            const qint32 code = CodeIndex(qint16(b3));
            QString text;
            if (b3 == EventWithText) {
                if (st + 4 + EventTextLength > vData.size())
                    throw RecordSkipped{};
                text = BytesToText(vData, st + 4, EventTextLength);
            }
            const QDateTime time = wallTime(m_lastSampleSecs + qint64(b0) * 256 + b1);
            const int code4 = b2 & 0x0F;
            const int from = code4 == 15 ? 0 : c;
            const int to = code4 == 15 ? IntervalStoredChannels - 1 : c;
            if (b3 == EventWithText)
                skip = 4 + EventTextLength;
            if (from >= IntervalChannels)
                throw RecordSkipped{};
            for (int k = from; k <= to; ++k)
                AddEvents(qint16(k), time, code, m_dates, text);
            if (b3 == EventWithText)
                st = qint16(st + EventTextLength);
        }
        st = qint16(st + 4);
        return true;
    } catch (const RecordSkipped&) {
    } catch (const VbError&) {
    }
    st = qint16(st + skip);
    return false;
}

bool clsInterval::SetTrailer(const QByteArray& vData, qint16& st)
{
    int p = st;
    try {
        p += 4;
        for (;;) {
            const quint8 code = byteAt(vData, p);
            if (code < 0x22 || code > 0x27)
                break;
            ChannelInfo& c = m_channels[code - 0x22];
            if (p + 20 > vData.size())
                throw RecordSkipped{};
            auto scaled = [&](int at, qint16 bit) {
                const auto v = LogHeaders::ScaleValueCode(byteAt(vData, at), byteAt(vData, at + 1), c.Desit, c.Desit_l);
                if (v.SecondRange)
                    c.LoFlag = qint16(c.LoFlag | bit);
                return v;
            };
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
        p += 1;
        if (p + 6 > vData.size())
            throw RecordSkipped{};
        m_last = (byteAt(vData, p) == 0xDD && byteAt(vData, p + 1) == 0xDD) ? VbDate::EmptyDate()
                                                                            : BytesToDate(vData, p);
        p += 6;
    } catch (const RecordSkipped&) {
        st = qint16(p + LogHeaders::TrailerSkip);
        return false;
    }
    st = qint16(p);
    return true;
}

QString clsInterval::TrendFilePath() const
{
    return ::TrendFilePath(m_folderId, m_names);
}
