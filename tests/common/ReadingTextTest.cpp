#include <gtest/gtest.h>

#include <QLocale>

#include "common/ReadingText.h"
#include "support/LocaleScope.h"

// A stored reading: the range letter chooses the places and the unit, only a numeric count is scaled.
TEST(ReadingText, StoredReadings)
{
    LocaleScope english(QLocale(QLocale::English, QLocale::UnitedStates));
    const struct { const char* stored; const char* shown; } cases[] = {
        {"H00500", "50.0 %LEL"},  // main range: 1 place, %LEL
        {"L1250", "12.50 %"},     // any other letter: the second range, 2 places
        {"h1250", "12.50 %"},     // a lower-case h is not the main range
        {"H 0050 ", "5.0 %LEL"},
        {"H********", "********"},
        {"H", ""},
        {"", ""},
        {"Habc", "abc"},
        {"H-0010", "-1.0 %LEL"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(StoredReadingText(c.stored, 1, "%LEL", 2, "%"), c.shown) << c.stored;
}

TEST(ReadingText, TheUsersDecimalSeparator)
{
    LocaleScope german(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(StoredReadingText("L1250", 0, "ppm", 2, "%"), "12,50 %");
    EXPECT_TRUE(IsNumericText(" 12,5 "));
    EXPECT_FALSE(IsNumericText(" "));
    EXPECT_EQ(TrimBlanks("\t a \t"), "\t a \t");
    EXPECT_EQ(TrimBlanks("  a b  "), "a b");
}
