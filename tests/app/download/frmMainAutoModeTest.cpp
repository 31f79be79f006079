/*
 * Tests the automatic-mode check boxes and the unattended download of a DownloadWindow fixture,
 * with no port or simulator behind it. Its link keeps the name of each command in `calls`, runs
 * `hook` at each command, and is steered by fields such as `status` and `dataClear`. The box tests
 * tick `chkAutoLoad` entries with message-box answers queued in advance, then compare the ini
 * switches, the ticks and the enabled states. The download tests call AutoDownload and check the
 * command order, the message lines and their colours, the communication-log lines and how often
 * the program ended.
 */
#include "DownloadWindow.h"

#include "link/gui/frmUpload.h"
#include "platform/DbError.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QRegularExpression>

#include <algorithm>
#include <map>

// The automatic-mode boxes and the unattended download.

using AutoMode = DownloadWindow;

namespace {

// Creates or truncates the file with one byte. A failed open is a fatal failure that returns from
// this helper only, since ASSERT in a void function returns from that function, not from the test.
void touch(const QString& path)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("x");
}

}  // namespace

// Each step ticks or unticks one box and answers the question it should raise. Every row starts
// from the state the row before left. Row one: ticking box 0 and answering No to 5303 leaves all
// switches off and undoes the tick. Row two: answering Yes turns AutoLoad on and box 0 stays
// ticked. Row six: unticking box 1 asks nothing and turns only AutoRemove off.
TEST_F(AutoMode, BoxesAskAndKeepTheSwitchesInStep)
{
    struct Step
    {
        int box;
        bool tick;
        // Zero means the change raises no question, so nothing is queued and the count of
        // questions asked must not grow.
        int answer;  // 0: no question
        qint16 question;
        bool autoLoad, autoRemove, autoTerminate;
        bool box0, box1, box2;
    };
    const Step steps[] = {
        {0, true, Vb::vbNo, 5303, false, false, false, false, false, false},
        {0, true, Vb::vbYes, 5303, true, false, false, true, false, false},
        {1, true, Vb::vbNo, 5333, true, false, false, true, false, false},
        {1, true, Vb::vbYes, 5333, true, true, false, true, true, false},
        {2, true, Vb::vbYes, 5062, true, true, true, true, true, true},
        {1, false, 0, 0, true, false, true, true, false, true},
        {0, false, Vb::vbNo, 5305, true, false, true, true, false, true},
        {1, true, Vb::vbYes, 5333, true, true, true, true, true, true},
        {0, false, Vb::vbYes, 5305, false, false, false, false, false, false},
    };
    int questions = 0;
    for (const Step& s : steps) {
        SCOPED_TRACE(testing::Message() << "box " << s.box << " tick " << s.tick << " answer " << s.answer);
        // The answer is queued before the tick because the question is asked from inside
        // setChecked; the count is checked right after it.
        if (s.answer)
            dialogs.answerMsgBox(s.answer);
        w.chkAutoLoad[size_t(s.box)]->setChecked(s.tick);
        if (s.answer) {
            ++questions;
            ASSERT_EQ(dialogs.asked().size(), questions);
            EXPECT_EQ(dialogs.asked().last().prompt, GetResString(s.question));
        }
        EXPECT_EQ(dialogs.asked().size(), questions);
        const IniSettings& ini = gIniSettings();
        EXPECT_EQ(ini.AutoLoad, s.autoLoad);
        EXPECT_EQ(ini.AutoRemove, s.autoRemove);
        EXPECT_EQ(ini.AutoTerminate, s.autoTerminate);
        EXPECT_EQ(w.chkAutoLoad[0]->isChecked(), s.box0);
        EXPECT_EQ(w.chkAutoLoad[1]->isChecked(), s.box1);
        EXPECT_EQ(w.chkAutoLoad[2]->isChecked(), s.box2);
        // Boxes 1 and 2 may be used only while AutoLoad is on. In the last row, unticking box 0
        // with Yes to 5305 therefore clears and disables them.
        EXPECT_EQ(w.chkAutoLoad[1]->isEnabled(), s.autoLoad);
        EXPECT_EQ(w.chkAutoLoad[2]->isEnabled(), s.autoLoad);
        EXPECT_TRUE(w.AutoBoxesArmed);
    }
}

