// Runs the alarm trend reader over arbitrary rings: it must neither crash nor hang, and must write
// nothing outside the trend folder.
//
// Input: two bytes choose which of the ten sectors hold the bytes that follow (bit i: sector i)
// and, with the top bit, whether the other sectors are written without a log instead of erased;
// the bytes that follow are laid from the start of each chosen sector. Everything else of the
// 1 MiB image is erased memory.
#include <cstdint>

#include "FuzzScratch.h"
#include "common/MemoryImage.h"
#include "logs/alarm/clsAlarms.h"

namespace {

constexpr qint32 AreaFirst = 0x20000;
constexpr qint32 SectorSize = 0x4000;
constexpr int Sectors = 10;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static FuzzScratch env("fuzz_alarm");
    if (size < 2)
        return 0;
    QByteArray image(MemoryImage::ImageSize, char(0xFF));
    const quint16 choice = quint16((data[0] << 8) | data[1]);
    const size_t n = std::min<size_t>(size - 2, SectorSize);
    for (int s = 0; s < Sectors; ++s) {
        const qint32 at = AreaFirst + s * SectorSize;
        if (choice & (1 << s)) {
            for (size_t i = 0; i < n; ++i)
                image[at + qint32(i)] = char(data[2 + i]);
        } else if (choice & 0x8000) {
            image[at] = 0;
        }
    }
    env.writeImage(image);
    env.resetGlobals();
    {
        clsAlarms logs;
        logs.ReadBinaryLog(env.imagePath);
    }
    env.checkNothingOutside();
    return 0;
}
