/*
 * Sets up the main window at start. Form_Initialize applies the communication defaults, the
 * designed size and a key preview, and Show runs Form_Load and shows the window only when it
 * succeeds. Form_Load fills the settings with built-in defaults and reads the settings file over
 * them. It then opens the database, fills the controls, moves the communication logs on, opens the
 * USB port and places the window. Most steps run inside SkipErrors, so a failing step does not
 * stop the load; only a failed database opening ends it with false. Skipped settings lines are
 * reported last, once this run's log exists.
 */
#include <QCheckBox>
#include <QDateTime>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

#include "app/window/ProgramEnd.h"
#include "app/window/frmMain.h"
#include "app/window/frmMainIniItems.h"
#include "app/window/frmMainKeyPreview.h"
#include "app/window/frmMainWindowSize.h"
#include "common/DatabaseOpening.h"
#include "common/IniFile.h"
#include "instrument/InstrumentIniLines.h"
#include "common/IniSettings.h"
#include "common/gui/ProgramFont.h"
#include "common/modHelpers.h"
#include "common/modMain.h"
#include "instrument/InstrumentDefaults.h"
#include "link/LinkClock.h"
#include "link/modAddLib.h"
#include "link/uclQvif.h"
#include "platform/SkipErrors.h"
#include "platform/gui/ScreenTwips.h"

namespace {

// The gases each channel can be changed to before the settings file names others.
void setDefaultChgGas(IniSettings& s)
{
    // Every entry of every channel starts disabled and unnamed, so only the rows below are offered
    // until the settings file adds others.
    for (auto& channel : s.ChgGas)
        for (ChgGasEntry& e : channel) {
            e.Enabled = false;
            e.Name.clear();
        }
    struct Row
    {
        int channel, entry;
        const char* name;
        const char* unit;
        float fullScale, digit;
        qint16 points;
        float warning, alarm, stel, twa, autoCal;
    };
    // Fields follow Row's order: channel, entry, name, unit, full scale, digit, points, warning,
    // alarm, STEL, TWA and auto-cal. Channel 0 gets entries 0 and 1, and channels 1 to 3 get entry
    // 0 only.
    static const Row rows[] = {
        {0, 0, "CH4", "%LEL", 100, 1, 0, 10, 50, -1, -1, 50},
        {0, 1, "HC ", "%LEL", 100, 1, 0, 10, 50, -1, -1, 50},
        {1, 0, "O2", "%", 40, 0.1f, 1, 19.5f, 23.5f, -1, -1, 12},
        {2, 0, "H2S", "ppm", 100, 0.5f, 1, 10, 30, 15, 10, 25},
        {3, 0, "CO ", "ppm", 500, 1, 0, 25, 50, 200, 25, 50},
    };
    for (const Row& r : rows) {
        // r.channel and r.entry must lie within ChgGas's bounds; the table uses channels 0 to 3
        // and entries 0 and 1.
        ChgGasEntry& e = s.ChgGas[static_cast<size_t>(r.channel)][static_cast<size_t>(r.entry)];
        e.Enabled = true;
        e.Locked = false;
        e.Name = QString::fromLatin1(r.name);
        e.Unit = QString::fromLatin1(r.unit);
        e.FullScale = r.fullScale;
        e.Digit = r.digit;
        e.Points = r.points;
        e.Warning = r.warning;
        e.Alarm = r.alarm;
        e.Stel = r.stel;
        e.Twa = r.twa;
        e.AutoCal = r.autoCal;
    }
}

}  // namespace

void frmMain::Form_Initialize()
{
    SetDefaultCommSettings();
    // The window as designed, before the settings file gives it its last size.
    resize(ScreenTwips::ToPixelsX(11910, this), ScreenTwips::ToPixelsY(9570, this));
    new frmMainKeyPreview(this);
}

bool frmMain::Show()
{
    // A refused load leaves the window hidden; frmOpen then asks StartupExitStatus for the status
    // to end with.
    if (!Form_Load())
        return false;
    show();
    return true;
}

