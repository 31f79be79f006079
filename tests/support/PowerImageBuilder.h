#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <optional>

#include "support/ImageBuilder.h"

// Power pages for test images: one 256-byte page per power-on or power-off event in the power area
// (0x00000-0x0FFFF, 256 pages): the counter (big-endian), the date bytes YY MM DD hh mm ss and the
// on byte (1 on, anything else off); the rest of the page stays erased.
namespace PowerPages {

constexpr qint32 First = 0x00000;
constexpr qint32 PageSize = 256;
constexpr int Count = 256;

struct Event
{
    quint16 Counter = 0;
    QDateTime Dates = QDateTime(QDate(2024, 7, 2), QTime(14, 5, 9));
    bool On = true;
    std::optional<QByteArray> DateBytes; // six raw date bytes in place of Dates
    std::optional<quint8> OnByte;        // a raw byte 8 in place of On
};

// The 256 bytes of a page.
QByteArray Page(const Event& event);
// Writes the page at index 0 to 255 of the area.
ImageBuilder& Write(ImageBuilder& image, int index, const Event& event);
// Writes the events into pages first, first + 1, ..., as the instrument fills the area.
ImageBuilder& WriteRun(ImageBuilder& image, const QList<Event>& events, int first = 0);
// Power-on and power-off pairs: on at each of `ons`, off `minutes` later, counters from `counter`.
QList<Event> OnOffPairs(const QList<QDateTime>& ons, int minutes, quint16 counter = 1);

} // namespace PowerPages
