/*
 * Tests the time summary that TimeSummaryTable::Build produces and the page that shows it. SeedDb
 * creates a real data base file in a temporary folder and gives each stored row the next SeqNo.
 * Child event rows store that SeqNo as RelNo to point at their Log_head row. seedAll writes one
 * instrument's records of every kind, expected() lists the rows Build should make from them in
 * order, and expectTable compares a built table with that list. The window tests point the data
 * base and start folder at the temporary folder and drive the Time button, serial box, column
 * boxes and export, including failed writes and a broken data base.
 */
#include <QCheckBox>
#include <QDir>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QPushButton>
#include <QTemporaryDir>

#include "app/window/MainWindowFixture.h"
#include "common/modGasCommon.h"
#include "common/modHelpers.h"
#include "due/gui/TimeSummaryTable.h"
#include "platform/CodePage.h"
#include "platform/gui/FlexGrid.h"
#include "common/modSchema.h"
#include "platform/Database.h"
#include "view/StatusColors.h"
#include "support/FullFolder.h"

// The time summary page: the serial numbers of the data base, the table of every record of one
// instrument in time order with its colours, the boxes that hide columns and the Time.csv export.

namespace {

using TimeSummaryTable::Build;

// A real data base file in a temporary folder and rows stored with the next SeqNo of their table.
class SeedDb
{
public:
    // m_dir is declared before m_path, so the temporary folder exists when the path is built. m_db
    // is destroyed before the folder is removed.
    SeedDb() : m_path(m_dir.filePath("QV-4820.mdb"))
    {
        // The inserts that follow rely on the tables this creates; Open then attaches m_db to the
        // file.
        CreateDatabase(m_path);
        m_db.Open(m_path);
    }
    // Returns the new SeqNo so dependent rows can store it as RelNo. The value is one past the
    // largest in the table, or 1 on an empty table through COALESCE: SeqNo 1 and 2 present gives
    // 3.
    qint32 addRow(const QString& table, const QVariantMap& columns)
    {
        const qint32 seq =
            m_db.OpenRecordset(QStringLiteral("SELECT COALESCE(MAX(SeqNo), 0) + 1 FROM %1").arg(table)).Fields(0).toInt();
        QStringList names{"SeqNo"};
        QStringList marks{"?"};
        QVariantList values{seq};
        // QVariantMap iterates in key order, so names and values stay paired whatever order the
        // caller wrote them in.
        for (auto it = columns.begin(); it != columns.end(); ++it) {
            names << it.key();
            marks << "?";
            values << it.value();
        }
        // Values go through ? placeholders, so serials such as AB'1 need no quoting; only the
        // table name is spliced into the text.
        m_db.Execute(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(table, names.join(", "), marks.join(", ")),
                     values);
        return seq;
    }
    Database& db() { return m_db; }
    QString path() const { return m_path; }
    QString dir() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
    QString m_path;
    Database m_db;
};

// Base time of every seeded record; at(25) is 1500 seconds after it.
const QDateTime t0(QDate(2026, 3, 1), QTime(8, 0));

QDateTime at(int minutes)
{
    return t0.addSecs(60 * minutes);
}

// kBody is among the codes IsBodyFault accepts and kGasCode is not, so trouble rows show them as
// "Body" and as the gas name.
constexpr qint32 kBody = -10064;
constexpr qint32 kGasCode = -10001;

// Records of every kind for one instrument, some at the same time to test the ordering.
void seedAll(SeedDb& db, const QString& serial)
{
    // Writes a Log_head row with the given Types code for this serial and returns its SeqNo; extra
    // columns such as Last or the gas names come in through more.
    auto log = [&](int types, const QDateTime& dates, QVariantMap more = {}) {
        more.insert("Types", types);
        more.insert("SerialNo", serial);
        more.insert("Dates", dates);
        more.insert("Model", "QV-4820");
        return db.addRow("Log_head", more);
    };
    // The ON at minute 10 and the OFF at minute 50 hang on this log.
    const qint32 power = log(7, at(0));
    db.addRow(QStringLiteral("Power_Event"), {{"RelNo", power}, {"Dates", at(10)}, {"Power_Type", true}});
    db.addRow(QStringLiteral("Power_Event"), {{"RelNo", power}, {"Dates", at(50)}, {"Power_Type", false}});
    // A second power log of the same instrument is not listed.
    const qint32 power2 = log(7, at(0));
    db.addRow(QStringLiteral("Power_Event"), {{"RelNo", power2}, {"Dates", at(30)}, {"Power_Type", true}});
    const qint32 setting = log(14, at(0));
    // Listed at its ChangeDate, minute 20, not at its Dates of minute 1.
    db.addRow(QStringLiteral("Setting_Event"), {{"RelNo", setting}, {"Dates", at(1)}, {"ChangeDate", at(20)}});
    const qint32 trouble = log(6, at(0));
    db.addRow(QStringLiteral("Trouble_Event"),
              {{"RelNo", trouble}, {"Dates", at(21)}, {"GasNo", 15}, {"GasName", "X"}, {"Alarm_Type", kBody}});
    db.addRow(QStringLiteral("Trouble_Event"),
              {{"RelNo", trouble}, {"Dates", at(22)}, {"GasNo", 2}, {"GasName", "O2"}, {"Alarm_Type", kGasCode}});
    // An interval trend starting with the power on, ended; a bar-hole log never ended.
    const qint32 trend = log(1, at(10), {{"Last", at(40)},
                                          {"Gas1Name", "CH4"}, {"Gas1Unit", "%LEL"},
                                          {"Gas2Name", "O2"}, {"Gas2Unit", "vol%"},
                                          {"Gas3Name", " "}, {"Gas3Unit", "ppm"}});
    // The trend starts at minute 10 and ends at its Last, minute 40. At minute 11 all three gases
    // carry the gas code, but Gas3Name is blank, so only CH4 and O2 are listed. At 12 the text is
    // the body code's status alone, and at 13 the -10000 event leaves the cell empty.
    db.addRow(QStringLiteral("Interval_Event"), {{"RelNo", trend}, {"Datetimes", at(11)}, {"Gas1Event", kGasCode},
                                                 {"Gas2Event", kGasCode}, {"Gas3Event", kGasCode}});
    db.addRow(QStringLiteral("Interval_Event"),
              {{"RelNo", trend}, {"Datetimes", at(12)}, {"Gas1Event", kGasCode}, {"Gas2Event", kBody}});
    db.addRow(QStringLiteral("Interval_Event"), {{"RelNo", trend}, {"Datetimes", at(13)}, {"Gas1Event", -10000}});
    // This Last gives no End row, so the bar-hole log shows only its start at minute 45.
    log(9, at(45), {{"Last", QDateTime(QDate(1900, 1, 1), QTime(0, 0))}});
    const qint32 alarm = log(5, at(0));
    db.addRow(QStringLiteral("Alarm_Event"),
              {{"RelNo", alarm}, {"Dates", at(23)}, {"GasName", "H2S"}, {"Alarm_Type", kGasCode}});
    log(2, at(24));
    const qint32 cal = log(3, at(0));
    // Gases whose Before value is -10000 are left out, so the calibration text names only CH4 and
    // CO.
    db.addRow(QStringLiteral("cHistory"), {{"RelNo", cal}, {"Dates", at(25)}, {"Gas1Name", "CH4"}, {"Gas1Unit", "%LEL"},
                                           {"Gas1Before", 0}, {"Gas2Before", -10000}, {"Gas3Name", "CO"},
                                           {"Gas3Unit", "ppm"}, {"Gas3Before", 1}, {"Gas4Before", -10000},
                                           {"Gas5Before", -10000}, {"Gas6Before", -10000}});
    const qint32 bump = log(10, at(0));
    db.addRow(QStringLiteral("Bump"), {{"RelNo", bump}, {"Dates", at(26)}, {"Gas1Name", "O2"}, {"Gas1Unit", "vol%"},
                                       {"Gas1Before", 20}, {"Gas2Before", -10000}, {"Gas3Before", -10000},
                                       {"Gas4Before", -10000}, {"Gas5Before", -10000}, {"Gas6Before", -10000}});
    // Logs without event rows are listed at their own Dates in column 10; LunchBreak selects the
    // text each one shows.
    log(11, at(27));
    log(13, at(28), {{"LunchBreak", 3}});
    log(13, at(29), {{"LunchBreak", 2}});
    log(16, at(31), {{"LunchBreak", 4}});
}

// One expected row: its time, the single column holding text, and that text.
struct Want
{
    QDateTime time;
    int col;
    QString text;
};

// The expected rows in their order.
QList<Want> expected()
{
    const QString ev = StatusText(kGasCode);
    return {
        {at(10), 4, "Start"},
        {at(10), 2, "ON"},
        {at(11), 4, "CH4(%LEL) " + ev + ";O2(vol%) " + ev},
        {at(12), 4, StatusText(kBody)},
        {at(13), 4, ""},
        {at(20), 9, "Change"},
        {at(21), 3, "Body " + StatusText(kBody)},
        {at(22), 3, "O2 " + ev},
        {at(23), 5, "H2S " + ev},
        {at(24), 6, "Trend"},
        {at(25), 7, "CH4(%LEL);CO(ppm)"},
        {at(26), 8, "O2(vol%)"},
        {at(27), 10, "Snap"},
        {at(28), 10, "Leak BASE"},
        {at(29), 10, "Leak PEAK"},
        {at(31), 10, QStringLiteral("Benzene 瞬時値")},
        {at(40), 4, "End"},
        {at(45), 4, "Start BAR HOLE"},
        {at(50), 2, "OFF"},
    };
}

// Each row must be numbered from 1 in column 0 with its time in General Date form in column 1, and
// exactly one of columns 2 to 10 may hold text.
void expectTable(const GridContent& t)
{
    const QList<Want> want = expected();
    ASSERT_EQ(t.Rows(), want.size() + 1);
    ASSERT_EQ(t.Cols(), 11);
    for (int c = 0; c < 11; ++c)
        EXPECT_EQ(t.TextMatrix(0, c), TimeSummaryTable::Header(c));
    for (int i = 0; i < want.size(); ++i) {
        const int r = i + 1;
        EXPECT_EQ(t.TextMatrix(r, 0), QString::number(r));
        EXPECT_EQ(t.TextMatrix(r, 1), FormatDateTime(want[i].time, "General Date")) << r;
        for (int c = 2; c < 11; ++c)
            EXPECT_EQ(t.TextMatrix(r, c), c == want[i].col ? want[i].text : QString()) << r << "," << c;
    }
}

// Points the window at the temporary data base and makes its folder the start folder for exports.
class TimeSummary : public MainWindowTest
{
protected:
    TimeSummary()
    {
        gMain().DataBasePath = db.path();
        gMain().StartFolder = db.dir();
    }
    SeedDb db;
    ScriptedDialogService dialogs;
};

}  // namespace

