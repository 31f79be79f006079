#include <QDateTime>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QVariant>

#include <cerrno>
#include <exception>

#include "app/download/StatusLamps.h"
#include "app/window/MessageColors.h"
#include "app/window/frmMain.h"
#include "common/IniSettings.h"
#include "common/modHelpers.h"
#include "common/modMain.h"
#include "link/LinkClock.h"
#include "link/modAddLib.h"
#include "link/uclQvif.h"

// The watch on the USB serial converter: it opens the port when a converter appears, asks the link
// to connect, notices a converter that went away, and keeps the Set page's clocks running.

namespace {

constexpr qint32 kTickWrap = 2'000'000'000;
constexpr qint32 kOpenEvery = 20;     // ticks between open attempts while the port is closed
constexpr qint32 kLookUpEvery = 10;   // ticks between look-ups and connection requests
constexpr double kQuietSeconds = 3.0;  // no look-up while the line has been busy this recently

// Why the port just opened does not run at the settings it was given; empty when it does. The port
// stays open with what it has, which may still reach the instrument, so this is told, not refused.
QString settingsRefusal(const uclQvif& link, const QString& port, const QString& settings, bool taken)
{
    const QString reason = taken ? link.SettingsRefusal() : QStringLiteral("not a speed, parity, data bits and stop bits");
    if (reason.isEmpty())
        return {};
    return QStringLiteral("The serial port %1 refused the line settings %2 (%3).").arg(port, settings, reason);
}

}  // namespace

void frmMain::tmrInter_Timer()
{
    tmrInter.stop();  // a tick that waits must not be re-entered by the next one
    const bool debug = gMain().DebugMode;
    try {
        ++TimerTicks;
        if (TimerTicks >= kTickWrap)
            TimerTicks = 0;
        if (!uclQV1750->PortOpen()) {
            if (TimerTicks % kOpenEvery == 0) {
                if (debug)
                    uclQV1750->AddLog(QStringLiteral("ポートがクローズされているので、USB接続確認します（USB接続待ち）"));
                OpenUsbPort();
            }
        } else {
            const qint32 quietMs = static_cast<qint32>(static_cast<quint32>(LinkClock::TickCount())
                                                       - static_cast<quint32>(gMain().LastActivityTick));
            if (quietMs / 1000.0 > kQuietSeconds && TimerTicks % kLookUpEvery == 0) {
                if (debug)
                    uclQV1750->AddLog(QStringLiteral("USB接続確認します"));
                const QString before = gMain().IrCommPort;
                FindUsbSerialPort(kConverterDeviceId, true);
                if (gMain().IrCommPort != before) {
                    if (debug)
                        uclQV1750->AddLog(QStringLiteral("USB切断発生"));
                    AddInfo(GetResString(20016), MessageColors::UsbRemoved);
                    uclQV1750->setPortOpen(false);
                    uclQV1750_Disconnected();
                } else if (debug) {
                    uclQV1750->AddLog(QStringLiteral("USB接続中"));
                }
            }
            if (uclQV1750->PortOpen() && !uclQV1750->Connected()) {
                if (TimerTicks % kLookUpEvery == 0) {
                    if (debug)
                        uclQV1750->AddLog(QStringLiteral("電源ON待ち"));
                    uclQV1750->setConnectStatus(uclQvif::kRequested);
                }
            } else if (uclQV1750->PortOpen() && debug) {
                uclQV1750->AddLog(QStringLiteral("接続完了"));
            }
        }
        tickSetPageClocks();
    } catch (const std::exception&) {
        // A failing tick is given up; the watch goes on with the next one, which tries the same
        // again: a reason written at every tick would only bury the communication log.
    }
    tmrInter.start();
}

// The PC clock and, while an instrument is or was connected, the instrument's clock, changing when
// the second changes.
void frmMain::tickSetPageClocks()
{
    QLabel* pcClock = lblOption[5];
    QLabel* instrumentClock = lblOption[6];
    if (fraMenu[5]->isHidden() || !pcClock || !instrumentClock)
        return;
    const QDateTime now = QDateTime::currentDateTime();
    const QString general = QStringLiteral("General Date");
    const qint32 status = uclQV1750->Status();
    if (status != 0 && status != 1) {
        const QString shown = now.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        if (shown != pcClock->property("Tag").toString()) {
            pcClock->setProperty("Tag", shown);
            pcClock->setText(FormatDateTime(now, general));
            instrumentClock->setText(
                FormatDateTime(now.addMSecs(-CurrentInstrument().SysDateOffset()), general));
        }
    } else {
        pcClock->setText(FormatDateTime(now, general));
        instrumentClock->setText(QString());
    }
}

// A port that cannot be opened is reported once; the report comes again when another port fails,
// or after the port has opened or the converter was gone in between.
bool frmMain::OpenUsbPort()
{
    FindUsbSerialPort(kConverterDeviceId, false);
    const QString port = gMain().IrCommPort;
    // The "Serial Port" lamp tells whether an instrument port is open: grey while no converter is
    // found, red when its port cannot be opened, green once it is open.
    if (port.isEmpty()) {
        m_openFailureReported.clear();
        SetLamp(shpStatus[0], StatusGrey);
        return false;
    }
    uclQV1750->setSerialComm(true);
    uclQV1750->setCommPort(port);
    uclQV1750->setRTSEnable(true);
    uclQV1750->setDTREnable(true);
    uclQV1750->setHandshaking(2);
    const QString settings = gIniSettings().CommSettings;
    const bool settingsTaken = uclQV1750->setSettings(settings);
    errno = 0;
    uclQV1750->setPortOpen(true);
    const int systemError = errno;
    SetLamp(shpStatus[0], uclQV1750->PortOpen() ? StatusGreen : StatusRed);
    if (uclQV1750->PortOpen()) {
        m_openFailureReported.clear();
        // A red line goes to the communication log too.
        if (const QString refusal = settingsRefusal(*uclQV1750, port, settings, settingsTaken); !refusal.isEmpty())
            AddInfo(refusal, MessageColors::Failure);
    } else if (m_openFailureReported != port) {
        m_openFailureReported = port;
        uclQV1750->setLOGEnable(true);
        uclQV1750->AddLog(QStringLiteral("LOGEnable = True"));
        uclQV1750->AddLog(QString::number(systemError));
        AddInfo(GetResString(5371), MessageColors::Failure);
    }
    return true;
}
