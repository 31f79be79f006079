/*
 * Turns Event descriptions into 256-byte power pages. Page() builds one page in an ImageBuilder of
 * its own, and Write() copies it into a slot of a larger image. WriteRun() fills consecutive
 * slots, and OnOffPairs() makes numbered on/off event lists to feed it.
 */
#include "support/PowerImageBuilder.h"

#include <stdexcept>

namespace PowerPages {

QByteArray Page(const Event& e)
{
    // A page-sized builder starts erased and bounds-checks every write to the page.
    ImageBuilder page(PageSize);
    page.word(0, e.Counter);
    if (e.DateBytes)
        page.bytes(2, e.DateBytes->left(6));
    else
        page.date(2, e.Dates);
    // OnByte, when set, takes the place of On.
    page.fill(8, 1, e.OnByte ? *e.OnByte : (e.On ? 1 : 0));
    return page.data();
}

ImageBuilder& Write(ImageBuilder& image, int index, const Event& e)
{
    if (index < 0 || index >= Count)
        throw std::out_of_range("PowerPages: no such page");
    // Slot 2 starts at 2 * 256 = 512.
    return image.bytes(First + PageSize * index, Page(e));
}

ImageBuilder& WriteRun(ImageBuilder& image, const QList<Event>& events, int first)
{
    // An index past 255 throws, and pages already written stay in the image.
    for (int i = 0; i < events.size(); ++i)
        Write(image, first + i, events[i]);
    return image;
}

QList<Event> OnOffPairs(const QList<QDateTime>& ons, int minutes, quint16 counter)
{
    QList<Event> out;
    for (const QDateTime& on : ons) {
        // Each event takes the next counter, so two ons starting at 1 give counters 1, 2, 3 and 4.
        out << Event{counter++, on, true, {}, {}};
        out << Event{counter++, on.addSecs(60 * minutes), false, {}, {}};
    }
    return out;
}

} // namespace PowerPages
