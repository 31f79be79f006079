// The walk over the alarm trend ring of a memory image: one log per sector, in recording order.
#include <algorithm>

#include "common/MemoryImage.h"
#include "common/modBinaryDump.h"
#include "logs/LogUnitWalk.h"
#include "logs/TrendFileWriter.h"
#include "logs/alarm/clsAlarms.h"
#include "platform/VbError.h"

namespace {

using namespace ImageLayout;

constexpr qint32 Sectors = (AlarmTrendTopSector - AlarmTrendFirst) / AlarmSectorSize + 1;
constexpr qint16 FirstSample = 0x980;
constexpr qint16 SamplesBefore = 360;

qint32 sectorIndex(qint32 offset)
{
    return (offset - AlarmTrendFirst) / AlarmSectorSize;
}

} // namespace

bool clsAlarms::ReadBinaryLog(const QString& fpath)
{
    m_skipped = 0;
    MemoryImage image;
    if (!MemoryImage::TryLoad(fpath, image))
        return false;
    qint32 first = -1, last = 0;
    qint16 state = RingEmpty;
    FindAlarmTrendArea(image, first, last, state);
    if (first < 0 || state == RingEmpty)
        return false;

    // Whole sectors only: a first log found inside a sector is read from that sector's start.
    const qint32 from = sectorIndex(first);
    const qint32 to = sectorIndex(last);
    const qint32 sectors = state == RingWrapping ? Sectors - from + to + 1 : std::max(1, to - from + 1);

    auto decode = [this](qint32 offset, const QByteArray& sector) {
        const QString key = LogItemKey(offset);
        Record log = ItemOrAdd(key);
        log->ClearDatas();
        qint16 st = 0;
        // A log whose header is refused is not kept: it would store as an undated junk log.
        if (!log->SetHeaderA(sector, st)) {
            Remove(key);
            ++m_skipped;
            return true;
        }
        // Header A without header B: kept without samples; its store then reports the missing file.
        if (!FindNextMark(sector, st))
            return true;
        if (!log->SetHeaderB(sector, st)) {
            Remove(key);
            ++m_skipped;
            return true;
        }
        TrendFileWriter trend;
        trend.Open(log->TrendFilePath());
        st = FirstSample;
        for (qint16 apnt = -SamplesBefore; apnt < clsAlarm::SampleCount - SamplesBefore; ++apnt)
            log->SetData(sector, st, trend, apnt);
        // A trend file that is not whole fails this log's store; the walk goes on with the others.
        log->setTrendFailure(trend.Close());
        return true;
    };

    try {
        LogUnitWalk::Walk(image, {AlarmTrendFirst, Sectors, AlarmSectorSize}, LogUnitWalk::StartsWithMark, decode,
                          from, sectors);
    } catch (const VbError&) {
        return false;  // the walk ends here; the loader reports the area's logs as not read to its end
    }
    m_session = std::make_shared<StoreSession>();
    ShareStoreSession(*this, m_session);
    return true;
}
