/*
 * Builds small logs directly in the device image or the data base, opens each with viewData, and
 * checks the exact text that Export writes and To clipboard copies. exportText answers the save
 * dialog with a fresh path and file type, clicks Export, checks the UTF-8 mark and returns the
 * text after it. linesOf and lineStarting split that text on CR LF and pick lines by prefix. The
 * cases cover rows a trend leaves out outside debug mode, split unit columns and a copy that
 * follows the last save, stored texts holding separators or NULL, a log deleted after opening, and
 * row order and cells of several kinds. A write refused by a full disk is covered last.
 */
#include <QApplication>
#include <QClipboard>
#include <QFile>

#include "DataViewWindowFixture.h"
#include "common/ResourceTexts.h"
#include "logs/events/clsAlarmEvents.h"
#include "logs/history/clsHistorys.h"
#include "logs/interval/clsIntervals.h"
#include "logs/snapshot/clsSnapShots.h"
#include "support/EventImageBuilder.h"
#include "support/HistoryImageBuilder.h"
#include "support/IntervalImageBuilder.h"
#include "support/FullFolder.h"
#include "support/SnapshotImageBuilder.h"

// The data view's Export and To clipboard commands with the real export text, on logs built for the
// case: what a default download lacks, the rows an interval trend leaves out, stored texts that hold
// the separator, and a log deleted after it was opened.

namespace {

const QDateTime kStart(QDate(2021, 3, 15), QTime(14, 5, 9));
const QByteArray kBom("\xEF\xBB\xBF");

class ExportCommand : public DataViewWindowTest
{
protected:
    void SetUp() override
    {
        DataViewWindowTest::SetUp();
        LoadResStrings(QStringLiteral("en"));
    }

    // An interval trend of CH4 and O2: three samples, then a range change alone, a range change
    // beside an alarm, and a station change whose text has blanks around it.
    void storeIntervalTrend()
    {
        using namespace IntervalPages;
        Log log;
        log.Start = kStart;
        // The first channel keeps the default CH4 settings and the second is O2 with its own unit
        // codes; the two summaries passed below are one per channel.
        log.Channels = {Channel{}, Channel{.Code = 0x03, .Name = "O2", .PointUnit = 0x41, .PointUnitL = 0x41}};
        RingWriter ring(image, 0xA0000);
        WriteLog(ring, log,
                 {SampleRun(0x0064, 0, 3), SampleRun(0x00D1, 1, 3), Event(5, 0, 131), Event(15, 0, 131),
                  Event(15, 1, 2), Event(25, 0, 140, "  ST-1          ")},
                 kStart.addSecs(60), {Summary{}, Summary{.Code = 0x23}});
        clsIntervals logs;
        store(logs);
    }

    QString exportText(int fileType)
    {
        // Numbered names keep each export in a new file. A file that was never written yields an
        // empty string, which fails the line checks that follow.
        const QString path = dir.filePath(QStringLiteral("e%1.csv").arg(++m_files));
        dialogs.answerSaveFile(path, fileType);
        w->cmdBrowse[2]->click();
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly))
            return {};
        const QByteArray bytes = f.readAll();
        EXPECT_TRUE(bytes.startsWith(kBom));
        return QString::fromUtf8(bytes.mid(kBom.size()));
    }

    static QStringList linesOf(const QString& text)
    {
        // Worked: "a\r\nb\r\n" splits into "a", "b" and "", so a text whose last line ends in CR
        // LF leaves one empty element, checked and then removed.
        QStringList lines = text.split(QStringLiteral("\r\n"));
        EXPECT_TRUE(lines.last().isEmpty()) << "every line ends with CR LF";
        lines.removeLast();
        return lines;
    }

    static QString lineStarting(const QStringList& lines, const QString& start)
    {
        // Returns the first line with the prefix, or an empty string when none has it, which then
        // fails the comparison.
        for (const QString& l : lines)
            if (l.startsWith(start))
                return l;
        return {};
    }

    int m_files = 0;
};


