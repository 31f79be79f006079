/*
 * Runs the unattended download. The automatic-mode boxes set AutoLoad, AutoRemove and
 * AutoTerminate after a confirming question. AutoDownload then reads the instrument and its logs,
 * may fetch and stamp the dump list, may clear the logger data, powers the instrument off and may
 * end the program. Each step goes through RunFailures::GuardedStep. The run fails on a cancel, an
 * escaped error or a disconnection since it began.
 */
#include "app/download/DownloadGuards.h"
#include "app/download/DownloadLink.h"
#include "app/download/DownloadTexts.h"
#include "app/download/RunFailures.h"
#include "app/window/MessageColors.h"
#include "app/window/frmMain.h"

#include "common/IniSettings.h"
#include "common/ResourceTexts.h"
#include "common/modMain.h"
#include "link/gui/frmUpload.h"
#include "platform/DatabaseBusyWait.h"
#include "platform/DialogService.h"
#include "platform/ErrorReason.h"
#include "platform/EventWait.h"

#include <QApplication>
#include <QCheckBox>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>

#include <memory>

// The unattended station: download, clear, power off and end as the automatic-mode boxes say.

namespace {

constexpr qint32 kWaitTicks = 20;  // about 2 s of the watch timer
const QString kDumpListName = QStringLiteral("DumpEF.dat");

// Changes a box's value without the click handler asking anything.
class DisarmBoxes
{
public:
    // While an instance lives AutoBoxesArmed is false, so the toggled signals raised by the
    // handler's own setChecked calls return at once instead of asking again.
    explicit DisarmBoxes(bool& armed) : m_armed(armed) { m_armed = false; }
    ~DisarmBoxes() { m_armed = true; }

private:
    bool& m_armed;
};

bool askYesNo(qint16 text, qint16 title)
{
    return Dialogs().MsgBox(GetResString(text), Vb::vbQuestion | Vb::vbYesNo, GetResString(title)) == Vb::vbYes;
}

}  // namespace

QString frmMain::DumpListPath() const
{
    return QDir(gMain().StartFolder).filePath(kDumpListName);
}

void frmMain::chkAutoLoad_Click(int Index)
{
    if (!AutoBoxesArmed)
        return;
    DisarmBoxes disarm(AutoBoxesArmed);
    IniSettings& ini = gIniSettings();
    QCheckBox* box = chkAutoLoad[size_t(Index)];
    const bool ticked = box->isChecked();

    switch (Index) {
    case 0:
        // Ticking asks first; a No leaves AutoLoad off, keeps boxes 1 and 2 disabled and unticks
        // the box again.
        if (ticked) {
            const bool yes = askYesNo(5303, 5304);
            ini.AutoLoad = yes;
            chkAutoLoad[1]->setEnabled(yes);
            chkAutoLoad[2]->setEnabled(yes);
            if (!yes)
                box->setChecked(false);
        } else if (askYesNo(5305, 5306)) {
            // A confirmed untick turns all three settings off and unticks and disables the two
            // dependent boxes; a declined one puts the tick back.
            ini.AutoLoad = ini.AutoRemove = ini.AutoTerminate = false;
            for (int i : {1, 2}) {
                chkAutoLoad[size_t(i)]->setChecked(false);
                chkAutoLoad[size_t(i)]->setEnabled(false);
            }
        } else {
            ini.AutoLoad = true;
            chkAutoLoad[1]->setEnabled(true);
            chkAutoLoad[2]->setEnabled(true);
            box->setChecked(true);
        }
        break;
    case 1:
        // Only a ticked box answered Yes turns removal on; unticking turns it off without a
        // question, and a No unticks the box again. Termination follows the same rule.
        ini.AutoRemove = ticked && askYesNo(5333, 5334);
        if (ticked && !ini.AutoRemove)
            box->setChecked(false);
        break;
    case 2:
        ini.AutoTerminate = ticked && askYesNo(5062, 5063);
        if (ticked && !ini.AutoTerminate)
            box->setChecked(false);
        break;
    default:
        break;
    }
}

void frmMain::RenameWithStamp(const QString& path, const QString& stamp)
{
    // The stamped copy never replaces a file; a missing file or a taken name leaves all as it is.
    const QFileInfo info(path);
    // completeBaseName drops only the last suffix: DumpEF.dat with stamp S becomes DumpEFS.DAT in
    // the same folder.
    const QString target = info.dir().filePath(info.completeBaseName() + stamp + QStringLiteral(".DAT"));
    if (info.exists() && !QFileInfo::exists(target))
        QFile::rename(path, target);
}

void frmMain::waitTicks(qint32 ticks)
{
    // Restarting the count measures the wait from this call, whatever TimerTicks held before.
    TimerTicks = 0;
    EventWait::WaitUntil([&] { return TimerTicks >= ticks; }, -1);
}

