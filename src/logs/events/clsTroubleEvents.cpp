/*
 * Reads the trouble event area, decoding one event per page with clsTroubleEvent::SetData.
 */
#include "logs/events/clsTroubleEvents.h"

bool clsTroubleEvents::ReadBinaryLog(const QString& fpath)
{
    return readArea(fpath, AreaStart, QStringLiteral("Trouble Events"),
                    [](clsTroubleEvent& r, const QByteArray& page, qint16& pos) { r.SetData(page, pos); });
}