TEST_F(ExportCommand, AnIntervalTrendLeavesOutRangeChangesOutsideDebugMode)
{
    storeIntervalTrend();
    viewData(1);
    const QStringList lines = linesOf(exportText(2));
    ASSERT_GE(lines.size(), 14);
    EXPECT_EQ(lines[0], "QV-4820 Data Sample (Interval Trend)");
    EXPECT_EQ(lines[1], "Property\tValue");
    EXPECT_EQ(lines[3], "Sampling Date/Time\t3/15/2021 2:05:09 PM to 3/15/2021 2:06:09 PM");
    EXPECT_EQ(lineStarting(lines, "Gas(FullScale)"),
              "Gas(FullScale)\tAvg\tMax\tMax Date/Time\tMin\tMin Date/Time\tWarning\tAlarm\tAlarm H\tSTEL\tTWA");
    const QString header = lineStarting(lines, "No\t");
    EXPECT_EQ(header, "No\tDate/Time\tCH4(100.0%LEL)\tO2(100.0%)\tTemperature");
    // Everything below the data header is a data row, and the line two above the header must be
    // empty.
    const qsizetype data = lines.indexOf(header) + 1;
    EXPECT_EQ(lines[data - 2], QString()) << "an empty line before the data header";
    ASSERT_EQ(lines.size() - data, 4) << lines.join("\n").toStdString();
    // Five events are counted but four rows written; the range change on its own is the one left
    // out.
    EXPECT_EQ(lineStarting(lines, "Data Count"), "Data Count\t5") << "the rows written and the one left out";
    // The first sample is 10 s after kStart (2:05:19), and the Temperature cell keeps a trailing
    // blank.
    EXPECT_EQ(lines[data], "1\t3/15/2021 2:05:19 PM\t10.0 %LEL\t20.9 %\t----- ");
    EXPECT_EQ(lines[data + 2], "3\t3/15/2021 2:05:54 PM\t-----\tALARM\t-----") << "a range change beside an alarm";
    // The station text is written trimmed, after the SID: prefix.
    EXPECT_EQ(lines[data + 3], "4\t3/15/2021 2:06:04 PM\tSID:ST-1\t-----\t-----");

    gMain().DebugMode = true;
    const QStringList debug = linesOf(exportText(2));
    // Debug mode writes exactly one more row, the lone range change, and also shows LEL in the
    // range change beside the alarm.
    ASSERT_EQ(debug.size(), lines.size() + 1);
    const auto endingWith = [&](const QString& end) {
        return std::count_if(debug.begin(), debug.end(), [&](const QString& l) { return l.endsWith(end); });
    };
    EXPECT_EQ(endingWith("\tLEL\t-----\t-----"), 1) << debug.join("\n").toStdString();
    EXPECT_EQ(endingWith("\tLEL\tALARM\t-----"), 1);
    // Reset so the setting does not carry into other tests.
    gMain().DebugMode = false;
}

TEST_F(ExportCommand, UnitColumnsFollowTheLastSaveIntoTheCopy)
{
    storeIntervalTrend();
    viewData(1);
    const QStringList units = linesOf(exportText(4));
    const QString header = lineStarting(units, "No,");
    // Format 4 gives each gas a value column and an unnamed unit column, while Temperature keeps a
    // single column.
    EXPECT_EQ(header, "No,Date/Time,CH4(100.0%LEL),,O2(100.0%),,Temperature");
    const QString first = units[units.indexOf(header) + 1];
    // Value and unit are split into "10.0" and " %LEL", the unit keeping its leading blank.
    EXPECT_TRUE(first == "1,3/15/2021 2:05:19 PM,10.0, %LEL,20.9, %,-----, ") << first.toStdString();

    // A copy after a units save keeps the split columns, separated by tabs, and has the same
    // number of lines.
    w->cmdBrowse_Click(1);
    const QStringList copied = linesOf(QApplication::clipboard()->text());
    EXPECT_EQ(lineStarting(copied, "No\t"), "No\tDate/Time\tCH4(100.0%LEL)\t\tO2(100.0%)\t\tTemperature");
    EXPECT_EQ(copied.size(), units.size());

    // A comma save returns the next copy to joined value and unit columns.
    exportText(1);
    w->cmdBrowse_Click(1);
    EXPECT_EQ(lineStarting(linesOf(QApplication::clipboard()->text()), "No\t"),
              "No\tDate/Time\tCH4(100.0%LEL)\tO2(100.0%)\tTemperature");
}

