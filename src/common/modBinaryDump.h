#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include "common/MemoryImage.h"

// Layout of the memory image and the byte-level routines every log reader uses. Offsets are
// 0-based instrument memory addresses; numbers inside records are big-endian.
namespace ImageLayout {
constexpr qint32 PowerEventFirst = 0x00000, PowerEventLast = 0x0FFFF;
constexpr qint32 SettingChangeFirst = 0x10000, SettingChangeLast = 0x1FFFF;
constexpr qint32 AlarmTrendFirst = 0x20000, AlarmTrendLast = 0x47FFF, AlarmSectorSize = 0x4000;
constexpr qint32 AlarmTrendTopSector = 0x44000;
constexpr qint32 SnapshotFirst = 0x4F000, SnapshotLast = 0x5FFFF;
constexpr qint32 AlarmEventFirst = 0x60000, AlarmEventLast = 0x6FFFF;
constexpr qint32 TroubleEventFirst = 0x70000, TroubleEventLast = 0x7FFFF;
constexpr qint32 HistoryFirst = 0x80000, HistoryLast = 0x9FFFF;
constexpr qint32 IntervalFirst = 0xA0000, IntervalLast = 0xBFFFF, IntervalPageSize = 0x100;
constexpr qint32 IntervalTopPage = 0xBFF00;
constexpr quint8 MarkByte = 0xEE;
} // namespace ImageLayout

// Ring states: 0 empty, 1 not wrapped, 2 data after an erased first unit, 3 wrapped; a walk sets -1
// once it has wrapped.
enum RingState : qint16 { RingWrapped = -1, RingEmpty = 0, RingFromStart = 1, RingAfterErased = 2, RingWrapping = 3 };

// Writes `size` bytes of 0xFF from the start of the file (made when missing; a longer file keeps
// its tail).
void CreateImageFile(const QString& path, qint32 size);

// The `count` bytes (1 to 32767) at `offset`; bytes past the end of the image read 0xFF.
QByteArray ReadImageBytes(const MemoryImage& image, qint32 offset, qint16 count);

// The offset of the first record mark of a log's first header (EE EE, type 0x00 or 0x40 at mark + 4)
// whose pair lies inside fromOffset..toOffset (both inclusive), else -1.
qint32 FindRecordMark(const MemoryImage& image, qint32 fromOffset, qint32 toOffset);

// Where the two rings' oldest and newest data lie. `last` and `state` are left as they are when
// the alarm ring has no erased sector.
void FindAlarmTrendArea(const MemoryImage& image, qint32& first, qint32& last, qint16& state);
void FindIntervalArea(const MemoryImage& image, qint32& first, qint32& last, qint16& state);
void FindAlarmTrendArea(const QString& path, qint32& first, qint32& last, qint16& state);
void FindIntervalArea(const QString& path, qint32& first, qint32& last, qint16& state);

// One step of the interval ring walk: moves `addr` to the next page, reads `count` bytes there into
// `buf` and sets `pos` to 0. False to stop (past `last`, or the third erased page in a row).
bool NextRecord(qint16& state, const MemoryImage& image, qint32 last, qint32& addr, qint16& pos, qint16 count,
                QByteArray& buf, int& emptyRun);

// The first EE EE pair at or after `pos`; the pair of the buffer's last two bytes is not examined.
bool FindNextMark(const QByteArray& buf, qint16& pos);

// The six bytes YY MM DD hh mm ss at `pos` as a date; 1900-01-01 00:00:00 when they do not form one
// (or lie outside the buffer).
QDateTime BytesToDate(const QByteArray& buf, int pos);

// `length` bytes at `pos` in the instrument's code page, 0x00 read as a blank, nothing trimmed.
// VbError 9 when the run leaves the buffer.
QString BytesToText(const QByteArray& buf, int pos, int length);
