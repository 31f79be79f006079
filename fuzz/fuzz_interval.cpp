// Runs the interval trend reader over arbitrary images: it must neither crash nor hang, and must
// write nothing outside the trend folder.
//
// Input: two bytes choose the page (of 512) where the bytes that follow are laid into the interval
// ring, wrapping at its top, and (top bit) the debug mode that accepts any logging interval;
// everything else of the 1 MiB image is erased memory.
#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdlib>
#include <cstdio>

#include "common/MemoryImage.h"
#include "common/modMain.h"
#include "logs/interval/clsIntervals.h"

namespace {

constexpr qint32 AreaFirst = 0xA0000;
constexpr qint32 AreaSize = 0x20000;

struct Environment
{
    Environment()
    {
        static int argc = 1;
        static char name[] = "fuzz_interval";
        static char* argv[] = {name, nullptr};
        app = new QCoreApplication(argc, argv);
        if (!dir.isValid())
            std::abort();
        imagePath = dir.filePath("QV4820.DAT");
        trendRoot = dir.filePath("Data");
    }
    QCoreApplication* app = nullptr;
    QTemporaryDir dir;
    QString imagePath;
    QString trendRoot;
};

// Everything in the scratch folder must be the image or lie under the trend root.
void checkNothingOutside(const Environment& env)
{
    QDirIterator it(env.dir.path(), QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString p = it.next();
        if (p != env.imagePath && p != env.trendRoot && !p.startsWith(env.trendRoot + QLatin1Char('/'))) {
            std::fprintf(stderr, "written outside the trend folder: %s\n", qPrintable(p));
            std::abort();
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static Environment env;
    if (size < 2)
        return 0;
    QByteArray image(MemoryImage::ImageSize, char(0xFF));
    const qint32 startPage = ((data[0] << 8) | data[1]) % (AreaSize / 256);
    const size_t n = std::min<size_t>(size - 2, AreaSize);
    for (size_t i = 0; i < n; ++i)
        image[AreaFirst + (startPage * 256 + qint32(i)) % AreaSize] = char(data[2 + i]);
    {
        QFile f(env.imagePath);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(image) != image.size())
            std::abort();
    }

    resetMainGlobals();
    gMain().DebugMode = (data[0] & 0x80) != 0;
    gMain().TrendDataFolder = env.trendRoot;
    gMain().StartFolder = env.dir.path();
    QDir().mkpath(env.trendRoot);
    {
        clsIntervals logs;
        logs.ReadBinaryLog(env.imagePath);
    }
    checkNothingOutside(env);
    QDir(env.trendRoot).removeRecursively();
    return 0;
}