TEST_F(ExportCommand, ABarHoleLogEndsWithTwoEmptyLines)
{
    using namespace IntervalPages;
    Log barHole;
    barHole.Channels = {Channel{.Code = 0x42}};
    barHole.Start = kStart;
    RingWriter ring(image, 0xA0000);
    WriteLog(ring, barHole, {SampleRun(0x0064, 0, 2)}, kStart.addSecs(60), {Summary{}});
    clsIntervals logs;
    store(logs);
    viewData(9);
    const QString text = exportText(1);
    const QStringList lines = linesOf(text);
    EXPECT_EQ(lines[0], "QV-4820 Data Sample (Bar Hole)");
    EXPECT_TRUE(lines.contains("-----,-----"));
    EXPECT_EQ(lineStarting(lines, "Gas(FullScale)"), "Gas(FullScale),Max,Max Date/Time,Min,Min Date/Time");
    ASSERT_GE(lines.size(), 3);
    // Worked: the CH4 summary line ends the content with no trailing comma. Because linesOf
    // already dropped the final empty element, the two empty lines after it mean the file ends in
    // three CR LFs.
    EXPECT_TRUE(lines[lines.size() - 3].startsWith("CH4(")) << lines[lines.size() - 3].toStdString();
    EXPECT_FALSE(lines[lines.size() - 3].endsWith(","));
    EXPECT_EQ(lines[lines.size() - 2], QString());
    EXPECT_EQ(lines.last(), QString());
}

TEST_F(ExportCommand, StoredTextsAreWrittenUnquotedNullsAsEmptyCellsAndLargeLogNumbersRead)
{
    using namespace IntervalPages;
    Log h;
    h.Start = kStart;
    EventPages::WriteAlarmPage(image, 0, EventPages::AlarmPage(h, {{0xB0, 1, 10}, {EventPages::BodyGas, 2, 0}}));
    clsAlarmEvents alarms;
    store(alarms);
    {
        Database db(gMain().DataBasePath);
        // The station text holds a comma, quotes and a CR LF, and UserID is NULL; the export must
        // write the first as it stands and the second as an empty cell.
        db.Execute("UPDATE Log_head SET StationID = ?, UserID = NULL WHERE Types = 5", {"A,\"B\"\r\nC"});
        db.Execute("UPDATE Alarm_Event SET GasName = NULL WHERE GasNo = 0");
        // A log number beyond 16 bits.
        db.Execute("UPDATE Alarm_Event SET RelNo = 40000");
        // 40000 is above 32767, the largest signed 16-bit value. The head and its events are both
        // moved to it, so they still match each other.
        db.Execute("UPDATE Log_head SET SeqNo = 40000 WHERE Types = 5");
    }
    viewData(5);
    const QString text = exportText(1);
    EXPECT_TRUE(text.contains("\r\nStation ID,A,\"B\"\r\nC\r\nUser ID,\r\n")) << text.toStdString();
    const QStringList lines = linesOf(text);
    EXPECT_EQ(lineStarting(lines, "No,"), "No,Date/Time,Ch,Gas,Event");
    const QString body = lineStarting(lines, "1,");
    // The two rows may come in either order, so each line is accepted as either the body alarm
    // with no channel or the channel 1 warning whose gas name is now empty.
    EXPECT_TRUE(body.endsWith(",-,Body,ALARM") || body.endsWith(",1,,WARNING")) << body.toStdString();
    EXPECT_TRUE(lineStarting(lines, "2,").endsWith(",1,,WARNING") || lineStarting(lines, "2,").endsWith(",-,Body,ALARM"));
}

TEST_F(ExportCommand, ALogDeletedSinceItWasOpenedGivesOneMessageAndKeepsTheOldFile)
{
    using namespace IntervalPages;
    Log h;
    h.Start = kStart;
    EventPages::WriteAlarmPage(image, 0, EventPages::AlarmPage(h, {{0xB0, 1, 10}}));
    clsAlarmEvents alarms;
    store(alarms);
    viewData(5);
    // Removing the head after the view opened it means the export's read of the log finds no
    // record.
    Database(gMain().DataBasePath).Execute("DELETE FROM Log_head WHERE Types = 5");

    const QString path = dir.filePath("kept.csv");
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("old");
    }
    dialogs.answerSaveFile(path, 1);
    dialogs.answerMsgBox(Vb::vbYes);  // replace it
    dialogs.answerMsgBox(Vb::vbOK);   // the failure
    w->cmdBrowse[2]->click();
    // Save dialog, replace question and the failure make three questions; afterwards the old
    // contents and a RunState of 0 must remain.
    ASSERT_EQ(dialogs.asked().size(), 3);
    EXPECT_TRUE(dialogs.asked().last().prompt.contains("No current record")) << dialogs.asked().last().prompt.toStdString();
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), "old");
    EXPECT_EQ(gMain().RunState, 0);

    // A known clipboard text that a failed copy must leave in place.
    QApplication::clipboard()->setText("before");
    dialogs.answerMsgBox(Vb::vbOK);
    w->cmdBrowse[1]->setVisible(true);
    w->cmdBrowse[1]->click();  // as the button does: errors go to the window's error box
    // Hidden again to leave the button as the view keeps it.
    w->cmdBrowse[1]->setVisible(false);
    ASSERT_EQ(dialogs.asked().size(), 4);
    EXPECT_TRUE(dialogs.asked().last().prompt.contains("No current record"));
    EXPECT_EQ(QApplication::clipboard()->text(), "before");
}

