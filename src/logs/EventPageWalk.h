#pragma once

#include <QByteArray>
#include <QString>
#include <exception>

#include "common/MemoryImage.h"
#include "logs/KeyedLogCollection.h"
#include "logs/LogUnitWalk.h"

// The walk of an area kept one event per page without headers (power events, setting changes):
// every page whose bytes 0 and 1 are not both 0xFF goes, in area order, to the record under its
// offset's key (made when missing), which decodes it as its next event. Any failure (the image
// cannot be read, a record cannot be made or refuses the page) ends the walk with false; the
// records made so far stay.
namespace EventPageWalk {

// `decode(record, page)` decodes one page into its record.
template <class Record, class Decode>
bool Read(KeyedLogCollection<Record>& items, const QString& fpath, const LogUnitWalk::Area& area, Decode decode)
{
    try {
        const MemoryImage image = MemoryImage::Load(fpath);
        LogUnitWalk::Walk(image, area, LogUnitWalk::NotErased, [&](qint32 offset, const QByteArray& page) {
            const QString key = LogItemKey(offset);
            auto record = items.ItemOrAdd(key);
            decode(*record, page);
            return true;
        });
    } catch (const std::exception&) {
        return false;  // the walk ends here; the loader reports the area's logs as not read to its end
    }
    return true;
}

} // namespace EventPageWalk
