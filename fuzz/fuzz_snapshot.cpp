// Runs the snapshot reader over arbitrary snapshot areas: it must neither crash, hang nor read
// outside a block (the sanitizers see any such read), and must write nothing.
//
// Input: the first byte's low bit turns on the debug mode (the known-instrument list); the bytes
// after it are laid into the snapshot area from its first block on; everything else of the 1 MiB
// image is erased memory.
#include <cstdint>

#include "FuzzScratch.h"
#include "common/MemoryImage.h"
#include "logs/snapshot/clsSnapShots.h"

namespace {

constexpr qint32 AreaFirst = 0x4F000;
constexpr qint32 AreaSize = 0x11000;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static FuzzScratch env("fuzz_snapshot");
    if (size < 2)
        return 0;
    QByteArray image(MemoryImage::ImageSize, char(0xFF));
    const size_t n = std::min<size_t>(size - 1, AreaSize);
    for (size_t i = 0; i < n; ++i)
        image[AreaFirst + qint32(i)] = char(data[1 + i]);
    env.writeImage(image);
    env.resetGlobals();
    gMain().DebugMode = (data[0] & 0x01) != 0;
    {
        clsSnapShots logs;
        logs.ReadBinaryLog(env.imagePath);
        // Every kept record answers its getters.
        for (qint32 i = 1; i <= logs.Count(); ++i) {
            const auto r = logs.Item(i);
            for (qint16 c = 0; c < 9; ++c)
                (void)r->GasValue(c, 0);
            (void)r->GasBaseInfo(0);
        }
    }
    env.checkNothingOutside();
    return 0;
}
