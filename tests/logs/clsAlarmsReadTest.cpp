/*
 * Builds flash images with AlarmLogFixture and checks what clsAlarms reads from them. It covers
 * header fields and per-channel list items, the trend file written for each log, the order that a
 * ring of sectors gives, and which logs are refused. Each test writes logs into sectors with
 * WriteSector and then calls read(). cell, cellTime and cellFlags pick values out of the trend
 * file's bytes. The tests expect every trend file to hold 720 rows of 42 bytes.
 */
#include "AlarmLogFixture.h"

#include <QDirIterator>

#include "common/modTrendFile.h"

using namespace AlarmSectors;

namespace {

class AlarmReadTest : public AlarmLogFixture
{
protected:
    // One log in sector 0 whose record k (0-719) is `s`, the others empty; its trend file's bytes.
    QByteArray oneSample(const Sample& s, const std::function<void(Log&)>& edit = {})
    {
        // Starts each case from a fresh image and an empty trend folder, so no file from an
        // earlier case is read back.
        image = ImageBuilder();
        QDir(gMain().TrendDataFolder).removeRecursively();
        Log log = MakeLog(Alarm, 6);
        log.Records = {s};
        if (edit)
            edit(log);
        WriteSector(image, Sector(0), log);
        clsAlarms logs;
        EXPECT_TRUE(read(logs));
        EXPECT_EQ(logs.Count(), 1);
        // When no log was read the path is empty, so Item(1) is only called on a collection that
        // has an item.
        return fileBytes(logs.Count() ? logs.Item(1)->TrendFilePath() : QString());
    }
};

TEST_F(AlarmReadTest, OneLogHeadersNamesAndTrendFile)
{
    // Two gas channels. The checks below read back 10 as GasBaseInfo(10) and 0x0102 as
    // GasBaseInfo(1).
    Log log = MakeLog(Alarm, 2, 10, 0x0102);
    log.Header.UserID = "  USER ";
    log.Header.SerialNo = "ABC123";
    log.Header.Mode = 3;
    log.Header.Channels[1].Ratio = 50123; // above 50000: (n - 50000) * 100
    log.Header.Alarms[1].Points[0] = 0x8005; // warning in the second range
    log.Header.Alarms[1].Flag = 1;
    log.Header.H2Block = IntervalPages::H2{0x19, 2000, 5, 0x21};
    log.Header.Ranges = QByteArray("\x07\x08", 2);
    log.Header.Combinations = QByteArray("\x09\x0A", 2);
    WriteSector(image, Sector(0), log);

    clsAlarms logs;
    ASSERT_TRUE(read(logs));
    ASSERT_EQ(logs.Count(), 1);
    const auto a = logs.Item(1);
    EXPECT_EQ(logs.Keys(), QStringList{"131072 L"});
    EXPECT_EQ(a->GasBaseInfo(0).toString(), "al05140709_ABC123");
    EXPECT_EQ(a->GasBaseInfo(1).toInt(), 0x0102);
    EXPECT_EQ(a->GasBaseInfo(2).toDateTime(), Alarm);
    // The user id is trimmed of blanks on both sides.
    EXPECT_EQ(a->GasBaseInfo(6).toString(), "USER");
    EXPECT_EQ(a->GasBaseInfo(9).toString().left(2), "03");
    EXPECT_EQ(a->GasBaseInfo(9).toString().right(2), "16");
    EXPECT_EQ(a->GasBaseInfo(10).toInt(), 10);
    EXPECT_EQ(a->GasBaseInfo(11).toInt(), 0);
    EXPECT_EQ(a->GasBaseInfo(13).toInt(), 3);
    EXPECT_FLOAT_EQ(a->GasBaseInfo(14).toFloat(), 1000.0f);
    EXPECT_FLOAT_EQ(a->GasBaseInfo(15).toFloat(), 0.5f);
    EXPECT_EQ(a->GasBaseInfo(17).toString(), "ppm");
    EXPECT_EQ(a->GasBaseInfo(16).toInt(), 1);
    EXPECT_EQ(a->GasListInfo(0, 0).toString(), "CH4");
    EXPECT_FLOAT_EQ(a->GasListInfo(0, 1).toFloat(), 100.0f);
    // Worked: the ratio 50123 is over 50000, so it reads (50123 - 50000) * 100 = 12300.
    EXPECT_FLOAT_EQ(a->GasListInfo(1, 18).toFloat(), 12300.0f);
    EXPECT_FLOAT_EQ(a->GasListInfo(1, 11).toFloat(), 0.5f);
    EXPECT_EQ(a->GasListInfo(1, 17).toInt(), 1);
    EXPECT_TRUE(a->GasListInfo(1, 16).toBool());
    EXPECT_EQ(a->GasListInfo(2, 10).toBool(), false);
    EXPECT_EQ(a->GasListInfo(6, 0).toString(), "Temperature");
    EXPECT_FLOAT_EQ(a->GasListInfo(6, 1).toFloat(), 70.0f);
    // A port with no channel, such as 5, maps to -1.
    EXPECT_EQ(a->Port2Ch(1), 1);
    EXPECT_EQ(a->Port2Ch(5), -1);

    const QByteArray trend = fileBytes(trendPath("16", "03", "al05140709_ABC123"));
    ASSERT_EQ(trend.size(), 720 * 42);
    // Rows are 10 seconds apart, since (3600 + 3590) / 719 = 10. Row 361 falls on the alarm time.
    EXPECT_EQ(cellTime(trend, 361), Alarm);
    EXPECT_EQ(cellTime(trend, 1), Alarm.addSecs(-3600));
    EXPECT_EQ(cellTime(trend, 720), Alarm.addSecs(3590));
    EXPECT_FLOAT_EQ(cell(trend, 361, 0), 30.0f);
    EXPECT_FLOAT_EQ(cell(trend, 361, 6), 20.0f);
    EXPECT_EQ(cell(trend, 361, 2), -10000.0f); // no such channel
    EXPECT_EQ(cell(trend, 361, 7), 0.0f);      // never written
}

TEST_F(AlarmReadTest, SampleRecords)
{
    // Turns 16 bytes into a Sample: a mask byte, six big-endian 16-bit channel codes, a big-endian
    // temperature word and a sign byte.
    auto rec = [](const char* hex) {
        const QByteArray b = QByteArray::fromHex(hex);
        Sample s;
        s.Mask = quint8(b[0]);
        for (int c = 0; c < 6; ++c)
            s.Codes[c] = quint16(quint8(b[1 + 2 * c]) << 8 | quint8(b[2 + 2 * c]));
        s.Temperature = quint16(quint8(b[13]) << 8 | quint8(b[14]));
        s.Sign = quint8(b[15]);
        return s;
    };
    struct Case
    {
        const char* hex;
        float gas0, gas1, temperature;
        quint16 flags;
    } cases[] = {
        {"00FFFFFFFFFFFFFFFFFFFFFFFF012C00", -10000, -10000, -10000, 0},
        {"FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF", -10000, -10000, -10000, 0},
        {"03FFFFFEFE0000000000000000FF3800", -10000, -10254, -20, 0},
        {"0380050005000000000000000001 2C02", 0.5, -0.5, 30, 1},
        {"0380050005000000000000000000 0000", 0.5, 0.5, -20000 /* a true 0 */, 1},
        {"FF00050005000000000000000001 2C00", -10000, -10000, 30, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hex);
        // Blanks in the hex text only group bytes, so they are removed before parsing.
        QString hex = QString::fromLatin1(c.hex).remove(' ');
        const QByteArray trend = oneSample(rec(hex.toLatin1().constData()), [](Log& log) {
            log.Header.Channels[0].DesitCountL = 1; // 0.1 in both ranges (1 decimal)
        });
        ASSERT_EQ(trend.size(), 720 * 42);
        EXPECT_FLOAT_EQ(cell(trend, 1, 0), c.gas0);
        EXPECT_FLOAT_EQ(cell(trend, 1, 1), c.gas1);
        EXPECT_FLOAT_EQ(cell(trend, 1, 6), c.temperature);
        EXPECT_EQ(cellFlags(trend, 1), c.flags);
        // Only record 1 is written. Row 2 comes from an erased record and reads -10000.
        EXPECT_EQ(cell(trend, 2, 0), -10000.0f); // an erased record
    }
}

TEST_F(AlarmReadTest, RingStatesGiveTheRecordingOrder)
{
    struct Case
    {
        const char* name;
        QList<int> logs;   // sectors with a log
        QList<int> erased; // the others are erased too unless used
        bool read;
        QList<int> order;
    } cases[] = {
        {"empty", {}, {}, false, {}},
        {"one log", {0}, {}, true, {0}},
        {"none erased", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, {}, false, {}},
        {"top sector erased", {0, 1, 2, 3, 4, 5, 6, 7, 8}, {9}, true, {0, 1, 2, 3, 4, 5, 6, 7, 8}},
        {"wrapped at 0x28000", {0, 1, 3, 4, 5, 6, 7, 8, 9}, {2}, true, {3, 4, 5, 6, 7, 8, 9, 0, 1}},
        {"after an erased first sector", {1, 2, 9}, {0}, true, {1, 2, 9}},
    };
    // An empty image, or a ring with no erased sector, makes read() return false. Otherwise the
    // order starts just after the erased sector. For example, with sector 2 erased the order runs
    // 3 to 9 and then 0 and 1.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        image = ImageBuilder();
        for (int s : c.logs)
            WriteSector(image, Sector(s), MakeLog(Alarm.addDays(s), 1, 5, quint16(s + 1)));
        // Only this case marks sectors 3 to 8 as used but without a log, so the keys come from
        // sectors 1, 2 and 9 alone.
        if (c.name == QStringLiteral("after an erased first sector"))
            for (int s = 3; s < 9; ++s)
                UsedSector(image, Sector(s));
        clsAlarms logs;
        EXPECT_EQ(read(logs), c.read);
        QStringList expected;
        for (int s : c.order)
            expected << key(Sector(s));
        EXPECT_EQ(logs.Keys(), expected);
    }
}