TEST_F(AutoMode, BoxesSetByTheLoadAskNothing)
{
    // Disarmed, ticks act like values loaded from the settings: they raise no question and leave
    // AutoLoad as it was.
    w.AutoBoxesArmed = false;
    w.chkAutoLoad[0]->setChecked(true);
    w.chkAutoLoad[1]->setChecked(true);
    EXPECT_TRUE(dialogs.asked().isEmpty());
    EXPECT_FALSE(gIniSettings().AutoLoad);
}

TEST_F(AutoMode, DownloadClearPowerOffAndEnd)
{
    // With all three switches on, the run reads, clears, powers off and ends the program.
    gIniSettings().AutoLoad = gIniSettings().AutoRemove = gIniSettings().AutoTerminate = true;
    std::vector<std::pair<QString, int>> ticks;
    // Records the window's TimerTicks at each command, so the test can check how far into the run
    // the clear and the power-off come.
    link.hook = [&](const QString& name) { ticks.push_back({name, w.TimerTicks}); };

    EXPECT_TRUE(w.AutoDownload());

    const QStringList expected{"GetInstrument", "GetLatestBumpHistory", "GetLatestHistory", "ClearFlag",
                               "GetFastBinDump", "GetInstPart IN,R,", "BodyDataClear", "BodyPowerOff"};
    QStringList commands = link.calls;
    commands.removeAll(QStringLiteral("ReadBinDump"));  // the loaders of the kinds there are
    EXPECT_EQ(commands, expected);
    // When the clear and the power-off are sent, TimerTicks must already have reached at least 20.
    for (const auto& [name, t] : ticks)
        if (name == QLatin1String("BodyDataClear") || name == QLatin1String("BodyPowerOff"))
            EXPECT_GE(t, 20) << name.toStdString();
    // The reset after the power-off clears the message log before its own line.
    const auto all = lines();
    // Only two lines survive: 5407 in green, then 5410 in the colour for a finished automatic run.
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].text.trimmed(), GetResString(5407).trimmed());
    EXPECT_EQ(all[0].color, kGreen);
    EXPECT_EQ(all[1].text.trimmed(), GetResString(5410).trimmed());
    EXPECT_EQ(all[1].color, kAutoDone);
    EXPECT_FALSE(w.CurrentInstrument().CommFlags());
    EXPECT_EQ(logged(GetResString(5557)), 1);
    EXPECT_EQ(logged(head(5510)), 1);
    // The program ends exactly once. The run state is back to 0, the command button is enabled
    // again and the log list is marked for a reload.
    EXPECT_EQ(programEnds, 1);
    EXPECT_EQ(gMain().RunState, 0);
    EXPECT_TRUE(w.cmdInst[5]->isEnabled());
    EXPECT_TRUE(w.LogListDirty);
}

TEST_F(AutoMode, ProgressDialogCaptionOfEachStep)
{
    gMain().ModelSwitch = true;
    std::map<QString, QString> captions;
    // Keeps the upload dialog's caption at each command while a dialog is shown. A command with no
    // dialog has no entry, so operator[] returns an empty caption and that case fails instead of
    // crashing.
    link.hook = [&](const QString& name) {
        if (w.UploadDialog)
            captions[name] = w.UploadDialog->windowTitle();
    };
    EXPECT_TRUE(w.AutoDownload());
    const struct {
        const char* command;
        qint16 caption;
    } cases[] = {
        {"GetInstrument", 6004},   // chosen by the dialog for the automatic download
        {"GetFastBinDump", 6056},  // the image read sets its own
        {"GetRomDump2", 6019},
    };
    for (const auto& c : cases)
        EXPECT_EQ(captions[QString::fromLatin1(c.command)].toStdString(), GetResString(c.caption).toStdString())
            << c.command;
}

TEST_F(AutoMode, FailedClearSkipsThePowerOff)
{
    // AutoLoad stays off here. The run still clears because AutoRemove is on, but dataClear false
    // makes it return false.
    gIniSettings().AutoRemove = gIniSettings().AutoTerminate = true;
    link.dataClear = false;
    link.replySeen = true;
    EXPECT_FALSE(w.AutoDownload());
    EXPECT_EQ(link.count("BodyPowerOff"), 0);
    EXPECT_TRUE(shown(5435, kRed));
    EXPECT_TRUE(shown(5411, kRed));
    EXPECT_EQ(logged(GetResString(5558)), 1);
    EXPECT_EQ(logged(head(5511)), 1);
    // A failed run never ends the program, even with AutoTerminate on.
    EXPECT_EQ(programEnds, 0);
}

