#include "logs/events/clsAlarmEvents.h"

#include "logs/events/EventPageWalk.h"

void clsAlarmEvents::Clear()
{
    m_known.Clear();
    KeyedLogCollection<clsAlarmEvent>::Clear();
}

bool clsAlarmEvents::ReadBinaryLog(const QString& fpath)
{
    return EventPageWalk::Read(*this, fpath, AreaStart, QStringLiteral("Alarm Events"), m_known, m_skippedPages,
                               [](clsAlarmEvent& r, const QByteArray& page, qint16& pos) {
                                   // The list ends at 0xFF or where no whole record is left.
                                   while (pos + clsAlarmEvent::EventRecordSize <= page.size()
                                          && quint8(page[pos]) != 0xFF)
                                       r.SetData(page, pos);
                               });
}
