/*
 * Walks the used pages of the power event area, decoding each page into a record, attaching the
 * shared store session and noting the record's instrument identity. Once the walk ends, the
 * session is told how many records it should expect.
 */
#include "logs/power/clsPowerEvents.h"

#include "logs/EventPageWalk.h"

void clsPowerEvents::Clear()
{
    m_known.Clear();
    KeyedLogCollection<clsPowerEvent>::Clear();
}

bool clsPowerEvents::ReadBinaryLog(const QString& fpath)
{
    const LogUnitWalk::Area area{AreaStart, AreaPages, clsPowerEvent::PageSize};
    const bool walked = EventPageWalk::Read(*this, fpath, area, [this](clsPowerEvent& record, const QByteArray& page) {
        record.SetData(page);
        record.setStoreSession(m_session);
        // A power page carries no identity: debug mode announces the blank one once.
        QString message = MessageString();
        m_known.Note(record.GasBaseInfo(8).toString(), record.GasBaseInfo(7).toString(),
                     record.GasBaseInfo(6).toString(), QStringLiteral("Power Events"), message);
        setMessageString(message);
    });
    // This runs after the walk whether or not it succeeded, so the count matches the records
    // actually taken.
    m_session->setExpected(Count());
    return walked;
}