TEST_F(AutoMode, WithoutRemovalTheInstrumentIsStillPoweredOff)
{
    // No switch is set, so the run sends no clear, still powers off once and does not end the
    // program.
    EXPECT_TRUE(w.AutoDownload());
    EXPECT_EQ(link.count("BodyDataClear"), 0);
    EXPECT_EQ(link.count("BodyPowerOff"), 1);
    EXPECT_EQ(programEnds, 0);
}

TEST_F(AutoMode, FailedLinkStopsBeforeThePowerOff)
{
    // With status 7 the run fails and sends no power-off.
    link.status = 7;
    EXPECT_FALSE(w.AutoDownload());
    EXPECT_EQ(link.count("BodyPowerOff"), 0);
}

TEST_F(AutoMode, ModelSwitchKeepsStampedImageAndDumpList)
{
    gMain().ModelSwitch = true;
    // A dump file already on disk must also be renamed under the run's stamp, not left under its
    // fixed name.
    touch(w.DumpFilePath());
    EXPECT_TRUE(w.AutoDownload());
    EXPECT_EQ(link.count("GetRomDump2"), 1);
    EXPECT_EQ(logged(head(5569)), 1);
    EXPECT_EQ(logged(head(5570)), 1);

    const QStringList files = QDir(dir.path()).entryList(QDir::Files);
    EXPECT_FALSE(files.contains(QStringLiteral("QV4820.DAT")));
    EXPECT_FALSE(files.contains(QStringLiteral("DumpEF.dat")));
    const QRegularExpression image(QStringLiteral("^QV4820\\d{14}\\.DAT$"));
    const QRegularExpression dump(QStringLiteral("^DumpEF\\d{14}\\.DAT$"));
    EXPECT_EQ(files.filter(image).size(), 1) << files.join(' ').toStdString();
    EXPECT_EQ(files.filter(dump).size(), 1) << files.join(' ').toStdString();
    // Both prefixes, QV4820 and DumpEF, are six characters, so mid(6, 14) takes the 14-digit stamp
    // of each name; the two stamps must be equal.
    EXPECT_EQ(files.filter(image).value(0).mid(6, 14), files.filter(dump).value(0).mid(6, 14));
}

TEST_F(AutoMode, EndRequestedDuringATransferWaitsForItsEnd)
{
    gIniSettings().AutoTerminate = true;
    // The end is asked for during the image read. Inside the hook it must not take effect yet
    // (programEnds is still 0); it runs once, after the failing run returns.
    link.hook = [&](const QString& name) {
        if (name == QLatin1String("GetFastBinDump")) {
            w.EndProgramAutomatically();
            EXPECT_EQ(programEnds, 0);
            link.status = 7;  // the line went away
        }
    };
    EXPECT_FALSE(w.AutoDownload());
    EXPECT_EQ(programEnds, 1);
}

TEST_F(AutoMode, AnErrorThatEscapesAHandlerDuringTheRunFailsItWithoutClearOrPowerOff)
{
    gIniSettings().AutoLoad = gIniSettings().AutoRemove = gIniSettings().AutoTerminate = true;
    // A handler served during the run's waits fails, and nothing of its own catches the error.
    link.hook = [&](const QString& name) {
        if (name == QLatin1String("GetFastBinDump"))
            QTimer::singleShot(0, &w, [] { throw DbError(DbError::DataBaseLocked, QStringLiteral("database is locked")); });
    };
    EXPECT_FALSE(w.AutoDownload());
    EXPECT_FALSE(link.calls.contains(QStringLiteral("BodyDataClear")));
    EXPECT_FALSE(link.calls.contains(QStringLiteral("BodyPowerOff")));
    EXPECT_EQ(programEnds, 0);
    EXPECT_TRUE(dialogs.asked().isEmpty());  // nobody is there to close a box
    // The expected line is resource 20511 filled with the error's text; it must appear in red
    // among the message lines.
    const QString reason = GetResString(20511, QStringLiteral("error 3260: database is locked"));
    const auto all = lines();
    EXPECT_TRUE(std::any_of(all.begin(), all.end(), [&](const Line& l) { return l.text == reason && l.color == kRed; }));
    EXPECT_TRUE(shown(5411, kRed));
    EXPECT_TRUE(w.cmdInst[5]->isEnabled());
}
