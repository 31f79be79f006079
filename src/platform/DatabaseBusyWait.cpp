#include "platform/DatabaseBusyWait.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

#include "platform/EventWait.h"

namespace DatabaseBusyWait {

namespace {

constexpr int SliceMs = 50;

struct RunState
{
    bool open = false;
    int remainingMs = 0;
    Meanwhile meanwhile = Meanwhile::ServeEvents;
};

RunState& run()
{
    static RunState state;
    return state;
}

std::function<void(int)>& pinnedPause()
{
    static std::function<void(int)> pause;
    return pause;
}

} // namespace

Statement::Statement() = default;

bool Statement::Retry()
{
    RunState& r = run();
    // What is left of the wait: the run's, else this statement's own.
    const int left = r.open ? r.remainingMs : StatementBudgetMs - m_ownSpentMs;
    if (left <= 0)
        return false;
    const int slice = qMin(SliceMs, left);
    int spent = slice;
    if (pinnedPause()) {
        pinnedPause()(slice);
    } else if (r.open && r.meanwhile == Meanwhile::ServeEvents && QCoreApplication::instance()) {
        QElapsedTimer clock;
        clock.start();
        EventWait::ProcessEventsFor(slice);
        // Whatever the events did meanwhile counts against the run too, at least one slice.
        spent = qMax<int>(slice, int(clock.elapsed()));
    } else {
        // Nothing else may happen in the middle of a statement here.
        QThread::msleep(slice);
    }
    if (r.open)
        r.remainingMs -= spent;
    else
        m_ownSpentMs += spent;
    return true;
}

RunBudget::RunBudget(int budgetMs, Meanwhile meanwhile)
{
    RunState& r = run();
    if (r.open)
        return;
    r.open = true;
    r.remainingMs = budgetMs;
    r.meanwhile = meanwhile;
    m_outer = true;
}

RunBudget::~RunBudget()
{
    if (!m_outer)
        return;
    run().open = false;
    run().remainingMs = 0;
}

int RunBudget::Remaining()
{
    return run().open ? qMax(0, run().remainingMs) : 0;
}

void PinPause(std::function<void(int ms)> pause)
{
    pinnedPause() = std::move(pause);
}

void UnpinPause()
{
    pinnedPause() = nullptr;
}

} // namespace DatabaseBusyWait