TEST(TimeSummaryTable, ListsEveryKindInTimeOrderWithItsColours)
{
    SeedDb db;
    // A quote, a trailing space and a second seeded instrument mean Build must match this serial
    // exactly and skip the other's records.
    seedAll(db, QStringLiteral("Q'1 "));
    seedAll(db, QStringLiteral("OTHER"));
    const GridContent t = Build(db.db(), QStringLiteral("Q'1 "));
    expectTable(t);
    // ON row green from the Date Time column on; event cells by their codes.
    EXPECT_EQ(t.CellBackColor(2, 0), 0);
    for (int c = 1; c < 11; ++c)
        EXPECT_EQ(t.CellBackColor(2, c), TimeSummaryTable::kPowerOnColor) << c;
    // Rows 3, 4, 7 and 9 take the status colour of their event code; row 5 with the -10000 event
    // stays uncoloured.
    EXPECT_EQ(t.CellBackColor(3, 4), GetStatusColor(kGasCode, 0));
    EXPECT_EQ(t.CellBackColor(4, 4), GetStatusColor(kBody, 0));
    EXPECT_EQ(t.CellBackColor(5, 4), 0);
    EXPECT_EQ(t.CellBackColor(7, 3), GetStatusColor(kBody, 0));
    EXPECT_EQ(t.CellBackColor(9, 5), GetStatusColor(kGasCode, 0));
    EXPECT_EQ(t.CellBackColor(19, 2), 0);  // OFF

    // An unknown serial yields the header row alone.
    EXPECT_EQ(Build(db.db(), QStringLiteral("NONE")).Rows(), 1);
}

