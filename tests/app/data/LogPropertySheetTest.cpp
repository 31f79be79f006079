/*
 * Drives the data view's property sheet through browser->ShowLogProperty with keys of the form
 * "<log number> <kind code>" and a model name, against log heads and event rows the fixture writes
 * into a test data base. Folder codes give a one-line Folder sheet and disable the Detail and log
 * buttons. Unknown codes and unreadable numbers give an empty Property/Value sheet. Trend,
 * snapshot, benzene, leak and history codes go to hooks, and event codes fill a list of the newest
 * events. BrowseDatas keeps the kind and number of the last log shown, so folder and unknown keys
 * must leave it unchanged, and data base failures end in one critical message and the empty sheet.
 */
#include "logs/browse/PropertySheetFixture.h"

#include <QFile>

#include "common/modMain.h"

namespace {

class LogPropertySheetTest : public PropertySheetFixture
{
protected:
    // Fixed start time of the generated events, so each expected date text can be rebuilt from the
    // event's index alone.
    const QDateTime base{QDate(2021, 1, 15), QTime(10, 0)};

    // Writes a log head row of the given kind and returns its number, the SeqNo that keys and
    // event rows refer to; the default model is the one most tests pass to ShowLogProperty.
    qint32 addEventLog(qint32 types, const QString& model = QStringLiteral("QV-4820"))
    {
        return t.addLog({.Model = model, .Types = types});
    }
    // Alarm or trouble event i of a log: i minutes after the base time, channel i % 3.
    void addEvent(const QString& table, qint32 relNo, int i)
    {
        // Alarm_Type -10034 is the value the sheet shows as "Fail(Sen.)".
        t.addRow(table, {{"RelNo", relNo},
                         {"Dates", base.addSecs(60 * i)},
                         {"GasNo", i % 3},
                         {"GasName", QStringLiteral("G%1").arg(i)},
                         {"Alarm_Type", -10034}});
    }
    // Expected date text of event i, in the same "General Date" form the sheet uses; e.g. i = 5
    // gives 10:05 on the base day.
    QString timeOf(int i) const { return FormatDateTime(base.addSecs(60 * i), "General Date"); }
};

TEST_F(LogPropertySheetTest, FolderCodesGetTheFolderSheetAndDisableBothButtons)
{
    t.addLog({});
    // The list is marked dirty before cmdInst_Click(2) so the log tree is built with the log just
    // added.
    window.LogListDirty = true;
    window.cmdInst_Click(2);
    // Each folder code must give the same sheet, whether its number part is a plain or a dotted
    // one.
    for (const char* key : {"0 #", "1.01/21 M", "1.01/21 J", "1.01/21 N", "5 D", "2 X", "3 f", "4 Z"}) {
        // The buttons are switched on and BrowseDatas given known values before each key, so the
        // checks below prove this key turned them off and left BrowseDatas alone.
        window.cmdDetail->setEnabled(true);
        window.cmdLogInst->setEnabled(true);
        browser->BrowseDatas.Types = 1;
        browser->BrowseDatas.SeqNo = 9;
        browser->ShowLogProperty(key, "QV-4820");
        EXPECT_EQ(grid().Rows(), 2) << key;
        EXPECT_EQ(row(0), (QStringList{"Property", "Value"})) << key;
        EXPECT_EQ(row(1), (QStringList{"Type", "Folder"})) << key;
        EXPECT_FALSE(window.cmdDetail->isEnabled()) << key;
        EXPECT_FALSE(window.cmdLogInst->isEnabled()) << key;
        EXPECT_EQ(browser->BrowseDatas.Types, 1) << key;
        EXPECT_EQ(browser->BrowseDatas.SeqNo, 9) << key;
        expectAlignments({Left, Left});
    }
}

TEST_F(LogPropertySheetTest, CodesOutsideBothListsLeaveTheEmptySheetWithTheButtonsOn)
{
    // Case matters: "Q", "q" and "x" are outside both code lists while "X" is a folder, and a key
    // with no code at all lands here too.
    for (const char* key : {"4 Q", "4 q", "4 x", "4"}) {
        browser->BrowseDatas.Types = 1;
        browser->BrowseDatas.SeqNo = 9;
        browser->ShowLogProperty(key, "QV-4820");
        EXPECT_EQ(grid().Rows(), 2) << key;
        EXPECT_EQ(row(0), (QStringList{"Property", "Value"})) << key;
        EXPECT_EQ(row(1), (QStringList{"", ""})) << key;
        EXPECT_TRUE(window.cmdDetail->isEnabled()) << key;
        EXPECT_TRUE(window.cmdLogInst->isEnabled()) << key;
        EXPECT_EQ(browser->BrowseDatas.Types, 1) << key;
        EXPECT_EQ(browser->BrowseDatas.SeqNo, 9) << key;
    }
}

TEST_F(LogPropertySheetTest, OtherKindsGoToTheirBuildersWithTheOpenDataBase)
{
    QStringList calls;
    // Each hook records its name, the key, the model and whether the data base it was handed is
    // open (1 or 0), so one list shows both the routing and the open connection.
    auto record = [&](const char* name) {
        return [&calls, name](const QString& key, const QString& model, Database& db) {
            calls << QStringLiteral("%1 %2 %3 %4").arg(name, key, model).arg(db.IsOpen());
        };
    };
    LogPropertySheet::Hooks& hooks = window.PropertySheet().hooks();
    hooks.ShowIntervalLog = record("interval");
    hooks.ShowSnapShotLog = record("snapshot");
    hooks.ShowBenzeneLog = record("benzene");
    hooks.ShowLeakLog = record("leak");
    hooks.ShowHistoryLog = record("history");
    hooks.ShowAlarmTrendLog = record("alarm");
    // Keys run in order; "8 D" is a folder and must reach no hook, so eight keys give seven calls.
    for (const char* key : {"1 G", "2 a", "3 c", "4 e", "5 d", "6 H", "7 K", "8 D"})
        browser->ShowLogProperty(key, "M1");
    EXPECT_EQ(calls, (QStringList{"interval 1 G M1 1", "interval 2 a M1 1", "snapshot 3 c M1 1",
                                  "benzene 4 e M1 1", "leak 5 d M1 1", "history 6 H M1 1", "alarm 7 K M1 1"}));
    EXPECT_EQ(browser->BrowseDatas.Types, 2); // "D" is a folder: the last log's kind stays
    // The number of the last log key, "7 K".
    EXPECT_EQ(browser->BrowseDatas.SeqNo, 7);
}

TEST_F(LogPropertySheetTest, EventListsShowTheNewestEventsAndATotalAboveTen)
{
    struct Kind
    {
        qint32 types;
        const char* code;
        const char* table;
        QStringList header;
    };
    // Four-column lists carry channel and gas; two-column lists hold only a time and one value.
    const QList<Kind> kinds{
        {5, "V", "Alarm_Event", {"DateTime", "Ch", "Gas", "Event"}},
        {6, "W", "Trouble_Event", {"DateTime", "Ch", "Gas/Body", "Event"}},
        {7, "P", "Power_Event", {"DateTime", "Power"}},
        {14, "z", "Setting_Event", {"DateTime", "Setting"}},
    };
    for (const Kind& k : kinds) {
        const bool wide = k.header.size() == 4;
        // Counts around the cut-off: none, one, exactly ten listed in full, and eleven and
        // twenty-five, which switch to the short list with a total.
        for (int n : {0, 1, 10, 11, 25}) {
            const qint32 seq = addEventLog(k.types);
            // A second log of the same kind gets three rows a day later; they must never show in,
            // or count toward, the first log's sheet.
            const qint32 other = addEventLog(k.types);
            for (int i = 0; i < n; ++i) {
                if (wide)
                    addEvent(k.table, seq, i);
                else if (k.types == 7)
                    t.addRow(k.table, {{"RelNo", seq}, {"Dates", base.addSecs(60 * i)}, {"Power_Type", i % 2}});
                else
                    t.addRow(k.table, {{"RelNo", seq}, {"Dates", base.addSecs(60 * i)},
                                       {"ChangeDate", base.addDays(-1).addSecs(60 * i)}});
            }
            for (int i = 0; i < 3; ++i)
                t.addRow(k.table, {{"RelNo", other}, {"Dates", base.addDays(1)}});
            const std::string what = std::string(k.code) + " " + std::to_string(n);

            clickLog(seq, k.code);
            EXPECT_EQ(browser->BrowseDatas.Types, k.types) << what;
            EXPECT_EQ(browser->BrowseDatas.SeqNo, seq) << what;
            EXPECT_TRUE(window.cmdDetail->isEnabled()) << what;
            ASSERT_EQ(grid().Cols(), k.header.size()) << what;
            EXPECT_EQ(row(0), k.header) << what;
            // Above ten events, eight are listed, then an empty row and the total, making 11 rows
            // with the header; e.g. n = 25 lists events 24 down to 17.
            const int listed = n > 10 ? 8 : n;
            EXPECT_EQ(grid().Rows(), n == 0 ? 2 : n > 10 ? 11 : n + 1) << what;
            for (int r = 1; r <= listed; ++r) {
                // With n = 10, row 1 holds event 9 and row 10 event 0.
                const int i = n - r; // newest first
                QStringList want{timeOf(i)};
                // The channel shows GasNo plus one, so i = 4 (GasNo 1) reads "2".
                if (wide)
                    want << QString::number(i % 3 + 1) << QStringLiteral("G%1").arg(i) << "Fail(Sen.)";
                else if (k.types == 7)
                    want << (i % 2 ? "ON" : "OFF");
                else
                    want[0] = FormatDateTime(base.addDays(-1).addSecs(60 * i), "General Date"), want << "Change";
                EXPECT_EQ(row(r), want) << what << " row " << r;
            }
            if (n == 0)
                EXPECT_EQ(row(1), QStringList(k.header.size(), QString())) << what;
            if (n > 10) {
                EXPECT_EQ(row(9), QStringList(k.header.size(), QString())) << what;
                const QString total = QString::number(n);
                const QStringList want = wide ? QStringList{"...", "Total", total + " Datas", ""}
                                              : QStringList{"...", "Total " + total + " Datas"};
                EXPECT_EQ(row(10), want) << what;
            }
            // Only the channel column of the wide lists is centred.
            expectAlignments(wide ? QList<Qt::Alignment>{Left, Centre, Left, Left} : QList<Qt::Alignment>{Left, Left});
            expectPlainRowsAndColumns();
        }
    }
}

TEST_F(LogPropertySheetTest, EventCellsOfTheBodyTheFirstChannelPowerAndMidnight)
{
    const qint32 trouble = addEventLog(6);
    // A row at midnight checks that the time of day is still written out, as 12:00:00 AM.
    const QDateTime midnight(QDate(2021, 1, 16), QTime(0, 0));
    t.addRow("Trouble_Event", {{"RelNo", trouble}, {"Dates", midnight}, {"GasNo", 15}, {"GasName", "Body"},
                               {"Alarm_Type", -10034}});
    // GasNo 15 reads "-" in the channel column, and an Alarm_Type other than -10034 gives an empty
    // event text.
    t.addRow("Trouble_Event", {{"RelNo", trouble}, {"Dates", base}, {"GasNo", 0}, {"GasName", "HC"},
                               {"Alarm_Type", -10999}});
    clickLog(trouble, "W");
    // The midnight row is newer, so it comes first.
    EXPECT_EQ(row(1), (QStringList{"1/16/2021 12:00:00 AM", "-", "Body", "Fail(Sen.)"}));
    EXPECT_EQ(row(2), (QStringList{"1/15/2021 10:00:00 AM", "1", "HC", ""}));

    const qint32 power = addEventLog(7);
    // Power_Type stored as a boolean: true reads ON, false OFF.
    t.addRow("Power_Event", {{"RelNo", power}, {"Dates", base}, {"Power_Type", true}});
    t.addRow("Power_Event", {{"RelNo", power}, {"Dates", base.addSecs(1)}, {"Power_Type", false}});
    clickLog(power, "P");
    EXPECT_EQ(row(1), (QStringList{"1/15/2021 10:00:01 AM", "OFF"}));
    EXPECT_EQ(row(2), (QStringList{"1/15/2021 10:00:00 AM", "ON"}));
}

TEST_F(LogPropertySheetTest, SettingChangesFollowTheirStoredTimeNotTheirChangeTime)
{
    const qint32 seq = addEventLog(14);
    // ChangeDate runs against Dates: rows are ordered by Dates, newest first, so the row with the
    // earlier change is listed first.
    t.addRow("Setting_Event", {{"RelNo", seq}, {"Dates", base}, {"ChangeDate", base.addDays(5)}});
    t.addRow("Setting_Event", {{"RelNo", seq}, {"Dates", base.addSecs(1)}, {"ChangeDate", base.addDays(-5)}});
    clickLog(seq, "z");
    EXPECT_EQ(row(1), (QStringList{"1/10/2021 10:00:00 AM", "Change"}));
    EXPECT_EQ(row(2), (QStringList{"1/20/2021 10:00:00 AM", "Change"}));
}

TEST_F(LogPropertySheetTest, NullsInEventRowsShowEmptyOrDashes)
{
    const qint32 alarm = addEventLog(5);
    // A row with only its log number: null date and gas read empty, null channel and event read as
    // dashes, and no message is raised.
    t.addRow("Alarm_Event", {{"RelNo", alarm}});
    clickLog(alarm, "V");
    EXPECT_EQ(grid().Rows(), 2);
    EXPECT_EQ(row(1), (QStringList{"", "-----", "", "-----"}));

    const qint32 power = addEventLog(7);
    t.addRow("Power_Event", {{"RelNo", power}, {"Power_Type", QVariant()}});
    clickLog(power, "P");
    EXPECT_EQ(row(1), (QStringList{"", "-----"}));
    EXPECT_TRUE(dialogs.asked().isEmpty());
}

TEST_F(LogPropertySheetTest, AModelHoldingAQuoteShowsOnlyItsOwnLog)
{
    // A model holding a quote is matched as plain text: its log lists its own three events, newest
    // first, and none of the other log's five.
    const qint32 quoted = addEventLog(5, "QV'4820");
    const qint32 plain = addEventLog(5);
    for (int i = 0; i < 3; ++i)
        addEvent("Alarm_Event", quoted, i);
    for (int i = 0; i < 5; ++i)
        addEvent("Alarm_Event", plain, i);
    // Rows of no log: what a missing head row read for the log number 0.
    addEvent("Alarm_Event", 0, 7);

    browser->ShowLogProperty(QString::number(quoted) + " V", "QV'4820");
    EXPECT_EQ(grid().Rows(), 4);
    EXPECT_EQ(row(1)[2], "G2");

    // None of these texts is the plain log's model, so each must give the header and one empty
    // row, and never the row stored for log 0.
    for (const char* model : {"x' OR 'a'='a", "QV-4820' OR ''='", "QV'4820"}) {
        browser->ShowLogProperty(QString::number(plain) + " V", model);
        EXPECT_EQ(grid().Rows(), 2) << model;
        EXPECT_EQ(row(0), (QStringList{"DateTime", "Ch", "Gas", "Event"})) << model;
        EXPECT_EQ(row(1), QStringList(4, QString())) << model;
    }
    EXPECT_TRUE(dialogs.asked().isEmpty());
}

TEST_F(LogPropertySheetTest, AKeyWhoseNumberIsNoNumberGivesTheEmptySheet)
{
    const qint32 seq = addEventLog(5);
    addEvent("Alarm_Event", seq, 0);
    addEvent("Alarm_Event", 0, 1);
    // Not a number, a number followed by letters, a decimal, a number beyond qint32 and an empty
    // number each give the two-column empty sheet, never the row of log 0.
    for (const QString& key : QStringList{"abc V", QString::number(seq) + "x V", "1.5 b", "99999999999 P", " z"}) {
        browser->ShowLogProperty(key, "QV-4820");
        EXPECT_EQ(grid().Cols(), 2) << key.toStdString();
        EXPECT_EQ(grid().Rows(), 2) << key.toStdString();
        EXPECT_EQ(row(0), (QStringList{"Property", "Value"})) << key.toStdString();
        EXPECT_EQ(row(1), (QStringList{"", ""})) << key.toStdString();
    }
    EXPECT_TRUE(dialogs.asked().isEmpty());
}

TEST_F(LogPropertySheetTest, ADataBaseThatFailsLeavesTheEmptySheetAndIsReportedOnce)
{
    const qint32 seq = addEventLog(5);
    addEvent("Alarm_Event", seq, 0);
    clickLog(seq, "V");
    ASSERT_EQ(grid().Cols(), 4);

    // A query that fails.
    t.db().Execute("DROP TABLE Alarm_Event");
    // One OK answer is queued for the single message box this failure must raise.
    dialogs.answerMsgBox(Vb::vbOK);
    browser->ShowLogProperty(QString::number(seq) + " V", "QV-4820");
    ASSERT_EQ(dialogs.asked().size(), 1);
    EXPECT_EQ(dialogs.asked()[0].style & Vb::IconMask, Vb::vbCritical);
    EXPECT_EQ(grid().Cols(), 2);
    EXPECT_EQ(grid().Rows(), 2);
    EXPECT_EQ(row(0), (QStringList{"Property", "Value"}));
    EXPECT_EQ(row(1), (QStringList{"", ""}));
    // The connection was closed: the file can go.
    t.db().Close();
    EXPECT_TRUE(QFile::remove(t.path()));

    // A data base that cannot be opened.
    dialogs.answerMsgBox(Vb::vbOK);
    // With the file gone the data base cannot be opened, so even a folder key gives the empty
    // sheet and a second message.
    browser->ShowLogProperty("0 #", "QV-4820");
    EXPECT_EQ(dialogs.asked().size(), 2);
    EXPECT_EQ(row(0), (QStringList{"Property", "Value"}));
    EXPECT_EQ(row(1), (QStringList{"", ""}));
}

TEST_F(LogPropertySheetTest, EachSheetStartsFromAPlainGridAndSetsTheColumnWidths)
{
    const qint32 seq = addEventLog(5);
    addEvent("Alarm_Event", seq, 0);
    // What an earlier sheet may have left.
    grid().setCols(5);
    grid().setRows(4);
    grid().setColHidden(3, true);
    grid().setRowHidden(1, true);
    grid().setMergeRow(1, true);
    grid().setColAlignment(-1, Qt::AlignRight);
    grid().setCellAlignment(1, 0, 1, 4, Qt::AlignRight);
    grid().setCellBackColor(1, 1, 0xE0E0E0);

    // Showing the sheet must undo every left-over setting: extra columns and rows, hidden ones,
    // the merge, right alignment and the grey back colour, read back as 0.
    clickLog(seq, "V");
    ASSERT_EQ(grid().Cols(), 4);
    expectPlainRowsAndColumns();
    expectAlignments({Left, Centre, Left, Left});
    EXPECT_EQ(grid().CellBackColor(1, 1), 0);

    // Widths are checked only once the window is shown; the folder sheet in between turns the grid
    // into two columns, so the next list lays out four columns anew.
    window.show();
    browser->ShowLogProperty("0 #", "QV-4820");
    clickLog(seq, "V");
    // The layout ran for the new number of columns.
    const double first = grid().ColWidth(0);
    EXPECT_GT(first, 0);
    // The second column must be about 0.7 / 3 / 0.3, near 0.78, times the first.
    EXPECT_NEAR(grid().ColWidth(1) / first, 0.7 / 3 / 0.3, 0.05);
}

} // namespace
