#include "app/download/DownloadGuards.h"
#include "app/download/DownloadLink.h"
#include "app/download/DownloadTexts.h"
#include "app/window/MessageColors.h"
#include "app/download/QvifDownloadLink.h"
#include "app/download/RunFailures.h"
#include "app/window/frmMain.h"

#include "common/ResourceTexts.h"
#include "common/modMain.h"
#include "link/gui/frmUpload.h"
#include "platform/DatabaseBusyWait.h"
#include "platform/DialogService.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

#include <cmath>

// The Download page's commands and the busy state around them.

namespace {

QString boolText(bool on)
{
    return on ? QStringLiteral("True") : QStringLiteral("False");
}

bool tagValue(const QWidget* w)
{
    return w->property("Tag").toString() == QLatin1String("True");
}

void setTag(QWidget* w, bool on)
{
    w->setProperty("Tag", boolText(on));
}

constexpr qint64 kDayMs = 24LL * 60 * 60 * 1000;

}  // namespace

void frmMain::connectDownloadControls()
{
    m_linkView = std::make_unique<QvifDownloadLink>(*uclQV1750);
    m_downloadLink = m_linkView.get();
    for (int i = 0; i < int(cmdDown.size()); ++i)
        connect(cmdDown[size_t(i)], &QPushButton::clicked, this, [this, i] { cmdDown_Click(i); });
    for (int i = 0; i < int(chkAutoLoad.size()); ++i)
        connect(chkAutoLoad[size_t(i)], &QCheckBox::toggled, this, [this, i] { chkAutoLoad_Click(i); });
    connect(cmdInportDat, &QPushButton::clicked, this, [this] { cmdInportDat_Click(); });
}

void frmMain::EnsureInstrument()
{
    CurrentInstrument();
}

void frmMain::ShowUpload(const QString& caption)
{
    // A dialog already shown stays, with its Cancel state; a new one starts uncancelled.
    if (!UploadDialog) {
        UploadDialog = new frmUpload(*this, this);
        m_lastUploadCanceled = false;
    }
    // Without a caption the dialog keeps the one it chose from the busy state.
    if (!caption.isEmpty())
        UploadDialog->setWindowTitle(caption);
    UploadDialog->show();
}

void frmMain::UnloadUpload()
{
    if (UploadDialog) {
        m_lastUploadCanceled = UploadDialog->Canceled();
        delete UploadDialog.data();
    }
    UploadDialog = nullptr;
}

bool frmMain::UploadCanceled() const
{
    // A cancel stays known after the dialog is gone, until the next dialog is made.
    return UploadDialog ? UploadDialog->Canceled() : m_lastUploadCanceled;
}

void frmMain::ReportStepFailure(qint16 successText, qint16 failureText)
{
    // A failure is always shown as one, even when the instrument answered the last frame.
    Q_UNUSED(successText);
    AddInfo(GetResString(failureText), MessageColors::Failure);
}

void frmMain::ClockCheck()
{
    const qint64 offset = CurrentInstrument().SysDateOffset();
    if (std::llabs(offset) > kDayMs)
        AddInfo(GetResString(5591), MessageColors::Failure);
}

void frmMain::EnableAutoBoxes()
{
    chkAutoLoad[0]->setEnabled(true);
    // Removal and termination only mean something with automatic download on.
    chkAutoLoad[1]->setEnabled(chkAutoLoad[0]->isChecked());
    chkAutoLoad[2]->setEnabled(chkAutoLoad[0]->isChecked());
}

void frmMain::EnableAfterRead()
{
    cmdInst[4]->setEnabled(true);
    cmdInst[5]->setEnabled(true);
    for (QPushButton* b : cmdDown)
        b->setEnabled(true);
    EnableAutoBoxes();
    if (cmdOption[0])
        cmdOption[0]->setEnabled(SettingsReadOnThisLine());
}

void frmMain::DisableCommands()
{
    setTag(cmdInst[4], cmdInst[4]->isEnabled());
    cmdInst[4]->setEnabled(false);
    cmdInst[5]->setEnabled(false);
    for (QPushButton* b : cmdDown) {
        setTag(b, b->isEnabled());
        b->setEnabled(false);
    }
    for (QCheckBox* c : chkAutoLoad)
        c->setEnabled(false);
}

void frmMain::RestoreCommands()
{
    cmdInst[4]->setEnabled(tagValue(cmdInst[4]));
    cmdInst[5]->setEnabled(true);
    for (QPushButton* b : cmdDown)
        b->setEnabled(tagValue(b));
    EnableAutoBoxes();
}

void frmMain::EndDownloadSequence()
{
    m_downloadLink->AddLog(DatedText(5555));
    LogListDirty = true;
    UnloadUpload();
    gMain().RunState = 0;
    RestoreCommands();
}

