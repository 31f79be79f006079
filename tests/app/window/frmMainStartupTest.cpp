/*
 * Drives the main window through start-up and shut-down in a fresh folder prepared by
 * StartupFixture. It checks the files a start leaves behind (database, lock file, Data folder,
 * settings file, serial log), the settings and instrument defaults it loads, and the controls it
 * shows or hides. Each test calls Form_Load first and goes on only when it returns true; a refused
 * start returns false after one message box. Message boxes are answered ahead of time through the
 * fixture's dialogs object, whose asked() list records each prompt, style and title. Closing asks
 * "End ?", writes the settings file and removes the lock.
 */
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTextEdit>

#include "StartupFixture.h"
#include "app/download/StatusLamps.h"
#include "app/window/frmMain.h"
#include "app/window/frmMainIniItems.h"
#include "app/window/frmMainWindowSize.h"
#include "platform/gui/ScreenTwips.h"
#include "common/AdminPassword.h"
#include "common/DatabaseLock.h"
#include "instrument/clsInstrument.h"
#include "link/uclQvif.h"
#include "platform/Database.h"
#include "platform/EventWait.h"

namespace {

bool hasColumn(const QString& dbPath, const QString& table, const QString& column)
{
    Database db(dbPath);
    Recordset rs = db.OpenRecordset(QStringLiteral("PRAGMA table_info(%1)").arg(table));
    for (; !rs.Eof(); rs.MoveNext())
        if (rs.Fields("name").toString() == column)
            return true;
    return false;
}

using frmMainStartup = StartupFixture;

TEST_F(frmMainStartup, FirstStartInAnEmptyFolderAndAnOrderlyEnd)
{
    auto* w = new frmMain;
    ASSERT_TRUE(w->Form_Load());

    EXPECT_EQ(gMain().StartFolder, QDir::currentPath());
    EXPECT_EQ(gMain().DataBasePath, path("QV-4820.mdb"));
    EXPECT_TRUE(QFileInfo(path("Data")).isDir());
    // A newly created database already carries the newest flag columns in both tables, as an
    // upgraded one does.
    EXPECT_TRUE(hasColumn(path("QV-4820.mdb"), "Log_head", "Gas6LoFlag"));
    EXPECT_TRUE(hasColumn(path("QV-4820.mdb"), "cLatestBumpHist", "Gas6ResultLoFlag"));
    // 36 characters is the length of a GUID written with hyphens and without braces.
    EXPECT_EQ(gMain().DataBaseGuid.size(), 36);
    // The lock file holds the computer name and then the user name, each ended by CR LF.
    EXPECT_EQ(read("QV-4820.LCK"), (DatabaseLock::ComputerName() + "\r\n" + DatabaseLock::UserName() + "\r\n").toUtf8());
    EXPECT_EQ(w->DumpFilePath(), path("QV4820.DAT"));
    EXPECT_TRUE(w->FirstActivate);
    EXPECT_TRUE(w->AutoBoxesArmed);
    EXPECT_EQ(gIniSettings().DataLocation, QDir::currentPath());
    EXPECT_EQ(gIniSettings().CommSettings, "921600,n,8,1");
    EXPECT_EQ(w->uclQV1750->Retry(), 3);
    EXPECT_EQ(w->uclQV1750->Timeout(), 3);
    EXPECT_EQ(gIniSettings().TrendSearchBefore, -30);
    EXPECT_EQ(gIniSettings().TrendSearchAfter, 45);
    // Form_Load does not start the serial log; the standby line appears only after Form_Activate
    // below.
    EXPECT_FALSE(exists("SerialLog.log"));

    // The defaults instrument's unset channels take the default gases.
    const clsInstrument& d = InstrumentDefaults();
    EXPECT_EQ(d.gasName(0), "CH4");
    EXPECT_EQ(d.gasName(3), "CO ");
    EXPECT_FLOAT_EQ(d.GasFullScale(3), 500);
    EXPECT_FLOAT_EQ(d.AutoCalib(2), 10);
    EXPECT_FLOAT_EQ(d.GasDesit(4), 1);
    EXPECT_FLOAT_EQ(gIniSettings().FactAutoCal[3], 100);

    // The first activation clears FirstActivate, shows the first of the seven menu frames and
    // hides the other six.
    w->Form_Activate();
    EXPECT_FALSE(w->FirstActivate);
    EXPECT_FALSE(w->fraMenu[0]->isHidden());
    for (int i = 1; i < 7; ++i)
        EXPECT_TRUE(w->fraMenu[static_cast<size_t>(i)]->isHidden()) << i;
    EXPECT_TRUE(read("SerialLog.log").contains(" Serial Port Standby. Date = "));

    // One Yes is set up before close(). The close asks exactly once, then records the run count in
    // the settings file and deletes the lock.
    dialogs.answerMsgBox(Vb::vbYes);
    EXPECT_TRUE(w->close());
    ASSERT_EQ(dialogs.asked().size(), 1);
    EXPECT_EQ(dialogs.asked()[0].prompt, "End ?");
    EXPECT_EQ(dialogs.asked()[0].style, Vb::vbYesNo | Vb::vbQuestion);
    EXPECT_EQ(dialogs.asked()[0].title, "QV-4820");
    EXPECT_TRUE(read("QV-4820.ini").contains("Execute Count\t1"));
    EXPECT_FALSE(exists("QV-4820.LCK"));
    EXPECT_EQ(ProgramEndRequested(), 0);
    delete w;
}

// The lock file is taken by another holder first. Form_Load must fail, name the holder read from
// the lock, leave that lock's content untouched and write no settings file.
TEST_F(frmMainStartup, HeldDataBaseNamesItsHolderAndEndsWithoutWritingSettings)
{
    DatabaseLock other;
    ASSERT_EQ(other.Take(path("QV-4820.LCK"), "PC-9", "zoe"), DatabaseLock::Result::Taken);
    dialogs.answerMsgBox(Vb::vbOK);
    frmMain w;
    EXPECT_FALSE(w.Form_Load());
    ASSERT_EQ(dialogs.asked().size(), 1);
    EXPECT_EQ(dialogs.asked()[0].prompt, "A data base is being used for zoe on PC-9.");
    EXPECT_EQ(dialogs.asked()[0].style, Vb::vbOKOnly);
    EXPECT_FALSE(exists("QV-4820.ini"));
    EXPECT_EQ(read("QV-4820.LCK"), QByteArray("PC-9\r\nzoe\r\n"));
}

// The data-folder argument lies below a parent that does not exist, so the folder cannot be made.
// The start ends after one message naming the path, and no database is created.
TEST_F(frmMainStartup, DataFolderThatCannotBeMadeEndsTheStartWithAMessage)
{
    gMain().DataFolderArg = path("missing/parent");
    dialogs.answerMsgBox(Vb::vbOK);
    frmMain w;
    EXPECT_FALSE(w.Form_Load());
    ASSERT_EQ(dialogs.asked().size(), 1);
    EXPECT_EQ(dialogs.asked()[0].prompt, path("missing/parent") + " is to confirm that you can access it.");
    EXPECT_FALSE(exists("QV-4820.mdb"));
}

// A folder given on the command line receives the database, lock and Data folder, while the stored
// DataLocation setting stays the current folder.
TEST_F(frmMainStartup, CommandLineFolderHoldsTheDataBase)
{
    gMain().DataFolderArg = path("shared");
    frmMain w;
    ASSERT_TRUE(w.Form_Load());
    EXPECT_TRUE(exists("shared/QV-4820.mdb"));
    EXPECT_TRUE(exists("shared/QV-4820.LCK"));
    EXPECT_TRUE(QFileInfo(path("shared/Data")).isDir());
    EXPECT_EQ(gIniSettings().DataLocation, QDir::currentPath());
}

TEST_F(frmMainStartup, OlderDataBaseIsBroughtUpToDate)
{
    {
        // This is a minimal older database: two tables with one column each and no M_RIGHTUSE
        // table. It is built in its own block so that this connection is closed before Form_Load
        // opens the same file.
        Database db;
        db.Create(path("QV-4820.mdb"));
        db.Execute("CREATE TABLE Log_head (SeqNo Integer)");
        db.Execute("INSERT INTO Log_head VALUES (1)");
        db.Execute("CREATE TABLE SnapShot (RelNo Integer)");
    }
    frmMain w;
    ASSERT_TRUE(w.Form_Load());
    // Loading adds the missing columns to the existing tables and creates M_RIGHTUSE with its
    // ADMIN column.
    EXPECT_TRUE(hasColumn(path("QV-4820.mdb"), "Log_head", "Gas6LoFlag"));
    EXPECT_TRUE(hasColumn(path("QV-4820.mdb"), "SnapShot", "LoFlag"));
    EXPECT_TRUE(hasColumn(path("QV-4820.mdb"), "M_RIGHTUSE", "ADMIN"));
}

TEST_F(frmMainStartup, LogGenerationsMoveOnOnlyWhenTheSettingSaysSo)
{
    // Each pass works in its own subfolder with freshly reset settings, so the ON and OFF runs
    // cannot see each other's files.
    for (const bool on : {true, false}) {
        SCOPED_TRACE(on);
        const QString folder = on ? "on/" : "off/";
        ASSERT_TRUE(QDir(dir.path()).mkdir(folder));
        QDir::setCurrent(path(folder));
        resetIniSettings();
        write(folder + "QV-4820.ini", on ? "Serial Log File\tON\r\n" : "Serial Log File\tOFF\r\n");
        write(folder + "SerialLog.log", "last run");
        write(folder + "SerialLog1.log", "run before");
        {
            frmMain w;
            ASSERT_TRUE(w.Form_Load());
        }
        // In both cases the previous SerialLog.log is gone. With ON it becomes generation 1 and
        // the old generation 1 moves to 2; with OFF generation 1 is left as it was and no
        // generation 2 appears.
        EXPECT_FALSE(exists(folder + "SerialLog.log"));
        EXPECT_EQ(read(folder + "SerialLog1.log"), on ? "last run" : "run before");
        EXPECT_EQ(exists(folder + "SerialLog2.log"), on);
    }
}

TEST_F(frmMainStartup, RotationThatStopsIsToldInThisRunsLog)
{
    // Generation 9 is a folder, so the move of the generations stops. Generation 8 keeps its
    // content, and the new run's log starts empty of the last run and names the blocking path.
    write("QV-4820.ini", "Serial Log File\tON\r\n");
    write("SerialLog.log", "last run");
    write("SerialLog8.log", "eight runs before");
    ASSERT_TRUE(QDir(dir.path()).mkpath("SerialLog9.log/busy"));  // a folder cannot be removed as a file
    {
        frmMain w;
        ASSERT_TRUE(w.Form_Load());
    }
    EXPECT_EQ(read("SerialLog8.log"), "eight runs before");
    const QByteArray log = read("SerialLog.log");
    EXPECT_FALSE(log.contains("last run"));
    EXPECT_TRUE(log.contains("Log generations not moved on: " + path("SerialLog9.log").toUtf8())) << log.constData();
}

TEST_F(frmMainStartup, CloseIsRefusedWhileACommandRunsOrWhenTheAnswerIsNo)
{
    frmMain w;
    ASSERT_TRUE(w.Form_Load());
    // A disabled Exit button (cmdInst[5]) marks a running command, so close() is refused without
    // any question.
    w.cmdInst[5]->setEnabled(false);
    EXPECT_FALSE(w.close());
    EXPECT_TRUE(dialogs.asked().isEmpty());

    w.cmdInst[5]->setEnabled(true);
    // With the button enabled, a No answer also refuses the close and leaves the interval timer
    // running, the lock in place and no end requested.
    dialogs.answerMsgBox(Vb::vbNo);
    EXPECT_FALSE(w.close());
    EXPECT_EQ(dialogs.asked().size(), 1);
    EXPECT_TRUE(w.tmrInter.isActive());
    EXPECT_TRUE(exists("QV-4820.LCK"));
    EXPECT_FALSE(ProgramEndRequested());
}

TEST_F(frmMainStartup, ExitButtonAsksAndEnds)
{
    frmMain w;
    ASSERT_TRUE(w.Form_Load());
    // Clicking Exit on a shown window asks the same question; after Yes the window hides, the lock
    // goes and the settings file is written.
    w.show();
    dialogs.answerMsgBox(Vb::vbYes);
    w.cmdInst[5]->click();
    ASSERT_EQ(dialogs.asked().size(), 1);
    EXPECT_EQ(dialogs.asked()[0].prompt, "End ?");
    EXPECT_FALSE(w.isVisible());
    EXPECT_FALSE(exists("QV-4820.LCK"));
    EXPECT_TRUE(exists("QV-4820.ini"));
    EXPECT_EQ(ProgramEndRequested(), 0);
}

TEST_F(frmMainStartup, SettingsThatCannotBeWrittenAreReportedAndTheLockStillGoes)
{
    frmMain w;
    ASSERT_TRUE(w.Form_Load());
    // A folder with the settings file's name makes the write fail. The second box carries the
    // critical icon (checked through IconMask), yet the lock is still removed and the end is still
    // orderly.
    ASSERT_TRUE(QDir(dir.path()).mkdir("QV-4820.ini"));  // a folder where the file should go
    dialogs.answerMsgBox(Vb::vbYes);
    dialogs.answerMsgBox(Vb::vbOK);
    EXPECT_TRUE(w.close());
    ASSERT_EQ(dialogs.asked().size(), 2);
    EXPECT_EQ(dialogs.asked()[1].style & Vb::IconMask, Vb::vbCritical);
    EXPECT_FALSE(exists("QV-4820.LCK"));
    EXPECT_EQ(ProgramEndRequested(), 0);
}

TEST_F(frmMainStartup, LoggingChordsNeedCtrlAndShift)
{
    frmMain w;
    ASSERT_TRUE(w.Form_Load());
    struct Case
    {
        int key;
        int shift;
        bool handled;
        bool logEnable;
    };
    // With VB shift bits (1 Shift, 2 Ctrl, 4 Alt), 3 is Ctrl+Shift and 7 adds Alt. Ctrl+Shift+L
    // turns logging on, Ctrl+Shift+N turns it off, and an extra Alt still counts. Shift alone,
    // Ctrl alone or another key is not handled and keeps the state the previous case left: true
    // after L with 7.
    const Case cases[] = {
        {Qt::Key_L, 3, true, true},  {Qt::Key_N, 3, true, false}, {Qt::Key_L, 7, true, true},
        {Qt::Key_N, 2, false, true}, {Qt::Key_N, 1, false, true}, {Qt::Key_X, 3, false, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(w.Form_KeyDown(c.key, c.shift), c.handled) << c.key << " " << c.shift;
        EXPECT_EQ(w.uclQV1750->LOGEnable(), c.logEnable) << c.key << " " << c.shift;
    }
    // Each change of LOGEnable is written to the serial log.
    EXPECT_TRUE(read("SerialLog.log").contains("LOGEnable = True"));
    EXPECT_TRUE(read("SerialLog.log").contains("LOGEnable = False"));

    // The window sees the chord before the control that has the focus.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_N, Qt::ControlModifier | Qt::ShiftModifier);
    // The event goes to txtSuffix, not to the window. Logging was on after the table, and it still
    // turns off, so the window handles the chord first.
    QApplication::sendEvent(w.txtSuffix, &press);
    EXPECT_FALSE(w.uclQV1750->LOGEnable());
}

TEST_F(frmMainStartup, DefaultsBeforeTheSettingsFileAndWhatTheFileKeeps)
{
    // The file sets only three items; every other checked value is the default a start gives
    // before any file is read.
    write("QV-4820.ini", "Prt Width\t0\t150\r\nFactory Record Suffix\t_A\r\nAuto Load Mode\tFALSE\tTRUE\tTRUE\r\n");
    frmMain w;
    ASSERT_TRUE(w.Form_Load());
    const IniSettings& s = gIniSettings();
    EXPECT_FLOAT_EQ(s.PrtWidth[0], 0);
    EXPECT_FLOAT_EQ(s.PrtWidth[1], 150);
    EXPECT_EQ(s.CalSpanOffWait, 45);
    EXPECT_EQ(s.CalSpanOnWait, 90);
    EXPECT_EQ(s.CalUnitOnWait, 45);
    EXPECT_FLOAT_EQ(s.CalibRange[0], 50);
    EXPECT_FLOAT_EQ(s.CalibRange[3], 50);
    EXPECT_FLOAT_EQ(s.CalibRange[4], 0);
    EXPECT_TRUE(s.CompletelyView);
    EXPECT_FALSE(s.CompletelyRead);
    // The default admin password is kept as a hash, so it is checked only through
    // AdminPasswordMatches.
    EXPECT_TRUE(AdminPasswordMatches(s.AdminPassword, "zup"));
    EXPECT_EQ(s.GraphColor[5], 247 | (247 << 8));
    EXPECT_EQ(w.txtSuffix->text(), "_A");

    // Automatic mode boxes follow the file; the two dependent boxes only with Automatic Download.
    EXPECT_FALSE(w.chkAutoLoad[0]->isChecked());
    EXPECT_TRUE(w.chkAutoLoad[1]->isChecked());
    EXPECT_FALSE(w.chkAutoLoad[1]->isEnabled());
    EXPECT_FALSE(w.chkAutoLoad[2]->isEnabled());

    // No converter is attached here: the Serial Port lamp claims no open port.
    EXPECT_EQ(LampOf(w.shpStatus[0]), StatusGrey);
    EXPECT_EQ(LampOf(w.shpStatus[1]), StatusGrey);
    EXPECT_TRUE(w.shpStatus[2]->isHidden());
    EXPECT_TRUE(w.lblStatus[9]->isHidden());
    EXPECT_TRUE(w.LogListDirty);
    // Without the switches the debug controls and the Automatic Termination box stay hidden.
    EXPECT_TRUE(w.cmdInportDat->isHidden());
    EXPECT_TRUE(w.cmdInst[6]->isHidden());
    EXPECT_TRUE(w.chkAutoLoad[2]->isHidden());
    // The interval timer runs with a 100 ms period once loading ends.
    EXPECT_TRUE(w.tmrInter.isActive());
    EXPECT_EQ(w.tmrInter.interval(), 100);

    // Page frames are bold, their controls keep the display font.
    EXPECT_TRUE(w.fraMenu[0]->font().bold());
    EXPECT_FALSE(w.cmdDown[0]->font().bold());
    EXPECT_EQ(w.cmdDown[0]->font().pointSizeF(), 9);
}

// One damaged line (a font size the font refuses) before the data folder: the folder is still
// used, the manual start tells of the line once it is over, and the shut-down writes the kept value.
TEST_F(frmMainStartup, SkippedSettingsLineIsToldOnceTheStartIsOver)
{
    ASSERT_TRUE(QDir(dir.path()).mkdir("archive"));
    write("QV-4820.ini", "Retry\t4\r\nFont\t'Arial'\t0\r\nDataLocation\t" + path("archive").toUtf8() + "\r\n");
    auto* w = new frmMain;
    ASSERT_TRUE(w->Form_Load());
    // No box is shown during Form_Load. The box about the skipped line comes after the start, so
    // the test waits for it with a limit of 10000.
    EXPECT_TRUE(dialogs.asked().isEmpty()) << "no box over the opening screen";
    EXPECT_EQ(gMain().DataBasePath, path("archive/QV-4820.mdb"));
    EXPECT_EQ(w->uclQV1750->Retry(), 4);

    dialogs.answerMsgBox(Vb::vbOK);
    ASSERT_TRUE(EventWait::WaitUntil([&] { return !dialogs.asked().isEmpty(); }, 10000));
    ASSERT_EQ(dialogs.asked().size(), 1);
    const QString prompt = dialogs.asked()[0].prompt;
    EXPECT_TRUE(prompt.contains(path("QV-4820.ini"))) << prompt.toStdString();
    EXPECT_TRUE(prompt.contains("line 2 (Font)")) << prompt.toStdString();
    EXPECT_EQ(dialogs.asked()[0].style, Vb::vbOKOnly | Vb::vbExclamation);
    // The manual start reports the line only in the box, not in the serial log.
    EXPECT_FALSE(read("SerialLog.log").contains("line 2 (Font)"));

    // Closing rewrites the settings file from the kept values, so the refused font line is gone
    // while DataLocation stays.
    dialogs.answerMsgBox(Vb::vbYes);
    EXPECT_TRUE(w->close());
    const QByteArray ini = read("QV-4820.ini");
    EXPECT_FALSE(ini.contains("'Arial'\t0"));
    EXPECT_TRUE(ini.contains("DataLocation\t" + path("archive").toUtf8())) << ini.constData();
    delete w;
}

TEST_F(frmMainStartup, AutomaticStartKeepsTheSkippedSettingsLineInItsLogWithoutABox)
{
    write("QV-4820.ini", "Auto Load Mode\tTrue\tFalse\tFalse\r\nTimeout\t32768\r\nRetry\t4\r\n");
    frmMain w;
    ASSERT_TRUE(w.Form_Load());
    // Lets any box posted after the start come up, so that an empty asked() list shows none was
    // raised.
    QCoreApplication::processEvents();
    EXPECT_TRUE(dialogs.asked().isEmpty());
    EXPECT_EQ(w.uclQV1750->Timeout(), 3);
    EXPECT_EQ(w.uclQV1750->Retry(), 4);
    const QByteArray log = read("SerialLog.log");
    EXPECT_TRUE(log.contains("line 2 (Timeout)")) << log.constData();
    EXPECT_TRUE(log.contains(path("QV-4820.ini").toUtf8())) << log.constData();
}

TEST_F(frmMainStartup, SwitchesShowTheirControls)
{
    // With both switches set before loading, the import and raw-data controls, the seventh
    // instrument button and the Automatic Termination box become visible.
    gMain().DebugMode = true;
    gMain().ModelSwitch = true;
    frmMain w;
    ASSERT_TRUE(w.Form_Load());
    EXPECT_FALSE(w.cmdInportDat->isHidden());
    EXPECT_FALSE(w.chkRawData->isHidden());
    EXPECT_FALSE(w.cmdInst[6]->isHidden());
    EXPECT_FALSE(w.chkAutoLoad[2]->isHidden());
}

TEST_F(frmMainStartup, JapaneseTableGivesThePasswordAndTitleOfItsLanguage)
{
    // Loading the ja string table before the window changes the default admin password and adds a
    // program number to the title.
    LoadResStrings("ja");
    frmMain w;
    ASSERT_TRUE(w.Form_Load());
    EXPECT_TRUE(AdminPasswordMatches(gIniSettings().AdminPassword, "Lomba"));
    EXPECT_TRUE(w.windowTitle().endsWith(" [P.No.90417]"));
}

TEST_F(frmMainStartup, WindowSizeComesFromTheFileExceptAtTheSecondRun)
{
    struct Case
    {
        const char* count;
        double width, height;  // twips; 0: the screen share of the second run
    };
    // A stored count of 1 means one run has ended, so this load is the second run: it ignores Size
    // Values and takes the screen share. At count 2 the stored 12000 by 9000 twips apply.
    const Case cases[] = {{"1", 0, 0}, {"2", 12000, 9000}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        resetIniSettings();
        write("QV-4820.ini", QByteArray("Execute Count\t") + c.count + "\r\nSize Values\t0\t12000\t9000\r\n");
        frmMain w;
        ASSERT_TRUE(w.Form_Load());
        frmMainIniItems items(w);
        const QRect screen = w.screen()->geometry();
        const double screenW = ScreenTwips::FromPixelsX(screen.width(), &w);
        const double screenH = ScreenTwips::FromPixelsY(screen.height(), &w);
        const double width = c.width ? c.width : FirstRunWindowWidth(screenW);
        const double height = c.height ? c.height : FirstRunWindowHeight(screenH);
        // 15 twips is one pixel at 96 dpi, enough for rounding to whole pixels.
        EXPECT_NEAR(items.Width(), width, 15);
        EXPECT_NEAR(items.Height(), height, 15);
        // Centred on the screen.
        EXPECT_NEAR(w.frameGeometry().center().x(), screen.center().x(), 1);
        EXPECT_NEAR(w.frameGeometry().center().y(), screen.center().y(), 1);
    }
}

TEST(frmMainWindowSize, FirstRunShareOfTheScreen)
{
    // Worked values: a width of 15360 gives 12288 and 14550 gives 11640, four fifths each time. A
    // height of 11520 gives 8250 and 20000 gives 12000, so the height is not one fixed share.
    EXPECT_DOUBLE_EQ(FirstRunWindowWidth(15360), 12288);
    EXPECT_DOUBLE_EQ(FirstRunWindowHeight(11520), 8250);
    EXPECT_DOUBLE_EQ(FirstRunWindowWidth(14550), 11640);
    EXPECT_DOUBLE_EQ(FirstRunWindowHeight(20000), 12000);
}

}  // namespace
