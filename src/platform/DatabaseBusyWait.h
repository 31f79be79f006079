#pragma once

#include <functional>

// How long a statement waits for a data base that another program holds locked.
//
// Inside a run (a RunBudget alive) every statement draws on the run's one budget, and the window's
// events are served while it waits (unless the run says nothing may happen meanwhile), so a run
// waits about ten seconds in all however many statements find the data base locked, and a lost
// instrument is still noticed meanwhile. Outside a run each statement waits a few seconds on its
// own, as the engine did.
namespace DatabaseBusyWait {

inline constexpr int RunBudgetMs = 10000;
inline constexpr int StatementBudgetMs = 5000;

// What the program does while a run's statement waits.
enum class Meanwhile {
    ServeEvents,  // the window and the link go on
    Nothing,      // nothing else may happen yet (the start, before the window is ready)
};

// The wait of one statement: Retry() waits a moment and says whether to try again.
class Statement
{
public:
    Statement();
    bool Retry();

private:
    int m_ownSpentMs = 0;
};

// One budget for all the statements of a run; a budget opened inside another leaves the outer one.
class RunBudget
{
public:
    explicit RunBudget(int budgetMs = RunBudgetMs, Meanwhile meanwhile = Meanwhile::ServeEvents);
    ~RunBudget();
    RunBudget(const RunBudget&) = delete;
    RunBudget& operator=(const RunBudget&) = delete;

    // The milliseconds of waiting left to the run.
    static int Remaining();

private:
    bool m_outer = false;
};

// Every wait passes its moments through `pause` (given the milliseconds of one moment) instead of
// the clock, until UnpinPause(): how long a lock has been waited for is then exactly what a test
// counts, and the test lets the other program go at the moment it chooses.
void PinPause(std::function<void(int ms)> pause);
void UnpinPause();

} // namespace DatabaseBusyWait
