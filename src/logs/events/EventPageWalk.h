#pragma once

#include <QByteArray>
#include <QString>
#include <exception>

#include "common/MemoryImage.h"
#include "logs/KeyedLogCollection.h"
#include "logs/KnownInstruments.h"
#include "logs/LogUnitWalk.h"
#include "platform/VbError.h"

// The walk of the page-per-event areas: every page that starts with EE EE becomes the record under
// its offset's key, cleared and decoded anew. A page whose header is refused, or whose decoding
// fails, is not kept and is counted; the walk goes on with the next page either way.
namespace EventPageWalk {

constexpr qint32 PageSize = 256;
constexpr qint32 AreaPages = 256;

// `decodeEvents(record, page, pos)` decodes the events after the header; `pos` stands on the first.
template <class Record, class DecodeEvents>
bool Read(KeyedLogCollection<Record>& items, const QString& fpath, qint32 areaStart, const QString& kindText,
          KnownInstruments& known, qint32& skippedPages, DecodeEvents decodeEvents)
{
    MemoryImage image;
    try {
        image = MemoryImage::Load(fpath);
    } catch (const VbError&) {
        return false;
    }
    auto decodePage = [&](qint32 offset, const QByteArray& page) {
        const QString key = LogItemKey(offset);
        auto record = items.Item(key);
        if (!record)
            record = items.Add(key, 0);
        record->ClearDatas();
        bool kept = false;
        try {
            qint16 pos = 0;
            if (record->SetHeaderA(page, pos)) {
                pos = qint16(pos + 2);
                decodeEvents(*record, page, pos);
                kept = true;
            }
        } catch (const std::exception&) {
        }
        if (!kept) {
            items.Remove(key);
            ++skippedPages;
            return true;
        }
        QString message = items.MessageString();
        known.Note(record->GasBaseInfo(8).toString(), record->GasBaseInfo(7).toString(),
                   record->GasBaseInfo(6).toString(), kindText, message);
        items.setMessageString(message);
        return true;
    };
    LogUnitWalk::Walk(image, {areaStart, AreaPages, PageSize}, LogUnitWalk::StartsWithMark, decodePage);
    return true;
}

} // namespace EventPageWalk
