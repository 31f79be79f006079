/*
 * Sets the program's starting defaults: the graph colours, the font size, the 100 ms timer, the
 * status lamps, which controls are visible, the zero-valued calibration settings and the gas
 * channels of the default instrument that have no values yet. Settings that already hold a value
 * keep it. Each setter on the instrument runs inside SkipErrors, so a failing step does not stop
 * the steps after it.
 */
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>

#include "app/download/StatusLamps.h"
#include "app/set/DisplaySettingButtons.h"
#include "app/window/frmMain.h"
#include "common/AdminPassword.h"
#include "common/IniSettings.h"
#include "common/IniValue.h"
#include "common/gui/ProgramFont.h"
#include "common/modMain.h"
#include "instrument/InstrumentDefaults.h"
#include "instrument/clsInstrument.h"
#include "platform/SkipErrors.h"
#include "platform/gui/QtDialogService.h"

namespace {

// The six gas series colours of the trend graph (0x00BBGGRR).
constexpr quint32 rgb(int r, int g, int b)
{
    // Red fills the low byte and blue the third byte: rgb(255, 128, 0) gives 0x000080FF.
    return static_cast<quint32>(r) | (static_cast<quint32>(g) << 8) | (static_cast<quint32>(b) << 16);
}
constexpr quint32 kGraphColors[6] = {rgb(0, 0, 255),   rgb(255, 128, 0), rgb(255, 0, 0),
                                     rgb(0, 255, 0),   rgb(255, 0, 255), rgb(247, 247, 0)};

// A channel's full scale that nothing has given a value yet: 0, or the unset marker of a new record.
bool notSet(float fullScale)
{
    // A full scale of 100 counts as set. Only 0 or -10000 marks a channel as still open for the
    // defaults.
    return fullScale == 0 || fullScale == -10000;
}

struct DefaultGas
{
    const char* name;
    qint16 points;
    const char* unit;
    float warning, alarm, stel, twa, desit, fullScale, autoCal;
};
// Only channels 0 to 3 have built-in gases, and each index matches the channel it fills.
constexpr DefaultGas kDefaultGases[4] = {
    {"CH4", 0, "%LEL", 10, 50, -1, -1, 1, 100, 50},
    {"O2", 1, "%", 19.5f, 23.5f, -1, -1, 0.1f, 40, 12},
    {"H2S", 1, "ppm", 10, 30, 15, 10, 0.5f, 100, 10},
    {"CO ", 0, "ppm", 25, 50, 200, 25, 1, 500, 100},
};

void setDefaultGases(clsInstrument& d, IniSettings& s)
{
    // A channel whose full scale is already set is skipped whole, so its name, alarms and units
    // stay as they were.
    for (qint16 ch = 0; ch < 4; ++ch) {
        if (!notSet(d.GasFullScale(ch)))
            continue;
        const DefaultGas& g = kDefaultGases[ch];
        SkipErrors([&] { d.setGasName(ch, QString::fromLatin1(g.name)); });
        SkipErrors([&] { d.setGasEnabled(ch, true); });
        SkipErrors([&] { d.setGasPoint(ch, g.points); });
        SkipErrors([&] { d.setGasUnit(ch, QString::fromLatin1(g.unit)); });
        SkipErrors([&] { d.setWarning(ch, g.warning); });
        SkipErrors([&] { d.setAlarm(ch, g.alarm); });
        SkipErrors([&] { d.setStel(ch, g.stel); });
        SkipErrors([&] { d.setTwa(ch, g.twa); });
        SkipErrors([&] { d.setGasDesit(ch, g.desit); });
        SkipErrors([&] { d.setGasFullScale(ch, g.fullScale); });
        SkipErrors([&] { d.setAutoCalib(ch, g.autoCal); });
        // The settings' lock flag and factory auto-calibration value are written only for the
        // channels that received defaults.
        s.GasLocked[static_cast<size_t>(ch)] = false;
        s.FactAutoCal[static_cast<size_t>(ch)] = g.autoCal;
    }
    // Channel 4 gets no gas, only a desit of 1, and that only while its full scale is unset.
    if (notSet(d.GasFullScale(4)))
        SkipErrors([&] { d.setGasDesit(4, 1); });
}

}  // namespace

