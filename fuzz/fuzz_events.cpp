// Runs the alarm event and trouble event readers over arbitrary areas: neither may crash, hang or
// read outside a page, and every record kept must hold what a page can hold.
//
// Input: one byte chooses the page (of 256) where the bytes that follow are laid into both areas,
// wrapping at their top, and (top bit) the debug mode; the rest of the 1 MiB image is erased.
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "FuzzScratch.h"
#include "common/MemoryImage.h"
#include "logs/events/clsAlarmEvents.h"
#include "logs/events/clsTroubleEvents.h"

namespace {

constexpr qint32 AreaSize = 0x10000;

void require(bool ok, const char* what)
{
    if (!ok) {
        std::fprintf(stderr, "%s\n", what);
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static FuzzScratch env("fuzz_events");
    if (size < 1)
        return 0;
    QByteArray image(MemoryImage::ImageSize, char(0xFF));
    const qint32 startPage = data[0] & 0x7F;
    const size_t n = std::min<size_t>(size - 1, AreaSize);
    for (size_t i = 0; i < n; ++i) {
        const qint32 at = (startPage * 256 + qint32(i)) % AreaSize;
        image[clsAlarmEvents::AreaStart + at] = char(data[1 + i]);
        image[clsTroubleEvents::AreaStart + at] = char(data[1 + i]);
    }
    env.writeImage(image);
    env.resetGlobals();
    gMain().DebugMode = (data[0] & 0x80) != 0;
    clsAlarmEvents alarms;
    require(alarms.ReadBinaryLog(env.imagePath), "alarm event walk failed");
    require(alarms.Count() + alarms.Skipped() <= 256, "more alarm pages than the area holds");
    for (qint32 i = 1; i <= alarms.Count(); ++i) {
        const auto r = alarms.Item(i);
        require(r->DataCount() <= 46, "more alarm events than a page holds");
        for (qint16 k = 0; k < r->DataCount(); ++k)
            require(GasEventRecord::NamesChannelOrBody(r->GasNo(k)), "an alarm event naming no channel");
    }
    clsTroubleEvents troubles;
    require(troubles.ReadBinaryLog(env.imagePath), "trouble event walk failed");
    for (qint32 i = 1; i <= troubles.Count(); ++i)
        require(troubles.Item(i)->DataCount() == 1, "a trouble page without its one event");
    env.checkNothingOutside();
    return 0;
}
