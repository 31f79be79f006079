#include "logs/setting/clsSettingEvents.h"

#include "logs/EventPageWalk.h"

bool clsSettingEvents::ReadBinaryLog(const QString& fpath)
{
    const bool walked = EventPageWalk::Read(*this, fpath, {AreaStart, AreaPages, PageSize},
                                            [](clsSettingEvent& r, const QByteArray& page) { r.SetData(page); });
    // The records of one download are stored in one transaction, each under a savepoint.
    for (const auto& record : Items())
        record->setStoreSession(m_session);
    m_session->setExpected(Count());
    return walked;
}
