/*
 * Assembles alarm event and trouble event pages as byte arrays and writes them into their areas of
 * a test image, erasing each page before it is written.
 */
#include "support/EventImageBuilder.h"

#include <stdexcept>

namespace EventPages {

namespace {

// The two bytes between the header and the events; the reader skips them.
const QByteArray Gap("\x00\x00", 2);

void writePage(ImageBuilder& image, qint32 area, int page, const QByteArray& bytes)
{
    // A page index outside 0 to 255, or more than 256 bytes, throws before anything is written.
    if (page < 0 || page >= AreaPages || bytes.size() > PageSize)
        throw std::out_of_range("EventPages: a page outside its area or longer than a page");
    // Erasing the whole page first leaves any bytes past `bytes` erased.
    image.erasedUnit(area + page * PageSize, PageSize);
    image.bytes(area + page * PageSize, bytes);
}

} // namespace

QByteArray AlarmPage(const IntervalPages::Log& header, const QList<AlarmEventRecord>& events, bool endMark)
{
    QByteArray b = IntervalPages::HeaderA(header) + Gap;
    for (const AlarmEventRecord& e : events) {
        b.append(char(e.Gas));
        b.append(char(e.Code));
        b.append(char(e.Value >> 8));
        b.append(char(e.Value & 0xFF));
    }
    if (b.size() > PageSize)
        throw std::length_error("EventPages: more alarm events than a page holds");
    // Without the end mark, the page is padded with zeros to 256 bytes. With it, 0xFF is added
    // only while the page has room, so an exactly full page has no mark.
    if (!endMark)
        b.append(QByteArray(PageSize - b.size(), '\0'));
    else if (b.size() < PageSize)
        b.append(char(0xFF));
    return b;
}

QByteArray TroublePage(const IntervalPages::Log& header, quint8 gas, quint8 code)
{
    QByteArray b = IntervalPages::HeaderA(header) + Gap;
    b.append(char(gas));
    b.append(char(code));
    return b;
}

int AlarmEventsPerPage(const IntervalPages::Log& header)
{
    // Each event takes four bytes; with a 30-byte header A, a page holds (256 - 32) / 4 = 56
    // events.
    return (PageSize - int(IntervalPages::HeaderA(header).size() + Gap.size())) / 4;
}

void WriteAlarmPage(ImageBuilder& image, int page, const QByteArray& bytes)
{
    writePage(image, AlarmArea, page, bytes);
}

void WriteTroublePage(ImageBuilder& image, int page, const QByteArray& bytes)
{
    writePage(image, TroubleArea, page, bytes);
}

} // namespace EventPages
