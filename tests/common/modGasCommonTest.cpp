/*
 * Tests the shared gas helpers. These cover status-code texts, value formatting with OVER and
 * minus limits and unit placement, small format helpers, and mapping of status words and raw
 * values. Further tests cover unit conversion and gas labels built from a clsInstrument or any
 * IGasListInfo. Cases are tables of inputs and expected results, and ErrorNumber captures the
 * VbError number a call raises.
 */
#include "common/modGasCommon.h"
#include "instrument/InstrumentGasText.h"

#include "common/IGasListInfo.h"
#include "instrument/clsInstrument.h"
#include "support/ErrorNumber.h"

#include <gtest/gtest.h>

#include <vector>

TEST(modGasCommonTest, SeventyTwoStatusCodesHaveTexts)
{
    int withText = 0;
    // Of the codes -10001 to -10142, exactly 72 have text; the rest, such as -10072, return empty.
    for (int n = 1; n <= 142; ++n)
        if (!StatusText(-(10000 + n)).isEmpty())
            ++withText;
    EXPECT_EQ(withText, 72);

    // -10253 and -10254 lie outside that span yet have texts, while -10143, -10000 and 0 give
    // empty text.
    const std::vector<std::pair<qint32, QString>> cases{
        {-10001, "WARNING"},    {-10003, "ALARM H"},   {-10009, "A-1H"},     {-10016, "NORMAL"},
        {-10019, "-ALARMH"},    {-10025, "-A-1H"},     {-10032, "Fail(Air)"}, {-10043, "Fail(Span2)"},
        {-10064, "Fail(ALK.)"}, {-10071, "Fail(CLO.)"}, {-10072, ""},        {-10073, "Fail(BKB)"},
        {-10079, "Fail(Main)"}, {-10082, "OK(FLOW)"},  {-10091, "OK(ACC)"},  {-10094, "OK(BLE)"},
        {-10096, "DOWN"},       {-10099, "TempNG"},    {-10112, "-DOWN"},    {-10115, "-TempNG"},
        {-10128, "CAL ON"},     {-10133, "vol"},       {-10142, "Piping LO"}, {-10143, ""},
        {-10000, ""},           {-10253, "NODATA"},    {-10254, "*****"},    {0, ""},
    };
    for (const auto& [code, text] : cases)
        EXPECT_EQ(StatusText(code), text) << code;
}

TEST(modGasCommonTest, FormatValueOrStatus)
{
    // Status codes and the values 65535, 65287 and 65021 print as marker strings, but -10072 has
    // no text and so prints as a number. Exact halves round to even: 2.5 gives "2", 3.5 gives "4"
    // and 0.125 gives "0.12". 12.345 with 5 digits gives "12".
    const std::vector<std::tuple<float, qint16, QString>> cases{
        {-10000, 1, "-----"},   {-10253, 1, "*****"},    {-10254, 1, "-----"},  {65535, 0, "-----"},
        {65287, 0, "-----"},    {65021, 0, "*****"},     {-10002, 2, "ALARM"},  {-10072, 1, "-10072.0"},
        {12.345f, 2, "12.35"},  {12.345f, 5, "12"},      {2.5f, 0, "2"},        {3.5f, 0, "4"},
        {0.125f, 2, "0.12"},    {7, 3, "7.000"},
    };
    for (const auto& [value, digits, text] : cases)
        EXPECT_EQ(FormatValueOrStatus(value, digits), text) << value << " " << digits;
}

TEST(modGasCommonTest, FormatGasValue)
{
    // The channel's range runs to full scale 100, and the OVER check applies after rounding.
    // 100.06 rounds to 100.1 and shows OVER, while 100.04 rounds to 100.0 and is shown. Below
    // -minusLimit (-6 with a limit of 5) the text is "-OVER", and above the second range's 5 it is
    // "over".
    struct Case
    {
        float value;
        float minusLimit;
        bool useLo;
        QString unitIn, text, unitOut;
    };
    // Main range: 1 decimal, full scale 100 %LEL; second range: 0 decimals, full scale 5 vol%.
    const std::vector<Case> cases{
        {100.04f, 0, false, "", "100.0 %LEL", ""},
        {100.06f, 0, false, "", "OVER", ""},
        {100.04f, 0, false, "x", "100.0", "%LEL"},
        {-6, 5, false, "x", "-OVER", ""},
        {-4, 5, false, "", "-4.0 %LEL", ""},
        {-10253, 0, false, "x", "*****", ""},
        {65021, 0, false, "", "*****", ""},
        {-10000, 0, false, "x", "-----", ""},
        {65287, 0, false, "", "-----", ""},
        {4, 0, true, "", "4 vol%", ""},
        {6, 0, true, "x", "over", ""},
    };
    for (const Case& c : cases) {
        // A non-empty unitOut asks for the unit separately: the text drops it and unitOut receives
        // it. Status and OVER texts clear unitOut.
        QString unitOut = c.unitIn;
        EXPECT_EQ(FormatGasValue(c.value, 1, c.minusLimit, 100, 0, 5, c.useLo, "%LEL", "vol%", unitOut), c.text)
            << c.value;
        EXPECT_EQ(unitOut, c.unitOut) << c.value;
    }
    // A channel without a range shows nothing, whichever range is asked for.
    QString unitOut = "x";
    EXPECT_EQ(FormatGasValue(3, 1, 0, -10000, 0, 5, true, "%LEL", "vol%", unitOut), "");
    EXPECT_EQ(unitOut, "");
}

