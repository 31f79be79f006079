/*
 * Handles the main window's activation, the Shift+Ctrl log switches and the close sequence.
 * closeEvent asks Form_QueryUnload first and runs Form_Unload only when it agrees. Form_Unload
 * stops the link's timer, saves the display settings, releases the data base lock, closes the port
 * and ends the program.
 */
#include <QCloseEvent>
#include <QDateTime>
#include <QGroupBox>
#include <QPushButton>

#include "app/window/frmMain.h"
#include "common/modHelpers.h"
#include "common/modMain.h"
#include "link/uclQvif.h"
#include "platform/DialogService.h"
#include "platform/VbError.h"

void frmMain::Form_Activate()
{
    // Only the first activation hides every page except page 0, moves each page to x 0 and logs
    // the start time; every activation then lays the window out again.
    if (FirstActivate) {
        for (QGroupBox* page : fraMenu) {
            page->move(0, page->y());
            page->setVisible(false);
        }
        fraMenu[0]->setVisible(true);
        uclQV1750->AddLog(GetResString(5541, FormatDateTime(QDateTime::currentDateTime(), QStringLiteral("General Date"))));
        FirstActivate = false;
    }
    Form_Resize();
}

void frmMain::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        Form_Activate();
}

bool frmMain::Form_KeyDown(int KeyCode, int Shift)
{
    // Shift (bit 1) and Ctrl (bit 2) must both be held; either one alone, or any key other than L
    // and N, returns false, meaning the key was not handled.
    constexpr int kShiftCtrl = 1 | 2;
    if ((Shift & kShiftCtrl) != kShiftCtrl)
        return false;
    if (KeyCode == Qt::Key_L) {
        uclQV1750->setLOGEnable(true);
        uclQV1750->AddLog(QStringLiteral("LOGEnable = True"));
        return true;
    }
    if (KeyCode == Qt::Key_N) {
        uclQV1750->setLOGEnable(false);
        uclQV1750->AddLog(QStringLiteral("LOGEnable = False"));
        return true;
    }
    return false;
}

void frmMain::closeEvent(QCloseEvent* event)
{
    if (!Form_QueryUnload()) {
        event->ignore();
        return;
    }
    Form_Unload();
    event->accept();
}

bool frmMain::Form_QueryUnload()
{
    // A disabled Exit button means a command is running: no close, no question.
    if (!cmdInst[5]->isEnabledTo(this))
        return false;
    // Any answer other than Yes keeps the window open; the interval timer is stopped and the port
    // closed only after a Yes.
    if (Dialogs().MsgBox(GetResString(5373), Vb::vbYesNo | Vb::vbQuestion, QStringLiteral("QV-4820")) != Vb::vbYes)
        return false;
    tmrInter.stop();
    uclQV1750->setPortOpen(false);
    return true;
}

void frmMain::Form_Unload()
{
    uclQV1750->setTimerEnabled(false);
    try {
        SaveDisplaySettings();
    } catch (const std::exception& e) {
        // The settings of this run are lost; say so, and still let the data base go.
        const auto* vb = dynamic_cast<const VbError*>(&e);
        // A VbError gives its own description; any other exception shows its what() text.
        Dialogs().MsgBox(vb ? vb->Description() : QString::fromLocal8Bit(e.what()), Vb::vbOKOnly | Vb::vbCritical);
    }
    // The lock is released and the port closed whether or not the settings were saved.
    DataBaseLock.Release();
    uclQV1750->setPortOpen(false);
    m_endStatus = ExitStatus::Complete;
    EndProgram();
}
