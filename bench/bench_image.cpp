/*
 * Times the memory-image scanners on images built in memory: the record-mark search over an image
 * of one repeated byte, the alarm and interval ring finders on a nearly full image, and a
 * page-by-page walk of the interval ring that counts marks. The finders report through first, last
 * and ringState, and the walk hands these on to NextRecord.
 */
#include <benchmark/benchmark.h>

#include "common/modBinaryDump.h"

namespace {

// A full image whose interval ring is written everywhere but one page and holds a header in every
// page, and whose alarm ring has every sector but one written.
MemoryImage fullImage()
{
    // Bytes start as 0xFF; the loop runs from IntervalFirst through IntervalTopPage inclusive,
    // writing the same five bytes at offset 16 of each page.
    QByteArray bytes(MemoryImage::ImageSize, char(0xFF));
    for (qint32 p = ImageLayout::IntervalFirst; p <= ImageLayout::IntervalTopPage; p += ImageLayout::IntervalPageSize) {
        bytes.replace(p, 256, QByteArray(256, char(0x11)));
        bytes.replace(p + 16, 5, QByteArray::fromHex("EEEE000100"));
    }
    bytes.replace(0xA8000, 256, QByteArray(256, char(0xFF)));
    for (qint32 s = ImageLayout::AlarmTrendFirst; s < ImageLayout::AlarmTrendTopSector; s += ImageLayout::AlarmSectorSize)
        bytes.replace(s, ImageLayout::AlarmSectorSize, QByteArray(ImageLayout::AlarmSectorSize, char(0x22)));
    return MemoryImage(bytes);
}

void BM_FindRecordMarkWholeImage(benchmark::State& state)
{
    // Every byte is 0x12 and the search spans 0 to ImageSize - 1; the bytes processed per
    // iteration give a throughput figure.
    const MemoryImage image(QByteArray(MemoryImage::ImageSize, char(0x12)));
    for (auto _ : state)
        benchmark::DoNotOptimize(FindRecordMark(image, 0, MemoryImage::ImageSize - 1));
    state.SetBytesProcessed(state.iterations() * MemoryImage::ImageSize);
}
BENCHMARK(BM_FindRecordMarkWholeImage);

void BM_RingFinders(benchmark::State& state)
{
    const MemoryImage image = fullImage();
    for (auto _ : state) {
        qint32 first = 0, last = 0;
        qint16 ringState = 0;
        FindAlarmTrendArea(image, first, last, ringState);
        FindIntervalArea(image, first, last, ringState);
        benchmark::DoNotOptimize(first);
    }
}
BENCHMARK(BM_RingFinders);

void BM_IntervalWalk(benchmark::State& state)
{
    const MemoryImage image = fullImage();
    for (auto _ : state) {
        qint32 first = 0, last = 0;
        qint16 ringState = 0;
        FindIntervalArea(image, first, last, ringState);
        // Rounding first down to a multiple of IntervalPageSize starts the walk at the beginning
        // of the page that holds it; 256 bytes from there form the first buffer.
        qint32 addr = first - first % ImageLayout::IntervalPageSize;
        QByteArray buf = ReadImageBytes(image, addr, 256);
        qint16 pos = 0;
        int emptyRun = 0, marks = 0;
        do {
            // Each mark FindNextMark reports from p onward counts once and the search resumes 2
            // bytes on; the outer loop repeats while NextRecord returns true.
            for (qint16 p = pos; FindNextMark(buf, p); p += 2)
                ++marks;
        } while (NextRecord(ringState, image, last, addr, pos, 256, buf, emptyRun));
        benchmark::DoNotOptimize(marks);
    }
}
BENCHMARK(BM_IntervalWalk);

} // namespace
