#pragma once

#include <QByteArray>

class clsHistory;

// The history area: 256 blocks of 512 bytes, one calibration or bump test each.
namespace HistoryBlock {

constexpr qint32 First = 0x80000;
constexpr qint32 Count = 256;
constexpr qint16 Size = 512;

// Decodes one used block (it starts EE EE) into a record that is cleared first: header A, header B
// at the next mark, then the result records from two bytes after header B up to an FF code or the
// block's end. False when a header is refused: the record is not to be kept. A block without a
// header B, or whose results would start or run past its end, keeps what was read.
bool Read(clsHistory& item, const QByteArray& block);

} // namespace HistoryBlock
