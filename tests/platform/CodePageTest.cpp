/*
 * Checks CodePage conversions between text and bytes for code pages 932 and 1252 in both
 * directions, including characters a page cannot hold and broken multibyte input. It also checks
 * the process-wide Ansi page that AnsiToText, TextToAnsi, AnsiAsc and AnsiChr follow. The fixture
 * saves that setting and puts it back after each test.
 */
#include <gtest/gtest.h>

#include "platform/CodePage.h"
#include "platform/VbError.h"

namespace {

class CodePageTest : public ::testing::Test
{
protected:
    void TearDown() override { CodePage::setAnsi(saved); }
    // Taken when the fixture is built, before any test changes the setting.
    int saved = CodePage::Ansi();
};

TEST_F(CodePageTest, RoundTripsOfBothPages)
{
    const struct { int page; QString text; QByteArray bytes; } cases[] = {
        {932, QStringLiteral("ガス検知器"), QByteArray("\x83\x4B\x83\x58\x8C\x9F\x92\x6D\x8A\xED")},
        {932, QStringLiteral("ｶﾞｽ ｹﾝﾁ"), QByteArray("\xB6\xDE\xBD\x20\xB9\xDD\xC1")}, // half-width katakana
        {932, QStringLiteral("QV-4820 酸素"), QByteArray("QV-4820 \x8E\x5F\x91\x66")},
        {932, QStringLiteral("～①\\~"), QByteArray("\x81\x60\x87\x40\\~")}, // the Windows mappings of the page
        {1252, QStringLiteral("°C"), QByteArray("\xB0" "C")},
        {1252, QStringLiteral("€ Ä é ÿ"), QByteArray("\x80 \xC4 \xE9 \xFF")},
        {1252, QString(QChar(0x81)) + QChar(0x9D), QByteArray("\x81\x9D")}, // the page's unassigned bytes
        {1252, QStringLiteral("plain ASCII"), QByteArray("plain ASCII")},
        {932, QString(), QByteArray()},
    };
    for (const auto& c : cases) {
        // Every case must hold in both directions: bytes to text and text back to the same bytes.
        EXPECT_EQ(CodePage::ToUnicode(c.bytes, c.page), c.text) << c.page << " " << c.text.toStdString();
        EXPECT_EQ(CodePage::FromUnicode(c.text, c.page), c.bytes) << c.page << " " << c.text.toStdString();
    }
}

TEST_F(CodePageTest, WhatAPageCannotHold)
{
    // A character the page lacks becomes a single '?'.
    EXPECT_EQ(CodePage::FromUnicode(QStringLiteral("a検b"), 1252), "a?b");
    EXPECT_EQ(CodePage::FromUnicode(QStringLiteral("x😀y"), 932), "x?y"); // a surrogate pair is one character
    // A lead byte with no trail (a field cut in two) or with a byte that cannot trail.
    EXPECT_EQ(CodePage::ToUnicode(QByteArray("ab\x82"), 932), QStringLiteral("ab\uFFFD"));
    EXPECT_EQ(CodePage::ToUnicode(QByteArray("\x82 x"), 932), QStringLiteral("\uFFFD x"));
}

TEST_F(CodePageTest, AnsiPageFollowsTheSetting)
{
    const QByteArray bytes("\x83\x4B");
    CodePage::setAnsi(CodePage::Japanese);
    EXPECT_EQ(CodePage::Ansi(), 932);
    EXPECT_EQ(CodePage::AnsiToText(bytes), QStringLiteral("ガ"));
    EXPECT_EQ(CodePage::TextToAnsi(QStringLiteral("ガ")), bytes);
    // A double-byte character is returned as a 16-bit value.
    EXPECT_EQ(CodePage::AnsiAsc(QStringLiteral("あ")), -32096); // 0x82A0 as a signed 16-bit code
    EXPECT_EQ(CodePage::AnsiChr(-32096), QStringLiteral("あ"));
    // Half-width katakana is a single byte, so its code stays positive.
    EXPECT_EQ(CodePage::AnsiAsc(QStringLiteral("ｱ")), 0xB1);

    CodePage::setAnsi(CodePage::Western);
    // Under 1252 the same two bytes are two separate characters.
    EXPECT_EQ(CodePage::AnsiToText(bytes), QStringLiteral("ƒK"));
    EXPECT_EQ(CodePage::AnsiChr(176) + "C", QStringLiteral("°C"));
    EXPECT_EQ(CodePage::AnsiAsc(QStringLiteral("°C")), 176);
    EXPECT_EQ(CodePage::AnsiAsc(QStringLiteral("A")), 65);

    EXPECT_THROW(CodePage::setAnsi(65001), VbError);
    // A refused page leaves the earlier 1252 setting in place.
    EXPECT_EQ(CodePage::Ansi(), 1252);
    // An empty string has no first character to give a code for.
    EXPECT_THROW(CodePage::AnsiAsc(QString()), VbError);
}

} // namespace
