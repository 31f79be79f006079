#include "app/download/DownloadGuards.h"
#include "app/download/DownloadLink.h"
#include "app/download/DownloadTexts.h"
#include "app/window/MessageColors.h"
#include "app/download/LoaderTexts.h"
#include "app/download/LogCollections.h"
#include "app/download/RunFailures.h"
#include "app/window/frmMain.h"

#include "common/ImageAreaUse.h"
#include "common/IniSettings.h"
#include "common/ResourceTexts.h"
#include "common/modMain.h"
#include "link/SerialLogRotation.h"
#include "link/gui/frmUpload.h"
#include "platform/DatabaseBusyWait.h"
#include "platform/ErrorReason.h"

#include <QApplication>
#include <QDir>
#include <QLabel>

#include <exception>

// The memory-image download and the eight log loaders that store what it holds.

namespace {

struct WaitCursor
{
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
};

constexpr qint32 kLastBlock = 2047;

}  // namespace

QString frmMain::DumpFilePath() const
{
    return QDir(gMain().StartFolder).filePath(QStringLiteral("QV4820.DAT"));
}

bool frmMain::DownloadLogData()
{
    WaitCursor cursor;
    DownloadLink& link = *m_downloadLink;

    if (!link.Connected()) {
        AddInfo(GetResString(5422), MessageColors::Failure);
        link.AddLog(DatedText(5528));
        return false;
    }
    AddInfo(GetResString(5465), MessageColors::Success);
    link.AddLog(DatedText(5523));

    gMain().RunState = 1;
    ShowUpload(GetResString(6056));

    bool ok = false;
    bool retried = false;
    for (;;) {
        bool raised = false;
        try {
            ok = gIniSettings().CompletelyRead ? link.GetBinDump(DumpFilePath(), 0, kLastBlock)
                                               : link.GetFastBinDump(DumpFilePath());
        } catch (const std::exception& e) {
            // The image file could not be written: a failed read, not worth a repeat. The red line
            // also goes into the communication log.
            AddInfo(GetResString(20541, DumpFilePath(), ErrorReason(e)),  // ~1 could not be written: ~2
                    MessageColors::Failure);
            ok = false;
            raised = true;
        }
        if (ok || (!raised && link.Cancel() && !link.BinaryRetry())) {
            try {
                link.GetInstPart(QStringLiteral("IN,R,"), CurrentInstrument());
            } catch (const std::exception&) {
                // Only refreshes the identity; the download's outcome stands.
            }
            break;
        }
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

    // The instrument's memory may be cleared after this only when every log it holds is stored.
    if (ok)
        ok = runLoaders();
    return ok;
}

bool frmMain::runLoaders()
{
    // A data base that another program holds is waited for once per run, not once per statement.
    DatabaseBusyWait::RunBudget busyWait;
    m_loaderFailures = 0;
    LoadIntervalTrends();
    LoadSnapShots();
    LoadAlarmTrends();
    LoadAlarmEvents();
    LoadTroubleEvents();
    LoadCalibrationHistory();
    LoadPowerEvents();
    LoadSettingEvents();
    return m_loaderFailures == 0;
}

void frmMain::cmdInportDat_Click()
{
    if (!m_downloadLink)
        return;
    WaitCursor cursor;
    {
        TransferScope transfer(m_transfers);
        RunFailures::RunScope run;
        RunFailures::GuardedStep(*this, [&] { return runLoaders(); });
    }
    RunFailures::EndRunLog();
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
    RunLoader(LoaderTable::CalibrationHistory, LogCollections::CalibrationHistory().get());
    return true;
}

namespace {

// Passes the image read on to the collection and keeps what the collection said of it.
class ReadWatch final : public LogCollection
{
public:
    explicit ReadWatch(LogCollection& inner) : m_inner(inner) {}

    bool ReadBinaryLog(const QString& fpath) override
    {
        m_walked = m_inner.ReadBinaryLog(fpath);
        return m_walked;
    }
    void setModelName(const QString& name) override { m_inner.setModelName(name); }
    qint32 Count() const override { return m_inner.Count(); }
    QString FailLine() const override { return m_inner.FailLine(); }
    bool Store(qint32 index, clsInstrument& instrument) override { return m_inner.Store(index, instrument); }
    QString StoreFailure() const override { return m_inner.StoreFailure(); }
    qint32 Skipped() const override { return m_inner.Skipped(); }
    void FinishStores() override { m_inner.FinishStores(); }

    // The collection walked its area to the end.
    bool walked() const { return m_walked; }

private:
    LogCollection& m_inner;
    bool m_walked = false;
};

}  // namespace

bool frmMain::LogAreaInUse(const LoaderTexts& texts) const
{
    try {
        return ImageAreaWritten(DumpFilePath(), texts.areaFirst, texts.areaLast);
    } catch (const std::exception&) {
        return true;  // an image that cannot be read may hold anything
    }
}

bool frmMain::RunLoader(const LoaderTexts& texts, LogCollection* collection)
{
    DownloadLink& link = *m_downloadLink;
    const bool logLines = !texts.silent;
    const bool messages = logLines && (!texts.messagesNeedModelSwitch || gMain().ModelSwitch);
    auto message = [&](qint16 id, qint32 color) {
        if (messages && id)
            AddInfo(GetResString(id), color);
    };
    // A loader that leaves logs unstored always says so: the instrument keeps its data because of it.
    bool failureShown = false;
    auto showFailure = [&] {
        if (!failureShown && texts.failed)
            AddInfo(GetResString(texts.failed), MessageColors::Failure);
        failureShown = true;
    };
    const bool areaInUse = LogAreaInUse(texts);

    if (!collection) {
        // A kind this program cannot decode yet: nothing to do unless the instrument holds some.
        if (!areaInUse)
            return false;
        ++m_loaderFailures;
        showFailure();
        if (logLines && texts.logFailLine)
            link.AddLog(GetResString(texts.logFailLine));
        link.AddLog(QStringLiteral("No decoder for this log kind: its logs are not stored."));
        return false;
    }

    ReadWatch watched(*collection);
    watched.setModelName(link.ModelName());
    message(texts.start, MessageColors::Success);
    if (logLines)
        link.AddLog(texts.snapshotLogLines ? QStringLiteral("Snap Shot start ") + GeneralDateNow() : DatedText(texts.logStart));
    const qint64 start = TickNow();

    bool read = false;
    QString readError;  // why the image could not be read, for the failure's lines
    try {
        read = link.ReadBinDump(DumpFilePath(), watched);
    } catch (const std::exception& e) {
        read = false;
        readError = ErrorReason(e);
    }

    bool failed = false;
    int failedStores = 0;
    QString storeError;  // the first store failure's reason, for the communication log
    if (read) {
        // A written area that the reader could not walk to its end holds logs that were not decoded.
        // So does a walk that left logs out.
        const bool undecoded = (!watched.walked() && areaInUse) || watched.Skipped() > 0;
        const qint32 count = watched.Count();
        if (count < 1 && !undecoded) {
            message(texts.noData, MessageColors::NoData);
        } else if (count >= 1) {
            message(texts.updating, MessageColors::Success);
            for (qint32 i = 1; i <= count; ++i) {
                // A store that fails rolls its log back; the others are still stored.
                try {
                    if (!watched.Store(i, CurrentInstrument())) {
                        ++failedStores;
                        if (storeError.isEmpty())
                            storeError = watched.StoreFailure();
                    }
                } catch (const std::exception& e) {
                    ++failedStores;
                    if (storeError.isEmpty())
                        storeError = QString::fromUtf8(e.what());
                }
            }
            // The loader's logs are stored once this commit has returned; a failed one stored none.
            try {
                watched.FinishStores();
            } catch (const std::exception& e) {
                failedStores = count;
                if (storeError.isEmpty())
                    storeError = ErrorReason(e);
            }
        }
        if (failedStores > 0) {
            showFailure();
            AddInfo(GetResString(20100, failedStores), MessageColors::Failure);
            if (!storeError.isEmpty()) {
                AddInfo(storeError, MessageColors::Failure);
                link.AddLog(storeError);
            }
        }
        if (undecoded) {
            showFailure();
            if (!texts.snapshotLogLines && texts.logFailLine) {
                link.AddLog(GetResString(texts.logFailLine));
                link.AddLog(watched.FailLine());
            }
            if (watched.Skipped() > 0)
                link.AddLog(QStringLiteral("%1 log(s) left out by the decoder: they are not stored.").arg(watched.Skipped()));
        }
        failed = failedStores > 0 || undecoded;
        if (!failed && count >= 1)
            message(texts.complete, MessageColors::Success);
        if (logLines)
            link.AddLog(texts.snapshotLogLines
                            ? QStringLiteral("Snap Shot finished[Time =") + ElapsedText(TickNow() - start) + QLatin1Char(']')
                            : DatedElapsedText(texts.logFinished, start));
    } else {
        failed = true;
        if (logLines && link.Cancel()) {
            AddInfo(GetResString(5462), MessageColors::Failure);
            link.AddLog(DatedText(5589));
        } else {
            showFailure();
            if (!readError.isEmpty())
                AddInfo(readError, MessageColors::Failure);
            if (logLines && !texts.snapshotLogLines) {
                link.AddLog(GetResString(texts.logFailLine));
                link.AddLog(watched.FailLine());
                link.AddLog(DatedElapsedText(texts.logFailed, start));
            }
        }
    }

    if (failed)
        ++m_loaderFailures;
    LogListDirty = true;
    // The log goes to ErrorLogs/ when the run ends, so it holds every failure of the run.
    if (failedStores > 0 && texts.archiveOnStoreError)
        RunFailures::KeepRunLog();
    return read;
}

void frmMain::ArchiveSerialLog()
{
    SerialLogRotation::Archive(gMain().StartFolder);
}
