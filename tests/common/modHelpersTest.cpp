/*
 * Unit tests pin down the text, number, locale and date helpers: identifier filters, display and
 * SQL quoting, log-key parsing, fixed-width setting text, unit conversion, separators and date
 * patterns. Many cases run inside a LocaleScope, so results that depend on the decimal or list
 * separator or on the date pattern are checked for US English, British English, German or
 * Japanese. A scope declared later in the same test takes over from an earlier one while both are
 * alive. Errors thrown as VB-style errors are compared through ErrorNumber, which runs the lambda
 * and yields the error's number.
 */
#include <gtest/gtest.h>

#include <QLocale>

#include "common/VbDateFormat.h"
#include "common/modHelpers.h"
#include "platform/VbDate.h"
#include "platform/VbError.h"
#include "support/ErrorNumber.h"
#include "support/LocaleScope.h"

namespace {

// Builds a local date-time from parts, with the time defaulting to midnight, so cases read as
// calendar values.
QDateTime at(int y, int mo, int d, int h = 0, int mi = 0, int s = 0)
{
    return QDateTime(QDate(y, mo, d), QTime(h, mi, s));
}

} // namespace

TEST(IdFilters, TextChecks)
{
    // An empty identifier is rejected. Letters of either case, digits, space, hyphen, underscore
    // and asterisk pass, while a tab, an accented letter or a dot fail.
    EXPECT_FALSE(IsValidIdText(""));
    EXPECT_TRUE(IsValidIdText("AB-12_*"));
    EXPECT_TRUE(IsValidIdText("ab cd"));
    EXPECT_FALSE(IsValidIdText("AB\t12"));
    EXPECT_FALSE(IsValidIdText(QString::fromUtf8("AB\u00e9")));
    EXPECT_FALSE(IsValidIdText("A.B"));

    // IsDigits accepts the empty string, so an empty field passes as digits.
    EXPECT_TRUE(IsDigits(""));
    EXPECT_TRUE(IsDigits("0123"));
    EXPECT_FALSE(IsDigits("12a"));

    // Key code 8 is accepted alongside letters, while 13 and a dot are not.
    EXPECT_TRUE(IsIdKey(8));
    EXPECT_TRUE(IsIdKey('z'));
    EXPECT_FALSE(IsIdKey('.'));
    EXPECT_FALSE(IsIdKey(13));
}

TEST(IdFilters, FilterKeyAscii)
{
    // The last member is the key's value after the call, because FilterKeyAscii may rewrite the
    // key it is given, as 'a' becoming 'A' shows.
    struct Case { int key; bool symbols; bool apostrophe; bool accepted; int keyAfter; };
    // With symbols off, a lower-case letter is upper-cased, but it is kept as is when symbols are
    // on. The apostrophe needs both flags, and '!', '~' and '@' need the symbols flag. Codes 13
    // and 200 are refused even with both flags, and a refused key keeps its value.
    const Case cases[] = {
        {'a', false, false, true, 'A'},  {'a', true, false, true, 'a'},   {'\'', true, true, true, '\''},
        {'\'', true, false, false, '\''}, {'\'', false, true, false, '\''}, {'!', false, false, false, '!'},
        {'!', true, false, true, '!'},    {'~', true, false, true, '~'},    {'@', true, false, true, '@'},
        {8, false, false, true, 8},       {13, true, true, false, 13},      {200, true, true, false, 200},
        {'-', false, false, true, '-'},   {'Z', false, false, true, 'Z'},
    };
    for (const Case& c : cases) {
        qint16 key = static_cast<qint16>(c.key);
        // The streamed values name the failing row, since the loop gives no other hint.
        EXPECT_EQ(FilterKeyAscii(key, c.symbols, c.apostrophe), c.accepted) << c.key << c.symbols << c.apostrophe;
        EXPECT_EQ(key, c.keyAfter) << c.key;
    }
}

