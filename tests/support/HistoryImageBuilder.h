#pragma once

#include <QByteArray>
#include <QList>
#include <optional>

#include "support/ImageBuilder.h"
#include "support/IntervalImageBuilder.h"

// History blocks for test images: one 512-byte block per calibration or bump test in the history
// area (0x80000-0x9FFFF), with header A (channel codes 0x02-0x07 for a calibration, 0x42-0x47 for a
// bump test), header B (alarm points, the optional H2 block 0x59 and text block 0x5A), two unread
// bytes and the 8-byte result records. The rest of a block stays erased, so an FF code ends the
// results; bytes that would lie past the block are cut off.
namespace HistoryBlocks {

constexpr qint32 First = 0x80000;
constexpr qint32 BlockSize = 512;
constexpr int BlockCount = 256;

struct Result
{
    quint8 Code = 0xA0;     // 0xA0-0xA6 / 0xC0-0xC6 calibration, 0xB0-0xB6 / 0xD0-0xD5 bump test
    quint16 Before = 0;     // value codes (bit 15 the second range; FFFF, FEFE, FDFD marks)
    quint16 After = 0;
    quint8 Judge = 0;
    quint8 Sign = 0;        // not 0: the first reading is negative
    quint8 Life = 0;        // life warning byte
};

struct Block
{
    IntervalPages::Log Log;               // header A and the alarm points and H2 block of header B
    std::optional<quint16> HeaderBLogNo;  // a log number of header B other than header A's
    std::optional<QByteArray> Text;       // the 0x5A text block (20 bytes, padded with NUL)
    QList<Result> Results;
    QByteArray Tail;                      // raw bytes after the results
};

// A calibration (or, with bumpTest, a bump test) of one gas channel on `date`, one result record.
Block Calibration(const QByteArray& serial, const QDateTime& date, bool bumpTest = false);

QByteArray HeaderB(const Block& block);
// The offset inside the block of the first result record.
int FirstResult(const Block& block);
// The 512 bytes of a block.
QByteArray Bytes(const Block& block);
// Writes a block into block slot `index` (0 to 255) of the history area.
void Write(ImageBuilder& image, int index, const Block& block);

} // namespace HistoryBlocks
