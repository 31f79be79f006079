/*
 * Works on a memory image of the instrument. It can create a blank image file filled with 0xFF,
 * read byte windows that read 0xFF past the end, and scan for EE EE record marks. The two ring
 * finders look for the highest written unit and the lowest erased unit, then search for the oldest
 * first-header mark after the erased unit, and from these they set first, last and a RingState.
 * NextRecord takes the interval result and walks the ring one page at a time, and when the state
 * is RingWrapping it runs up to the top page and then restarts at IntervalFirst. BytesToDate and
 * BytesToText decode fields inside the buffers read this way.
 */
#include "common/modBinaryDump.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>

#include "common/SaveFileAtOnce.h"
#include "platform/CodePage.h"
#include "platform/VbDate.h"
#include "platform/VbError.h"

using namespace ImageLayout;

namespace {

// These are the two type bytes accepted at mark + 4 as a log's first header.
constexpr quint8 TypeFirstHeader = 0x00;
constexpr quint8 TypeFirstHeaderAlt = 0x40;

// A ring unit whose first four bytes read 0xFF was erased ahead of the write position.
bool unitErased(const MemoryImage& image, qint32 offset)
{
    // Only the first four bytes are checked, so a unit counts as erased even if bytes after them
    // were written.
    for (int i = 0; i < 4; ++i)
        if (image.byteAt(qint64(offset) + i) != 0xFF)
            return false;
    return true;
}

} // namespace

void CreateImageFile(const QString& path, qint32 size)
{
    QFile file(path);
    // Checking the directory first means a missing folder reports PathNotFound rather than an
    // access error.
    if (!QFileInfo(path).absoluteDir().exists())
        throw VbError(VbError::PathNotFound);
    // ReadWrite creates a missing file and does not truncate an existing one.
    if (!file.open(QIODevice::ReadWrite))
        throw VbError(VbError::PathFileAccessError, file.errorString());
    // An image the disk did not take whole holds nothing a reader could use; left in place it would
    // keep a full disk full, so that not even the reason could be logged.
    auto refused = [&file] {
        const QString why = RefusedWriteReason(file);
        file.close();  // its last buffered byte fails again here, which would keep file.remove() from removing it
        QFile::remove(file.fileName());
        return VbError(VbError::DeviceIoError, why);
    };
    // Writes in 64 KiB chunks. A size of 100000 is written as 65536 and then 34464 bytes, and a
    // size of zero or less writes nothing but still flushes.
    const QByteArray chunk(64 * 1024, char(0xFF));
    for (qint64 done = 0; done < size;) {
        const qint64 n = std::min<qint64>(chunk.size(), size - done);
        if (file.write(chunk.constData(), n) != n)
            throw refused();
        done += n;
    }
    if (!file.flush())
        throw refused();
}

QByteArray ReadImageBytes(const MemoryImage& image, qint32 offset, qint16 count)
{
    // A count below 1 is rejected before any buffer is built.
    if (count < 1)
        throw VbError(VbError::SubscriptOutOfRange);
    if (offset < 0)
        throw VbError(63); // bad record number
    QByteArray buf(count, char(0xFF));
    // For example, with an image of 0x1000 bytes, offset 0xFF0 and count 0x20, 16 bytes are copied
    // and the last 16 stay 0xFF. An offset at or past the end copies nothing.
    const qint64 avail = std::clamp<qint64>(image.size() - offset, 0, count);
    if (avail > 0)
        std::copy_n(image.bytes().constData() + offset, avail, buf.data());
    return buf;
}

qint32 FindRecordMark(const MemoryImage& image, qint32 fromOffset, qint32 toOffset)
{
    // Bytes outside the buffer read 0xFF and can form no pair, so the scan stays inside it.
    const qint64 from = std::max<qint64>(fromOffset, 0);
    const qint64 to = std::min<qint64>(toOffset, image.size() - 1);
    const auto* bytes = reinterpret_cast<const quint8*>(image.bytes().constData());
    // pair is true after one EE byte. The second EE checks the type byte at p + 3, which is mark +
    // 4. If that byte is not a header type, pair resets, so the next EE starts a new pair. For EE
    // EE at 0x100 and 0x101, the type byte is read at 0x104 and 0x100 is returned.
    bool pair = false;
    for (qint64 p = from; p <= to; ++p) {
        if (bytes[p] != MarkByte) {
            pair = false;
        } else if (!pair) {
            pair = true;
        } else {
            // The type byte may lie past the range (or the buffer) when the mark ends it.
            const quint8 type = image.byteAt(p + 3);
            if (type == TypeFirstHeader || type == TypeFirstHeaderAlt)
                return static_cast<qint32>(p - 1);
            pair = false;
        }
    }
    return -1;
}

