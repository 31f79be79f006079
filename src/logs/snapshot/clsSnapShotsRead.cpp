// The walk over the snapshot area of a memory image.
#include "common/MemoryImage.h"
#include "common/modBinaryDump.h"
#include "logs/LogUnitWalk.h"
#include "logs/snapshot/clsSnapShots.h"
#include "platform/VbError.h"

namespace {

constexpr qint32 BlockSize = 256;
constexpr LogUnitWalk::Area SnapshotArea{ImageLayout::SnapshotFirst,
                                         (ImageLayout::SnapshotLast + 1 - ImageLayout::SnapshotFirst) / BlockSize,
                                         BlockSize};

} // namespace

void clsSnapShots::Clear()
{
    m_known.Clear();
    KeyedLogCollection<clsSnapShot>::Clear();
}

bool clsSnapShots::ReadBinaryLog(const QString& fpath)
{
    MemoryImage image;
    if (!MemoryImage::TryLoad(fpath, image))
        return false;
    m_skipped = 0;
    LogUnitWalk::Walk(image, SnapshotArea, LogUnitWalk::StartsWithMark, [&](qint32 offset, const QByteArray& block) {
        const QString key = LogItemKey(offset);
        Record record = ItemOrAdd(key);
        qint16 st = 0;
        bool kept = false;
        if (record->SetHeaderA(block, st)) {
            st = qint16(st + 2);
            try {
                kept = record->SetData(block, st, 0);
            } catch (const VbError&) {
                // A record that cannot be decoded is left out below and counted so.
            }
        }
        if (!kept) {
            // A refused header would store as a snapshot of 1900 under a refused serial number.
            Remove(key);
            ++m_skipped;
            return true;
        }
        QString message = MessageString();
        m_known.Note(record->GasBaseInfo(8).toString(), record->GasBaseInfo(7).toString(),
                     record->GasBaseInfo(6).toString(), QStringLiteral("SnapShot"), message);
        setMessageString(message);
        return true;
    });
    m_session = std::make_shared<StoreSession>();
    ShareStoreSession(*this, m_session);
    return true;
}
