#pragma once

#include <QByteArray>
#include <QString>

// The instrument's frame: STX "0000" command ETX checksum terminator, and the small text routines the link
// uses on frames. Frames are byte strings; every byte stands for one character.
namespace LinkFrame {

constexpr char STX = 2;
constexpr char ETX = 3;
constexpr char EOT = 4;
constexpr char ENQ = 5;
constexpr char ACK = 6;
constexpr char LF = 10;
constexpr char FF = 12;
constexpr char CR = 13;
constexpr char NAK = 21;
constexpr char ETB = 23;
constexpr char SUB = 26;
constexpr char ESC = 27;

// 0..255: the low byte of the two's complement of the sum of all bytes of `text`.
int CheckSum(const QByteArray& text);

// The checksum as two upper-case hexadecimal digits ("00" for a sum that is a multiple of 256).
QByteArray CheckSumDigits(const QByteArray& text);

// STX + "0000" + command + ETX + checksum digits + terminator.
QByteArray MakeFrame(const QByteArray& command, char terminator = EOT);

// A block reply of the memory download: the checksum of bytes 0..u-3 must stand in bytes u-2 and u-1
// (upper-case digits); byte u, the terminator, is not examined.
bool CheckBinarySum(const QByteArray& block);

// The printable form of a frame for the communication log: control characters by their names.
QString ToLogText(const QByteArray& frame);

// The text without every character below 32 or above 127.
QByteArray StripControl(const QByteArray& text);

// The smallest of the positions that are not 0; 0 when all are 0.
int FindTerminator(int a, int b, int c);

}  // namespace LinkFrame
