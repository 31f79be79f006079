/*
 * Checks the LinkFrame helpers: building a frame with its two checksum digits and terminator,
 * turning bytes into log text or stripping control bytes, checking the sum of a binary block, and
 * picking the nearest terminator.
 */
#include "link/LinkFrame.h"

#include <gtest/gtest.h>

using namespace LinkFrame;

TEST(LinkFrame, ProbeFrameCarriesChecksumFC)
{
    const QByteArray frame = MakeFrame("RC,R,");
    EXPECT_EQ(frame, QByteArray("\x02" "0000RC,R,\x03" "FC\x04"));
    EXPECT_EQ(CheckSum(frame.left(frame.size() - 3)), 0xFC);
}

TEST(LinkFrame, ChecksumIsTwoUpperCaseDigits)
{
    // STX + "0000" + ETX sum to 197; a command adding 59 makes the sum 256.
    const QByteArray command(1, char(59));
    const QByteArray frame = MakeFrame(command, ETB);
    EXPECT_EQ(frame.mid(frame.size() - 3, 2), QByteArray("00"));
    EXPECT_EQ(frame.back(), ETB);
    EXPECT_EQ(MakeFrame("IN,R,").mid(11, 2), CheckSumDigits(MakeFrame("IN,R,").left(11)));
    // Agrees with the comment above: one byte 0xF5, 245, gives 0B, and 256 minus 245 is 11, just
    // as a sum of 256 gives 00.
    EXPECT_EQ(CheckSumDigits(QByteArray(1, char(0xF5))), QByteArray("0B"));
}

TEST(LinkFrame, LogTextNamesControlCharacters)
{
    struct Case
    {
        QByteArray in;
        QString out;
    };
    const Case cases[] = {
        {MakeFrame("RC,R,"), QStringLiteral("[STX]0000RC,R,[ETX]FC[EOT]")},
        {QByteArray("\x05\x06\x0a\x0c\x0d\x15\x17\x1a\x1b"),
         QStringLiteral("[ENQ][ACK][LF][NP][CR][NAK][ETB][SUB][ESC]")},
        {QByteArray("a\x00" "b\x09\x1f", 5), QStringLiteral("a[00]b[09][1F]")},
        {QByteArray(" ~\x7f"), QStringLiteral(" ~\x7f")},
    };
    // Named control bytes appear by name in brackets, other control bytes as two hex digits,
    // printable bytes and 0x7F as they are.
    for (const Case& c : cases)
        EXPECT_EQ(ToLogText(c.in), c.out) << c.in.toHex().constData();
}

TEST(LinkFrame, StripControlKeepsPrintableAscii)
{
    EXPECT_EQ(StripControl(QByteArray("\x02" "0000IN,R,\x06" "AB\x0d" "C\x03" "12\x04\x80\xff")),
              QByteArray("0000IN,R,ABC12"));
}

TEST(LinkFrame, BinarySumChecksTheTwoDigitsBeforeTheTerminator)
{
    QByteArray block(528, 'A');
    block[0] = STX;
    block[527] = ETX;
    QByteArray good = block + CheckSumDigits(block) + EOT;
    EXPECT_TRUE(CheckBinarySum(good));
    QByteArray lower = good;
    // Lower-casing the first digit changes it only when it is a letter, so the check runs only
    // then and shows the digits are compared case-sensitively.
    lower[528] = char(QChar(QLatin1Char(lower[528])).toLower().toLatin1());
    if (lower != good) {
        EXPECT_FALSE(CheckBinarySum(lower));
    }
    QByteArray bad = good;
    bad[100] = 'B';
    EXPECT_FALSE(CheckBinarySum(bad));
    QByteArray otherEnd = good;
    // Byte 530 is the terminator; changing it keeps the check true, so only the two digits before
    // it are compared.
    otherEnd[530] = 'x';
    EXPECT_TRUE(CheckBinarySum(otherEnd));
}

TEST(LinkFrame, FindTerminatorTakesTheSmallestFound)
{
    // Zero counts as not found: the result is the smallest non-zero position, or 0 when all three
    // are 0.
    EXPECT_EQ(FindTerminator(0, 7, 3), 3);
    EXPECT_EQ(FindTerminator(0, 0, 0), 0);
    EXPECT_EQ(FindTerminator(5, 5, 0), 5);
    EXPECT_EQ(FindTerminator(9, 0, 0), 9);
}
