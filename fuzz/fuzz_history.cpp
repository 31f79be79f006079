// Runs the history reader over arbitrary images: it must neither crash nor hang, write nothing, and
// every record it keeps must read back through its accessors.
//
// Input: two bytes choose the block (of 256) where the bytes that follow are laid into the history
// area, wrapping at its top; everything else of the 1 MiB image is erased memory.
#include <cstdint>
#include <cstdlib>

#include "FuzzScratch.h"
#include "common/MemoryImage.h"
#include "logs/history/clsHistorys.h"

namespace {

constexpr qint32 AreaFirst = 0x80000;
constexpr qint32 AreaSize = 0x20000;
constexpr qint32 BlockSize = 512;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static FuzzScratch env("fuzz_history");
    if (size < 2)
        return 0;
    QByteArray image(MemoryImage::ImageSize, char(0xFF));
    const qint32 startBlock = ((data[0] << 8) | data[1]) % (AreaSize / BlockSize);
    const size_t n = std::min<size_t>(size - 2, AreaSize);
    for (size_t i = 0; i < n; ++i)
        image[AreaFirst + (startBlock * BlockSize + qint32(i)) % AreaSize] = char(data[2 + i]);
    env.writeImage(image);
    env.resetGlobals();
    {
        clsHistorys logs;
        if (!logs.ReadBinaryLog(env.imagePath))
            std::abort();
        for (const auto& r : logs.Items()) {
            // One entry a block.
            if (r->Dcount() < 0 || r->Dcount() > 1)
                std::abort();
            for (qint16 g = 0; g < 8; ++g)
                for (qint16 i = 0; i < r->Dcount(); ++i)
                    (void)r->Before(g, i);
            for (qint16 c = 0; c < 7; ++c)
                (void)r->GasListInfo(c, 0);
        }
    }
    env.checkNothingOutside();
    return 0;
}