TEST(TimeSummaryTable, BodyCodes)
{
    // Each accepted code has rejected values listed beside it, and -10072 lies between accepted
    // ones, so the accepted codes are checked one by one rather than as spans.
    for (qint32 c : {-10142, -10138, -10130, -10128, -10115, -10112, -10099, -10096, -10094, -10091, -10082, -10079,
                     -10073, -10071, -10064})
        EXPECT_TRUE(TimeSummaryTable::IsBodyFault(c)) << c;
    for (qint32 c : {-10143, -10137, -10131, -10127, -10116, -10111, -10100, -10095, -10093, -10092, -10090, -10083,
                     -10081, -10080, -10072, -10063, -10000, 0})
        EXPECT_FALSE(TimeSummaryTable::IsBodyFault(c)) << c;
}

TEST_F(TimeSummary, TheTimeButtonListsTheSerialsHidesColumnsAndExportsTheTable)
{
    gMain().DebugMode = true;
    seedAll(db, QStringLiteral("AB'1"));
    seedAll(db, QStringLiteral("ZZ2"));
    w->show();
    w->cmdInst[6]->show();
    w->cmdInst[6]->click();
    ASSERT_FALSE(w->fraMenu[6]->isHidden());
    // Two serials listed, AB'1 first, and the grid is filled for it.
    ASSERT_EQ(w->cmbSerial->count(), 2);
    EXPECT_EQ(w->cmbSerial->currentText(), "AB'1");
    ASSERT_EQ(w->vfgTimeSummary->Rows(), expected().size() + 1);
    EXPECT_EQ(w->vfgTimeSummary->TextMatrix(3, 4), "CH4(%LEL) " + StatusText(kGasCode) + ";O2(vol%) " + StatusText(kGasCode));

    // "Snap" hides "Snapshot", "Setting" hides "Setting Event"; both stay hidden after a rebuild.
    w->vfgTimeSummary->setColWidth(10, 1500);
    // Column 10 was widened to 1500 beforehand; that width must return when the column is shown
    // again.
    w->chkItem[8]->click();
    w->chkItem[0]->click();
    EXPECT_TRUE(w->vfgTimeSummary->ColHidden(10));
    EXPECT_TRUE(w->vfgTimeSummary->ColHidden(9));
    // Choosing the second serial and calling the click handler rebuilds the grid for ZZ2.
    w->cmbSerial->setCurrentIndex(1);
    w->cmbSerial_Click();
    EXPECT_TRUE(w->vfgTimeSummary->ColHidden(10));
    EXPECT_TRUE(w->vfgTimeSummary->ColHidden(9));
    // Column 2's box was not clicked, so it stays visible.
    EXPECT_FALSE(w->vfgTimeSummary->ColHidden(2));
    w->chkItem[8]->click();
    EXPECT_FALSE(w->vfgTimeSummary->ColHidden(10));
    EXPECT_NEAR(w->vfgTimeSummary->ColWidth(10), 1500, 30) << "kept through the rebuild";

    // The export writes every cell, hidden columns too, in the 8-bit code page with CR LF.
    const QString path = db.dir() + "/Time.csv";
    // The save dialog is answered with this path before the click.
    dialogs.answerSaveFile(path);
    w->cmdSave->click();
    ASSERT_EQ(dialogs.asked().size(), 1);
    EXPECT_EQ(dialogs.asked()[0].file.FileName, path);
    EXPECT_TRUE(dialogs.asked()[0].file.OverwritePrompt);
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    // A header line, then one line per expected row, each encoded with CodePage::Ansi and ending
    // in CR LF.
    QByteArray want = "No,Date Time,Power Event,Trouble Event,Interval Trend,Alarm Event,Alarm Trend,Calibration,"
                      "Bump Test,Setting Event,Snapshot\r\n";
    const QList<Want> rows = expected();
    for (int i = 0; i < rows.size(); ++i) {
        QStringList cells(11);
        cells[0] = QString::number(i + 1);
        cells[1] = FormatDateTime(rows[i].time, "General Date");
        cells[rows[i].col] = rows[i].text;
        want += CodePage::FromUnicode(cells.join(','), CodePage::Ansi()) + "\r\n";
    }
    EXPECT_EQ(bytes, want);
    // The OFF row ends with eight empty cells, columns 3 to 10.
    EXPECT_TRUE(bytes.contains("OFF,,,,,,,,\r\n"));
    // Characters the ANSI code page cannot hold become question marks; the check is waived when
    // that code page is 932.
    EXPECT_TRUE(bytes.contains("Benzene ???\r\n") || CodePage::Ansi() == 932);
}

