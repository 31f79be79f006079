// The walk over the interval trend ring of a memory image.
#include <QElapsedTimer>

#include "common/MemoryImage.h"
#include "common/modBinaryDump.h"
#include "logs/LogHeaders.h"
#include "logs/TrendFileWriter.h"
#include "logs/interval/clsIntervals.h"
#include "platform/EventWait.h"
#include "platform/VbError.h"

namespace {

constexpr qint16 PageSize = ImageLayout::IntervalPageSize;
constexpr int LastIndex = PageSize - 1;

bool isTrailerType(quint8 t)
{
    return t >= 0x22 && t <= 0x27;
}

// Keeps the window alive during a long walk without paying for an event pass per record.
class Yielder
{
public:
    Yielder() { m_timer.start(); }
    void operator()()
    {
        if (m_timer.elapsed() >= 50) {
            EventWait::DoEvents();
            m_timer.restart();
        }
    }

private:
    QElapsedTimer m_timer;
};

} // namespace

bool clsIntervals::ReadBinaryLog(const QString& fpath)
{
    m_skipped = 0;
    MemoryImage image;
    if (!MemoryImage::TryLoad(fpath, image))
        return false;
    qint32 first = -1, last = 0;
    qint16 mode = RingEmpty;
    FindIntervalArea(image, first, last, mode);
    if (first < 0 || mode == RingEmpty)
        return false;

    // The page that holds the first header, entered at that header, so no page is read twice and
    // nothing outside the area is read.
    qint32 addr = first - first % PageSize;
    qint16 pos = qint16(first % PageSize);
    QByteArray buf = ReadImageBytes(image, addr, PageSize);
    int erasedRun = 0;
    auto nextPage = [&] { return NextRecord(mode, image, last, addr, pos, PageSize, buf, erasedRun); };

    enum { Outside, HeaderARead, HeadersRead } state = Outside;
    Record current;
    QString currentKey;
    TrendFileWriter trend;
    Yielder yield;
    // A trend file that is not whole fails its own log's store; the walk goes on with the others.
    auto closeTrend = [&] {
        const QString failure = trend.Close();
        if (!failure.isEmpty() && current)
            current->setTrendFailure(failure);
    };

    try {
        for (;;) {
            const bool marked = LogHeaders::HasMark(buf, pos) && pos + 4 <= LastIndex;
            if (marked) {
                const quint8 t = quint8(buf[pos + 4]);
                if (LogHeaders::IsHeaderAType(t)) {
                    closeTrend();
                    currentKey = LogItemKey(addr + pos);
                    current = Item(currentKey);
                    if (!current)
                        current = Add(currentKey, 0);
                    current->ClearDatas();
                    if (current->SetHeaderA(buf, pos)) {
                        state = HeaderARead;
                    } else {
                        // A log whose header is refused is not kept: it would store as an empty log.
                        state = Outside;
                        Remove(currentKey);
                        current.reset();
                        ++m_skipped;
                    }
                } else if (LogHeaders::IsHeaderBType(t)) {
                    if (state == HeaderARead) {
                        if (current->SetHeaderB(buf, pos)) {
                            state = HeadersRead;
                            // A log without data records still gets its (empty) trend file.
                            trend.Open(current->TrendFilePath());
                        } else {
                            state = Outside;
                            Remove(currentKey);
                            current.reset();
                            ++m_skipped;
                        }
                    } else if (!nextPage()) {
                        break;
                    }
                } else if (isTrailerType(t)) {
                    if (state == HeadersRead) {
                        current->SetTrailer(buf, pos);
                        closeTrend();
                    } else if (!nextPage()) {
                        break;
                    }
                    state = Outside;
                } else if (state != HeadersRead) {
                    if (!nextPage())
                        break;
                } else {
                    pos = qint16(pos + 2);
                    bool stop = false;
                    while (!LogHeaders::HasMark(buf, pos)) {
                        current->SetData(buf, pos, trend);
                        if (pos + 2 > LastIndex && !nextPage()) {
                            stop = true;
                            break;
                        }
                        yield();
                    }
                    if (stop)
                        break;
                }
            } else if (!nextPage()) {
                break;
            }

            if (pos > LastIndex) {
                if (!nextPage())
                    break;
                yield();
                continue;
            }
            if (quint8(buf[pos]) == 0xFF && !nextPage())
                break;
            yield();
        }
        closeTrend();
    } catch (const VbError&) {
        return false;  // the walk ends here; the loader reports the area's logs as not read to its end
    }
    m_session = std::make_shared<StoreSession>();
    ShareStoreSession(*this, m_session);
    return true;
}