void FindAlarmTrendArea(const MemoryImage& image, qint32& first, qint32& last, qint16& state)
{
    // If every sector is erased, top stays one sector below the area, and the scans below then
    // find nothing.
    qint32 top = AlarmTrendFirst - AlarmSectorSize;
    for (qint32 s = AlarmTrendTopSector; s >= AlarmTrendFirst; s -= AlarmSectorSize)
        if (!unitErased(image, s)) {
            top = s;
            break;
        }
    // The value one sector past the top sector means no sector is erased.
    qint32 erased = AlarmTrendTopSector + AlarmSectorSize;
    for (qint32 s = AlarmTrendFirst; s <= AlarmTrendTopSector; s += AlarmSectorSize)
        if (unitErased(image, s)) {
            erased = s;
            break;
        }

    if (erased == AlarmTrendTopSector + AlarmSectorSize) {
        first = -1; // every sector written: the oldest data cannot be told apart
        return;
    }
    // When only the top sector is erased, the data runs from the first sector up to the sector
    // below the top.
    if (erased == AlarmTrendTopSector) {
        first = FindRecordMark(image, AlarmTrendFirst, top + AlarmSectorSize - 1);
        last = AlarmTrendTopSector - AlarmSectorSize;
        state = RingFromStart;
        return;
    }
    // Looks for the oldest record from the sector after the erased one up to the end of the
    // highest written sector. With erased at 0x28000 and top at 0x44000, the range is 0x2C000 to
    // 0x47FFF.
    const qint32 mark = FindRecordMark(image, erased + AlarmSectorSize, top + AlarmSectorSize - 1);
    if (mark == -1 && erased == AlarmTrendFirst) {
        first = last = AlarmTrendFirst;
        state = RingEmpty;
    } else if (mark == -1) {
        first = FindRecordMark(image, AlarmTrendFirst, AlarmTrendFirst + AlarmSectorSize - 1);
        last = erased - AlarmSectorSize;
        state = RingFromStart;
    } else if (erased == AlarmTrendFirst) {
        first = mark;
        last = AlarmTrendTopSector;
        state = RingAfterErased;
    } else {
        // Otherwise the ring has wrapped: the oldest data starts after the erased sector, and the
        // newest is in the sector just below it.
        first = mark;
        last = erased - AlarmSectorSize;
        state = RingWrapping;
    }
}

// Follows the same steps as FindAlarmTrendArea but with pages. The difference is that a ring with
// no erased page is read from its start instead of giving -1.
void FindIntervalArea(const MemoryImage& image, qint32& first, qint32& last, qint16& state)
{
    constexpr qint32 LastToLeave = IntervalTopPage - IntervalPageSize; // the walk reads one page past it
    qint32 top = IntervalFirst - IntervalPageSize;
    for (qint32 p = IntervalTopPage; p >= IntervalFirst; p -= IntervalPageSize)
        if (!unitErased(image, p)) {
            top = p;
            break;
        }
    qint32 erased = IntervalTopPage + IntervalPageSize;
    for (qint32 p = IntervalFirst; p <= IntervalTopPage; p += IntervalPageSize)
        if (unitErased(image, p)) {
            erased = p;
            break;
        }

    if (erased == IntervalTopPage + IntervalPageSize) {
        first = IntervalFirst;
        last = LastToLeave;
        state = RingFromStart;
        return;
    }
    if (erased == IntervalTopPage) {
        first = FindRecordMark(image, IntervalFirst, top + IntervalPageSize - 1);
        last = LastToLeave;
        state = RingFromStart;
        return;
    }
    const qint32 mark = FindRecordMark(image, erased + IntervalPageSize, top + IntervalPageSize - 1);
    if (mark == -1 && erased == IntervalFirst) {
        first = last = IntervalFirst;
        state = RingEmpty;
    } else if (mark == -1) {
        first = FindRecordMark(image, IntervalFirst, IntervalFirst + IntervalPageSize - 1);
        // With no header mark in the first page, the walk starts at the first page itself.
        if (first == -1)
            first = IntervalFirst;
        last = erased - IntervalPageSize;
        state = RingFromStart;
    } else if (erased == IntervalFirst) {
        first = mark;
        last = LastToLeave;
        state = RingAfterErased;
    } else {
        first = mark;
        last = erased - IntervalPageSize;
        state = RingWrapping;
    }
}

