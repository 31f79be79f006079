/*
 * Tests the memory-image reader. Ring finders locate the first and last record areas of the
 * alarm-trend and interval regions, and NextRecord walks pages. Further tests cover record-mark
 * searches, bounded byte reads, decoders for dates, text and values, and image-file creation and
 * loading. ImageBuilder makes an image and writes used units, marks, fills and raw bytes into it.
 * Ring seeds the finder outputs with sentinels so a test can see which ones a finder left
 * untouched.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "common/modBinaryDump.h"
#include "common/modValueCode.h"
#include "platform/VbDate.h"
#include "platform/VbError.h"
#include "support/ErrorNumber.h"
#include "support/ImageBuilder.h"

using namespace ImageLayout;

namespace {

struct Ring
{
    // Sentinels: the all-sectors-used case expects last and state still at 67890 and 99.
    qint32 first = 12345;
    qint32 last = 67890;
    qint16 state = 99;
};

Ring alarmRing(const ImageBuilder& b)
{
    Ring r;
    FindAlarmTrendArea(b.image(), r.first, r.last, r.state);
    return r;
}

Ring intervalRing(const ImageBuilder& b)
{
    Ring r;
    FindIntervalArea(b.image(), r.first, r.last, r.state);
    return r;
}

void useSectors(ImageBuilder& b, qint32 from, qint32 to)
{
    // Both bounds are inclusive, so one unit is written at each sector start from `from` through
    // `to`.
    for (qint32 s = from; s <= to; s += AlarmSectorSize)
        b.usedUnit(s);
}

void usePages(ImageBuilder& b, qint32 from, qint32 to)
{
    for (qint32 p = from; p <= to; p += IntervalPageSize)
        b.usedUnit(p);
}

// Walks the interval ring as its reader does and lists the pages read while the walk went on.
QList<qint32> walkInterval(const MemoryImage& image, Ring r)
{
    QList<qint32> pages;
    // The walk starts at the page holding first, so 0xA0120 rounds down to 0xA0100; each page
    // NextRecord moves to is then appended.
    qint32 addr = r.first - r.first % IntervalPageSize;
    pages.append(addr);
    QByteArray buf;
    qint16 pos = 0;
    int emptyRun = 0;
    // pos, buf and emptyRun carry state between calls and must persist across the whole walk.
    while (NextRecord(r.state, image, r.last, addr, pos, 256, buf, emptyRun)) {
        pages.append(addr);
        // The 600-page cap ends a walk that would not stop, rather than letting the test hang.
        if (pages.size() > 600)
            break;
    }
    return pages;
}

} // namespace

TEST(AlarmTrendRing, States)
{
    {
        ImageBuilder b; // blank
        const Ring r = alarmRing(b);
        EXPECT_EQ(r.state, 0);
        EXPECT_EQ(r.first, 0x20000);
        EXPECT_EQ(r.last, 0x20000);
    }
    {
        ImageBuilder b; // every sector written: nothing can be read, last and state untouched
        useSectors(b, 0x20000, 0x44000);
        const Ring r = alarmRing(b);
        EXPECT_EQ(r.first, -1);
        EXPECT_EQ(r.last, 67890);
        EXPECT_EQ(r.state, 99);
    }
    {
        ImageBuilder b; // only the top sector erased
        useSectors(b, 0x20000, 0x40000);
        b.mark(0x20010);
        const Ring r = alarmRing(b);
        EXPECT_EQ(r.state, 1);
        // first is the mark's own address, not its sector start.
        EXPECT_EQ(r.first, 0x20010);
        EXPECT_EQ(r.last, 0x40000);
    }
    {
        ImageBuilder b; // written from the start up to an erased sector
        useSectors(b, 0x20000, 0x28000);
        b.mark(0x20000, 1, 0x40);
        const Ring r = alarmRing(b);
        EXPECT_EQ(r.state, 1);
        EXPECT_EQ(r.first, 0x20000);
        EXPECT_EQ(r.last, 0x28000);
    }
    {
        ImageBuilder b; // erased first sector, data after it
        useSectors(b, 0x24000, 0x44000);
        b.mark(0x24000);
        const Ring r = alarmRing(b);
        EXPECT_EQ(r.state, 2);
        EXPECT_EQ(r.first, 0x24000);
        EXPECT_EQ(r.last, 0x44000);
    }
    {
        ImageBuilder b; // wrapped: new data at the start, the oldest after the erased sector
        // Data sits at both ends with the span between 0x2C000 and 0x34000 unwritten. State 3
        // starts at the mark after the gap and ends at the last sector before it.
        useSectors(b, 0x20000, 0x2C000);
        useSectors(b, 0x34000, 0x44000);
        b.mark(0x34100, 7);
        const Ring r = alarmRing(b);
        EXPECT_EQ(r.state, 3);
        EXPECT_EQ(r.first, 0x34100);
        EXPECT_EQ(r.last, 0x2C000);
    }
}

TEST(IntervalRing, States)
{
    {
        ImageBuilder b;
        const Ring r = intervalRing(b);
        EXPECT_EQ(r.state, 0);
        EXPECT_EQ(r.first, 0xA0000);
        EXPECT_EQ(r.last, 0xA0000);
    }
    {
        ImageBuilder b; // no erased page: the whole ring from its start
        usePages(b, 0xA0000, 0xBFF00);
        const Ring r = intervalRing(b);
        EXPECT_EQ(r.state, 1);
        EXPECT_EQ(r.first, 0xA0000);
        // With every page used, last comes out one page below the final written page.
        EXPECT_EQ(r.last, 0xBFE00);
    }
    {
        ImageBuilder b; // only the last page erased, no header at all
        usePages(b, 0xA0000, 0xBFE00);
        const Ring r = intervalRing(b);
        EXPECT_EQ(r.state, 1);
        // With no header anywhere, first is -1 while state and last are still set.
        EXPECT_EQ(r.first, -1);
        EXPECT_EQ(r.last, 0xBFE00);
    }
    {
        ImageBuilder b; // from the start, no header in the first page: falls back to the ring's start
        usePages(b, 0xA0000, 0xA0300);
        const Ring r = intervalRing(b);
        EXPECT_EQ(r.state, 1);
        EXPECT_EQ(r.first, 0xA0000);
        EXPECT_EQ(r.last, 0xA0300);
    }
}

TEST(IntervalRing, WalkAfterErasedFirstPageEndsAtRingEnd)
{
    ImageBuilder b;
    usePages(b, 0xA0100, 0xBFF00);
    b.mark(0xA0120);
    const Ring r = intervalRing(b);
    ASSERT_EQ(r.state, 2);
    ASSERT_EQ(r.first, 0xA0120);
    ASSERT_EQ(r.last, 0xBFE00);
    // The walk runs from 0xA0100 to 0xBFF00, which is 511 pages at 0x100 each.
    const QList<qint32> pages = walkInterval(b.image(), r);
    EXPECT_EQ(pages.front(), 0xA0100);
    EXPECT_EQ(pages.back(), 0xBFF00);
    EXPECT_EQ(pages.size(), 511);
}

TEST(IntervalRing, WrappedWalkStopsAfterTheErasedPage)
{
    ImageBuilder b;
    usePages(b, 0xA0000, 0xA0400);
    usePages(b, 0xA0600, 0xBFF00);
    b.mark(0xA0600, 3, 0x40);
    const Ring r = intervalRing(b);
    ASSERT_EQ(r.state, 3);
    ASSERT_EQ(r.first, 0xA0600);
    ASSERT_EQ(r.last, 0xA0400);

    // The walk goes from 0xA0600 to 0xBFF00 (506 pages), wraps to 0xA0000 and ends at the
    // unwritten 0xA0500 (6 pages), 512 in all.
    const QList<qint32> pages = walkInterval(b.image(), r);
    const qsizetype wrap = pages.indexOf(0xA0000);
    ASSERT_GT(wrap, 0);
    EXPECT_EQ(pages[wrap - 1], 0xBFF00);
    EXPECT_EQ(pages.back(), 0xA0500);
    EXPECT_EQ(pages.size(), 512);
}

TEST(IntervalRing, ErasedRunStopsTheWalk)
{
    ImageBuilder b;
    usePages(b, 0xA0000, 0xBFF00);
    // Two erased pages then a written one reset the count; three in a row stop the walk.
    b.fill(0xA0200, 2, 0xFF).fill(0xA0300, 2, 0xFF);
    b.fill(0xA0500, 2, 0xFF).fill(0xA0600, 2, 0xFF).fill(0xA0700, 2, 0xFF);
    qint16 state = 1, pos = 5;
    qint32 addr = 0xA0000;
    int emptyRun = 0;
    QByteArray buf;
    QList<qint32> pages;
    // Pages 0xA0200 and 0xA0300 read as erased and 0xA0400 resets the run. 0xA0500 to 0xA0700 then
    // make three in a row, so the last page returned is 0xA0600, while pos is reset and buf holds
    // one full 256-byte read.
    while (NextRecord(state, b.image(), 0xBFE00, addr, pos, 256, buf, emptyRun))
        pages.append(addr);
    EXPECT_EQ(pos, 0);
    EXPECT_EQ(buf.size(), 256);
    EXPECT_EQ(pages.back(), 0xA0600);
    EXPECT_EQ(addr, 0xA0700);
    EXPECT_EQ(emptyRun, 3);
}

TEST(RecordMarks, FindRecordMark)
{
    ImageBuilder b;
    b.bytes(0x100, QByteArray::fromHex("EEEE123440"));
    b.bytes(0x200, QByteArray::fromHex("EEEE123413"));
    b.bytes(0x300, QByteArray::fromHex("EEEEEE1313000000")); // a rejected pair hides the overlapping one
    b.bytes(0x400, QByteArray::fromHex("EEEE000100"));
    const MemoryImage img = b.image();
    // Searches from start to end inclusive and returns the mark's address or -1. Neither pair at
    // 0x200 nor the one at 0x300 is accepted, so nothing is found from 0x101 to 0x3FF.
    EXPECT_EQ(FindRecordMark(img, 0, 0x1FF), 0x100);
    EXPECT_EQ(FindRecordMark(img, 0x101, 0x3FF), -1);
    EXPECT_EQ(FindRecordMark(img, 0x200, 0x4FF), 0x400);
    // The pair must end inside the range; its type byte may lie past it.
    EXPECT_EQ(FindRecordMark(img, 0x300, 0x401), 0x400);
    EXPECT_EQ(FindRecordMark(img, 0x300, 0x400), -1);
    // A range whose start lies past its end finds nothing.
    EXPECT_EQ(FindRecordMark(img, 0x500, 0x400), -1);
}

TEST(RecordMarks, NothingOutsideTheBuffer)
{
    ImageBuilder b;
    const qint32 end = MemoryImage::ImageSize;
    b.bytes(end - 2, QByteArray::fromHex("EEEE")); // its type byte would lie past the image
    EXPECT_EQ(FindRecordMark(b.image(), end - 16, end + 100), -1);
    // Searches reaching past either end of the image return -1 rather than raising an error.
    EXPECT_EQ(FindRecordMark(b.image(), -50, 10), -1);

    ImageBuilder small(64);
    small.bytes(60, QByteArray::fromHex("EEEE0000"));
    EXPECT_EQ(FindRecordMark(small.image(), 0, 0x7FFFFFFF), -1);
    const QByteArray tail = ReadImageBytes(small.image(), 62, 4);
    // Bytes 62 and 63 come from the image, while 64 and 65 lie past it and read as 0xFF. Only a
    // zero-length read raises an error.
    EXPECT_EQ(tail, QByteArray::fromHex("0000FFFF"));
    EXPECT_EQ(ReadImageBytes(small.image(), 1000, 2), QByteArray::fromHex("FFFF"));
    EXPECT_EQ(ErrorNumber([&] { ReadImageBytes(small.image(), 0, 0); }), VbError::SubscriptOutOfRange);

    // A ring finder on a short image sees erased units and reads nothing.
    Ring r;
    FindIntervalArea(small.image(), r.first, r.last, r.state);
    EXPECT_EQ(r.state, 0);
}

TEST(RecordMarks, FindNextMark)
{
    const QByteArray buf = QByteArray::fromHex("00EEEE0000EEEE");
    qint16 pos = 0;
    // pos becomes the index of the pair's first byte.
    EXPECT_TRUE(FindNextMark(buf, pos));
    EXPECT_EQ(pos, 1);
    pos = 2;
    EXPECT_FALSE(FindNextMark(buf, pos)); // the final pair is not examined
    EXPECT_EQ(pos, 2);
    pos = 0;
    // An empty buffer yields false.
    EXPECT_FALSE(FindNextMark(QByteArray(), pos));
}

TEST(ImageFields, Dates)
{
    struct Case { const char* hex; QDateTime expected; };
    const Case cases[] = {
        {"17051F0C0009", QDateTime(QDate(2023, 5, 31), QTime(12, 0, 9))},
        {"0001010000", VbDate::EmptyDate()}, // too short for the buffer
        {"17021E000000", VbDate::EmptyDate()}, // 30 February
        {"FFFFFFFFFFFF", VbDate::EmptyDate()},
        {"170C1F173B3B", QDateTime(QDate(2023, 12, 31), QTime(23, 59, 59))},
        {"7B0101000000", QDateTime(QDate(2023, 1, 1), QTime(0, 0))}, // year byte 123 keeps "23"
        {"170101180000", VbDate::EmptyDate()}, // hour 24
    };
    // Short or invalid input yields VbDate::EmptyDate instead of an error.
    for (const Case& c : cases)
        EXPECT_EQ(BytesToDate(QByteArray::fromHex(c.hex), 0), c.expected) << c.hex;
    // The second argument is the start offset: 1 skips the leading 00 byte, and -1 gives the empty
    // date.
    EXPECT_EQ(BytesToDate(QByteArray::fromHex("0017051F0C0009"), 1), cases[0].expected);
    EXPECT_EQ(BytesToDate(QByteArray::fromHex("17051F0C0009"), -1), VbDate::EmptyDate());
}

TEST(ImageFields, Texts)
{
    const QByteArray buf = QByteArray("xAB\0\0C", 6);
    // Reads the given number of bytes from start, with NUL bytes turned into spaces. A range past
    // the end, as with 3 + 4 > 6, or a negative start raises SubscriptOutOfRange.
    EXPECT_EQ(BytesToText(buf, 1, 5), "AB  C");
    EXPECT_EQ(BytesToText(buf, 0, 1), "x");
    EXPECT_EQ(ErrorNumber([&] { BytesToText(buf, 3, 4); }), VbError::SubscriptOutOfRange);
    EXPECT_EQ(ErrorNumber([&] { BytesToText(buf, -1, 2); }), VbError::SubscriptOutOfRange);

    ImageBuilder b;
    b.text(0x10, "ST-01", 16);
    // The 16-byte field reads back as the text plus 11 spaces.
    EXPECT_EQ(BytesToText(ReadImageBytes(b.image(), 0x10, 16), 0, 16), "ST-01" + QString(11, ' '));
}

TEST(ValueCode, Decode)
{
    struct Case { quint8 hi, lo; qint32 value; qint16 range; bool mark; };
    const Case cases[] = {
        {0x80, 0x64, 100, 1, false},    {0x00, 0x64, 100, 0, false},     {0xFF, 0xFF, -10000, 0, true},
        {0xFD, 0xFD, -10253, 0, true},  {0xFE, 0xFE, -10254, 0, true},   {0xFD, 0xFE, 0x7DFE, 1, false},
        {0x7F, 0xFF, 32767, 0, false},  {0x00, 0x00, 0, 0, false},       {0xFC, 0xFC, 0x7CFC, 1, false},
    };
    for (const Case& c : cases) {
        // The outputs are seeded with wrong values so each case proves that DecodeRawValue writes
        // all three.
        qint32 value = 1;
        qint16 range = 7;
        bool mark = !c.mark;
        DecodeRawValue(c.hi, c.lo, value, range, mark);
        EXPECT_EQ(value, c.value) << int(c.hi) << " " << int(c.lo);
        EXPECT_EQ(range, c.range) << int(c.hi) << " " << int(c.lo);
        EXPECT_EQ(mark, c.mark) << int(c.hi) << " " << int(c.lo);
    }
    qint16 flag = 0;
    // SplitSign returns the low part 0x64 and sets flag to 1.
    EXPECT_EQ(SplitSign(0x18064, flag), 0x64);
    EXPECT_EQ(flag, 1);

    ImageBuilder b;
    // A value written with its flag set decodes back to 250 with range 1.
    b.value(0x4F000, 250, true);
    const QByteArray w = ReadImageBytes(b.image(), 0x4F000, 2);
    qint32 v;
    bool mark;
    DecodeRawValue(quint8(w[0]), quint8(w[1]), v, flag, mark);
    EXPECT_EQ(v, 250);
    EXPECT_EQ(flag, 1);
}

TEST(ImageFile, CreateAndLoad)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("QV4820.DAT");
    // A fresh image file holds only 0xFF bytes.
    CreateImageFile(path, MemoryImage::ImageSize);
    const MemoryImage img = MemoryImage::Load(path);
    ASSERT_EQ(img.size(), MemoryImage::ImageSize);
    EXPECT_EQ(img.bytes().count(char(0xFF)), MemoryImage::ImageSize);

    // An existing longer file is overwritten from its start and keeps its tail.
    const QString longer = dir.filePath("long.DAT");
    {
        QFile f(longer);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(20, 'x'));
    }
    CreateImageFile(longer, 8);
    EXPECT_EQ(MemoryImage::Load(longer).bytes(), QByteArray(8, char(0xFF)) + QByteArray(12, 'x'));

    // A missing file raises FileNotFound, and a missing directory raises PathNotFound.
    EXPECT_EQ(ErrorNumber([&] { MemoryImage::Load(dir.filePath("missing.DAT")); }), VbError::FileNotFound);
    EXPECT_EQ(ErrorNumber([&] { CreateImageFile(dir.filePath("no/such/x.DAT"), 4); }), VbError::PathNotFound);

    ImageBuilder b;
    b.mark(0xA0000);
    ASSERT_TRUE(b.save(path));
    Ring r;
    // The path overload loads the saved file; one mark at the ring start gives state 1 with first
    // and last both 0xA0000.
    FindIntervalArea(path, r.first, r.last, r.state);
    EXPECT_EQ(r.state, 1);
    EXPECT_EQ(r.first, 0xA0000);
    EXPECT_EQ(r.last, 0xA0000);
}