// Button 0 shows the program font, and buttons 1 to 6 each show the graph colour one index lower
// (button 1 shows GraphColor[0]).
void frmMain::ShowDisplaySettingButtons()
{
    const IniSettings& s = gIniSettings();
    if (auto* font = findChild<QPushButton*>(QStringLiteral("cmdOptionDisp(0)")))
        ShowProgramFontButton(*font);
    for (int i = 1; i <= 6; ++i)
        if (auto* button = findChild<QPushButton*>(QStringLiteral("cmdOptionDisp(%1)").arg(i)))
            ShowGraphColorButton(*button, static_cast<quint32>(s.GraphColor[static_cast<size_t>(i - 1)]));
}

void frmMain::InitDefaults()
{
    IniSettings& s = gIniSettings();
    const bool debug = gMain().DebugMode;

    s.DataLocation = gMain().StartFolder;
    for (int i = 0; i < 6; ++i)
        s.GraphColor[static_cast<size_t>(i)] = static_cast<qint32>(kGraphColors[i]);
    s.ProgramFont.Size = 9;
    SkipErrors([&] { ShowDisplaySettingButtons(); });
    // The timer ticks every 100 ms from here on.
    tmrInter.setInterval(100);
    tmrInter.start();

    // Lamp 0 starts green and lamps 1 to 3 grey. Lamps 2 and 3 are then hidden as well.
    SetLamp(shpStatus[0], StatusGreen);
    for (int i = 1; i <= 3; ++i)
        SetLamp(shpStatus[static_cast<size_t>(i)], StatusGrey);

    rtbLog->clear();
    if (auto* update = findChild<QPushButton*>(QStringLiteral("cmdOption(0)")))
        update->setEnabled(false);
    shpStatus[2]->setVisible(false);
    shpStatus[3]->setVisible(false);
    lblStatus[8]->setVisible(false);
    lblStatus[9]->setVisible(false);

    LogListDirty = true;
    LastSavePath.clear();
    for (const char* name : {"optHistory(0)", "optBumpHistory(0)"})
        if (auto* first = findChild<QRadioButton*>(QString::fromLatin1(name)))
            first->setChecked(true);

    // Only ranges that are zero take these values, in channel order. A stored range of 20 stays
    // 20.
    const float calibRange[4] = {50, 12, 25, 50};
    for (int i = 0; i < 4; ++i)
        if (s.CalibRange[static_cast<size_t>(i)] == 0)
            s.CalibRange[static_cast<size_t>(i)] = calibRange[i];
    setDefaultGases(InstrumentDefaults(), s);
    SkipErrors([&] {
        if (s.AdminPassword.isEmpty())
            s.AdminPassword = HashAdminPassword(DefaultAdminPassword(GetResString(101)));
    });
    // Any width outside 1 to 100 becomes 1. Because the test is negated, a NaN also fails the
    // range check and is reset.
    for (float& width : s.PrtWidth)
        if (!(width >= 1 && width <= 100))
            width = 1;
    // Each wait time that is 0 takes its own value (45, 90, 45), and a nonzero wait is kept.
    if (s.CalSpanOffWait == 0)
        s.CalSpanOffWait = 45;
    if (s.CalSpanOnWait == 0)
        s.CalSpanOnWait = 90;
    if (s.CalUnitOnWait == 0)
        s.CalUnitOnWait = 45;

    SampleMode = false;
    LiveView = false;
    s.CompletelyView = true;
    s.CompletelyRead = false;

    // The import button, the raw data box and page button 6 are shown only in debug mode. The
    // third auto-load box depends on the model switch instead.
    cmdInportDat->setVisible(debug);
    chkRawData->setVisible(debug);
    cmdInst[6]->setVisible(debug);
    chkAutoLoad[2]->setVisible(gMain().ModelSwitch);
}