TEST_F(AlarmReadTest, RefusedHeadersDropTheLog)
{
    // Each of three logs breaks one header rule: an interval of 45, a serial number with a dot,
    // and a header B whose log number (8) differs from the log's own (7). All three are skipped.
    Log badInterval = MakeLog(Alarm, 1, 45);
    Log badSerial = MakeLog(Alarm.addDays(1));
    badSerial.Header.SerialNo = "AB.12";
    Log otherB = MakeLog(Alarm.addDays(2), 1, 5, 7);
    otherB.HeaderBLogNo = 8;
    Log good = MakeLog(Alarm.addDays(3));
    WriteSector(image, Sector(0), badInterval);
    WriteSector(image, Sector(1), badSerial);
    WriteSector(image, Sector(2), otherB);
    WriteSector(image, Sector(3), good);
    clsAlarms logs;
    ASSERT_TRUE(read(logs));
    ASSERT_EQ(logs.Count(), 1);
    EXPECT_EQ(logs.Skipped(), 3);
    EXPECT_EQ(logs.Keys(), QStringList{key(Sector(3))});
    // No stray files: only the good log's trend file exists under the trend root.
    QStringList files;
    for (QDirIterator it(gMain().TrendDataFolder, QDir::Files, QDirIterator::Subdirectories); it.hasNext();)
        files << QFileInfo(it.next()).fileName();
    EXPECT_EQ(files, QStringList{"al08140709_ABC123.Das"});
}