TEST(modGasCommonTest, SmallFormatters)
{
    // A negative value text shows OVER, other texts pass through unchanged, and a full scale of
    // -10000 gives dashes.
    EXPECT_EQ(FormatOver("-1", 100), "OVER");
    EXPECT_EQ(FormatOver("100", 100), "100");
    EXPECT_EQ(FormatOver("abc", 100), "abc");
    EXPECT_EQ(FormatOver("5", -10000), "-----");

    // Output is five characters wide: 123456 loses its leading digit, 1.5 gets a leading space,
    // and -0.1 gives asterisks.
    EXPECT_EQ(FormatDecimal(123456, 0), "23456");
    EXPECT_EQ(FormatDecimal(1.5f, 2), " 1.50");
    EXPECT_EQ(FormatDecimal(-0.1f, 2), "*****");

    EXPECT_EQ(DigitFormat(0), "#0");
    EXPECT_EQ(DigitFormat(3), "#0.000");
    // More than the supported digits gives an empty format. DecimalDigits counts everything after
    // the point, trailing spaces included.
    EXPECT_EQ(DigitFormat(10), "");
    EXPECT_EQ(DecimalDigits("0.01"), 2);
    EXPECT_EQ(DecimalDigits("0.1     "), 6);
    EXPECT_EQ(DecimalDigits("       1"), 0);

    EXPECT_EQ(UnitSuffix(-10131, 1, 0, 0, "", ""), " %LEL");
    EXPECT_EQ(UnitSuffix(-10001, 1, 0, 0, "", ""), "");
    // Above full scale the first unit is used if it is non-empty, otherwise the second.
    EXPECT_EQ(UnitSuffix(0, 0, 120, 100, "vol%", "%LEL"), " vol%");
    EXPECT_EQ(UnitSuffix(0, 0, 80, 100, "vol%", "%LEL"), " %LEL");
    EXPECT_EQ(UnitSuffix(0, 0, 120, 100, "", "%LEL"), " %LEL");

    EXPECT_EQ(IntervalCode(10), 0);
    EXPECT_EQ(IntervalCode(180), 4);
    EXPECT_EQ(IntervalCode(600), 6);
    EXPECT_EQ(IntervalCode(300), 5);
    // 45 gives the same code as 300.
    EXPECT_EQ(IntervalCode(45), 5);
}

TEST(modGasCommonTest, CodesAndRawValues)
{
    const std::vector<std::pair<qint32, qint16>> flags{
        {0x0009, -10004}, {0x0021, -10009}, {0x0011, -10005}, {0x0084, -10007}, {0x0006, -10003},
        {0x0042, -10002}, {0x0041, -10001}, {0x0140, -10006}, {0x0100, -10008}, {255, -10000},
        {0x0200, -10000}, {0, -10000},      {-1, -10000},
    };
    // Several words, including 0, -1, 255 and 0x0200, map to -10000.
    for (const auto& [word, code] : flags)
        EXPECT_EQ(StatusFlagsToCode(word), code) << word;

    EXPECT_EQ(RawToValue(50000), 50000.0f);
    // 50000 passes through, but 50001 maps to 100.
    EXPECT_EQ(RawToValue(50001), 100.0f);
    // CodeIndex maps both ways, -10005 to 5 and 5 to -10005. It raises Overflow when the result
    // leaves the qint16 range, as 22769 would give -32769, and -32768 overflows as well.
    EXPECT_EQ(CodeIndex(-10005), 5);
    EXPECT_EQ(CodeIndex(5), -10005);
    EXPECT_EQ(ErrorNumber([] { CodeIndex(-32768); }), VbError::Overflow);
    EXPECT_EQ(ErrorNumber([] { CodeIndex(22769); }), VbError::Overflow);
    EXPECT_EQ(CodeIndex(22768), -32768);

    // Negative values and a zero step give 0, and 40000 raises Overflow.
    EXPECT_EQ(RoundToStep(-1, 0.5f), 0);
    EXPECT_EQ(RoundToStep(3, 0), 0);
    EXPECT_FLOAT_EQ(RoundToStep(1.3f, 0.5f), 1.5f);
    EXPECT_FLOAT_EQ(RoundToStep(1.25f, 0.5f), 1.0f); // 2.5 steps round to 2
    EXPECT_EQ(ErrorNumber([] { RoundToStep(40000, 1); }), VbError::Overflow);
}

