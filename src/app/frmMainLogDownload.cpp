/*
 * Downloads the instrument's memory image to one fixed file, then runs loaders that each read
 * their own logs out of that file and store them. DownloadLogData does the download, with one
 * automatic repeat on a block time-out, and runs the loaders only after success.
 * cmdInportDat_Click reruns just the loaders on the file already there. RunLoader holds the steps
 * shared by every loader: reading one collection, storing each record, reporting to the message
 * list and the link's log, and marking the log list dirty.
 */
#include "app/DownloadGuards.h"
#include "app/DownloadLink.h"
#include "app/DownloadTexts.h"
#include "app/MessageColors.h"
#include "app/LoaderTexts.h"
#include "app/LogCollections.h"
#include "app/frmMain.h"

#include "common/IniSettings.h"
#include "common/ResourceTexts.h"
#include "common/modMain.h"
#include "link/SerialLogRotation.h"
#include "link/gui/frmUpload.h"

#include <QApplication>
#include <QDir>
#include <QLabel>

#include <exception>

// The memory-image download and the eight log loaders that store what it holds.

namespace {

// Sets the busy cursor for a scope and restores it on every exit, including an exception leaving
// the scope.
struct WaitCursor
{
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
};

// Upper block number of a complete read, which asks for blocks 0 through this one.
constexpr qint32 kLastBlock = 2047;

}  // namespace

QString frmMain::DumpFilePath() const
{
    // Every download overwrites the same file in the start folder, and the loaders read whatever
    // is there.
    return QDir(gMain().StartFolder).filePath(QStringLiteral("QV4820.DAT"));
}

bool frmMain::DownloadLogData()
{
    WaitCursor cursor;
    DownloadLink& link = *m_downloadLink;

    // Without a connection nothing is read: the failure is reported and false is returned before
    // RunState changes.
    if (!link.Connected()) {
        AddInfo(GetResString(5422), MessageColors::Failure);
        link.AddLog(DatedText(5528));
        return false;
    }
    AddInfo(GetResString(5465), MessageColors::Success);
    link.AddLog(DatedText(5523));

    // RunState stays 1 while the upload dialog is up and goes back to 0 after it is unloaded,
    // whichever way the loop ends.
    gMain().RunState = 1;
    ShowUpload(GetResString(6056));

    bool ok = false;
    bool retried = false;
    for (;;) {
        bool raised = false;
        try {
            // CompletelyRead chooses a read of every block from 0 to kLastBlock over the fast
            // dump.
            ok = gIniSettings().CompletelyRead ? link.GetBinDump(DumpFilePath(), 0, kLastBlock)
                                               : link.GetFastBinDump(DumpFilePath());
        } catch (const std::exception&) {
            // The image file could not be written: a failed read, not worth a repeat.
            ok = false;
            raised = true;
        }
        // The loop ends here on success, or when the operator cancelled and no time-out is
        // pending. Both refresh the instrument identity, but only success goes on to the loaders.
        if (ok || (!raised && link.Cancel() && !link.BinaryRetry())) {
            try {
                link.GetInstPart(QStringLiteral("IN,R,"), CurrentInstrument());
            } catch (const std::exception&) {
                // Only refreshes the identity; the download's outcome stands.
            }
            break;
        }
        // A write exception, a second failure or a failure that is not a time-out ends with the
        // failure message. Only the first time-out goes round again.
        if (raised || retried || !link.BinaryRetry()) {
            AddInfo(GetResString(5466), MessageColors::Failure);
            break;
        }
        // A block time-out: one complete repeat.
        retried = true;
        if (UploadDialog) {
            UploadDialog->lblUpload->setText(QStringLiteral("One more time !"));
            UploadDialog->repaint();
        }
    }

    UnloadUpload();
    gMain().RunState = 0;

    // The loaders run only after a good download, and on the file just written.
    if (ok)
        runLoaders();
    return ok;
}

void frmMain::runLoaders()
{
    // Each loader reads the image by itself. A failing one does not stop the rest, and their
    // results are not used here.
    LoadIntervalTrends();
    LoadSnapShots();
    LoadAlarmTrends();
    LoadAlarmEvents();
    LoadTroubleEvents();
    LoadCalibrationHistory();
    LoadPowerEvents();
    LoadSettingEvents();
}

void frmMain::cmdInportDat_Click()
{
    // Every loader dereferences m_downloadLink, so nothing runs without one.
    if (!m_downloadLink)
        return;
    WaitCursor cursor;
    {
        // The transfer scope ends at the closing brace, before m_endRequested is checked. The
        // automatic end therefore runs only after the loaders have finished and the scope is
        // released.
        TransferScope transfer(m_transfers);
        runLoaders();
    }
    if (m_endRequested)
        EndProgramAutomatically();
}