bool frmMain::Form_Load()
{
    MainGlobals& g = gMain();
    IniSettings& s = gIniSettings();
    // Handed to ReadIniFile, and used again below to set the first-run size.
    frmMainIniItems window(*this);

    SkipErrors([] { GetOsVersion(); });
    // The folder current at start; RotateSerialLog and DeleteCurrentSerialLog find the log files
    // from it later in this load.
    g.StartFolder = QDir::currentPath();
    FirstActivate = true;
    // All four factory auto-calibration slots, 0 to 3, start at -10000 before the file is read.
    for (int i = 0; i <= 3; ++i)
        s.FactAutoCal[static_cast<size_t>(i)] = -10000;
    SkipErrors([&] { setDefaultChgGas(s); });
    SkipErrors([&] { InitDefaults(); });
    // Set before ReadIniFile, so values the file gives replace these and missing ones keep them.
    s.TrendSearchBefore = -30;
    s.TrendSearchAfter = 45;
    s.RetryCount = 3;
    s.TimeoutSeconds = 3;
    IniSkippedLines skippedSettings;
    // A read that throws leaves skippedSettings empty, so nothing is reported for it.
    SkipErrors([&] { skippedSettings = ReadIniFile(InstrumentDefaults(), window); });

    // The only step that aborts the load: the window stays hidden and Show returns false.
    if (!OpenDataBase())
        return false;

    SkipErrors([&] {
        // AutoBoxesArmed is false while the boxes are set from the file and true again afterwards;
        // the remove and terminate boxes can be changed only while auto-load is on.
        AutoBoxesArmed = false;
        chkAutoLoad[0]->setChecked(s.AutoLoad);
        chkAutoLoad[1]->setChecked(s.AutoRemove);
        chkAutoLoad[2]->setChecked(s.AutoTerminate);
        chkAutoLoad[1]->setEnabled(s.AutoLoad);
        chkAutoLoad[2]->setEnabled(s.AutoLoad);
        AutoBoxesArmed = true;
    });
    SkipErrors([&] { ApplyProgramFont(this); });
    // After the program font: the font button carries the settings' own face.
    SkipErrors([&] { ShowDisplaySettingButtons(); });
    // Each menu frame gets a bold copy of the font it has after the program font was applied.
    SkipErrors([&] {
        for (QGroupBox* page : fraMenu) {
            QFont bold = page->font();
            bold.setBold(true);
            page->setFont(bold);
        }
    });
    SkipErrors([&] { SetCaptions(); });
    uclQV1750->setSerialComm(false);

    // The logs move on before the port opens, so every line of this run goes into this run's log.
    // A rotation that stopped is told in the new log: the old one is deleted right after it.
    QString rotationProblem;
    // Rotation runs only when the settings ask for a log file; the current log is deleted either
    // way.
    SkipErrors([&] {
        if (s.SerialLogFile)
            rotationProblem = RotateSerialLog();
    });
    SkipErrors([&] { DeleteCurrentSerialLog(); });
    if (!rotationProblem.isEmpty())
        uclQV1750->AddLog(rotationProblem);

    SkipErrors([&] { OpenUsbPort(); });
    uclQV1750->setRetry(s.RetryCount);
    SkipErrors([&] { uclQV1750->setTimeout(s.TimeoutSeconds); });

    // Screen sizes are turned into twips because FirstRunWindowWidth and FirstRunWindowHeight work
    // in twips. At the first execution the window gets its share of the screen, and on every run
    // it is centred by its frame size, which includes the title bar.
    SkipErrors([&] {
        QScreen* screen = this->screen();
        if (!screen)
            return;
        const QRect area = screen->geometry();
        const double screenW = ScreenTwips::FromPixelsX(area.width(), this);
        const double screenH = ScreenTwips::FromPixelsY(area.height(), this);
        // Example: a 1920-pixel screen at 15 twips per pixel is 28800 twips; 80% of it gives
        // 23040, above the 11640 floor.
        if (s.ExecuteCount == 1) {
            window.setWidth(static_cast<float>(FirstRunWindowWidth(screenW)));
            window.setHeight(static_cast<float>(FirstRunWindowHeight(screenH)));
        }
        const QSize outer = frameGeometry().size();
        move(area.x() + (area.width() - outer.width()) / 2, area.y() + (area.height() - outer.height()) / 2);
    });
    SkipErrors([&] {
        // Controls are found by object name; one that is missing is skipped without a message.
        if (auto* clock = findChild<QLabel*>(QStringLiteral("lblOption(5)")))
            clock->setProperty("Tag", FormatDateTime(QDateTime::currentDateTime(), QStringLiteral("General Date")));
        if (auto* status = findChild<QWidget*>(QStringLiteral("fraOption(1)")))
            status->setVisible(true);
        if (auto* calibration = findChild<QWidget*>(QStringLiteral("fraOption(2)")))
            calibration->setVisible(false);
    });
    txtSuffix->setText(s.FactoryRecordSuffix);
    g.LastActivityTick = LinkClock::TickCount();
    // Last, so that the line goes into this run's communication log.
    ReportSkippedSettings(skippedSettings);
    return true;
}
