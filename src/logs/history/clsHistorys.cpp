/*
 * Decodes the history area of a memory image file into clsHistory records keyed by block offset,
 * and ties each kept record to the collection's one StoreSession. It then tells the session how
 * many records to expect. Blocks whose header HistoryBlock::Read refuses are removed again and
 * counted.
 */
#include "logs/history/clsHistorys.h"

#include "logs/LogUnitWalk.h"
#include "logs/history/HistoryBlock.h"

clsHistorys::clsHistorys() : m_session(std::make_shared<StoreSession>()) {}

bool clsHistorys::ReadBinaryLog(const QString& fpath)
{
    // Reset first, so a file that fails to load reports 0 skipped.
    m_skipped = 0;
    MemoryImage image;
    if (!MemoryImage::TryLoad(fpath, image))
        return false;
    const LogUnitWalk::Area area{HistoryBlock::First, HistoryBlock::Count, HistoryBlock::Size};
    LogUnitWalk::Walk(image, area, LogUnitWalk::StartsWithMark, [this](qint32 offset, const QByteArray& block) {
        const QString key = LogItemKey(offset);
        Record item = ItemOrAdd(key);
        // A block whose header is refused is not kept: it would store under a dashed identity.
        if (!HistoryBlock::Read(*item, block)) {
            Remove(key);
            ++m_skipped;
            return true;
        }
        item->setStoreSession(m_session);
        return true;
    });
    m_session->setExpected(Count());
    return true;
}
