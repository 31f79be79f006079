#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <optional>

// The two headers that open a log of any kind in the memory image, and the small codes inside
// them. Every section starts with the mark EE EE, a 16-bit log number (high byte first) and a type
// byte. Header A carries the identity, the channel table, the start time, the mode byte and the
// logging interval; header B carries the alarm points per channel and a few per-channel bytes.
//
// The readers work on one page buffer and a position in it. They never read outside the buffer:
// a field that would lie beyond it rejects the header. A rejected header moves the position on by
// a fixed length from wherever the reading stopped, so the caller's walk can go on.
namespace LogHeaders {

constexpr quint8 MarkByte = 0xEE;
// How far a rejected section moves the position.
constexpr int HeaderASkip = 92;
constexpr int HeaderBSkip = 24;
constexpr int DataRecordSkip = 4;
constexpr int TrailerSkip = 27;

// EE EE at pos and pos + 1 (false when either lies outside the buffer).
bool HasMark(const QByteArray& buf, int pos);
// Type byte of a log's first header: 0x00 or 0x40.
bool IsHeaderAType(quint8 type);
// Type byte of header B, the code of its first alarm-point block: 0x12-0x17 or 0x52-0x57.
bool IsHeaderBType(quint8 type);
// The channel of an alarm-point block code, or -1.
int AlarmPointChannel(quint8 code);

// A point-unit byte: decimal places in the low nibble, unit code in the high nibble.
void PointUnit(quint8 dat, qint16& pt, QString& unit);

// A value code scaled by the resolution of the range it names. Raw marks (FF FF, FD FD, FE FE)
// keep their sentinel and count as the main range.
struct ScaledValue
{
    float Value = 0;
    bool SecondRange = false;
    bool IsMark = false;
};
ScaledValue ScaleValueCode(quint8 hi, quint8 lo, float desit, float desitL);

// One 24-byte channel block of header A.
struct HeaderChannel
{
    qint16 Channel = 0; // 0 to 5
    QString Name;       // trimmed, no dash substitute
    float Full = 0, Desit = 0, FullL = 0, DesitL = 0;
    qint16 Point = 0, PointL = 0;
    QString Unit, UnitL;
    float Ratio = 0;
    qint16 Pos = 0;
};

struct HeaderA
{
    qint32 LogNo = 0;
    QString UserID, StationID, SerialNo; // after the dash substitute of blank identities
    QList<HeaderChannel> Channels;       // in block order
    // 0 or 1 when a block of the first or third channel-code group set it (the last one counts),
    // -1 when no block touched it.
    qint16 Sampling = -1;
    QDateTime Dates;
    qint16 LunchBreak = 0;
    qint32 Interval = 0;
};

// Reads header A at st (its first mark byte). On success st stands just past the interval. A serial
// number with a character outside blank, "*", "-", "_", digits and letters, or a field outside the
// buffer, rejects it: st moves 92 on from where the reading stopped.
bool ReadHeaderA(const QByteArray& buf, qint16& st, HeaderA& out);

// One 14-byte alarm-point block of header B: the six value codes (warning, alarm, alarm H, STEL,
// TWA, lower limit) as they stand, and the flag byte.
struct AlarmPointBlock
{
    quint8 Code = 0; // 0x12-0x17 or 0x52-0x57
    qint16 Channel = 0;
    quint16 Points[6] = {};
    quint8 Flag = 0;
};

struct H2Block
{
    quint16 FullCount = 0;
    quint16 DesitCount = 0;
    quint8 PointUnit = 0;
};

// What follows the alarm-point blocks differs by log kind.
enum class HeaderBKind {
    // H2 block 0x59 or 0x19; range and combination lists with one byte per alarm-point block.
    IntervalTrend,
    // H2 block 0x19; the lists hold one byte per 0x12-0x17 block only.
    AlarmTrend,
    // H2 block 0x59, then an optional 0x5A block with a 20-byte text; no lists.
    History,
};

struct HeaderB
{
    QList<AlarmPointBlock> Blocks;
    std::optional<H2Block> H2;
    // One byte per listed block, in block order: every block, or for the alarm trend the blocks
    // with codes 0x12-0x17 (ListedBlocks gives their indexes into Blocks).
    std::optional<QByteArray> Ranges;
    std::optional<QByteArray> Combinations;
    std::optional<QString> Text; // history only, unchanged (not trimmed)

    QList<qsizetype> ListedBlocks;
};

// Reads header B at st for the log whose header A gave logNo. A different log number or a field
// outside the buffer rejects it: st moves 24 on from where the reading stopped.
bool ReadHeaderB(const QByteArray& buf, qint16& st, qint32 logNo, HeaderB& out,
                 HeaderBKind kind = HeaderBKind::IntervalTrend);

} // namespace LogHeaders