TEST(IdFilters, IsValidText)
{
    // IsValidText applies the same permissions to a whole string: empty passes, '!' needs the
    // symbols flag and an apostrophe needs both flags.
    EXPECT_TRUE(IsValidText("", false, false));
    EXPECT_TRUE(IsValidText("AB-1 *_", false, false));
    EXPECT_FALSE(IsValidText("AB!", false, false));
    EXPECT_TRUE(IsValidText("AB!#", true, false));
    EXPECT_FALSE(IsValidText("O'NEIL", true, false));
    EXPECT_TRUE(IsValidText("O'NEIL", true, true));
    EXPECT_FALSE(IsValidText("AB\tC", true, true));
    // A lower-case letter counts the same wherever it stands.
    EXPECT_EQ(IsValidText("aBC", true, true), IsValidText("BCa", true, true));
    EXPECT_EQ(IsValidText("aBC", false, false), IsValidText("BCa", false, false));
}

TEST(IdentityTexts, DispTextAndSqlText)
{
    // DispText trims the value, and when nothing remains the fill depends on the second argument:
    // 2 and 3 give twenty dashes, 1 gives sixteen and 7 a single asterisk.
    EXPECT_EQ(DispText("  ", 2), QString(20, '-'));
    EXPECT_EQ(DispText(" AB ", 0), "AB");
    EXPECT_EQ(DispText("", 1), QString(16, '-'));
    EXPECT_EQ(DispText("", 3), QString(20, '-'));
    EXPECT_EQ(DispText("", 7), "*");

    // SqlText doubles an apostrophe for a SQL literal and does not trim: an all-blank value comes
    // back as four spaces for width 4, while ' x ' keeps its own length.
    EXPECT_EQ(SqlText("O'Neil", 16), "O''Neil");
    EXPECT_EQ(SqlText("   ", 4), "    ");
    EXPECT_EQ(SqlText(" x ", 4), " x ");
}

TEST(LogKeys, WordsAndNumbers)
{
    // LeadingNumber reads the first blank-separated word as a number: an empty key gives 0 and
    // '123 5' gives 123. A key with no blank, or with a non-numeric first word, raises
    // TypeMismatch.
    EXPECT_EQ(LeadingNumber(""), 0);
    EXPECT_EQ(LeadingNumber("123 5"), 123);
    EXPECT_EQ(ErrorNumber([] { LeadingNumber("123"); }), VbError::TypeMismatch);
    EXPECT_EQ(ErrorNumber([] { LeadingNumber("AB 5"); }), VbError::TypeMismatch);

    // CutTail2 drops the last two characters, so a two-character text becomes empty. LastWord
    // returns the text after the last run of blanks, ignores trailing blanks, and returns the
    // whole text when it has no blank.
    EXPECT_EQ(CutTail2("ab"), "");
    EXPECT_EQ(CutTail2("abc"), "a");
    EXPECT_EQ(LastWord("12 AB 5"), "5");
    EXPECT_EQ(LastWord("AB"), "AB");
    EXPECT_EQ(LastWord("12  AB "), "AB");
}

TEST(LogKeys, SplitNumber)
{
    // The number is cut out together with its decimal point, and the text on either side is
    // joined, so 'Methane(50.0%LEL)' gives 50.0 and 'Methane(%LEL)'.
    LocaleScope en(QLocale(QLocale::English, QLocale::UnitedStates));
    QString rest, number;
    SplitNumber("Methane(50.0%LEL)", rest, number);
    EXPECT_EQ(number, "50.0");
    EXPECT_EQ(rest, "Methane(%LEL)");
    SplitNumber("25ppm CO", rest, number);
    EXPECT_EQ(number, "25");
    EXPECT_EQ(rest, "ppm CO");

    // Under the German scope, the decimal comma is taken as part of the number.
    LocaleScope de(QLocale(QLocale::German, QLocale::Germany));
    SplitNumber("Methane(50,0%LEL)", rest, number);
    EXPECT_EQ(number, "50,0");
    EXPECT_EQ(rest, "Methane(%LEL)");
}

