/*
 * Round-trips interval logs. Each test writes a log into a memory image, downloads it into an
 * emptied database and trend folder, then reloads the stored row by sequence number. It checks the
 * header, the sample rows, the event rows and the time-ordered walk over both. Other tests insert
 * Log_Head rows by hand, or damage the trend file, to see which defaults a reload falls back to
 * and what TrendFailure reports. The shared gMain flags CondensedView and ExportRawData change
 * what a reload produces, so tests set them before reloading.
 */
#include "IntervalLogFixture.h"

#include <QFile>
#include <functional>

#include "common/VbDateFormat.h"
#include "platform/VbError.h"
#include "support/LocaleScope.h"

using namespace IntervalPages;

namespace {

constexpr qint32 Area = 0xA0000;
const QDateTime Start(QDate(2021, 3, 15), QTime(14, 5, 9));

class IntervalReloadTest : public IntervalLogFixture
{
protected:
    // Downloads one log with the given records and reloads it.
    void reloadLog(const QList<QByteArray>& records, Log log = Log{})
    {
        // The image, trend folder and both tables are emptied each time, so the download stores
        // exactly this one log under SeqNo 1, which reload(1) then reads.
        image = ImageBuilder();
        QDir(gMain().TrendDataFolder).removeRecursively();
        RingWriter ring(image, Area);
        WriteLog(ring, log, records, Start.addSecs(3600));
        {
            Database db(gMain().DataBasePath);
            db.Execute("Delete From Log_Head;");
            db.Execute("Delete From Interval_Event;");
        }
        ASSERT_EQ(download(), 1);
        reload(1);
    }
    void reload(qint32 seqNo)
    {
        // Clears the record, then sets the SeqNo, model and base date that ReLoad uses to find and
        // read the row.
        record.ClearDatas();
        record.setSeqNo(seqNo);
        record.setModelName("QV-4820");
        record.setBaseDate(VbDate::Zero());
        record.ReLoad();
    }
    QList<float> channel0() const
    {
        // Collects channel 0 over every shown row, so the condensed view's choice of rows shows up
        // directly in the list.
        QList<float> out;
        for (qint32 i = 0; i < record.DataCount(); ++i)
            out << record.GasValue(0, i).toFloat();
        return out;
    }