TEST_F(AlarmReadTest, HeaderAWithoutHeaderBKeepsTheLogWithoutATrendFile)
{
    // Without header B the log is still listed, but it gets no trend file.
    Log log = MakeLog(Alarm);
    log.WithHeaderB = false;
    WriteSector(image, Sector(0), log);
    clsAlarms logs;
    ASSERT_TRUE(read(logs));
    ASSERT_EQ(logs.Count(), 1);
    EXPECT_FALSE(QFileInfo::exists(logs.Item(1)->TrendFilePath()));
    EXPECT_EQ(store(logs), 1); // the store finds no trend file: Error
    EXPECT_EQ(rows("Select * From Log_Head;"), 0);
}

TEST_F(AlarmReadTest, NoGasChannelsAndAFirstLogInsideASector)
{
    Log log = MakeLog(Alarm, 0);
    WriteSector(image, Sector(0), log);
    // A sector whose log mark stands past its start: the ring starts there, read from the sector's start.
    image.word(Sector(1), 0x0000).mark(Sector(1) + 0x100, 9);
    clsAlarms logs;
    ASSERT_TRUE(read(logs));
    ASSERT_EQ(logs.Count(), 1);
    // With no gas channels, list channel 0 is off and channel 6 stays on. The channel 0 cells read
    // -10000.
    EXPECT_FALSE(logs.Item(1)->GasListInfo(0, 10).toBool());
    EXPECT_TRUE(logs.Item(1)->GasListInfo(6, 10).toBool());
    const QByteArray trend = fileBytes(logs.Item(1)->TrendFilePath());
    ASSERT_EQ(trend.size(), 720 * 42);
    EXPECT_EQ(cell(trend, 100, 0), -10000.0f);
}

