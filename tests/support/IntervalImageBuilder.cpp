/*
 * Builds the byte sequences of interval logs and lays them into the interval ring. HeaderA(),
 * HeaderB(), SampleRun(), Event() and Trailer() each return the bytes of one piece. RingWriter
 * keeps a single write position, m_pos, that moves page by page through 0xA0000-0xBFFFF and wraps
 * back to the bottom. section() keeps headers and trailers whole within one page, and data()
 * splits records across pages. WriteLog() calls them in the order header A, header B, data,
 * trailer.
 */
#include "support/IntervalImageBuilder.h"

#include <stdexcept>

namespace IntervalPages {

namespace {

constexpr qint32 First = 0xA0000;
// The ring is 0x20000 bytes, 512 pages of 256.
constexpr qint32 End = 0xC0000;

void word(QByteArray& b, quint16 w)
{
    b.append(char(w >> 8));
    b.append(char(w & 0xFF));
}

void dateBytes(QByteArray& b, const QDateTime& d)
{
    b.append(char(d.date().year() % 100));
    b.append(char(d.date().month()));
    b.append(char(d.date().day()));
    b.append(char(d.time().hour()));
    b.append(char(d.time().minute()));
    b.append(char(d.time().second()));
}

QByteArray padded(const QByteArray& text, int width)
{
    QByteArray b = text.left(width);
    b.append(QByteArray(width - b.size(), '\0'));
    return b;
}

} // namespace

void SetFourChannels(Log& log, const Channel& channel, quint8 firstCode)
{
    // Both lists are cleared first, so the log always ends with exactly four channels and four
    // alarm points.
    log.Channels.clear();
    log.Alarms.clear();
    for (quint8 c = 0; c < 4; ++c) {
        Channel ch = channel;
        ch.Code = quint8(firstCode + c);
        log.Channels << ch;
        AlarmPoints a;
        // Alarm codes run from 0x12 to 0x15. Only the warning point is set, and the other five
        // points stay 0xFFFF.
        a.Code = quint8(0x12 + c);
        a.Points[0] = 100;
        log.Alarms << a;
    }
}

// Each channel takes 24 bytes after a 58-byte fixed part, and the 0x09 date block adds 10. So one
// channel gives 92 bytes and four channels give 164.
QByteArray HeaderA(const Log& log)
{
    QByteArray b;
    b.append(char(0xEE));
    b.append(char(0xEE));
    word(b, log.LogNo);
    b.append(char(log.Type));
    b.append(padded(log.UserID.toLatin1(), 16));
    b.append(padded(log.StationID.toLatin1(), 16));
    b.append('\0');
    b.append(padded(log.SerialNo, 20));
    for (const Channel& c : log.Channels) {
        b.append(char(c.Code));
        b.append(padded(c.Name.toLatin1(), 10));
        word(b, c.Full);
        word(b, c.FullL);
        word(b, c.DesitCount);
        word(b, c.DesitCountL);
        b.append(char(c.PointUnit));
        b.append(char(c.PointUnitL));
        word(b, c.Ratio);
        b.append(char(c.Pos));
    }
    b.append(char(0x09));
    dateBytes(b, log.Start);
    b.append(char(log.Mode));
    word(b, log.Interval);
    return b;
}

// Each alarm block takes 14 bytes and the H2 block 6; the default log's header B is 4 + 14 = 18
// bytes.
QByteArray HeaderB(const Log& log)
{
    QByteArray b;
    b.append(char(0xEE));
    b.append(char(0xEE));
    word(b, log.LogNo);
    for (const AlarmPoints& a : log.Alarms) {
        b.append(char(a.Code));
        for (quint16 p : a.Points)
            word(b, p);
        b.append(char(a.Flag));
    }
    if (log.H2Block) {
        b.append(char(log.H2Block->Code));
        word(b, log.H2Block->FullCount);
        word(b, log.H2Block->DesitCount);
        b.append(char(log.H2Block->PointUnit));
    }
    if (!log.Ranges.isEmpty()) {
        b.append(char(0x1A));
        b.append(log.Ranges);
    }
    if (!log.Combinations.isEmpty()) {
        b.append(char(0x1B));
        b.append(log.Combinations);
    }
    return b;
}

QByteArray SampleRun(quint16 valueCode, quint8 channelCode, quint8 count)
{
    QByteArray b;
    word(b, valueCode);
    // Only the low four bits of the channel code are kept, so channel 10 gives 0xCA.
    b.append(char(0xC0 | (channelCode & 0x0F)));
    b.append(char(count));
    return b;
}

QByteArray Event(quint16 seconds, quint8 channelCode, quint8 number, const QByteArray& text)
{
    QByteArray b;
    word(b, seconds);
    b.append(char(0xB0 | (channelCode & 0x0F)));
    b.append(char(number));
    // Only number 140 carries text; every other event is 4 bytes long.
    if (number == 140)
        b.append(padded(text, 16));
    return b;
}

QByteArray Trailer(quint16 logNo, const QList<Summary>& summaries, const std::optional<QDateTime>& end)
{
    QByteArray b;
    b.append(char(0xEE));
    b.append(char(0xEE));
    word(b, logNo);
    for (const Summary& s : summaries) {
        b.append(char(s.Code));
        word(b, s.Avr);
        word(b, s.Max);
        // An invalid date is written as 2021-01-01 00:00, so each summary block stays 20 bytes
        // with date-shaped bytes.
        dateBytes(b, s.MaxDate.isValid() ? s.MaxDate : QDateTime(QDate(2021, 1, 1), QTime(0, 0)));
        word(b, s.Min);
        dateBytes(b, s.MinDate.isValid() ? s.MinDate : QDateTime(QDate(2021, 1, 1), QTime(0, 0)));
        b.append(char(s.Sign));
    }
    b.append(char(0x09));
    if (end)
        dateBytes(b, *end);
    else
        b.append(QByteArray("\xDD\xDD\x00\x00\x00\x00", 6));
    return b;
}

RingWriter::RingWriter(ImageBuilder& image, qint32 startPage) : m_image(image), m_pos(startPage) {}

void RingWriter::advanceTo(qint32 pos)
{
    // Wraps only once: a position past End is moved down by the ring's size, so 0xC0010 becomes
    // 0xA0010 and End itself becomes First.
    m_pos = pos >= End ? First + (pos - End) : pos;
}

RingWriter& RingWriter::nextPage()
{
    // At a page start nothing moves; otherwise the position jumps to the next page's start,
    // wrapping if needed.
    if (m_pos % 256 != 0)
        advanceTo(page() + 256);
    return *this;
}

RingWriter& RingWriter::section(const QByteArray& bytes)
{
    // A section longer than a page could never fit, so it is rejected rather than split.
    if (bytes.size() > 256)
        throw std::length_error("IntervalPages: a section longer than a page");
    // For example, a 92-byte header A at offset 200 of a page needs 292 > 256 bytes, so it starts
    // on the next page.
    if (m_pos % 256 + bytes.size() > 256)
        nextPage();
    m_image.bytes(m_pos, bytes);
    advanceTo(m_pos + qint32(bytes.size()));
    return *this;
}

RingWriter& RingWriter::data(const QList<QByteArray>& records)
{
    // The EE EE mark must leave at least four bytes in its page; otherwise the data section starts
    // on the next page.
    if (m_pos % 256 + 6 > 256)
        nextPage();
    m_image.bytes(m_pos, QByteArray("\xEE\xEE", 2));
    advanceTo(m_pos + 2);
    for (const QByteArray& r : records) {
        // The reader leaves a page once fewer than three bytes remain; a record that would not
        // fit is preceded by ignored records up to the page end.
        while (m_pos % 256 + r.size() > 256) {
            // Fills with 4-byte zero records. After each one, a page with fewer than three bytes
            // left is given up. For example, a 20-byte record due at offset 250 puts one filler at
            // 250 and then moves to the next page.
            m_image.bytes(m_pos, QByteArray(4, '\0'));
            advanceTo(m_pos + 4);
            if (m_pos % 256 + 2 > 255)
                advanceTo(page() + 256);
        }
        m_image.bytes(m_pos, r);
        advanceTo(m_pos + qint32(r.size()));
        // A record ending at offset 254 or 255 leaves the position on the next page. One ending
        // exactly at a page boundary has already moved there, so the position stays put.
        if (m_pos % 256 + 2 > 255 || m_pos % 256 == 0)
            advanceTo(m_pos % 256 == 0 ? m_pos : page() + 256);
    }
    return *this;
}

RingWriter& WriteLog(RingWriter& ring, const Log& log, const QList<QByteArray>& records,
                     const std::optional<QDateTime>& end, const QList<Summary>& summaries)
{
    // The headers are separate sections, so header B may start on a new page even when header A
    // fit.
    ring.section(HeaderA(log)).section(HeaderB(log));
    if (!records.isEmpty())
        ring.data(records);
    // The instrument writes a summary block for every gas; the first one's code types the trailer.
    if (end)
        ring.section(Trailer(log.LogNo, summaries.isEmpty() ? QList<Summary>{Summary{}} : summaries, end));
    return ring;
}

} // namespace IntervalPages