TEST(SettingValues, TextAndBack)
{
    LocaleScope en(QLocale(QLocale::English, QLocale::UnitedStates));
    // SettingToText scales by ten to the power of the decimals and right-aligns the result in
    // eight characters: 12.5 with one decimal becomes 125. The two status values become eight
    // asterisks and eight dashes, and 5000 with one decimal (50000 once scaled) raises Overflow.
    EXPECT_EQ(SettingToText(12.5f, 1), "     125");
    EXPECT_EQ(SettingToText(-10253.0f, 1), "********");
    EXPECT_EQ(SettingToText(-10254.0f, 0), "--------");
    EXPECT_EQ(SettingToText(-3.0f, 0), "      -3");
    EXPECT_EQ(SettingToText(2.5f, 0), "       2"); // a half goes to the even neighbour
    EXPECT_EQ(SettingToText(3.5f, 0), "       4");
    EXPECT_EQ(ErrorNumber([] { SettingToText(5000.0f, 1); }), VbError::Overflow);

    // TextToSetting reverses this. It trims and divides by ten to the power of the decimals, so '
    // 125 ' with two decimals gives 1.25. It turns the asterisk and dash fills back into the
    // status values, and it yields 0 for text that is not a number.
    EXPECT_FLOAT_EQ(TextToSetting("125", 1), 12.5f);
    EXPECT_FLOAT_EQ(TextToSetting(" 125 ", 2), 1.25f);
    EXPECT_FLOAT_EQ(TextToSetting("********", 1), -10253.0f);
    EXPECT_FLOAT_EQ(TextToSetting("--------", 1), -10254.0f);
    EXPECT_FLOAT_EQ(TextToSetting("abc", 1), 0.0f);
}

