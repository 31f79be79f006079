/*
 * Wires the link control's nine signals to the main window and turns each event into window state:
 * status lamps, download and option buttons, live gas readings and coloured message log lines.
 * createLinkControl must run first, because it creates the link, connects the handlers and starts
 * the 100 ms watch timer. A connect turns both lamps green and enables commands unless an
 * automatic download takes over. A disconnect greys the line lamp, disables every command, resets
 * the link's status and may end the program. setLinkCancel and LinkAddLog go to the download link
 * while one exists, and to the link control otherwise.
 */
#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include "app/download/DownloadLink.h"
#include "app/window/MessageColors.h"
#include "app/window/ProgramEnd.h"
#include "app/download/StatusLamps.h"
#include "app/window/frmMain.h"
#include "common/IniSettings.h"
#include "common/modMain.h"
#include "link/gui/frmUpload.h"
#include "link/uclQvif.h"
#include "platform/DialogService.h"

// The link's events as the main window handles them: lamps, commands, message log lines.

namespace {

// A null widget is left alone, so option buttons that were never made can be passed.
void enableIfMade(QWidget* w, bool on)
{
    if (w)
        w->setEnabled(on);
}

}  // namespace

void frmMain::createLinkControl()
{
    uclQV1750 = new uclQvif(this);
    // Each link signal is delivered to its matching uclQV1750_ handler on this window.
    connect(uclQV1750, &uclQvif::OnConnect, this, &frmMain::uclQV1750_OnConnect);
    connect(uclQV1750, &uclQvif::Densty, this, &frmMain::uclQV1750_Densty);
    connect(uclQV1750, &uclQvif::ConnectRetry, this, &frmMain::uclQV1750_ConnectRetry);
    connect(uclQV1750, &uclQvif::InstMessage, this, &frmMain::uclQV1750_InstMessage);
    connect(uclQV1750, &uclQvif::InterMessage, this, &frmMain::uclQV1750_InterMessage);
    connect(uclQV1750, &uclQvif::AlarmMessage, this, &frmMain::uclQV1750_AlarmMessage);
    connect(uclQV1750, &uclQvif::DumpMessage, this, &frmMain::uclQV1750_DumpMessage);
    connect(uclQV1750, &uclQvif::Disconnected, this, &frmMain::uclQV1750_Disconnected);
    connect(uclQV1750, &uclQvif::IrDAError, this, &frmMain::uclQV1750_IrDAError);
    // The program's own "End": no question, no settings written, the lock file left for the next start.
    EndProgram = [this] { ::EndProgram(m_endStatus); };

    // The timer runs tmrInter_Timer every 100 ms, so tick counts there are tenths of a second: an
    // open attempt every 20 ticks comes every 2 seconds.
    tmrInter.setInterval(100);
    connect(&tmrInter, &QTimer::timeout, this, &frmMain::tmrInter_Timer);
    tmrInter.start();
}

void frmMain::uclQV1750_OnConnect()
{
    // Acts only if the link reports itself connected; otherwise lamps and buttons stay as they
    // are.
    if (!uclQV1750->Connected())
        return;
    ++m_connections;  // settings read before now belong to another line
    AddInfo(GetResString(5432), MessageColors::Connection);
    SetLamp(shpStatus[0], StatusGreen);
    SetLamp(shpStatus[1], StatusGreen);
    // When auto-load is set and AutoDownload() returns true, no download button is enabled here.
    const bool automatic = gIniSettings().AutoLoad && AutoDownload();
    if (!automatic) {
        cmdDown[0]->setEnabled(true);
        cmdDown[1]->setEnabled(true);
        // Buttons 2 and 3 are enabled only in debug mode, while buttons 0, 1 and 4 are enabled on
        // every manual connect.
        if (gMain().DebugMode) {
            cmdDown[2]->setEnabled(true);
            cmdDown[3]->setEnabled(true);
        }
        cmdDown[4]->setEnabled(true);
    }
    // Date/Time Set and Calibration need only the line; Update waits for settings read over it.
    enableIfMade(cmdOption[0], SettingsReadOnThisLine());
    enableIfMade(cmdOption[1], true);
    enableIfMade(cmdOption[2], true);
}