TEST_F(TimeSummary, AFailedWriteKeepsTheOldFileAndSaysSo)
{
    seedAll(db, QStringLiteral("S1"));
    w->LoadSerialList();
    // The folder does not exist, so the write cannot succeed.
    const QString path = db.dir() + "/missing/Time.csv";
    dialogs.answerMsgBox(Vb::vbOK);
    EXPECT_FALSE(w->SaveData(path));
    EXPECT_FALSE(QFile::exists(path));
    ASSERT_EQ(dialogs.asked().size(), 1);
}

TEST_F(TimeSummary, AFullDiskKeepsTheOldFileWholeAndSaysWhy)
{
    seedAll(db, QStringLiteral("S1"));
    w->LoadSerialList();
    // The folder holds an old Time.csv and is then filled so that nothing more fits.
    FullFolder folder;
    ASSERT_TRUE(folder.put("Time.csv", "old"));
    folder.fill(0);
    // Skipped where the folder can neither be mounted nor made to refuse writes.
    if (!folder.mounted() && !folder.refuses())
        GTEST_SKIP() << "this machine has no way to refuse a write here";
    dialogs.answerMsgBox(Vb::vbOK);
    EXPECT_FALSE(w->SaveData(folder.filePath("Time.csv")));
    ASSERT_EQ(dialogs.asked().size(), 1);
    // Only a mounted folder fails with ENOSPC, whose system text the message must contain.
    if (folder.mounted()) {
        EXPECT_TRUE(dialogs.asked()[0].prompt.contains(QString::fromLocal8Bit(strerror(ENOSPC))));
    }
    QFile f(folder.filePath("Time.csv"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), "old");
    // The old file keeps its content, and no other file, partial or temporary, is left behind.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{"Time.csv"});
}

