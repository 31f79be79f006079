/*
 * Exercises clsToken, a splitter set up with lists of delimiter, quote and comment characters, by
 * feeding lines through setSource and reading back TokenCount and the Tokens slots. The tests pin
 * down its visible rules. Runs of delimiters give no empty token, while a quote pair gives one
 * token even when empty. Text from a comment character onward goes into slot TokenCount, and slots
 * above the count keep stale values. Producing more than 51 tokens raises VbError. Each test
 * builds its own clsToken, so no state passes between tests.
 */
#include <gtest/gtest.h>

#include <QStringList>

#include "platform/VbError.h"

#include "common/clsToken.h"

namespace {

// Tab delimiter, "'" quote and ";" comment: the settings file's set-up.
void setUpIni(clsToken& t)
{
    // Clearing first means the three lists hold only these entries, whatever the object held
    // before.
    t.ClearComments();
    t.ClearDelimiters();
    t.ClearStrings();
    t.AddDelimiters(QStringLiteral("\t"));
    t.AddStrings(QStringLiteral("'"));
    t.AddComments(QStringLiteral(";"));
}

// Only slots 0 to TokenCount-1 are collected, so the comment slot and any stale slots above it are
// left out; tests check those separately.
QStringList tokensOf(const clsToken& t)
{
    QStringList out;
    for (int i = 0; i < t.TokenCount(); ++i)
        out << t.Tokens(i);
    return out;
}

struct SplitCase
{
    const char* source;
    QStringList tokens;
    const char* slotAtCount;  // comment text expected in slot TokenCount, or nullptr
};

}  // namespace

TEST(clsToken, SplitsLikeTheSettingsFile)
{
    // Each row gives the source, the expected tokens and the expected comment slot. In
    // "Key\tValue;note" the partial field "Value" before ';' is dropped and "note" lands in slot
    // 1. In "x'y;z'w" the 'x' before the quote is lost and ';' inside quotes is plain text. An
    // unclosed quote still yields its text.
    const SplitCase cases[] = {
        {"Font\t'MS Sans'\t9", {"Font", "MS Sans", "9"}, nullptr},
        {"a\t\tb", {"a", "b"}, nullptr},
        {"a\t''\tb", {"a", "", "b"}, nullptr},
        {";comment line", {}, "comment line"},
        {"Key\tValue;note", {"Key"}, "note"},
        {"x'y;z'w", {"y;z", "w"}, nullptr},
        {"'open", {"open"}, nullptr},
        {"", {}, nullptr},
        {"\t\t\t", {}, nullptr},
        {"''", {""}, nullptr},
        {"'a\tb'", {"a\tb"}, nullptr},
    };
    clsToken t;
    setUpIni(t);
    // One object serves every case, so each setSource must replace the count left by the case
    // before.
    for (const SplitCase& c : cases) {
        t.setSource(QString::fromUtf8(c.source));
        EXPECT_EQ(t.Source(), QString::fromUtf8(c.source));
        EXPECT_EQ(tokensOf(t), c.tokens) << c.source;
        if (c.slotAtCount) {
            // The comment sits one past the last token: for ";comment line" TokenCount is 0 and
            // the text is in slot 0.
            EXPECT_EQ(t.Tokens(t.TokenCount()), QString::fromUtf8(c.slotAtCount)) << c.source;
        }
    }
}

// After "a\tb\tc" fills slots 0 to 2, splitting "x" rewrites only slot 0 and sets the count to 1.
// Slots 1 and 2 still read "b" and "c", so callers must honour TokenCount.
TEST(clsToken, SlotsAboveTheCountKeepEarlierTokens)
{
    clsToken t;
    setUpIni(t);
    t.setSource(QStringLiteral("a\tb\tc"));
    t.setSource(QStringLiteral("x"));
    EXPECT_EQ(t.TokenCount(), 1);
    EXPECT_EQ(t.Tokens(0), QStringLiteral("x"));
    EXPECT_EQ(t.Tokens(1), QStringLiteral("b"));
    EXPECT_EQ(t.Tokens(2), QStringLiteral("c"));
}

TEST(clsToken, ReplyParserSetUp)
{
    clsToken t;
    t.AddDelimiters(QStringLiteral("\r"));
    t.AddDelimiters(QStringLiteral(","));
    // With no quote or comment list set, ' and ; are ordinary text, so "2'3;4" stays one token.
    // The doubled \r and the ",," produce no empty tokens.
    t.setSource(QStringLiteral("GJ,R,,1\r\r2'3;4"));
    EXPECT_EQ(tokensOf(t), (QStringList{"GJ", "R", "1", "2'3;4"}));

    clsToken u;
    u.AddDelimiters(QStringLiteral("\t"));
    u.AddDelimiters(QStringLiteral(","));
    u.setSource(QStringLiteral("a,b\tc"));
    EXPECT_EQ(tokensOf(u), (QStringList{"a", "b", "c"}));
}

