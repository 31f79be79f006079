/*
 * Checks that IniValue turns settings text into 16-bit and 32-bit whole numbers, floats and flags,
 * and writes floats and font sizes back as short text. Each numeric test pins a locale with
 * LocaleScope first, because the decimal separator used for both reading and writing comes from
 * the current locale. Boolean and Switch only compare words, so their test sets no locale.
 */
#include <gtest/gtest.h>

#include "common/IniValue.h"
#include "platform/VbError.h"
#include "support/ErrorNumber.h"
#include "support/LocaleScope.h"

#include <QLocale>

#include <functional>

TEST(IniValue, WholeNumbers)
{
    // The C locale makes the point the decimal separator for the rest of this test.
    LocaleScope c(QLocale::c());
    struct Case
    {
        const char* text;
        qint16 expected;
    };
    // Fractions round half to even: "2.5" gives 2, "3.5" gives 4 and "-2.5" gives -2. "1e3" is
    // read as 1000. Text that is not wholly a number, such as "abc", "" or "12abc", gives the
    // fallback 99 instead. Both ends of the qint16 range are accepted.
    const Case cases[] = {{"12", 12},  {" -7 ", -7}, {"2.5", 2},     {"3.5", 4},    {"-2.5", -2},
                          {"1e3", 1000}, {"abc", 99}, {"", 99},     {"12abc", 99}, {"32767", 32767},
                          {"-32768", -32768}};
    for (const Case& k : cases)
        EXPECT_EQ(IniValue::Int16(QString::fromLatin1(k.text), 99), k.expected) << k.text;
    EXPECT_EQ(IniValue::Int32(QStringLiteral("15790320"), 0), 15790320);
}

TEST(IniValue, OutOfRangeIsOverflow)
{
    LocaleScope c(QLocale::c());
    // One step past the qint16 limits raises VbError::Overflow instead of returning the fallback
    // 3, and "1e39" lies past a float's range.
    EXPECT_EQ(ErrorNumber([] { IniValue::Int16(QStringLiteral("32768"), 3); }), VbError::Overflow);
    EXPECT_EQ(ErrorNumber([] { IniValue::Int16(QStringLiteral("-32769"), 3); }), VbError::Overflow);
    EXPECT_EQ(ErrorNumber([] { IniValue::Int32(QStringLiteral("2147483648"), 3); }), VbError::Overflow);
    EXPECT_EQ(ErrorNumber([] { IniValue::Single(QStringLiteral("1e39"), 3); }), VbError::Overflow);
}

TEST(IniValue, WordsAnyCase)
{
    // Only the word "true" counts as true, in any case. "-1", "1", "yes", an empty string and
    // "true" with a leading blank are all false.
    for (const char* t : {"TRUE", "true", "True"})
        EXPECT_TRUE(IniValue::Boolean(QString::fromLatin1(t))) << t;
    for (const char* t : {"-1", "1", "yes", "", " TRUE"})
        EXPECT_FALSE(IniValue::Boolean(QString::fromLatin1(t))) << t;
    // Switch takes "on" and "off" rather than true and false, so "TRUE" reads as off.
    EXPECT_TRUE(IniValue::Switch(QStringLiteral("on")));
    EXPECT_FALSE(IniValue::Switch(QStringLiteral("OFF")));
    EXPECT_FALSE(IniValue::Switch(QStringLiteral("TRUE")));
}

TEST(IniValue, SinglesWrittenShortAndReadBack)
{
    LocaleScope c(QLocale::c());
    struct Case
    {
        float value;
        const char* text;
    };
    // Each value is written short and must read back to exactly the same float. Negative zero is
    // written as plain "0".
    const Case cases[] = {{0.1f, "0.1"}, {1.0f, "1"}, {-10000.0f, "-10000"}, {-1.5f, "-1.5"}, {0.0f, "0"},
                          {-0.0f, "0"},  {1234567.0f, "1234567"}};
    for (const Case& k : cases) {
        EXPECT_EQ(IniValue::SingleText(k.value), QString::fromLatin1(k.text));
        EXPECT_EQ(IniValue::Single(IniValue::SingleText(k.value), 7), k.value);
    }
    const float big = 12345678.0f;
    // The eighth digit is lost on the way: 12345678 comes back as 12345680.
    EXPECT_EQ(IniValue::Single(IniValue::SingleText(big), 0), 12345680.0f);  // 7 significant digits
}

TEST(IniValue, FontSizeUpToFourDecimals)
{
    LocaleScope c(QLocale::c());
    EXPECT_EQ(IniValue::FontSizeText(9), QStringLiteral("9"));
    EXPECT_EQ(IniValue::FontSizeText(8.25f), QStringLiteral("8.25"));
    // 10/3 is 3.3333…, which is cut to four decimals.
    EXPECT_EQ(IniValue::FontSizeText(10.0f / 3.0f), QStringLiteral("3.3333"));
}

TEST(IniValue, RegionalDecimalSeparator)
{
    LocaleScope german(QLocale(QLocale::German, QLocale::Germany));
    // In German the comma is the separator for writing, for reading floats and for Int16, where
    // "2,5" rounds half to even to 2.
    EXPECT_EQ(IniValue::SingleText(1234.5f), QStringLiteral("1234,5"));  // no group separator
    EXPECT_EQ(IniValue::FontSizeText(10.5f), QStringLiteral("10,5"));
    EXPECT_EQ(IniValue::Single(QStringLiteral("1234,5"), 0), 1234.5f);
    EXPECT_EQ(IniValue::Int16(QStringLiteral("2,5"), 0), 2);
}