void FindAlarmTrendArea(const QString& path, qint32& first, qint32& last, qint16& state)
{
    FindAlarmTrendArea(MemoryImage::Load(path), first, last, state);
}

void FindIntervalArea(const QString& path, qint32& first, qint32& last, qint16& state)
{
    FindIntervalArea(MemoryImage::Load(path), first, last, state);
}

bool NextRecord(qint16& state, const MemoryImage& image, qint32 last, qint32& addr, qint16& pos, qint16 count,
                QByteArray& buf, int& emptyRun)
{
    bool goOn = true;
    // Under RingWrapping, the walk advances up to IntervalTopPage, then jumps to IntervalFirst and
    // switches the state to RingWrapped. After that, later calls stop at last.
    if (state == RingWrapping) {
        if (addr < IntervalTopPage) {
            addr += IntervalPageSize;
        } else {
            addr = IntervalFirst;
            state = RingWrapped;
        }
    } else if (addr > last) {
        goOn = false;
    } else {
        addr += IntervalPageSize;
    }
    pos = 0;
    buf = ReadImageBytes(image, addr, count);
    // A page whose first two bytes are 0xFF counts as erased. The caller keeps emptyRun across
    // calls, starting it at 0, and any written page resets it.
    if (static_cast<quint8>(buf[0]) == 0xFF && (buf.size() < 2 || static_cast<quint8>(buf[1]) == 0xFF)) {
        if (++emptyRun >= 3)
            goOn = false;
    } else {
        emptyRun = 0;
    }
    return goOn;
}

bool FindNextMark(const QByteArray& buf, qint16& pos)
{
    // A negative start position is an error; a start position past the end simply returns false
    // and leaves pos unchanged.
    if (pos < 0)
        throw VbError(VbError::SubscriptOutOfRange);
    // The original loop ends two short of the upper bound, leaving the final pair unexamined.
    const qsizetype end = buf.size() - 3;
    for (qsizetype i = pos; i <= end; ++i)
        if (static_cast<quint8>(buf[i]) == MarkByte && static_cast<quint8>(buf[i + 1]) == MarkByte) {
            pos = static_cast<qint16>(i);
            return true;
        }
    return false;
}

QDateTime BytesToDate(const QByteArray& buf, int pos)
{
    // Fewer than six bytes from pos gives the empty date rather than an error.
    if (pos < 0 || qsizetype(pos) + 6 > buf.size())
        return VbDate::EmptyDate();
    auto b = [&](int i) { return static_cast<int>(static_cast<quint8>(buf[pos + i])); };
    // The year is 2000 plus the first byte mod 100, so both 24 and 124 give 2024. Month and day
    // are checked by isValid, and the time fields by the range tests.
    const QDate date(2000 + b(0) % 100, b(1), b(2));
    if (!date.isValid() || b(3) > 23 || b(4) > 59 || b(5) > 59)
        return VbDate::EmptyDate();
    return VbDate::Make(date, QTime(b(3), b(4), b(5)));
}

QString BytesToText(const QByteArray& buf, int pos, int length)
{
    // A zero or negative length gives empty text without checking pos.
    if (length <= 0)
        return {};
    if (pos < 0 || qsizetype(pos) + length > buf.size())
        throw VbError(VbError::SubscriptOutOfRange);
    QByteArray run = buf.mid(pos, length);
    // NUL bytes become blanks, so a fixed-width field keeps its length: "AB\0\0" becomes "AB  ".
    run.replace('\0', ' ');
    return CodePage::AnsiToText(run);
}