TEST_F(ExportCommand, ASensorChangeHistoryListsItsRowsNewestFirst)
{
    qint32 seq = 0;
    {
        Database db(gMain().DataBasePath);
        db.Execute("INSERT INTO Log_head (Model, Types, Names, SerialNo, StationID, UserID, Dates) "
                   "VALUES ('QV-4820', 8, 'Sensor History', 'SN-8', 'St', 'Us', ?)",
                   {QDateTime(QDate(2022, 2, 1), QTime(9, 0, 0))});
        seq = db.OpenRecordset("SELECT SeqNo FROM Log_head WHERE Types = 8").Fields(0).toInt();
        // Rows are inserted oldest, newest, middle by date, with a NULL gas in the newest, so the
        // exported order cannot come from insertion order.
        const QList<QVariantList> rows = {{seq, QDateTime(QDate(2020, 1, 1), QTime(8, 0, 0)), 1, "CH4", 100.0},
                                          {seq, QDateTime(QDate(2022, 1, 1), QTime(8, 0, 0)), 3, QVariant(), 25.5},
                                          {seq, QDateTime(QDate(2021, 1, 1), QTime(8, 0, 0)), 2, "O2", 25.0}};
        for (const QVariantList& r : rows)
            db.Execute("INSERT INTO SensorHistory (RelNo, Dates, SensorNo, gasName, FullScale) VALUES (?, ?, ?, ?, ?)", r);
    }
    viewData(8);
    const QStringList lines = linesOf(exportText(2));
    ASSERT_EQ(lines.size(), 10);
    EXPECT_EQ(lines[0], "QV-4820 Data Sample (Sensor History)");
    EXPECT_EQ(lines[1], "Serial No.\tSN-8");
    EXPECT_EQ(lines[4], "Last Download\t2/1/2022 9:00:00 AM");
    EXPECT_EQ(lines[5], QString());
    EXPECT_EQ(lines[6], "No\tDate/Time\tSensorNO\tGas\tFullScale");
    // Worked: the years come out 2022, 2021, 2020; 25.5 is kept as is, while 100.0 and 25.0 are
    // written as 100 and 25.
    EXPECT_EQ(lines[7], "1\t1/1/2022 8:00:00 AM\t3\t\t25.5");
    EXPECT_EQ(lines[8], "2\t1/1/2021 8:00:00 AM\t2\tO2\t25");
    EXPECT_EQ(lines[9], "3\t1/1/2020 8:00:00 AM\t1\tCH4\t100");
}

TEST_F(ExportCommand, ABenzeneSnapshotWritesItsModeAndDataChannel)
{
    SnapshotBlocks::Snapshot benzene = SnapshotBlocks::Sample(1);
    benzene.Header.Start = kStart;
    benzene.Header.Mode = 4;
    SnapshotBlocks::Write(image, 0, benzene);
    clsSnapShots logs;
    store(logs);
    viewData(16);
    const QStringList lines = linesOf(exportText(1));
    ASSERT_GE(lines.size(), 6);
    EXPECT_EQ(lines[0], "QV-4820 Data Sample (Benzene Select)");
    EXPECT_TRUE(lines[2].startsWith("Sampling Date/Time,")) << lines[2].toStdString();
    EXPECT_TRUE(lines[2].contains(" - "));
    EXPECT_EQ(lines[4], QString());
    EXPECT_TRUE(lines[5].startsWith("No,User ID,Station ID,Date/Time,Data,")) << lines[5].toStdString();
    // Exactly one data row follows the header.
    ASSERT_EQ(lines.size(), 7);
    EXPECT_TRUE(lines[6].startsWith("1,")) << lines[6].toStdString();
    EXPECT_TRUE(lines[6].contains(",Concentration,")) << lines[6].toStdString();
}

