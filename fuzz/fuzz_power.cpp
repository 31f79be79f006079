// Runs the power event walk over arbitrary power areas: it must neither crash, hang nor read
// outside a page (the sanitizers see any such read), must take every used page and no other, and
// must write nothing.
//
// Input: the first byte's low bit turns on the debug mode (the known-instrument list); the bytes
// after it are laid into the power area from its first page on; everything else of the 1 MiB image
// is erased memory.
#include <cstdint>
#include <cstdlib>

#include "FuzzScratch.h"
#include "common/MemoryImage.h"
#include "logs/power/clsPowerEvents.h"

namespace {

constexpr qint32 PageSize = 256;
constexpr qint32 AreaSize = 0x10000;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static FuzzScratch env("fuzz_power");
    if (size < 2)
        return 0;
    QByteArray image(MemoryImage::ImageSize, char(0xFF));
    const size_t n = std::min<size_t>(size - 1, AreaSize);
    for (size_t i = 0; i < n; ++i)
        image[qint32(i)] = char(data[1 + i]);
    env.writeImage(image);
    env.resetGlobals();
    gMain().DebugMode = (data[0] & 0x01) != 0;
    {
        clsPowerEvents logs;
        if (!logs.ReadBinaryLog(env.imagePath))
            std::abort();
        qint32 used = 0;
        for (qint32 offset = 0; offset < AreaSize; offset += PageSize)
            used += (quint8(image[offset]) != 0xFF || quint8(image[offset + 1]) != 0xFF) ? 1 : 0;
        if (logs.Count() != used)
            std::abort();
        for (qint32 i = 1; i <= logs.Count(); ++i) {
            const auto r = logs.Item(i);
            if (r->DataCount() != 1 || r->LogCnt(0) < 0 || r->LogCnt(0) > 0xFFFF)
                std::abort();
            (void)r->Dates(0);
            (void)r->GasBaseInfo(8);
        }
    }
    env.checkNothingOutside();
    return 0;
}