TEST(SettingValues, FormatFixed)
{
    LocaleScope en(QLocale(QLocale::English, QLocale::UnitedStates));
    struct Case { double v; int digits; const char* text; };
    // A tie in the written decimal goes to the even neighbour: 0.125 gives 0.12, 0.135 gives 0.14,
    // 0.15 gives 0.2 and 0.05 gives 0.0. 2.675f gives 2.67, because as a float it lies slightly
    // below 2.675. A negative value that rounds to zero prints with no sign, and 9.96 carries to
    // 10.0.
    const Case cases[] = {
        {2.5, 0, "2"},     {-2.5, 0, "-2"},        {3.5, 0, "4"},      {0.125, 2, "0.12"},
        {0.135, 2, "0.14"}, {1.005, 2, "1.00"},    {1.0051, 2, "1.01"}, {0.5, 0, "0"},
        {12.0, 1, "12.0"}, {9.96, 1, "10.0"},      {0.0, 2, "0.00"},   {-0.001, 2, "0.00"},
        {2.675f, 2, "2.67"}, {0.125f, 2, "0.12"}, {123456.7, 0, "123457"}, {0.05, 1, "0.0"}, {0.15, 1, "0.2"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatFixed(c.v, c.digits), c.text) << c.v << " " << c.digits;

    LocaleScope de(QLocale(QLocale::German, QLocale::Germany));
    // The German scope changes only the separator: 1.35 with one decimal prints as 1,4.
    EXPECT_EQ(FormatFixed(1.35, 1), "1,4");
}

TEST(SettingValues, SensorTypesAndUnits)
{
    // SensorTypeName returns an empty string for codes outside its table, both above it (12) and
    // below it (-1).
    EXPECT_EQ(SensorTypeName(0), "Non");
    EXPECT_EQ(SensorTypeName(5), "CPH2");
    EXPECT_EQ(SensorTypeName(11), "SHS");
    EXPECT_EQ(SensorTypeName(12), "");
    EXPECT_EQ(SensorTypeName(-1), "");

    // 2500 ppm is 2500 × 100 / 50000 = 5 %LEL, and 0.25 VOL%. PpmToUnit converts only for
    // upper-case unit names and returns the ppm unchanged for '%lel'. UnitToPpm accepts 'vol%' in
    // lower case. A zero full scale in the %LEL branch raises DivisionByZero.
    EXPECT_FLOAT_EQ(PpmToUnit(2500, "%LEL", 50000), 5.0f);
    EXPECT_FLOAT_EQ(PpmToUnit(2500, "VOL%", 50000), 0.25f);
    EXPECT_FLOAT_EQ(PpmToUnit(2500, "%lel", 50000), 2500.0f);
    EXPECT_FLOAT_EQ(UnitToPpm(5, "%LEL", 50000), 2500.0f);
    EXPECT_FLOAT_EQ(UnitToPpm(0.25f, "vol%", 50000), 2500.0f);
    EXPECT_FLOAT_EQ(UnitToPpm(7, "ppm", 0), 7.0f);
    EXPECT_EQ(ErrorNumber([] { PpmToUnit(1, "%LEL", 0); }), VbError::DivisionByZero);
}

TEST(Locale, SeparatorsAndValues)
{
    {
        LocaleScope en(QLocale(QLocale::English, QLocale::UnitedStates));
        // With US English, GetIntlSeparators overwrites both out-parameters, giving '.' and ',',
        // and reports success.
        EXPECT_FALSE(DecimalIsComma());
        EXPECT_EQ(ListSeparator(), ",");
        EXPECT_FLOAT_EQ(ValLocale(QString("1.5")), 1.5f);
        EXPECT_FLOAT_EQ(ValLocale(QVariant(2.25)), 2.25f);
        QString dec = "x", list = "x";
        EXPECT_TRUE(GetIntlSeparators(dec, list));
        EXPECT_EQ(dec, ".");
        EXPECT_EQ(list, ",");
        // Unlike TextToSetting, ValLocale raises TypeMismatch for text that is not a number,
        // including the empty string, instead of returning 0.
        EXPECT_EQ(ErrorNumber([] { ValLocale(QString("abc")); }), VbError::TypeMismatch);
        EXPECT_EQ(ErrorNumber([] { ValLocale(QString("")); }), VbError::TypeMismatch);
    }
    // Under German the list separator becomes a semicolon, and ValLocale reads both '1,5' and
    // '1.5' as 1.5.
    LocaleScope de(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_TRUE(DecimalIsComma());
    EXPECT_EQ(ListSeparator(), ";");
    EXPECT_FLOAT_EQ(ValLocale(QString("1.5")), 1.5f); // a decimal point still reads as one
    EXPECT_FLOAT_EQ(ValLocale(QString("1,5")), 1.5f);
}

TEST(Locale, IdsAndLocaleTexts)
{
    // MakeLangId puts its second argument ten bits above the first: (0, 1) gives 0x0400 and (0x09,
    // 0x01) gives 0x0409. MakeLcid leaves 0x0409 unchanged.
    EXPECT_EQ(MakeLangId(0, 1), 0x0400);
    EXPECT_EQ(MakeLangId(0x09, 0x01), 0x0409);
    EXPECT_EQ(MakeLcid(0x0409), 0x0409u);

    LocaleScope en(QLocale(QLocale::English, QLocale::UnitedStates));
    // GetLocaleText ends its text with a NUL character, so each check removes one character before
    // comparing.
    const QString date = GetLocaleText(31);
    ASSERT_TRUE(date.endsWith(QChar(0)));
    EXPECT_EQ(date.chopped(1), "M/d/yyyy");  // Qt's "M/d/yy" with the year whole
    EXPECT_EQ(GetLocaleText(4099).chopped(1), "h:mm:ss tt");
    EXPECT_EQ(GetLocaleText(4105).chopped(1), "1");
}

TEST(Locale, DateFormatWithoutYear)
{
    {
        // GetDateFormatNoYear drops the year from the short date pattern and adds the time pattern
        // after a space. FormatValueDate formats a plain reading with that result.
        LocaleScope gb(QLocale(QLocale::English, QLocale::UnitedKingdom)); // dd/MM/yyyy, HH:mm:ss
        EXPECT_EQ(GetDateFormatNoYear(), "dd/MM HH:mm:ss");
        EXPECT_EQ(FormatValueDate(1.0f, at(2023, 5, 31, 14, 5, 9)), "31/05 14:05:09");
    }
    {
        LocaleScope jp(QLocale(QLocale::Japanese, QLocale::Japan)); // yyyy/MM/dd
        // When the year leads the pattern, its separator goes with it, leaving MM/dd at the start.
        EXPECT_TRUE(GetDateFormatNoYear().startsWith("MM/dd "));
    }
    LocaleScope us(QLocale(QLocale::English, QLocale::UnitedStates)); // M/d/yy loses its short year too
    // The US pattern gets the AMPM marker, and a one-digit month, day and hour stay unpadded.
    EXPECT_EQ(GetDateFormatNoYear(), "M/d h:mm:ss AMPM");
    EXPECT_EQ(FormatValueDate(1.0f, at(2023, 5, 31, 14, 5, 9)), "5/31 2:05:09 PM");
    // The dash status value prints as five dashes whatever the date, and a plain reading with the
    // empty date prints as five asterisks. FormatValueDate2 gives dashes for the dash value even
    // with the empty date.
    EXPECT_EQ(FormatValueDate(-10254.0f, at(2023, 5, 31)), "-----");
    EXPECT_EQ(FormatValueDate(1.0f, VbDate::EmptyDate()), "*****");
    EXPECT_EQ(FormatValueDate2(-10254.0f, VbDate::EmptyDate()), "-----");
}

TEST(Locale, FormatDateTime)
{
    LocaleScope us(QLocale(QLocale::English, QLocale::UnitedStates));
    // General Date prints the time even at midnight: 12:00:00 AM in the US and 00:00:00 in
    // Britain.
    EXPECT_EQ(FormatDateTime(at(2023, 5, 31), "General Date"), "5/31/2023 12:00:00 AM");
    EXPECT_EQ(FormatDateTime(at(2023, 5, 31, 13, 2, 3), "General Date"), "5/31/2023 1:02:03 PM");
    // A pattern with its own time gets no second one at midnight.
    EXPECT_EQ(FormatDateTime(at(2023, 5, 31), "yyyy/MM/dd hh:mm:ss"), "2023/05/31 00:00:00");
    EXPECT_EQ(FormatDateTime(at(2023, 5, 31, 17, 4, 9), "yyyy/MM/dd hh:mm:ss"), "2023/05/31 17:04:09");

    LocaleScope gb(QLocale(QLocale::English, QLocale::UnitedKingdom));
    EXPECT_EQ(FormatDateTime(at(2023, 5, 31), "General Date"), "31/05/2023 00:00:00");
}

TEST(VbDateFormat, CustomPatterns)
{
    LocaleScope us(QLocale(QLocale::English, QLocale::UnitedStates));
    // In custom patterns n means minutes, and m means month except after an hour or before
    // seconds, where it means minutes. AM/PM and a lower-case ampm both give an upper-case marker.
    // Quoted text and a backslash-escaped letter are copied as written.
    const QDateTime t = at(2009, 1, 4, 9, 7, 5);
    struct Case { const char* fmt; const char* text; };
    const Case cases[] = {
        {"yyyy/mm/dd hh:nn:ss", "2009/01/04 09:07:05"},
        {"yy-m-d h:n:s", "09-1-4 9:7:5"},
        {"hh:mm", "09:07"},
        {"mm:ss", "07:05"},
        {"mmm dd", "Jan 04"},
        {"dddd", "Sunday"},
        {"h AM/PM", "9 AM"},
        {"hh ampm", "09 AM"},
        {"\"at\" hh\\h", "at 09h"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(VbDateFormat::Format(t, c.fmt), c.text) << c.fmt;
    // Hour 0 in a twelve-hour pattern shows as 12.
    EXPECT_EQ(VbDateFormat::Format(at(2009, 1, 4, 0, 30), "h:nn AMPM"), "12:30 AM");
}

TEST(VbDateFormat, MediumDateIsDayShortMonthAndTwoDigitYear)
{
    LocaleScope us(QLocale(QLocale::English, QLocale::UnitedStates));
    // The name Medium Date is matched in any case and gives dd-MMM-yy.
    EXPECT_EQ(VbDateFormat::Format(at(2009, 1, 4, 9, 7, 5), "Medium Date"), "04-Jan-09");
    EXPECT_EQ(VbDateFormat::Format(at(2021, 12, 25), "medium date"), "25-Dec-21");
}

TEST(System, GuidText)
{
    // Two calls must differ, and each result is 36 lower-case characters with hyphens at positions
    // 8, 13, 18 and 23 and no braces.
    const QString a = NewGuidText();
    ASSERT_EQ(a.size(), 36);
    for (int pos : {8, 13, 18, 23})
        EXPECT_EQ(a.at(pos), '-');
    EXPECT_EQ(a, a.toLower());
    EXPECT_FALSE(a.contains('{'));
    EXPECT_NE(a, NewGuidText());
}