TEST_F(ExportCommand, ABumpTestWritesItsReadingUnitAndJudgeCells)
{
    HistoryBlocks::Write(image, 0, HistoryBlocks::Calibration("ABC123", kStart, true));
    clsHistorys logs;
    store(logs);
    struct Case
    {
        const char* what;
        QString columns; // SET clause of channel 1's Bump columns
        QVariantList values;
        QString test;    // the Test Result cell
        QString judge;
    };
    // Each case changes only channel 1's Bump columns on top of the reset below, so the Ch1 cells
    // of Test Result and Judge show the effect of that one change.
    const QList<Case> cases = {
        {"a pass in the main unit", "Gas1Unit = 'ppm', Gas1Ratio = 0, Gas1Judge = 0", {}, "12.5 ppm", "PASS"},
        {"a fail", "Gas1Unit = 'ppm', Gas1Ratio = 0, Gas1Judge = 1", {}, "12.5 ppm", "FAIL"},
        {"a judge code without text", "Gas1Unit = 'ppm', Gas1Ratio = 0, Gas1Judge = 2", {}, "12.5 ppm", "-----"},
        {"a bare number gets %LEL from the ratio", "Gas1Unit = '', Gas1Ratio = 100, Gas1Judge = 0", {},
         "12.5  %LEL", "PASS"},
        {"a bare number without ratio gets a blank", "Gas1Unit = '', Gas1Ratio = 0, Gas1Judge = 0", {}, "12.5  ",
         "PASS"},
        {"above the second range", "Gas1Unit = 'ppm', Gas1LoFlag = 1, Gas1Full_l = 10, Gas1Point_l = 2", {}, "over",
         "PASS"},
        {"a channel not fitted", "Gas1Full = -10000", {}, "", "PASS"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        {
            Database db(gMain().DataBasePath);
            // Resetting before each case keeps an earlier case's columns, such as Gas1LoFlag or
            // Gas1Full, from carrying into the next.
            db.Execute("UPDATE Bump SET Gas1Before = 12.5, Gas1Full = 100, Gas1Point = 1, Gas1LoFlag = 0, Gas1Judge = 0");
            db.Execute("UPDATE Bump SET " + c.columns, c.values);
        }
        // Opened again for each case so the view reads the updated row.
        viewData(10);
        const QStringList lines = linesOf(exportText(2));
        ASSERT_EQ(lines.size(), 11) << lines.join("\n").toStdString();
        EXPECT_EQ(lines[6], "No\tDate/Time\t\tCh1\tCh2\tCh3\tCh4\tCh5\tCh6");
        // lines[8] is the Test Result row and lines[10] the Judge row; in each, cell 2 names the
        // row and cell 3 is Ch1.
        const QStringList test = lines[8].split('\t');
        const QStringList judge = lines[10].split('\t');
        ASSERT_EQ(test.size(), 9);
        ASSERT_EQ(judge.size(), 9);
        EXPECT_EQ(test[2], "Test Result");
        EXPECT_EQ(test[3], c.test);
        EXPECT_EQ(judge[2], "Judge");
        EXPECT_EQ(judge[3], c.judge);
    }
}

} // namespace

TEST_F(ExportCommand, AFullDiskKeepsTheOldFileWholeAndSaysWhy)
{
    storeIntervalTrend();
    viewData(1);
    FullFolder folder;
    ASSERT_TRUE(folder.put("kept.csv", "old"));
    folder.fill(0);
    // Without a mounted full file system or a folder that refuses writes, nothing here can make
    // the write fail, so the test is skipped.
    if (!folder.mounted() && !folder.refuses())
        GTEST_SKIP() << "this machine has no way to refuse a write here";
    const QString path = folder.filePath("kept.csv");
    dialogs.answerSaveFile(path, 1);
    dialogs.answerMsgBox(Vb::vbYes); // replace it
    dialogs.answerMsgBox(Vb::vbOK);  // the failure
    w->cmdBrowse[2]->click();
    ASSERT_EQ(dialogs.asked().size(), 3);
    const QString said = dialogs.asked().last().prompt;
    EXPECT_TRUE(said.contains(path)) << said.toStdString();
    if (folder.mounted()) {
        // On a real full file system, the message must also carry the system's no-space text.
        EXPECT_TRUE(said.contains(QString::fromLocal8Bit(strerror(ENOSPC)))) << said.toStdString();
    }
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), "old");
    // Only kept.csv may remain, so no partly written file is left beside it.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{"kept.csv"});
}