bool frmMain::AutoDownload()
{
    if (!m_downloadLink)
        return false;
    DownloadLink& link = *m_downloadLink;
    const IniSettings& ini = gIniSettings();
    // Held as unique_ptr, like the run scope, so both can be released before EndRunLog and
    // EndProgramAutomatically, which hold back while a run or transfer is still counted.
    auto transfer = std::make_unique<TransferScope>(m_transfers);
    // An instrument lost during the run may have been replaced by one whose logs this run never read.
    const qint32 disconnections = m_disconnections;
    // A changed disconnection count refuses the later clear and power-off steps, which would
    // otherwise act on a different instrument.
    auto sameInstrument = [&] { return m_disconnections == disconnections; };

    // One wait for a data base that another program holds, however many steps meet it.
    DatabaseBusyWait::RunBudget busyWait;
    auto run = std::make_unique<RunFailures::RunScope>();
    // ReportEscaped sets this flag while a run is open; clearing it here counts only errors that
    // escape during this run.
    RunFailures::Current().interrupted = false;
    auto interrupted = [] { return RunFailures::Current().interrupted; };
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddHHmmss"));
    cmdInst[4]->setEnabled(false);
    cmdInst[5]->setEnabled(false);
    bool result = true;

    for (QCheckBox* c : chkAutoLoad)
        c->setEnabled(false);
    gMain().RunState = 6;
    ShowUpload(QString());
    AddInfo(GetResStringEx(5401, link.ModelName()), MessageColors::AutoStart);
    link.AddLog(DatedText(5501));

    // The log step runs only after the instrument record was read and nothing cancelled or
    // interrupted the run.
    result = RunFailures::GuardedStep(*this, [&] { return DownloadInstrument(); });
    if (UploadCanceled() || interrupted())
        result = false;
    if (result) {
        result = RunFailures::GuardedStep(*this, [&] { return DownloadLogData(); });
        if (UploadCanceled() || !sameInstrument() || interrupted())
            result = false;
    }
    if (result) {
        if (gMain().ModelSwitch) {
            // The dump list cannot fail the run: its lambda always reports true and
            // DownloadDumpList shows its own write failure, so both files are stamped either way.
            RunFailures::GuardedStep(*this, [&] {
                DownloadDumpList();
                return true;
            });
            RenameWithStamp(DumpFilePath(), stamp);
            RenameWithStamp(DumpListPath(), stamp);
        }
        // Clearing first lets kWaitTicks pass, then is refused if the instrument changed or an
        // error escaped during that wait.
        if (ini.AutoRemove) {
            waitTicks(kWaitTicks);
            if (!sameInstrument() || interrupted()) {
                AddInfo(GetResString(5435), MessageColors::Failure);
                link.AddLog(GetResString(5558));
                result = false;
            } else if (RunFailures::GuardedStep(*this, [&] { return link.BodyDataClear(); })) {
                AddInfo(GetResString(5434), MessageColors::Success);
                link.AddLog(GetResString(5557));
            } else {
                ReportStepFailure(5434, 5435);
                link.AddLog(GetResString(5558));
                result = false;
            }
        }
    }
    // A link status of 7 also fails the run here, so no power-off follows.
    if (UploadCanceled() || link.Status() == 7 || interrupted())
        result = false;
    // Power-off has no box of its own: every run still good at this point ends by switching the
    // instrument off.
    if (result) {
        waitTicks(kWaitTicks);
        if (!sameInstrument() || interrupted()) {
            AddInfo(GetResString(5408), MessageColors::Failure);
            result = false;
        } else if (RunFailures::GuardedStep(*this, [&] { return link.BodyPowerOff(); })) {
            ResetAfterPowerOff();
        } else {
            ReportStepFailure(5407, 5408);
            result = false;
        }
    }

    if (result) {
        AddInfo(GetResString(5410), MessageColors::AutoComplete);
        link.AddLog(DatedText(5510));
    } else {
        AddInfo(GetResString(5411), MessageColors::Failure);
        link.AddLog(DatedText(5511));
        // Nobody watches an unattended station: every failed run keeps its log.
        RunFailures::KeepRunLog();
    }
    m_lastAutoRunComplete = result;
    LogListDirty = true;
    EnableAutoBoxes();
    UnloadUpload();
    gMain().RunState = 0;
    cmdInst[4]->setEnabled(true);
    cmdInst[5]->setEnabled(true);

    // Order matters: EndRunLog archives only once runsOpen is back to zero, and
    // EndProgramAutomatically goes on only with no transfer open.
    run.reset();
    transfer.reset();
    RunFailures::EndRunLog();
    // AutoTerminate ends the program only after a successful run; an end requested while the run
    // was on is carried out whatever the result.
    if (result && gIniSettings().AutoTerminate)
        EndProgramAutomatically();
    else if (m_endRequested)
        EndProgramAutomatically();
    return result;
}

// Reads the dump list into DumpEF.dat in the start folder, with the upload dialog and wait cursor
// shown. A write failure raised as a std::exception is shown in red and not passed on. The elapsed
// time is logged either way.
void frmMain::DownloadDumpList()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    gMain().RunState = 1;
    ShowUpload(GetResString(6019));
    if (UploadDialog)
        UploadDialog->lblUpload->setText(GetResString(5445));
    AddInfo(GetResString(5463), MessageColors::AutoStart);
    const qint64 start = TickNow();
    m_downloadLink->AddLog(DatedText(5569));
    try {
        m_downloadLink->GetRomDump2(DumpListPath());
    } catch (const std::exception& e) {
        AddInfo(GetResString(20541, DumpListPath(), ErrorReason(e)), MessageColors::Failure);  // ~1 could not be written: ~2
    }
    m_downloadLink->AddLog(DatedElapsedText(5570, start));
    UnloadUpload();
    gMain().RunState = 0;
    AddInfo(GetResString(5464), MessageColors::AutoStart);
    QApplication::restoreOverrideCursor();
}
