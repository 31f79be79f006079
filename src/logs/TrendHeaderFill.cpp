/*
 * Turns decoded log-header blocks into ChannelInfo records and TrendHeader fields, and derives a
 * log's name, its month folder id and that folder on disk. The folder id uses the locale's date
 * separator, and MakeTrendFolder reads the month and year back from the ends of the id to build a
 * year/month path under the trend root.
 */
#include "logs/TrendHeaderFill.h"

#include "platform/VbError.h"

#include <QDir>
#include <QLocale>
#include <cmath>

#include "common/modMain.h"
#include "platform/VbDate.h"

namespace TrendHeaderFill {

namespace {

// Date separator of the user's short date format ("/" when that format has none).
QChar dateSeparator()
{
    // The first of '/', '-' or '.' in the short format wins, so "dd.MM.yyyy" gives '.'.
    for (const QChar c : QLocale::system().dateFormat(QLocale::ShortFormat))
        if (c == QLatin1Char('/') || c == QLatin1Char('-') || c == QLatin1Char('.'))
            return c;
    return QLatin1Char('/');
}

} // namespace

void ClearChannel(ChannelInfo& c)
{
    // The position byte is saved around the reset because the decoder sets it and the reset would
    // lose it.
    const qint16 pos = c.Pos;
    c = ChannelInfo{};
    c.Pos = pos;
    c.MaxDate = c.MinDate = VbDate::EmptyDate();
}

void Channel(ChannelInfo& c, const LogHeaders::HeaderChannel& b)
{
    c.Port = b.Channel;
    c.Name = b.Name;
    c.Point = b.Point;
    c.Unit = b.Unit;
    c.Desit = b.Desit;
    c.Full = b.Full;
    c.Point_l = b.PointL;
    c.Unit_l = b.UnitL;
    c.Desit_l = b.DesitL;
    c.Full_l = b.FullL;
    c.Ratio = b.Ratio;
    c.Pos = b.Pos;
    c.Enable = true;
}

void AlarmPoints(ChannelInfo& c, const LogHeaders::AlarmPointBlock& b)
{
    static constexpr qint16 bits[5] = {1, 2, 4, 8, 16};
    float* fields[6] = {&c.Warning, &c.Alarm, &c.AlarmH, &c.Stel, &c.Twa, &c.LowerLimit};
    for (int i = 0; i < 6; ++i) {
        // Each point is two bytes; the high and low bytes go to ScaleValueCode with both
        // resolutions, which gives the value and whether it lies in the second range.
        const auto v = LogHeaders::ScaleValueCode(quint8(b.Points[i] >> 8), quint8(b.Points[i]), c.Desit, c.Desit_l);
        *fields[i] = v.Value;
        // The sixth point, LowerLimit, never sets a LoFlag bit, since only five bits are defined.
        if (i < 5 && v.SecondRange)
            c.LoFlag = qint16(c.LoFlag | bits[i]);
    }
    c.A1H = b.Flag == 1;
}

void Temperature(ChannelInfo& t)
{
    t.Name = QStringLiteral("Temperature");
    t.Point = t.Point_l = 1;
    t.Unit = t.Unit_l = QString(QChar(0x00B0)) + QLatin1Char('C');
    t.Full = t.Full_l = 70;
    t.Desit = t.Desit_l = 0.1f;
    t.Enable = true;
}

H2Values H2(const LogHeaders::H2Block& block)
{
    H2Values h;
    LogHeaders::PointUnit(block.PointUnit, h.Point, h.Unit);
    // Resolution is the count divided by 10 to the number of decimals: a count of 5 with 2
    // decimals gives 0.05, and a full count of 2000 then gives a full scale of 100.
    h.Desit = float(block.DesitCount / std::pow(10.0, h.Point));
    h.Full = float(double(h.Desit) * block.FullCount);
    return h;
}

void H2(TrendHeader& head, const LogHeaders::H2Block& block)
{
    const H2Values h2 = H2(block);
    head.H2Full = h2.Full;
    head.H2Desit = h2.Desit;
    head.H2Point = h2.Point;
    head.H2Unit = h2.Unit;
}

QString LogName(const QString& prefix, const TrendHeader& head)
{
    // Only the day of the month and the time go into the name: prefix "al", a start on the 7th at
    // 14:05:09 and serial "A123" give "al07140509_A123".
    return prefix + head.Dates.toString(QStringLiteral("ddHHmmss")) + QLatin1Char('_') + head.SerialNo;
}

QString FolderId(const QDateTime& date)
{
    // March 2024 with a '/' separator gives "03/24".
    return date.toString(QStringLiteral("MM")) + dateSeparator() + date.toString(QStringLiteral("yy"));
}

void MakeTrendFolder(const QString& folderId)
{
    // Without a trend root nothing may be written anywhere.
    const QString root = gMain().TrendDataFolder;
    if (root.trimmed().isEmpty())
        throw VbError(76, QStringLiteral("No trend data folder"));
    // For "03/24", right(2) gives "24" and left(2) gives "03", so the folder is <root>/24/03
    // whatever the separator is; mkpath also succeeds when the folder already exists.
    const QString folder = QDir(root).filePath(folderId.right(2) + QLatin1Char('/') + folderId.left(2));
    if (!QDir().mkpath(folder))
        throw VbError(76, folder);
}

} // namespace TrendHeaderFill
