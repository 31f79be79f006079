#include "logs/events/clsAlarmEvents.h"

bool clsAlarmEvents::ReadBinaryLog(const QString& fpath)
{
    return readArea(fpath, AreaStart, QStringLiteral("Alarm Events"),
                    [](clsAlarmEvent& r, const QByteArray& page, qint16& pos) {
                        // The list ends at 0xFF or where no whole record is left.
                        while (pos + clsAlarmEvent::EventRecordSize <= page.size() && quint8(page[pos]) != 0xFF)
                            r.SetData(page, pos);
                    });
}