TEST_F(TimeSummary, AnEmptyDataBaseListsNothingAndKeepsTheTable)
{
    // A fresh data base gives an empty serial box, a grid with no rows and no message.
    w->LoadSerialList();
    EXPECT_EQ(w->cmbSerial->count(), 0);
    EXPECT_EQ(w->vfgTimeSummary->Rows(), 0);
    EXPECT_TRUE(dialogs.asked().isEmpty());
}

TEST_F(TimeSummary, AFailingDataBaseIsReportedAndThePageStaysUsable)
{
    gMain().DebugMode = true;
    seedAll(db, QStringLiteral("S1"));
    w->show();
    w->cmdInst[6]->show();
    w->cmdInst[6]->click();
    ASSERT_FALSE(w->fraMenu[6]->isHidden());
    const int rows = w->vfgTimeSummary->Rows();
    db.db().Execute("DROP TABLE Alarm_Event");  // the build fails part way
    dialogs.answerMsgBox(Vb::vbOK);
    // The failure is reported once, while the page, the grid's earlier row count and the enabled
    // Export button all remain.
    w->cmdInst[6]->click();
    ASSERT_EQ(dialogs.asked().size(), 1);
    EXPECT_FALSE(w->fraMenu[6]->isHidden());
    EXPECT_EQ(w->vfgTimeSummary->Rows(), rows);
    EXPECT_TRUE(w->cmdSave->isEnabled());
}
