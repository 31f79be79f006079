/*
 * A second connection holds an exclusive transaction, while every pause the busy wait reports
 * through the pinned hook is added up. Once the total reaches releaseAfterMs, the hold rolls back
 * and closes.
 */
#include "TimedDatabaseHold.h"

#include "platform/Database.h"
#include "platform/DatabaseBusyWait.h"

TimedDatabaseHold::TimedDatabaseHold(const QString& path, int releaseAfterMs) : m_other(std::make_unique<Database>(path))
{
    m_other->Execute(QStringLiteral("BEGIN EXCLUSIVE"));
    DatabaseBusyWait::PinPause([this, releaseAfterMs](int ms) {
        m_waitedMs += ms;
        // A negative value never releases automatically; 0 releases on the first pause.
        if (releaseAfterMs >= 0 && m_waitedMs >= releaseAfterMs)
            release();
    });
}

TimedDatabaseHold::~TimedDatabaseHold()
{
    // The hook captures this object, so it is unpinned before the object goes.
    DatabaseBusyWait::UnpinPause();
    release();
}

bool TimedDatabaseHold::held() const
{
    return m_other->IsOpen();
}

void TimedDatabaseHold::release()
{
    // Makes a second call do nothing.
    if (!m_other->IsOpen())
        return;
    m_other->Execute(QStringLiteral("ROLLBACK"));
    m_other->Close();
}
