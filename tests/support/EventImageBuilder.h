#pragma once

#include <QByteArray>
#include <QList>

#include "support/ImageBuilder.h"
#include "support/IntervalImageBuilder.h"

// Alarm event and trouble event pages for test images. Each page is header A (the interval log's
// header writer) followed by two unread bytes and the page's events; the instrument fills each
// area page by page from its start (alarm events 0x60000-0x6FFFF, trouble events 0x70000-0x7FFFF).
namespace EventPages {

constexpr qint32 AlarmArea = 0x60000;
constexpr qint32 TroubleArea = 0x70000;
constexpr int PageSize = 256;
constexpr int AreaPages = 256;
constexpr quint8 BodyGas = 0xBF;

// One alarm event record: gas byte (0xB0 + channel, 0xBF the body), event code (1 WARNING to
// 5 TWA ...), and the value code of the alarm point (bit 15 for the second range).
struct AlarmEventRecord
{
    quint8 Gas = 0xB0;
    quint8 Code = 1;
    quint16 Value = 0;
};

// Header A, two bytes, the events and, when there is room, the 0xFF that ends them. Without the end
// mark the rest of the page is filled with 0x00 (a full page leaves two bytes that are no event).
QByteArray AlarmPage(const IntervalPages::Log& header, const QList<AlarmEventRecord>& events, bool endMark = true);
// Header A, two bytes and the page's one trouble event.
QByteArray TroublePage(const IntervalPages::Log& header, quint8 gas, quint8 code);

// The most events a page of this header holds.
int AlarmEventsPerPage(const IntervalPages::Log& header);

// Writes a page at page index `page` (0 to 255) of its area.
void WriteAlarmPage(ImageBuilder& image, int page, const QByteArray& bytes);
void WriteTroublePage(ImageBuilder& image, int page, const QByteArray& bytes);

} // namespace EventPages
