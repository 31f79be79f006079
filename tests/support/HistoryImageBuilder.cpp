/*
 * Builds the 512-byte blocks of the history area from a Block description. Calibration() gives a
 * default block with one channel and one result. HeaderB() reuses the interval header writer, and
 * Bytes() lays out header A, header B, two zero bytes, 8-byte results and any Tail. Write() places
 * those bytes at a block slot of an ImageBuilder.
 */
#include "support/HistoryImageBuilder.h"

#include <stdexcept>

namespace HistoryBlocks {

namespace {

// High byte first.
void word(QByteArray& b, quint16 w)
{
    b.append(char(w >> 8));
    b.append(char(w & 0xFF));
}

} // namespace

Block Calibration(const QByteArray& serial, const QDateTime& date, bool bumpTest)
{
    Block b;
    b.Log.SerialNo = serial;
    b.Log.Start = date;
    b.Log.Channels.front().Code = bumpTest ? 0x42 : 0x02;
    b.Log.Channels.front().Full = 1000; // 100.0 %LEL
    // One result: code 0xA0 or 0xB0, before 500, after 495, and judge, sign and life all 0.
    b.Results = {Result{quint8(bumpTest ? 0xB0 : 0xA0), 500, 495, 0, 0, 0}};
    return b;
}

QByteArray HeaderB(const Block& block)
{
    IntervalPages::Log log = block.Log;
    // Emptied so a history header B never carries the 0x1A or 0x1B blocks that interval headers
    // can have.
    log.Ranges.clear();
    log.Combinations.clear();
    if (block.HeaderBLogNo)
        log.LogNo = *block.HeaderBLogNo;
    QByteArray b = IntervalPages::HeaderB(log);
    if (block.Text) {
        b.append(char(0x5A));
        // Cut to 20 bytes and padded with NULs, so "AB" becomes A, B and 18 zero bytes after the
        // 0x5A code.
        QByteArray text = block.Text->left(20);
        text.append(QByteArray(20 - text.size(), '\0'));
        b.append(text);
    }
    return b;
}

int FirstResult(const Block& block)
{
    // The +2 covers the two zero bytes that Bytes() puts between header B and the first result.
    return int(IntervalPages::HeaderA(block.Log).size() + HeaderB(block).size()) + 2;
}

QByteArray Bytes(const Block& block)
{
    QByteArray b = IntervalPages::HeaderA(block.Log) + HeaderB(block);
    b.append(QByteArray(2, '\0'));
    for (const Result& r : block.Results) {
        b.append(char(r.Code));
        word(b, r.Before);
        word(b, r.After);
        b.append(char(r.Judge));
        b.append(char(r.Sign));
        b.append(char(r.Life));
    }
    b.append(block.Tail);
    // Short blocks are padded with erased 0xFF bytes, so the results end with an FF code; left()
    // cuts anything past byte 512.
    if (b.size() < BlockSize)
        b.append(QByteArray(BlockSize - b.size(), char(0xFF)));
    return b.left(BlockSize);
}

void Write(ImageBuilder& image, int index, const Block& block)
{
    if (index < 0 || index >= BlockCount)
        throw std::out_of_range("HistoryBlocks: no such block");
    // Slot 3 starts at 0x80000 + 3 * 512 = 0x80600; slot 255 ends at 0xA0000.
    image.bytes(First + index * BlockSize, Bytes(block));
}

} // namespace HistoryBlocks