    clsInterval record;
};

TEST_F(IntervalReloadTest, ReadsBackHeaderSamplesAndEventsInTimeOrder)
{
    reloadLog({SampleRun(0x0064, 0, 2), Event(0, 0, 7), SampleRun(0x0000, 10, 1), SampleRun(0x0032, 0, 1),
               Event(3, 15, 9)});
    // The log name is built from the start day and time, 15 and 14:05:09, together with the serial
    // ABC123.
    EXPECT_EQ(record.GasBaseInfo(0).toString(), "iv15140509_ABC123");
    EXPECT_EQ(record.GasBaseInfo(2).toDateTime(), Start);
    EXPECT_EQ(record.GasBaseInfo(3).toDateTime(), Start.addSecs(3600));
    EXPECT_EQ(record.GasBaseInfo(10).toInt(), 10);
    // The stored count is samples plus events: three sample rows and two event rows.
    EXPECT_EQ(record.GasBaseInfo(12).toInt(), 3 + 2);
    EXPECT_EQ(record.GasBaseInfo(7).toString(), QString(16, '-'));
    EXPECT_EQ(record.GasListInfo(0, 0).toString(), "CH4");
    EXPECT_FLOAT_EQ(record.GasListInfo(0, 2).toFloat(), 0.1f);
    EXPECT_TRUE(record.GasListInfo(0, 10).toBool());
    EXPECT_FALSE(record.GasListInfo(1, 10).toBool());
    EXPECT_EQ(record.GasListInfo(1, 8).toDateTime(), VbDate::EmptyDate());

    ASSERT_EQ(record.DataCount(), 3);
    EXPECT_EQ(record.ValueCount(), 3);
    // Raw 0x64 = 100 and 0x32 = 50 at 0.1 per count read as 10 and 5.
    EXPECT_EQ(channel0(), (QList<float>{10.0f, 10.0f, 5.0f}));
    EXPECT_FLOAT_EQ(record.GasValue(6, 0).toFloat(), 0.0f);      // the true zero
    EXPECT_FLOAT_EQ(record.GasValue(6, 1).toFloat(), -10000.0f); // never written
    // Rows sit 10 s apart starting at Start + 10, so row 2 is at Start + 30.
    EXPECT_EQ(record.DateTimes(2), Start.addSecs(30));

    ASSERT_EQ(record.EventCount(), 2);
    EXPECT_EQ(record.EventDateTimes(0), Start.addSecs(20));
    // An event reads as -10000 minus its code, so code 7 gives -10007 and code 9 gives -10009.
    EXPECT_FLOAT_EQ(record.GasEvent(0, 0).toFloat(), -10007.0f);
    EXPECT_FLOAT_EQ(record.GasEvent(7, 1).toFloat(), -10009.0f);

    // The walk numbers sample rows from 1 and event rows from -1, and it ends when getOrder
    // returns 0.
    QList<int> order;
    record.setgetOrder(0);
    for (int v; (v = record.getOrder()) != 0;)
        order << v;
    EXPECT_EQ(order, (QList<int>{1, 2, -1, 3, -2}));
}

TEST_F(IntervalReloadTest, CondensedViewKeepsTheRecordsAroundEachChange)
{
    struct Case
    {
        QList<QByteArray> runs;
        bool condensed;
        QList<float> values;
    } cases[] = {
        {{SampleRun(50, 0, 4), SampleRun(70, 0, 4), SampleRun(90, 0, 1)}, true, {5, 5, 7, 9}},
        {{SampleRun(50, 0, 3), SampleRun(70, 0, 1)}, true, {5, 7}},
        {{SampleRun(50, 0, 3), SampleRun(70, 0, 1)}, false, {5, 5, 5, 7}},
        {{SampleRun(50, 0, 1)}, true, {5}},
    };
    // With the view on, four 5s, four 7s and one 9 show as 5, 5, 7, 9; three 5s and a 7 show as 5,
    // 7; a single record is kept. With the view off, every record shows. ValueCount follows the
    // shown rows.
    for (const Case& c : cases) {
        gMain().CondensedView = c.condensed;
        reloadLog(c.runs);
        EXPECT_EQ(channel0(), c.values);
        EXPECT_EQ(record.ValueCount(), c.values.size());
    }
    gMain().CondensedView = true;
    reloadLog({SampleRun(50, 0, 4), SampleRun(70, 0, 4), SampleRun(90, 0, 1)});
    EXPECT_EQ(record.DateTimes(1), Start.addSecs(40)); // record 3, the end of the first run
}

TEST_F(IntervalReloadTest, MainRangeSamplesAreShownInTheSecondRangeUnit)
{
    Log log;
    log.Channels[0].PointUnit = 0x10;   // %LEL, 0 decimals
    log.Channels[0].PointUnitL = 0x02;  // vol%, 2 decimals
    log.Channels[0].DesitCountL = 1;    // 0.01
    log.Channels[0].Ratio = 50000;      // 100 %LEL = 50000 ppm
    // 50 %LEL at 50000 ppm per 100 %LEL is 25000 ppm, which is 2.5 vol%. A sample with the top bit
    // set is already in the second range (250 × 0.01 = 2.5) and sets LoFlag for its row. 0xFFFF is
    // the no-data mark.
    reloadLog({SampleRun(50, 0, 1), SampleRun(0x8000 | 250, 0, 1), SampleRun(0xFFFF, 0, 1)}, log);
    ASSERT_EQ(record.DataCount(), 3);
    EXPECT_NEAR(record.GasValue(0, 0).toFloat(), 2.5f, 1e-5);   // 50 %LEL
    EXPECT_NEAR(record.GasValue(0, 1).toFloat(), 2.5f, 1e-5);   // given in vol% already
    EXPECT_EQ(record.LoFlag(1), 1);
    EXPECT_FLOAT_EQ(record.GasValue(0, 2).toFloat(), -10000.0f); // no data stays
}

TEST_F(IntervalReloadTest, NullColumnsTakeTheirDefaults)
{
    {
        Database db(gMain().DataBasePath);
        // Gas1Enable NULL beside Gas2Enable 0 lets the test tell a NULL default from a stored
        // false.
        db.Execute("Insert Into Log_Head(SeqNo, Model, Gas1Enable, Gas2Enable) Values (5, 'QV-4820', NULL, 0);");
    }
    EXPECT_EQ(rows("Select * From Log_Head Where Gas1Enable Is Null;"), 1);
    // Taken one second early so that a Dates default filled with the current time during the
    // reload is not missed through rounding.
    const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
    // Without its trend file the log reloads its head with no samples, and says which file is gone.
    reload(5);
    EXPECT_EQ(record.DataCount(), 0);
    EXPECT_TRUE(record.TrendFailure().contains(record.TrendFilePath())) << record.TrendFailure().toStdString();
    // A NULL Names reads as "Name None" and a NULL folder as "00/00". A NULL Dates becomes the
    // current time, while Last stays EmptyDate.
    EXPECT_EQ(record.GasBaseInfo(0).toString(), "Name None");
    EXPECT_EQ(record.GasBaseInfo(9).toString(), "00/00");
    EXPECT_GE(record.GasBaseInfo(2).toDateTime(), before);
    EXPECT_EQ(record.GasBaseInfo(3).toDateTime(), VbDate::EmptyDate());
    EXPECT_EQ(record.GasBaseInfo(8).toString(), QString(20, '-'));
    // A NULL Gas1Enable defaults to enabled, while the stored 0 for gas 2 stays disabled.
    EXPECT_TRUE(record.GasListInfo(0, 10).toBool());
    EXPECT_FALSE(record.GasListInfo(1, 10).toBool());
    // Each gas row falls back to -10000 marks and UnsetDate for its NULL columns.
    for (qint16 g = 0; g < 8; ++g) {
        EXPECT_EQ(record.GasListInfo(g, 22).toString(), "-10000");
        EXPECT_EQ(record.GasListInfo(g, 8).toDateTime(), VbDate::UnsetDate());
        EXPECT_FLOAT_EQ(record.GasListInfo(g, 26).toFloat(), -10000.0f);
        EXPECT_EQ(record.GasListInfo(g, 17).toInt(), -10000);
    }
}

TEST_F(IntervalReloadTest, LongLogsSwitchTheCondensedViewOn)
{
    {
        Database db(gMain().DataBasePath);
        // Dcount 54000 leaves the condensed view off. 54001, one more, switches it on during
        // ReLoad.
        db.Execute("Insert Into Log_Head(SeqNo, Names, Dcount) Values (1, '', 54000), (2, '', 54001);");
    }
    reload(1);
    EXPECT_FALSE(gMain().CondensedView);
    EXPECT_EQ(record.DataCount(), 0);
    record.setModelName("");
    record.ClearDatas();
    record.setSeqNo(2);
    record.ReLoad();
    EXPECT_TRUE(gMain().CondensedView);
}

TEST_F(IntervalReloadTest, UnknownRowOrMissingDataBaseLeavesTheRecord)
{
    // With no row for SeqNo 99, the header keeps its cleared values, and the same holds once the
    // database file is gone.
    reload(99);
    EXPECT_EQ(record.GasBaseInfo(0).toString(), "");
    EXPECT_EQ(record.GasBaseInfo(2).toDateTime(), VbDate::EmptyDate());
    QFile::remove(gMain().DataBasePath);
    reload(1);
    EXPECT_EQ(record.GasBaseInfo(0).toString(), "");
}

TEST_F(IntervalReloadTest, RawDataFileBesideTheProgram)
{
    // A locale whose short date-and-time leaves the seconds out.
    const LocaleScope locale(QLocale(QLocale::English, QLocale::UnitedStates));
    gMain().ExportRawData = true;
    reloadLog({SampleRun(0x0064, 0, 1), Event(0, 0, 1)});
    // The CSV goes to StartFolder under the log's name. Two rows plus the empty piece after the
    // final newline make three pieces.
    QFile f(QDir(gMain().StartFolder).filePath("iv15140509_ABC123.csv"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = f.readAll().split('\n');
    ASSERT_EQ(lines.size(), 3);
    // Lines end in CRLF. Channels without a sample read -10000 on a sample row and ----- on an
    // event row, and the event's code does not appear as -10001.
    EXPECT_TRUE(lines[0].endsWith(",10,-10000,-10000,-10000,-10000,-10000,-10000,-10000\r")) << lines[0].data();
    EXPECT_TRUE(lines[1].endsWith(",-----,-----,-----,-----,-----,-----,-----\r")) << lines[1].data();
    EXPECT_FALSE(lines[1].contains(",-10001"));
    // Each line starts with the full time of its row, seconds included.
    const QString sampleTime = VbDateFormat::Format(Start.addSecs(10), QStringLiteral("General Date"));
    // Start + 10 s is 14:05:19, so the seconds must appear even under this locale.
    EXPECT_TRUE(sampleTime.contains(QStringLiteral("05:19"))) << qPrintable(sampleTime);
    EXPECT_TRUE(lines[0].startsWith(sampleTime.toLocal8Bit() + ',')) << lines[0].data();
}

} // namespace

// Each case damages a good four-record trend file and reloads it. The rows before the damage stay,
// and TrendFailure names both the file and the cause.
TEST_F(IntervalReloadTest, AShortOrDamagedTrendFileKeepsTheReadablePartAndSaysWhichFile)
{
    struct Case
    {
        const char* name;
        std::function<void(QFile&)> damage;
        qint32 rows;
        const char* said;
    };
    const Case cases[] = {
        {"cut after two records", [](QFile& f) { f.resize(2 * 42); }, 2, "2 of the 4"},
        {"empty", [](QFile& f) { f.resize(0); }, 0, "0 of the 4"},
        {"a time past any date in record 3",
         [](QFile& f) {
             // Each trend record takes 42 bytes here, so 2 * 42 is the start of record 3 (index
             // 2).
             f.seek(2 * 42);
             f.write(QByteArray(8, '\x7f'));
         },
         2, "Overflow"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Condensed view is off so all four rows show and the counts compare directly.
        gMain().CondensedView = false;
        reloadLog({SampleRun(50, 0, 1), SampleRun(60, 0, 1), SampleRun(70, 0, 1), SampleRun(80, 0, 1)});
        ASSERT_EQ(record.DataCount(), 4);
        EXPECT_EQ(record.TrendFailure(), "");
        {
            // The file is opened in its own scope so the damage is written and the file closed
            // before the reload.
            QFile f(record.TrendFilePath());
            ASSERT_TRUE(f.open(QIODevice::ReadWrite));
            c.damage(f);
        }
        reload(1);
        EXPECT_EQ(record.DataCount(), c.rows);
        EXPECT_TRUE(record.TrendFailure().contains(record.TrendFilePath())) << record.TrendFailure().toStdString();
        EXPECT_TRUE(record.TrendFailure().contains(c.said)) << record.TrendFailure().toStdString();
    }
}
