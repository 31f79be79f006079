#include "logs/history/clsHistorys.h"

#include "logs/LogUnitWalk.h"
#include "logs/history/HistoryBlock.h"
#include "platform/VbError.h"

clsHistorys::clsHistorys() : m_session(std::make_shared<StoreSession>()) {}

bool clsHistorys::ReadBinaryLog(const QString& fpath)
{
    m_skipped = 0;
    MemoryImage image;
    try {
        image = MemoryImage::Load(fpath);
    } catch (const VbError&) {
        return false;
    }
    const LogUnitWalk::Area area{HistoryBlock::First, HistoryBlock::Count, HistoryBlock::Size};
    LogUnitWalk::Walk(image, area, LogUnitWalk::StartsWithMark, [this](qint32 offset, const QByteArray& block) {
        const QString key = LogItemKey(offset);
        Record item = Item(key);
        if (!item)
            item = Add(key, 0);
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