TEST(clsToken, LaterListWins)
{
    clsToken t;
    t.AddDelimiters(QStringLiteral(","));
    t.AddDelimiters(QStringLiteral("'"));
    t.AddStrings(QStringLiteral("'"));
    t.AddDelimiters(QStringLiteral("#"));
    t.AddComments(QStringLiteral("#"));
    t.setSource(QStringLiteral("a,'b,c'#d"));
    // Though ' and # are also delimiters here, ' acts as a quote and # as a comment, so "b,c"
    // stays whole and "d" goes to slot 2.
    EXPECT_EQ(tokensOf(t), (QStringList{"a", "b,c"}));
    EXPECT_EQ(t.Tokens(2), QStringLiteral("d"));
}

TEST(clsToken, AnyQuoteClosesAndTextBeforeAQuoteIsLost)
{
    clsToken t;
    t.AddDelimiters(QStringLiteral(" "));
    t.AddStrings(QStringLiteral("'"));
    t.AddStrings(QStringLiteral("\""));
    // A string opened by ' is closed by ", giving "a b", and "lost" before the opening quote is
    // discarded.
    t.setSource(QStringLiteral("lost'a b\" c"));
    EXPECT_EQ(tokensOf(t), (QStringList{"a b", "c"}));
}

TEST(clsToken, CharacterLists)
{
    clsToken t;
    for (int i = 0; i < 11; ++i)
        t.AddDelimiters(QString::number(i));
    // Slot 10 and slot -1 both read as empty strings with no error.
    EXPECT_EQ(t.Delimiters(9), QStringLiteral("9"));
    EXPECT_EQ(t.Delimiters(10), QString());
    EXPECT_EQ(t.Delimiters(-1), QString());

    // A setter changes no count: a slot at or above the count takes no part in the split.
    t.ClearDelimiters();
    t.setDelimiters(0, QStringLiteral(","));
    EXPECT_EQ(t.Delimiters(0), QString());
    t.setSource(QStringLiteral("a,b"));
    EXPECT_EQ(tokensOf(t), QStringList{"a,b"});
    t.AddDelimiters(QStringLiteral(";"));
    t.setDelimiters(0, QStringLiteral(","));
    // Writing slot 10 raises no error and does not take part in the split.
    t.setDelimiters(10, QStringLiteral("x"));
    t.setSource(QStringLiteral("a,b;c"));
    EXPECT_EQ(tokensOf(t), (QStringList{"a", "b;c"}));

    // An entry of more than one character never matches.
    clsToken m;
    m.AddDelimiters(QStringLiteral("ab"));
    m.setSource(QStringLiteral("xaby"));
    EXPECT_EQ(tokensOf(m), QStringList{"xaby"});

    t.AddStrings(QStringLiteral("'"));
    // setStringRanges replaces the entry in slot 0; the list still holds one entry, so slot 1
    // reads empty.
    t.setStringRanges(0, QStringLiteral("\""));
    EXPECT_EQ(t.StringRanges(0), QStringLiteral("\""));
    EXPECT_EQ(t.StringRanges(1), QString());
    t.AddComments(QStringLiteral("#"));
    EXPECT_EQ(t.Comments(0), QStringLiteral("#"));
    t.ClearComments();
    EXPECT_EQ(t.Comments(0), QString());
}

TEST(clsToken, TokenSlotAccess)
{
    clsToken t;
    // Slot 50 accepts a write but reads back empty, 49 is the highest slot that round-trips, and
    // 51 and -1 throw VbError.
    t.setTokens(50, QStringLiteral("hidden"));
    EXPECT_EQ(t.Tokens(50), QString());
    t.setTokens(49, QStringLiteral("last"));
    EXPECT_EQ(t.Tokens(49), QStringLiteral("last"));
    EXPECT_THROW(t.setTokens(51, QStringLiteral("x")), VbError);
    EXPECT_THROW(t.setTokens(-1, QStringLiteral("x")), VbError);
    // The count can be set directly and reads back unchanged.
    t.setTokenCount(7);
    EXPECT_EQ(t.TokenCount(), 7);
}

TEST(clsToken, MoreThan51TokensFails)
{
    clsToken t;
    t.AddDelimiters(QStringLiteral(","));
    t.AddComments(QStringLiteral(";"));
    QStringList parts;
    // 52 comma-separated numbers are one more than the token limit allows.
    for (int i = 0; i < 52; ++i)
        parts << QString::number(i);
    const QString source = parts.join(u',');
    try {
        t.setSource(source);
        ADD_FAILURE() << "52 tokens were accepted";
    } catch (const VbError& e) {
        EXPECT_EQ(e.Number(), VbError::SubscriptOutOfRange);
    }
    // After the failure Source already holds the new text, the count is 51, slots up to 49 are
    // filled and 50 reads empty. A caught error therefore leaves a partly updated object.
    EXPECT_EQ(t.Source(), source);
    EXPECT_EQ(t.TokenCount(), 51);
    EXPECT_EQ(t.Tokens(49), QStringLiteral("49"));
    EXPECT_EQ(t.Tokens(50), QString());

    parts.removeLast();
    EXPECT_NO_THROW(t.setSource(parts.join(u',')));
    EXPECT_EQ(t.TokenCount(), 51);
    // 51 tokens fit, but the trailing comment needs one more slot and throws as well.
    EXPECT_THROW(t.setSource(parts.join(u',') + QStringLiteral(",;note")), VbError);
    EXPECT_EQ(t.TokenCount(), 51);
}
