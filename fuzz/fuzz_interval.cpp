// Runs the interval trend reader over arbitrary images: it must neither crash nor hang, and must
// write nothing outside the trend folder.
//
// Input: two bytes choose the page (of 512) where the bytes that follow are laid into the interval
// ring, wrapping at its top, and (top bit) the debug mode that accepts any logging interval;
// everything else of the 1 MiB image is erased memory.
#include <cstdint>

#include "FuzzScratch.h"
#include "common/MemoryImage.h"
#include "logs/interval/clsIntervals.h"

namespace {

constexpr qint32 AreaFirst = 0xA0000;
constexpr qint32 AreaSize = 0x20000;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static FuzzScratch env("fuzz_interval");
    if (size < 2)
        return 0;
    QByteArray image(MemoryImage::ImageSize, char(0xFF));
    const qint32 startPage = ((data[0] << 8) | data[1]) % (AreaSize / 256);
    const size_t n = std::min<size_t>(size - 2, AreaSize);
    for (size_t i = 0; i < n; ++i)
        image[AreaFirst + (startPage * 256 + qint32(i)) % AreaSize] = char(data[2 + i]);
    env.writeImage(image);
    env.resetGlobals();
    gMain().DebugMode = (data[0] & 0x80) != 0;
    {
        clsIntervals logs;
        logs.ReadBinaryLog(env.imagePath);
    }
    env.checkNothingOutside();
    return 0;
}