void frmMain::uclQV1750_Densty(double Value1, double Value2, double Value3, double Value4, double)
{
    // Only the first four readings are used and the fifth argument is dropped. A disabled gas is
    // stored as -10000 instead of its reading, so with gas 2 disabled LiveValues[2] becomes
    // -10000.
    const double values[4] = {Value1, Value2, Value3, Value4};
    for (qint16 i = 0; i < 4; ++i)
        LiveValues[static_cast<size_t>(i)] =
            CurrentInstrument().GasEnabled(i) ? static_cast<float>(values[i]) : -10000.0f;
    // Set whether or not the live view redraws now.
    LiveReceived = true;
    if (LiveView)
        ShowCalReadings();
}

void frmMain::uclQV1750_ConnectRetry(qint16 RetryCount)
{
    AddInfo(GetResString(5412, QString::number(RetryCount)), MessageColors::Success);
}

void frmMain::uclQV1750_InstMessage(const QString& MessageString)
{
    AddInfo(MessageString, MessageColors::Progress);
}

void frmMain::uclQV1750_InterMessage(const QString& MessageString)
{
    AddInfo(MessageString, MessageColors::Progress);
}

void frmMain::uclQV1750_AlarmMessage(const QString& MessageString)
{
    AddInfo(MessageString, MessageColors::Progress);
}

// Only a progress dialog that is shown takes the text.
void frmMain::uclQV1750_DumpMessage(const QString& MessageString)
{
    if (!UploadDialog)
        return;
    UploadDialog->lblUpload->setText(MessageString);
    UploadDialog->repaint();
}

void frmMain::uclQV1750_Disconnected()
{
    // TimerTicks restarts from zero, so the timer's open and look-up intervals count again from
    // this disconnect.
    ++m_disconnections;
    TimerTicks = 0;
    AddInfo(GetResString(5492), MessageColors::Connection);
    // Green only while the port is still open (the instrument went away, not the converter).
    SetLamp(shpStatus[0], uclQV1750->PortOpen() ? StatusGreen : StatusGrey);
    SetLamp(shpStatus[1], StatusGrey);
    // Every download button is disabled here, not just the subset that the connect handler
    // enabled.
    for (QPushButton* b : cmdDown)
        b->setEnabled(false);
    enableIfMade(cmdOption[0], false);
    enableIfMade(cmdOption[1], false);
    enableIfMade(cmdOption[2], false);
    shpStatus[2]->setVisible(false);
    shpStatus[3]->setVisible(false);
    lblStatus[8]->setVisible(false);
    lblStatus[9]->setVisible(false);
    // The link's status is reset only after the window has been updated.
    uclQV1750->setStatus(uclQvif::kFailed);
    uclQV1750->setConnectStatus(uclQvif::kNoInstrument);
    // A store in progress finishes before the program ends.
    if (gIniSettings().AutoTerminate)
        EndProgramAutomatically();
}

void frmMain::uclQV1750_IrDAError(qint16 ErrorNumber)
{
    // Only these two error numbers are reported; any other IrDA error is ignored.
    if (ErrorNumber != 10060 && ErrorNumber != 10048)
        return;
    const QString text = GetResString(5371);
    AddInfo(text, MessageColors::Failure);
    SetLamp(shpStatus[0], StatusRed);
    SetLamp(shpStatus[1], StatusGrey);
    // The same text goes both to the message log and to a modal box titled by resource 5372.
    Dialogs().MsgBox(text, Vb::vbOKOnly, GetResString(5372));
}

void frmMain::setLinkCancel(bool on)
{
    if (m_downloadLink)
        m_downloadLink->setCancel(on);
    else
        uclQV1750->setCancel(on);
}

void frmMain::LinkAddLog(const QString& text)
{
    if (m_downloadLink)
        m_downloadLink->AddLog(text);
    else
        uclQV1750->AddLog(text);
}
