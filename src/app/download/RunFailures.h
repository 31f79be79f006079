#pragma once

#include <QString>

#include <functional>

class clsInstrument;
class frmMain;

// What the window keeps of the download run in progress so that no failure of it is lost: a step
// that raised an error fails the run with its reason shown, an error that escaped to the event loop
// while the run was on fails it too, and the communication log of a run that met a store or data
// base failure is kept whole in ErrorLogs/.
namespace RunFailures {

struct State
{
    int runsOpen = 0;            // download runs in progress (nested in the link's waits)
    bool interrupted = false;    // an error escaped a handler while a run was on
    bool archiveLog = false;     // the run met a store or data base failure
    QString lastEscaped;         // the last escaped error shown, so a repeating one is shown once
    bool boxOpen = false;        // the escaped error's box is up
};

// The window's one state; a new window starts from a fresh one.
State& Current();
void Reset();

// Marks a download run for as long as it lives.
class RunScope
{
public:
    RunScope() { ++Current().runsOpen; }
    ~RunScope() { --Current().runsOpen; }
    RunScope(const RunScope&) = delete;
    RunScope& operator=(const RunScope&) = delete;
};

// Runs one step of a download run; an error it raises is the step's failure, shown in red with its
// reason (the red line also goes into the communication log).
bool GuardedStep(frmMain& window, const std::function<bool()>& step);

// Stores the latest calibration and bump test just read; false, with the reason shown in red and
// logged, when the data base refused it.
bool StoreLatestHistory(frmMain& window, const clsInstrument& inst);

// Marks the run's communication log to be kept whole when the run ends.
void KeepRunLog();
// Ends a run: its communication log goes whole to ErrorLogs/ when the run was marked, where the
// next start does not delete it.
void EndRunLog();

// An error that escaped its handler and reached the event loop: a red line in the message and
// communication logs and, outside the automatic mode, one message box; a run it interrupted
// counts as failed.
void ReportEscaped(frmMain& window, const QString& reason);

}  // namespace RunFailures