TEST_F(AlarmReadTest, HeaderBListsFollowTheFirstRangeBlocksOnly)
{
    Log log = MakeLog(Alarm, 3);
    log.Header.Alarms[1].Code = 0x53; // second channel's block in the 0x5x form: not listed
    log.Header.Ranges = QByteArray("\x04\x06", 2);
    log.Header.Combinations = QByteArray("\x01\x03", 2);
    WriteSector(image, Sector(0), log);
    clsAlarms logs;
    ASSERT_TRUE(read(logs));
    ASSERT_EQ(logs.Count(), 1);
    // PRange and Combi have no selector code: they show in the stored row.
    logs.Item(1)->setInstrument(&instrument);
    // Update writes the Log_Head row. The second channel's block is not listed, so Gas2PRange is
    // -10000 and the two range and combination bytes go to gases 1 and 3.
    logs.Item(1)->Update();
    Database db(gMain().DataBasePath);
    Recordset rs = db.OpenRecordset("Select * From Log_Head;");
    EXPECT_EQ(rs.Fields("Gas1PRange").toInt(), 4);
    EXPECT_EQ(rs.Fields("Gas2PRange").toInt(), -10000);
    EXPECT_EQ(rs.Fields("Gas3PRange").toInt(), 6);
    EXPECT_EQ(rs.Fields("Gas3Combi").toInt(), 3);
}

} // namespace

// Logs whose trend files cannot be written are not read: a walk that merely dropped them would count as
// complete, and an automatic station would then clear the instrument.
TEST_F(AlarmReadTest, ATrendFolderThatCannotBeMadeFailsTheWalk)
{
    WriteSector(image, Sector(0), MakeLog(Alarm));
    const QString root = gMain().TrendDataFolder;
    QDir(root).removeRecursively();
    // The first pass puts a plain file at the trend root, so the folder cannot be made. The second
    // pass uses an empty folder path.
    for (const QString& blocked : {root, QString()}) {
        if (!blocked.isEmpty()) {
            QFile file(blocked);  // a file where the trend folder should be
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        }
        gMain().TrendDataFolder = blocked;
        clsAlarms logs;
        EXPECT_FALSE(read(logs)) << blocked.toStdString();
        // The root is put back before the next pass, so only the blocked folder differs between
        // passes.
        gMain().TrendDataFolder = root;
    }
    // Removes the file that the first pass left at the root.
    QFile::remove(root);
}
