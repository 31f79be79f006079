/*
 * Reads the connected instrument's settings into the current instrument model and redraws the
 * window from it. DownloadInstrument needs m_downloadLink to be set. It checks the connection,
 * reads the settings under RunFailures::GuardedStep, then reads the latest bump history and the
 * latest history, and the latter must be stored before success is reported. A cancelled read
 * refreshes only the identity. RefreshInstrument turns locked gases back on and redraws the page
 * that was visible.
 */
#include "app/download/DownloadLink.h"
#include "app/download/DownloadTexts.h"
#include "app/download/RunFailures.h"
#include "app/window/MessageColors.h"
#include "app/window/WaitCursor.h"
#include "app/window/frmMain.h"

#include "common/IniSettings.h"
#include "common/ResourceTexts.h"
#include "platform/VbError.h"

#include <QApplication>
#include <QGroupBox>

#include <exception>

// Reading the connected instrument's settings into the window's instrument model.

bool frmMain::DownloadInstrument()
{
    WaitCursor cursor;
    DownloadLink& link = *m_downloadLink;
    clsInstrument& inst = CurrentInstrument();

    if (!link.Connected()) {
        AddInfo(GetResString(5417), MessageColors::Failure);
        link.AddLog(DatedText(5522));
        return false;
    }
    AddInfo(GetResString(5414), MessageColors::Success);
    link.AddLog(DatedText(5517));
    const qint64 start = TickNow();

    if (RunFailures::GuardedStep(*this, [&] { return link.GetInstrument(inst); })) {
        inst.setCommFlags(true);
        // m_settingsLine takes the current connection count, which marks the settings as read on
        // this line.
        m_settingsLine = m_connections;
        RefreshInstrument();
        link.GetLatestBumpHistory(inst);
        if (link.GetLatestHistory(inst)) {
            // ClearFlag is called before the store is attempted, so it has run even when the store
            // then fails.
            link.ClearFlag(inst);
            // The settings stay shown; only the run fails, so nothing is cleared after it.
            if (!RunFailures::StoreLatestHistory(*this, inst)) {
                ReportStepFailure(5415, 5416);
                link.AddLog(DatedElapsedText(5521, start));
                return false;
            }
        }
        EnsureInstrument();
        AddInfo(GetResString(5415), MessageColors::Success);
        link.AddLog(DatedElapsedText(5519, start));
        return true;
    }

    // A cancel is reported with its own message and skips the failure report.
    if (link.Cancel()) {
        try {
            link.GetInstPart(QStringLiteral("IN,R,"), inst);
        } catch (const std::exception&) {
            // The instrument's identity read after a cancel is a courtesy; its failure changes nothing.
        }
        AddInfo(GetResString(5462), MessageColors::Failure);
        link.AddLog(DatedText(5589));
        return false;
    }
    ReportStepFailure(5415, 5416);
    link.AddLog(GetResString(5520));
    // An extra hint is shown when the read stopped at the HC,R command.
    if (inst.FailLine() == QLatin1String("HC,R"))
        AddInfo(GetResString(5590), MessageColors::Failure);
    link.AddLog(DatedElapsedText(5521, start));
    return false;
}

void frmMain::RefreshInstrument()
{
    // Keeps the last visible page in fraMenu; when no page is visible, page 0 is redrawn.
    QWidget* visiblePage = nullptr;
    for (QGroupBox* page : fraMenu)
        if (page && page->isVisible())
            visiblePage = page;
    if (!visiblePage)
        visiblePage = fraMenu[0];

    clsInstrument& inst = CurrentInstrument();
    const auto& locked = gIniSettings().GasLocked;
    // Checks gases 0 to 4, five in all. A gas locked in the settings is enabled again even if the
    // instrument reported it disabled.
    for (qint16 gas = 0; gas <= 4; ++gas)
        if (!inst.GasEnabled(gas) && locked[size_t(gas)])
            inst.setGasEnabled(gas, true);

    ShowStatusIds();
    ShowInstrumentInfo(inst);
    ShowSettings();
    visiblePage->update();
}
