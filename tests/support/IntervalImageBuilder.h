#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <optional>

#include "support/ImageBuilder.h"

// Interval trend pages for test images: the bytes of headers A and B (with their optional blocks),
// data records, events and trailers, and a writer that lays them out page by page in the interval
// ring (0xA0000-0xBFFFF, 256-byte pages), wrapping from the top page to the bottom one.
namespace IntervalPages {

struct Channel
{
    quint8 Code = 0x02;        // 0x02-0x07 trend, 0x42-0x47 bar-hole, 0x22-0x27 / 0x32-0x37 neutral
    QString Name = "CH4";
    quint16 Full = 1000;       // value code of the main full scale
    quint16 FullL = 0xFFFF;
    quint16 DesitCount = 1;    // resolution counts
    quint16 DesitCountL = 1;
    quint8 PointUnit = 0x11;   // 1 decimal, %LEL
    quint8 PointUnitL = 0x11;  // 1 decimal, %LEL
    quint16 Ratio = 0x0064;    // 100
    quint8 Pos = 0;
};

struct AlarmPoints
{
    quint8 Code = 0x12;
    quint16 Points[6] = {0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF}; // warning .. lower limit
    quint8 Flag = 0;
};

struct H2
{
    quint8 Code = 0x59;
    quint16 FullCount = 2000;
    quint16 DesitCount = 1;
    quint8 PointUnit = 0x20; // 0 decimals, ppm
};

struct Log
{
    quint16 LogNo = 1;
    quint8 Type = 0x00;
    QString UserID;
    QString StationID;
    QByteArray SerialNo = "ABC123"; // raw bytes, padded with NUL to 20
    QList<Channel> Channels = {Channel{}};
    QDateTime Start = QDateTime(QDate(2021, 3, 15), QTime(14, 5, 9));
    quint8 Mode = 0;
    quint16 Interval = 10;
    QList<AlarmPoints> Alarms = {AlarmPoints{}};
    std::optional<H2> H2Block;
    QByteArray Ranges;       // with the 0x1A block when not empty
    QByteArray Combinations; // with the 0x1B block when not empty
};

struct Summary
{
    quint8 Code = 0x22;
    quint16 Avr = 0, Max = 0, Min = 0;
    QDateTime MaxDate, MinDate;
    quint8 Sign = 0;
};

// Four channels like `channel`, codes `firstCode` to `firstCode` + 3, each with a warning point at
// value code 100, in place of the log's channels and alarm points.
void SetFourChannels(Log& log, const Channel& channel = {}, quint8 firstCode = 0x02);

QByteArray HeaderA(const Log& log);
QByteArray HeaderB(const Log& log);
// A sample run: `count` samples of one value code on a channel code (0-5 gases, 9 H2, 10 temperature).
QByteArray SampleRun(quint16 valueCode, quint8 channelCode, quint8 count);
// An event `seconds` after the last sample; number 140 carries 16 text bytes.
QByteArray Event(quint16 seconds, quint8 channelCode, quint8 number, const QByteArray& text = {});
// A trailer; without an end time its date bytes start DD DD.
QByteArray Trailer(quint16 logNo, const QList<Summary>& summaries, const std::optional<QDateTime>& end);

// Lays sections into the ring from a page, as the instrument writes them.
class RingWriter
{
public:
    RingWriter(ImageBuilder& image, qint32 startPage);

    // A header or trailer: starts on the next page when it does not fit in this one.
    RingWriter& section(const QByteArray& bytes);
    // A data section: the mark, then records; a full page goes on with records at its next page.
    RingWriter& data(const QList<QByteArray>& records);
    // Leaves the rest of the page erased.
    RingWriter& nextPage();

    qint32 offset() const { return m_pos; }
    qint32 page() const { return m_pos - m_pos % 256; }

private:
    void advanceTo(qint32 pos);

    ImageBuilder& m_image;
    qint32 m_pos;
};

// A whole log: header A, header B, one data section and, with an end time, a trailer (with one
// default summary block when none is given). Without an end time the log is still open.
RingWriter& WriteLog(RingWriter& ring, const Log& log, const QList<QByteArray>& records,
                     const std::optional<QDateTime>& end, const QList<Summary>& summaries = {});

} // namespace IntervalPages