bool frmMain::LoadIntervalTrends() { return RunLoader(LoaderTable::IntervalTrends, LogCollections::IntervalTrends().get()); }
bool frmMain::LoadSnapShots() { return RunLoader(LoaderTable::SnapShots, LogCollections::SnapShots().get()); }
bool frmMain::LoadAlarmTrends() { return RunLoader(LoaderTable::AlarmTrends, LogCollections::AlarmTrends().get()); }
bool frmMain::LoadAlarmEvents() { return RunLoader(LoaderTable::AlarmEvents, LogCollections::AlarmEvents().get()); }
bool frmMain::LoadTroubleEvents() { return RunLoader(LoaderTable::TroubleEvents, LogCollections::TroubleEvents().get()); }
bool frmMain::LoadPowerEvents() { return RunLoader(LoaderTable::PowerEvents, LogCollections::PowerEvents().get()); }
bool frmMain::LoadSettingEvents() { return RunLoader(LoaderTable::SettingEvents, LogCollections::SettingEvents().get()); }

bool frmMain::LoadCalibrationHistory()
{
    // The result is dropped: callers always see the calibration loader succeed.
    RunLoader(LoaderTable::CalibrationHistory, LogCollections::CalibrationHistory().get());
    return true;
}

bool frmMain::RunLoader(const LoaderTexts& texts, LogCollection* collection)
{
    // A null collection counts as a failed read, with no message and no log line.
    if (!collection)
        return false;
    DownloadLink& link = *m_downloadLink;
    const bool logLines = !texts.silent;
    // silent suppresses both log lines and messages. messagesNeedModelSwitch further limits the
    // messages to runs where ModelSwitch is set.
    const bool messages = logLines && (!texts.messagesNeedModelSwitch || gMain().ModelSwitch);
    // An id of 0 means the loader has no text for that step, so the message is skipped.
    auto message = [&](qint16 id, qint32 color) {
        if (messages && id)
            AddInfo(GetResString(id), color);
    };

    collection->setModelName(link.ModelName());
    message(texts.start, MessageColors::Success);
    if (logLines)
        link.AddLog(texts.snapshotLogLines ? QStringLiteral("Snap Shot start ") + GeneralDateNow() : DatedText(texts.logStart));
    const qint64 start = TickNow();

    bool read = false;
    try {
        // Any exception from the read is handled the same way as a false result.
        read = link.ReadBinDump(DumpFilePath(), *collection);
    } catch (const std::exception&) {
        read = false;
    }

    int failedStores = 0;
    if (read) {
        const qint32 count = collection->Count();
        if (count < 1) {
            message(texts.noData, MessageColors::NoData);
        } else {
            message(texts.updating, MessageColors::Success);
            // Records are numbered from 1 to Count. Example: with 3 records where the second
            // fails, records 1 and 3 are stored and message 20100 reports one failure.
            for (qint32 i = 1; i <= count; ++i) {
                // A store that fails rolls its log back; the others are still stored.
                try {
                    if (!collection->Store(i, CurrentInstrument()))
                        ++failedStores;
                } catch (const std::exception&) {
                    ++failedStores;
                }
            }
            if (failedStores == 0) {
                message(texts.complete, MessageColors::Success);
            } else {
                message(texts.failed, MessageColors::Failure);
                AddInfo(GetResString(20100, failedStores), MessageColors::Failure);
            }
        }
        if (logLines)
            link.AddLog(texts.snapshotLogLines
                            ? QStringLiteral("Snap Shot finished[Time =") + ElapsedText(TickNow() - start) + QLatin1Char(']')
                            : DatedElapsedText(texts.logFinished, start));
    } else if (logLines) {
        // A cancel gets the cancel message. Otherwise the step's failure is reported and, except
        // for snapshots, the reason line and the elapsed time are logged.
        if (link.Cancel()) {
            AddInfo(GetResString(5462), MessageColors::Failure);
            link.AddLog(DatedText(5589));
        } else {
            if (messages)
                ReportStepFailure(texts.complete, texts.failed);
            if (!texts.snapshotLogLines) {
                link.AddLog(GetResString(texts.logFailLine));
                link.AddLog(collection->FailLine());
                link.AddLog(DatedElapsedText(texts.logFailed, start));
            }
        }
    }

    // Set after every attempt, even a failed one, so the browser's log list is marked for a
    // refill.
    LogListDirty = true;
    // Only store failures, not read failures, archive the serial log, and only for loaders whose
    // texts ask for it.
    if (failedStores > 0 && texts.archiveOnStoreError)
        ArchiveSerialLog();
    // Reports whether the image was read, not whether every record was stored.
    return read;
}

void frmMain::ArchiveSerialLog()
{
    SerialLogRotation::Archive(gMain().StartFolder);
}