void frmMain::cmdDown_Click(int Index)
{
    if (!m_downloadLink)
        return;
    {
        TransferScope transfer(m_transfers);
        // One wait for a data base that another program holds, however many steps meet it.
        DatabaseBusyWait::RunBudget busyWait;
        RunFailures::RunScope run;
        if (RunDownloadCommand(Index))
            ClockCheck();
    }
    RunFailures::EndRunLog();
    if (m_endRequested)
        EndProgramAutomatically();
}

bool frmMain::RunDownloadCommand(int Index)
{
    DownloadLink& link = *m_downloadLink;
    bool clockCheck = true;

    switch (Index) {
    case 0: {  // Complete Download
        DisableCommands();
        gMain().RunState = 5;
        ShowUpload(GetResString(6056));
        link.AddLog(DatedText(5554));
        bool ok = RunFailures::GuardedStep(*this, [&] { return DownloadInstrument(); });
        bool ended = false;
        if (UploadCanceled()) {
            EndDownloadSequence();
            ended = true;
            ok = false;
        }
        if (ok)
            ok = RunFailures::GuardedStep(*this, [&] { return DownloadLogData(); });
        // The sequence ends once, however many steps saw the cancel.
        if (!ended && UploadCanceled()) {
            EndDownloadSequence();
            ended = true;
            ok = false;
        }
        if (ok) {
            EnableAfterRead();
            link.AddLog(DatedText(5555));
            LogListDirty = true;
        } else if (!ended) {
            RestoreCommands();
        }
        UnloadUpload();
        gMain().RunState = 0;
        break;
    }
    case 1:  // Instrument Information
    case 5:  // Instrument Information Get & Save
        DisableCommands();
        ShowUpload(GetResString(6056));
        if (RunFailures::GuardedStep(*this, [&] { return DownloadInstrument(); })) {
            EnableAfterRead();
            // Only the "Save" command keeps a line: a plain read leaves the factory record alone.
            if (Index == 5)
                WriteFactoryRecord(CurrentInstrument());
        } else {
            RestoreCommands();
        }
        UnloadUpload();
        break;
    case 2:  // Download Logger Data
        DisableCommands();
        gMain().RunState = 1;
        ShowUpload(GetResString(6056));
        RunFailures::GuardedStep(*this, [&] { return DownloadLogData(); });
        RestoreCommands();
        UnloadUpload();
        gMain().RunState = 0;
        break;
    case 3: {  // Clear Logger Data
        DisableCommands();
        if (Dialogs().MsgBox(GetResString(5343), Vb::vbQuestion | Vb::vbYesNo, GetResString(5344)) != Vb::vbYes) {
            RestoreCommands();
            clockCheck = false;
            break;
        }
        if (link.Connected()) {
            AddInfo(GetResString(5433), MessageColors::Success);
            QApplication::setOverrideCursor(Qt::WaitCursor);
            if (RunFailures::GuardedStep(*this, [&] { return link.BodyDataClear(); })) {
                AddInfo(GetResString(5434), MessageColors::Success);
            } else {
                ReportStepFailure(5434, 5435);
                link.AddLog(GetResString(5559));
            }
            QApplication::restoreOverrideCursor();
        } else {
            AddInfo(GetResString(5436), MessageColors::Failure);
            link.AddLog(GetResString(5559));
        }
        RestoreCommands();
        break;
    }
    case 4: {  // Power Off
        DisableCommands();
        if (Dialogs().MsgBox(GetResString(5347), Vb::vbQuestion | Vb::vbYesNo, GetResString(5348)) != Vb::vbYes) {
            RestoreCommands();
            clockCheck = false;
            break;
        }
        if (link.Connected()) {
            AddInfo(GetResString(5406), MessageColors::Success);
            if (RunFailures::GuardedStep(*this, [&] { return link.BodyPowerOff(); })) {
                ResetAfterPowerOff();
            } else {
                ReportStepFailure(5407, 5408);
                RestoreCommands();
            }
            cmdInst[4]->setEnabled(tagValue(cmdInst[4]));
            cmdInst[5]->setEnabled(true);
        } else {
            RestoreCommands();
        }
        break;
    }
    default:
        clockCheck = false;
        break;
    }

    return clockCheck;
}

void frmMain::EndProgramAutomatically()
{
    m_endRequested = true;
    // A transfer still running (the link's waits run the event loop) finishes its store first.
    if (m_transfers > 0)
        return;
    m_endRequested = false;
    // Every store opens and closes its own data base; the lock goes before the program does.
    DataBaseLock.Release();
    m_endStatus = AutomaticExitStatus();
    if (EndProgram)
        EndProgram();
}