TEST(modGasCommonTest, ConvertUnit)
{
    struct Case
    {
        float value;
        QString from, to;
        float expected;
    };
    // With a factor of 50000, 50 %LEL is 25000 ppm, "vol%" and "%" behave alike, and ppb is ppm ×
    // 1000. Unknown units and a differently cased "PPM" pass the value through. ConvertUnitRev is
    // expected to give the same results.
    const std::vector<Case> cases{
        {50, "%LEL", "ppm", 25000},  {1, "ppm", "ppb", 1000},     {7, "mg", "ppm", 7},
        {2.5f, "vol%", "%LEL", 50},  {2.5f, "%", "ppm", 25000},   {25000, "ppm", "%LEL", 50},
        {25000, "ppm", "%", 2.5f},   {50, "%LEL", "vol%", 2.5f},  {2, "vol%", "ppb", 20000000},
        {2000, "ppb", "ppm", 2},     {25000000, "ppb", "%LEL", 50}, {5, "%LEL", "ppb", 2500000},
        {3, "ppm", "PPM", 3},        {3, "ppm", "ppm", 3},
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(ConvertUnit(c.value, c.from, 50000, c.to), c.expected)
            << c.from.toStdString() << "->" << c.to.toStdString();
        EXPECT_FLOAT_EQ(ConvertUnitRev(c.value, c.from, 50000, c.to), c.expected);
    }
    // A zero factor raises DivisionByZero.
    EXPECT_EQ(ErrorNumber([] { ConvertUnit(1, "ppm", 0, "%LEL"); }), VbError::DivisionByZero);
}

namespace
{
// Answers only for gases 0 and 1. Gas 1 has a blank name, and any other gas number returns an
// empty QVariant.
class FakeLog : public IGasListInfo
{
public:
    QVariant GasListInfo(qint16 GasNo, qint32 Types) const override
    {
        if (GasNo < 0 || GasNo >= 2)
            return {};
        switch (Types) {
        case Name: return GasNo == 0 ? QStringLiteral("O2") : QStringLiteral("  ");
        case FullScale: return 25.0f;
        case DecimalPlaces: return qint16(1);
        case Unit: return QStringLiteral("vol%");
        default: return {};
        }
    }
};
} // namespace

TEST(modGasCommonTest, GasLabels)
{
    // Full scale prints with the given decimals, and a negative full scale leaves only the unit. A
    // blank name gives "----(---)", and 12 decimals still print "30".
    EXPECT_EQ(GasNameUnit("CH4", "%LEL", 100, 0), "CH4(100%LEL)");
    EXPECT_EQ(GasNameUnit("CO", "ppm", -1, 0), "CO(ppm)");
    EXPECT_EQ(GasNameUnit("  ", "ppm", 100, 0), "----(---)");
    EXPECT_EQ(GasNameUnit("H2S", "ppm", 30, 12), "H2S(30ppm)");

    clsInstrument inst;
    inst.setGasName(0, "CH4");
    inst.setGasFullScale(0, 100);
    inst.setGasPoint(0, 0);
    inst.setGasUnit(0, "%LEL");
    inst.setGasName(1, "----------");
    inst.setGasName(2, " ");
    EXPECT_EQ(GasNameUnitOf(&inst, 0), "CH4(100%LEL)");
    // A dashes-only name gives an empty label, while a blank name and a null instrument give the
    // placeholder.
    EXPECT_EQ(GasNameUnitOf(&inst, 1), "");
    EXPECT_EQ(GasNameUnitOf(&inst, 2), "----(---)");
    EXPECT_EQ(GasNameUnitOf(static_cast<const clsInstrument*>(nullptr), 0), "----(---)");

    FakeLog log;
    // DecimalPlaces 1 prints the full scale as 25.0.
    EXPECT_EQ(GasNameUnitOf(&log, 0), "O2(25.0vol%)");
    EXPECT_EQ(GasNameUnitOf(&log, 1), "----(---)");
    EXPECT_EQ(GasNameUnitOf(&log, 5), "----(---)");
}
