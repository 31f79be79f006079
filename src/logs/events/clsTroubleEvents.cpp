#include "logs/events/clsTroubleEvents.h"

#include "logs/events/EventPageWalk.h"

void clsTroubleEvents::Clear()
{
    m_known.Clear();
    KeyedLogCollection<clsTroubleEvent>::Clear();
}

bool clsTroubleEvents::ReadBinaryLog(const QString& fpath)
{
    return EventPageWalk::Read(*this, fpath, AreaStart, QStringLiteral("Trouble Events"), m_known, m_skippedPages,
                               [](clsTroubleEvent& r, const QByteArray& page, qint16& pos) { r.SetData(page, pos); });
}
