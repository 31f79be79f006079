/*
 * Checks the dump listing's text helpers: a hex line for 16 bytes, a page message naming a page's
 * byte range, and elapsed time.
 */
#include "link/DumpListText.h"

#include <gtest/gtest.h>

TEST(DumpListText, HexDumpLineShowsBytesAndPrintableCharacters)
{
    const QString line = DumpListText::HexDumpLine(QStringLiteral("41420D") + QString(26, u'0'));
    EXPECT_EQ(line.size(), 67);
    EXPECT_EQ(line, QStringLiteral("41 42 0D 00 00 00 00 00  00 00 00 00 00 00 00 00   AB.............."));
}

TEST(DumpListText, PageMessageNamesTheFirstAndLastByte)
{
    std::array<qint32, 16> addresses{};
    for (int i = 0; i < 16; ++i)
        addresses[i] = 0x100 + 16 * i;
    // The last line starts at 0x1F0, so the page's last byte is 0x1FF.
    EXPECT_EQ(DumpListText::PageMessage(addresses), QStringLiteral("Get Dump 000100-0001FF"));
}

TEST(DumpListText, ElapsedTime)
{
    // 3725 seconds are 1 hour, 2 minutes and 5 seconds.
    EXPECT_EQ(DumpListText::Elapsed(3725), QStringLiteral("01:02:05"));
    EXPECT_EQ(DumpListText::Elapsed(0), QStringLiteral("00:00:00"));
}
