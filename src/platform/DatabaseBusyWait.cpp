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
};

RunState& run()
{
    static RunState state;
    return state;
}

} // namespace

Statement::Statement() = default;

bool Statement::Retry()
{
    RunState& r = run();
    if (r.open) {
        if (r.remainingMs <= 0)
            return false;
        QElapsedTimer clock;
        clock.start();
        if (QCoreApplication::instance())
            EventWait::ProcessEventsFor(qMin(SliceMs, r.remainingMs));
        else
            QThread::msleep(qMin(SliceMs, r.remainingMs));
        // Whatever the events did meanwhile counts against the run too, at least one slice.
        r.remainingMs -= qMax<int>(SliceMs, int(clock.elapsed()));
        return true;
    }
    if (m_ownSpentMs >= StatementBudgetMs)
        return false;
    // Outside a run nothing else may happen in the middle of a statement.
    QThread::msleep(SliceMs);
    m_ownSpentMs += SliceMs;
    return true;
}

RunBudget::RunBudget(int budgetMs)
{
    RunState& r = run();
    if (r.open)
        return;
    r.open = true;
    r.remainingMs = budgetMs;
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

} // namespace DatabaseBusyWait
