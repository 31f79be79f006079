#include <gtest/gtest.h>

#include "print/FittedText.h"
#include "view/RecordingTarget.h"

// A text fitted into a cell: wrapped at blanks in its own size where it can be, else in the largest
// smaller size that fits; its line breaks and words give way only when nothing else fits.

namespace {

TEST(TextFit, WrapsShrinksOrBreaksAsTheCellAllows)
{
    struct Case
    {
        const char* name;
        QString text;
        float width;   // twips; a character is 100 wide and a line 200 high at 10 points
        float height;
        float size;        // expected
        QStringList lines;  // expected
    };
    const std::vector<Case> cases = {
        {"fits as it is", "abc def", 1000, 200, 10, {"abc def"}},
        {"empty", "", 1000, 200, 10, {""}},
        {"wraps at the blank", "abc def", 500, 400, 10, {"abc", "def"}},
        {"shrinks where a wrap is too tall", "abc def", 500, 200, 7, {"abc def"}},
        {"keeps its own lines", "ab\r\ncd", 1000, 400, 10, {"ab", "cd"}},
        {"its own lines in a smaller size", "ab\r\ncd\r\nef", 1000, 400, 6.5f, {"ab", "cd", "ef"}},
        {"blank lines at the end take no room", "ab\r\n\r\n", 1000, 200, 10, {"ab"}},
        {"gives up its line breaks when too many", "a\r\nb\r\nc\r\nd\r\ne", 1000, 200, 10, {"a b c d e"}},
        {"a word shrinks before it is broken", "abcdefghij", 500, 400, 5, {"abcdefghij"}},
        {"breaks a word too wide at the smallest size", "abcdefghijkl", 500, 400, 8, {"abcdef", "ghijkl"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingTarget t;
        t.MetricsSize = 10;
        t.CharWidth = 100;
        t.LineHeight = 200;
        const FittedText fitted = TextFit::Fit(t, c.text, c.width, c.height, 10, true);
        EXPECT_FLOAT_EQ(fitted.Size, c.size);
        EXPECT_EQ(fitted.Lines, c.lines);
        EXPECT_FLOAT_EQ(fitted.LineHeight, 200 * c.size / 10);
        EXPECT_FLOAT_EQ(t.FontSize(), c.size) << "the target is left in the size found";
        EXPECT_TRUE(t.FontBold());
    }
}

TEST(TextFit, OnlyATextThatFitsInNoWayLosesLines)
{
    RecordingTarget t;
    t.MetricsSize = 10;
    t.CharWidth = 100;
    t.LineHeight = 200;
    const FittedText fitted = TextFit::Fit(t, QString(400, u'x'), 500, 200, 10, false);
    EXPECT_FLOAT_EQ(fitted.Size, TextFit::MinSize);
    EXPECT_EQ(fitted.Lines.size(), 2);  // two lines of 100 high fit 200
    EXPECT_EQ(fitted.Lines[0], QString(10, u'x'));
}

} // namespace
