// Runs the setting-change walk over arbitrary areas: it must neither crash nor hang, write nothing,
// make one record of one change per used page, each block 1,002 hex digits, and the decoder must
// take every pair of successive blocks.
//
// Input: two bytes choose the page (of 128) where the bytes that follow are laid into the
// setting-change area, wrapping at its top; everything else of the 1 MiB image is erased memory.
#include <cstdint>
#include <cstdlib>

#include "FuzzScratch.h"
#include "common/MemoryImage.h"
#include "logs/setting/clsSettingEvents.h"

namespace {

constexpr qint32 AreaFirst = 0x10000;
constexpr qint32 AreaSize = 0x10000;
constexpr qint32 PageSize = 512;

bool isHexBlock(const QString& text)
{
    if (text.size() != 1002)
        return false;
    for (const QChar c : text)
        if (!((c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'F')))
            return false;
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static FuzzScratch env("fuzz_setting_walk");
    if (size < 2)
        return 0;
    QByteArray image(MemoryImage::ImageSize, char(0xFF));
    const qint32 startPage = ((data[0] << 8) | data[1]) % (AreaSize / PageSize);
    const size_t n = std::min<size_t>(size - 2, AreaSize);
    for (size_t i = 0; i < n; ++i)
        image[AreaFirst + (startPage * PageSize + qint32(i)) % AreaSize] = char(data[2 + i]);
    env.writeImage(image);
    env.resetGlobals();
    {
        clsSettingEvents logs;
        if (!logs.ReadBinaryLog(env.imagePath))
            std::abort();
        QString previous(1002, u'F');
        for (const auto& r : logs.Items()) {
            if (r->DataCount() != 1 || r->Event(0).Pno.isEmpty() || !isHexBlock(r->Event(0).SettingData))
                std::abort();
            QStringList lines;
            qint16 cnt = -1;
            r->getChangeData(previous, r->Event(0).SettingData, lines, cnt);
            if (cnt < 0 || cnt > 143 || lines.size() != qMax<qsizetype>(cnt, 1))
                std::abort();
            previous = r->Event(0).SettingData;
        }
    }
    env.checkNothingOutside();
    return 0;
}
