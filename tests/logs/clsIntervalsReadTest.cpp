/*
 * Checks how clsIntervals walks a ring image of interval logs and turns each accepted log into a
 * record with its own trend file. Each test builds sections with RingWriter and WriteLog (headers,
 * sample runs, events, an optional trailer) and calls the fixture's read. It then looks records up
 * by key or by 1-based index and checks header info, channel info, events and trend rows through
 * cell, cellTime and cellFlags. A record's key is its log's start offset in decimal followed by "
 * L". Refused logs are counted by Skipped, and a trend folder that cannot be made fails the whole
 * read.
 */
#include "IntervalLogFixture.h"

#include <QDirIterator>

using namespace IntervalPages;

namespace {

// Ring offset where the first log starts in most tests; as a key it reads "655360 L".
constexpr qint32 Area = 0xA0000;
// Start time of a default Log. The record name carries its day and time as digits, so a log 600
// seconds later is named "iv15141509" instead of "iv15140509".
const QDateTime Start(QDate(2021, 3, 15), QTime(14, 5, 9));

class IntervalReadTest : public IntervalLogFixture
{
protected:
    // Lists every .Das file under the trend folder, subfolders included, so a test can show that a
    // refused or empty walk wrote no trend file at all.
    QStringList trendFiles() const
    {
        QStringList out;
        QDirIterator it(gMain().TrendDataFolder, {"*.Das"}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            out << it.next();
        return out;
    }
};

TEST_F(IntervalReadTest, EmptyAreaReadsNothing)
{
    clsIntervals logs;
    // With nothing in the ring, read returns false and leaves no record.
    EXPECT_FALSE(read(logs));
    EXPECT_EQ(logs.Count(), 0);
    EXPECT_TRUE(trendFiles().isEmpty());
}

TEST_F(IntervalReadTest, MissingImageReadsNothing)
{
    clsIntervals logs;
    // ReadBinaryLog returns false when the image file does not exist.
    EXPECT_FALSE(logs.ReadBinaryLog(dir.filePath("none.DAT")));
}

TEST_F(IntervalReadTest, OneLogWithSamplesEventsAndTrailer)
{
    Log log;
    log.Alarms[0].Points[0] = 0x800A; // warning 1.0 in the second range
    log.Alarms[0].Points[1] = 0x0064; // alarm 10.0
    Summary s;
    s.Avr = 0x0064;
    s.Max = 0xFFFF;
    s.Min = 0x0005;
    s.Sign = 0x02;
    s.MinDate = Start.addSecs(20);
    RingWriter ring(image, Area);
    // The three samples of 0x0064 become trend rows 1 to 3, each reading 10.0, at Start plus 10,
    // 20 and 30 seconds. The 0x8005 sample becomes row 4, reading 0.5 with flag bit 0 set. The
    // event adds no trend row, so the file holds four rows of 42 bytes. The trailer ends the log
    // one hour after Start.
    WriteLog(ring, log,
             {SampleRun(0x0064, 0, 3), Event(30, 0, 5), SampleRun(0x8005, 0, 1), SampleRun(0xFF38, 10, 1), SampleRun(0x0000, 10, 1),
              SampleRun(0x0001, 8, 2), QByteArray("\x00\x00\x41\x00", 4)},
             Start.addSecs(3600), {s});
    clsIntervals logs;
    ASSERT_TRUE(read(logs));
    ASSERT_EQ(logs.Count(), 1);
    auto r = logs.Item("655360 L");
    ASSERT_TRUE(r);
    EXPECT_EQ(r->Instrument(), nullptr);
    EXPECT_EQ(r->ModelName(), "QV-4820");
    EXPECT_EQ(r->GasBaseInfo(0).toString(), "iv15140509_ABC123");
    EXPECT_EQ(r->GasBaseInfo(9).toString(), "03/21");
    EXPECT_EQ(r->GasBaseInfo(2).toDateTime(), Start);
    EXPECT_EQ(r->GasBaseInfo(3).toDateTime(), Start.addSecs(3600));
    EXPECT_FLOAT_EQ(r->GasListInfo(0, 11).toFloat(), 1.0f);
    EXPECT_FLOAT_EQ(r->GasListInfo(0, 12).toFloat(), 10.0f);
    EXPECT_FLOAT_EQ(r->GasListInfo(0, 13).toFloat(), -10000.0f);
    // The Summary's Avr of 0x0064 reads as 10.0 and its Max of 0xFFFF as -10000. With Sign 0x02,
    // its Min of 5 reads as -0.5. Code 8 stays EmptyDate, while code 9 takes MinDate.
    EXPECT_FLOAT_EQ(r->GasListInfo(0, 5).toFloat(), 10.0f);
    EXPECT_FLOAT_EQ(r->GasListInfo(0, 6).toFloat(), -10000.0f);
    EXPECT_EQ(r->GasListInfo(0, 8).toDateTime(), VbDate::EmptyDate());
    EXPECT_FLOAT_EQ(r->GasListInfo(0, 7).toFloat(), -0.5f);
    EXPECT_EQ(r->GasListInfo(0, 9).toDateTime(), Start.addSecs(20));
    EXPECT_EQ(r->GasListInfo(0, 17).toInt(), 1);
    EXPECT_EQ(r->GasListInfo(6, 0).toString(), "Temperature");
    EXPECT_EQ(r->GasListInfo(6, 4).toString(), QString::fromUtf8("\u00B0C"));
    EXPECT_TRUE(r->GasListInfo(6, 10).toBool());
    EXPECT_FALSE(r->GasListInfo(1, 10).toBool());
    // Port 0 maps to channel 0; port 7 maps to no channel and gives -1.
    EXPECT_EQ(r->Port2Ch(0), 0);
    EXPECT_EQ(r->Port2Ch(7), -1);

    ASSERT_EQ(r->EventCount(), 1);
    EXPECT_EQ(r->EventDateTimes(0), Start.addSecs(30 + 30));
    // An event's value reads as -10000 minus the last Event argument, so 5 here gives -10005.
    EXPECT_FLOAT_EQ(r->GasEvent(0, 0).toFloat(), -10005.0f);

    const QByteArray trend = fileBytes(r->TrendFilePath());
    ASSERT_EQ(trend.size(), 4 * 42);
    for (int n = 1; n <= 3; ++n) {
        EXPECT_FLOAT_EQ(cell(trend, n, 0), 10.0f) << n;
        EXPECT_EQ(cellTime(trend, n), Start.addSecs(10 * n)) << n;
    }
    EXPECT_FLOAT_EQ(cell(trend, 4, 0), 0.5f);
    EXPECT_EQ(cellFlags(trend, 4), 1);
    EXPECT_FLOAT_EQ(cell(trend, 1, 6), -20.0f);
    // The writes to column 6 fill rows 1 and 2 and set bit 6 of row 1's flags.
    EXPECT_EQ(cellFlags(trend, 1), 1 << 6);
    EXPECT_FLOAT_EQ(cell(trend, 2, 6), -20000.0f);
    EXPECT_FLOAT_EQ(cell(trend, 3, 6), 0.0f); // never written
    // Trend files go under folders named by the two-digit year and month of the log's start.
    EXPECT_TRUE(r->TrendFilePath().startsWith(gMain().TrendDataFolder + "/21/03/"));
}

TEST_F(IntervalReadTest, TwoLogsInOnePageKeepTheirOwnKeys)
{
    Log first, second;
    second.LogNo = 2;
    second.Start = Start.addSecs(600);
    RingWriter ring(image, Area);
    WriteLog(ring, first, {SampleRun(0x0010, 0, 1)}, Start.addSecs(10));
    // Start offset of the second log. The assertion below puts it in the first log's 256-byte
    // page, which is the case the keys must tell apart.
    const qint32 secondAt = ring.offset();
    WriteLog(ring, second, {SampleRun(0x0020, 0, 2)}, Start.addSecs(630));
    ASSERT_EQ(secondAt / 256, Area / 256);
    clsIntervals logs;
    ASSERT_TRUE(read(logs));
    ASSERT_EQ(logs.Count(), 2);
    // Each log is found by its own start offset, not by the page's offset.
    EXPECT_TRUE(logs.Item("655360 L"));
    auto r = logs.Item(QString::number(secondAt) + " L");
    ASSERT_TRUE(r);
    EXPECT_EQ(r->GasBaseInfo(0).toString(), "iv15141509_ABC123");
    // Two rows for this log and one for the first show that each trend file holds only its own
    // log's samples.
    EXPECT_EQ(fileBytes(r->TrendFilePath()).size(), 2 * 42);
    EXPECT_EQ(fileBytes(logs.Item(1)->TrendFilePath()).size(), 42);
}

TEST_F(IntervalReadTest, WrappedRingIsReadFromItsOldestLogAcrossTheTop)
{
    // The newest data lies at the bottom of the ring up to an erased page; the oldest log starts
    // two pages below the top and goes on at the bottom.
    Log oldest;
    // Values 1 to 150, one sample each, are enough to run past the top of the ring when written
    // from 0xBFE00. Each reads back as a tenth of its value.
    QList<QByteArray> runs;
    for (int i = 1; i <= 150; ++i)
        runs << SampleRun(quint16(i), 0, 1);
    RingWriter ring(image, 0xBFE00);
    WriteLog(ring, oldest, runs, Start.addSecs(1500));
    // The oldest log must end low in the bottom area so the newest log fits in the following page.
    ASSERT_LT(ring.offset(), 0xA0200);
    Log newest;
    newest.LogNo = 2;
    newest.Start = Start.addSecs(3600);
    // nextPage starts the newest log on a fresh page; with no trailer it stays open.
    WriteLog(ring.nextPage(), newest, {SampleRun(0x0007, 0, 1)}, std::nullopt);
    ASSERT_LT(ring.offset(), 0xA0300);
    image.usedUnit(0xA0400); // pages above the erased one still hold older, headerless data

    clsIntervals logs;
    ASSERT_TRUE(read(logs));
    ASSERT_EQ(logs.Count(), 2);
    EXPECT_EQ(logs.Item(1)->Key(), "");
    // The oldest log keeps the key of the offset where it began, near the top of the ring.
    EXPECT_TRUE(logs.Item(QString::number(0xBFE00) + " L"));
    const QByteArray trend = fileBytes(logs.Item(1)->TrendFilePath());
    ASSERT_EQ(trend.size(), 150 * 42);
    // Rows come back in write order across the wrap, so row n reads 0.1 × n.
    for (int n = 1; n <= 150; ++n)
        ASSERT_FLOAT_EQ(cell(trend, n, 0), 0.1f * n) << n;
    EXPECT_EQ(logs.Item(1)->GasBaseInfo(3).toDateTime(), Start.addSecs(1500));
    // The open log at the newest end has no end time.
    EXPECT_EQ(logs.Item(2)->GasBaseInfo(3).toDateTime(), VbDate::EmptyDate());
    EXPECT_EQ(fileBytes(logs.Item(2)->TrendFilePath()).size(), 42);
}

TEST_F(IntervalReadTest, IntervalAcceptance)
{
    // Each case sets channel 0's code, the log interval and the global DebugMode, and states
    // whether the log is accepted and what base code 11 then reads. Per the table, code 0x02
    // accepts intervals 10 and 600, refuses 45, and refuses 15 unless DebugMode is on. Code 0x42
    // accepts 10 and 45 and reads 1.
    struct Case
    {
        quint8 code;
        quint16 interval;
        bool debug;
        bool accepted;
        qint16 sampling;
    } cases[] = {{0x02, 10, false, true, 0},  {0x02, 600, false, true, 0}, {0x02, 45, false, false, 0},
                 {0x42, 45, false, true, 1},  {0x02, 15, false, false, 0}, {0x02, 15, true, true, 0},
                 {0x42, 10, false, true, 1}};
    for (const Case& c : cases) {
        // A fresh image per case keeps the previous case's logs out of the ring.
        image = ImageBuilder();
        gMain().DebugMode = c.debug;
        Log log;
        log.Channels[0].Code = c.code;
        log.Interval = c.interval;
        Log next;
        next.LogNo = 2;
        next.Start = Start.addSecs(7200);
        RingWriter ring(image, Area);
        WriteLog(ring, log, {SampleRun(1, 0, 1)}, Start.addSecs(10));
        // The following log is accepted in every case. A refused first log therefore leaves
        // exactly one record, and Item(1) becomes this log, starting at next.Start.
        WriteLog(ring.nextPage(), next, {SampleRun(1, 0, 1)}, Start.addSecs(7210));
        clsIntervals logs;
        ASSERT_TRUE(read(logs));
        // A refused log is passed over; the walk goes on with the next one.
        ASSERT_EQ(logs.Count(), c.accepted ? 2 : 1) << c.interval;
        EXPECT_EQ(logs.Skipped(), c.accepted ? 0 : 1);
        EXPECT_EQ(logs.Item(1)->GasBaseInfo(2).toDateTime(), c.accepted ? Start : next.Start);
        if (c.accepted)
            EXPECT_EQ(logs.Item(1)->GasBaseInfo(11).toInt(), c.sampling);
    }
}

TEST_F(IntervalReadTest, EventWithTextAndEveryChannelEvent)
{
    Log log;
    RingWriter ring(image, Area);
    // The first event carries 16 bytes of text, the note cut to 13 bytes and padded with zeros,
    // and puts code 140 on channel 3. The second event names channel 15, which gives every channel
    // 0 to 7 the code 5.
    WriteLog(ring, log,
             {SampleRun(0x0001, 0, 1), Event(0, 3, 140, QByteArray("Station 12 note\0", 13) + QByteArray(3, '\0')),
              SampleRun(0x0002, 0, 1), Event(30, 15, 5)},
             Start.addSecs(100));
    clsIntervals logs;
    ASSERT_TRUE(read(logs));
    auto r = logs.Item(1);
    ASSERT_EQ(r->EventCount(), 2);
    // The zero bytes after the 13 text bytes read back as spaces.
    EXPECT_EQ(r->ComEvent(0).toString(), "Station 12 no   ");
    EXPECT_FLOAT_EQ(r->GasEvent(3, 0).toFloat(), -10140.0f);
    for (int c = 0; c < 8; ++c)
        EXPECT_FLOAT_EQ(r->GasEvent(qint16(c), 1).toFloat(), -10005.0f) << c;
    EXPECT_EQ(r->EventDateTimes(1), Start.addSecs(20 + 30));
    const QByteArray trend = fileBytes(r->TrendFilePath());
    // Events add no trend rows: the two samples give two rows, and the second reads 0.2.
    ASSERT_EQ(trend.size(), 2 * 42);
    EXPECT_FLOAT_EQ(cell(trend, 2, 0), 0.2f);
}

TEST_F(IntervalReadTest, SectionsOutsideTheirLogArePassedOver)
{
    Log log;
    RingWriter ring(image, Area);
    // A lone HeaderB, a lone data page and a lone trailer, each on its own page, come before the
    // one complete log. None of them starts a record or adds trend rows to it.
    ring.section(HeaderB(log)).nextPage();
    ring.data({SampleRun(5, 0, 3)}).nextPage();
    ring.section(Trailer(1, {}, Start)).nextPage();
    WriteLog(ring, log, {SampleRun(5, 0, 1)}, Start.addSecs(10));
    clsIntervals logs;
    ASSERT_TRUE(read(logs));
    ASSERT_EQ(logs.Count(), 1);
    EXPECT_EQ(fileBytes(logs.Item(1)->TrendFilePath()).size(), 42);
}

TEST_F(IntervalReadTest, HeaderBOfAnotherLogRefusesTheLog)
{
    Log log, other;
    other.LogNo = 9;
    RingWriter ring(image, Area);
    // HeaderA opens log 1, but the HeaderB that follows belongs to log 9. The log is refused,
    // counted as skipped, and gets no trend file.
    ring.section(HeaderA(log)).section(HeaderB(other)).data({SampleRun(5, 0, 3)});
    clsIntervals logs;
    ASSERT_TRUE(read(logs));
    EXPECT_EQ(logs.Count(), 0);
    EXPECT_EQ(logs.Skipped(), 1);
    EXPECT_TRUE(trendFiles().isEmpty());
}

TEST_F(IntervalReadTest, LogWithoutDataGetsAnEmptyTrendFile)
{
    Log log;
    RingWriter ring(image, Area);
    // With no runs, the log still gets a record, and its trend file is created empty.
    WriteLog(ring, log, {}, Start);
    clsIntervals logs;
    ASSERT_TRUE(read(logs));
    ASSERT_EQ(logs.Count(), 1);
    QFile f(logs.Item(1)->TrendFilePath());
    EXPECT_TRUE(f.exists());
    EXPECT_EQ(f.size(), 0);
}

TEST_F(IntervalReadTest, HeaderBBlocksFillTheirChannels)
{
    Log log;
    Channel second;
    second.Code = 0x03;
    second.DesitCountL = 5; // 0.5
    log.Channels << second;
    AlarmPoints b;
    b.Code = 0x53;
    b.Points[0] = 0x800A;
    b.Points[1] = 0xFFFF;
    b.Flag = 1;
    // The second alarm block fills channel 1. Its point 0x800A reads 10 × 0.5 = 5.0 at that
    // channel's resolution, where channel 0 reads the same point as 1.0. The point 0xFFFF reads
    // -10000, and Flag 1 sets code 16.
    log.Alarms = {AlarmPoints{}, b};
    // The H2 block gives channel 7 its name, a full scale of 2000 and the unit ppm; that unit also
    // shows as base code 17.
    log.H2Block = H2{};
    log.Ranges = QByteArray("\x03\x04", 2);
    log.Combinations = QByteArray("\x07\x08", 2);
    RingWriter ring(image, Area);
    WriteLog(ring, log, {SampleRun(0x0003, 9, 1)}, Start.addSecs(10));
    clsIntervals logs;
    ASSERT_TRUE(read(logs));
    auto r = logs.Item(1);
    EXPECT_FLOAT_EQ(r->GasListInfo(1, 11).toFloat(), 5.0f);
    EXPECT_EQ(r->GasListInfo(1, 17).toInt(), 1);
    EXPECT_FLOAT_EQ(r->GasListInfo(1, 12).toFloat(), -10000.0f);
    EXPECT_TRUE(r->GasListInfo(1, 16).toBool());
    EXPECT_FALSE(r->GasListInfo(0, 16).toBool());
    EXPECT_EQ(r->GasListInfo(7, 0).toString(), "H2_CO-H2");
    EXPECT_FLOAT_EQ(r->GasListInfo(7, 1).toFloat(), 2000.0f);
    EXPECT_EQ(r->GasListInfo(7, 4).toString(), "ppm");
    EXPECT_EQ(r->GasBaseInfo(17).toString(), "ppm");
    EXPECT_FLOAT_EQ(cell(fileBytes(r->TrendFilePath()), 1, 7), 3.0f);
}

} // namespace

// Logs whose trend files cannot be written are not read: a walk that merely dropped them would count as
// complete, and an automatic station would then clear the instrument.
TEST_F(IntervalReadTest, ATrendFolderThatCannotBeMadeFailsTheWalk)
{
    // One log of three samples. Its trend folder is then removed, so read has to make it again.
    RingWriter ring(image, Area);
    WriteLog(ring, Log(), {SampleRun(0x0064, 0, 3)}, Start.addSecs(3600));
    const QString root = gMain().TrendDataFolder;
    QDir(root).removeRecursively();
    // There are two cases: a plain file standing at the trend folder's path, then an empty folder
    // path. Each must make read return false.
    for (const QString& blocked : {root, QString()}) {
        if (!blocked.isEmpty()) {
            QFile file(blocked);  // a file where the trend folder should be
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        }
        gMain().TrendDataFolder = blocked;
        clsIntervals logs;
        EXPECT_FALSE(read(logs)) << blocked.toStdString();
        // Restores the folder path so the next case and later tests see the real root.
        gMain().TrendDataFolder = root;
    }
    // Removes the blocking file made in the first case.
    QFile::remove(root);
}
