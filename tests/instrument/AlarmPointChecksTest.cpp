#include <gtest/gtest.h>

#include "common/modHelpers.h"
#include "instrument/AlarmPointChecks.h"
#include "instrument/clsInstrument.h"

using namespace AlarmPointChecks;

namespace {

// A channel's main range (and second range when `fsLo` is given) with every point unset.
void setRange(clsInstrument& inst, qint16 ch, float fs, float step, qint16 decimals, const QString& unit,
              float fsLo = -10000, float stepLo = 0, qint16 decimalsLo = -10000, const QString& unitLo = {})
{
    inst.setGasName(ch, QStringLiteral("Gas%1").arg(ch));
    inst.setGasFullScale(ch, fs);
    inst.setGasDesit(ch, step);
    inst.setGasPoint(ch, decimals);
    inst.setGasUnit(ch, unit);
    inst.setGasFullScale_l(ch, fsLo);
    inst.setGasDigit_l(ch, stepLo);
    inst.setGasPoint_l(ch, decimalsLo);
    inst.setGasUnit_l(ch, unitLo.isNull() ? unit : unitLo);
}

// One point of channel ch as the instrument keeps it: letter and a count of the range's decimals.
void setPoint(clsInstrument& inst, qint16 ch, qint16 kind, float value, bool second = false)
{
    const QString letter = second ? QStringLiteral("L") : QStringLiteral("H");
    const QString text = value == -10000 ? QStringLiteral("********")
                                         : SettingToText(value, second ? inst.GasPoint_l(ch) : inst.GasPoint(ch));
    switch (kind) {
    case KindWarning: inst.setA7_1st_Rng(ch, letter), inst.setA7_1st_Data(ch, text); break;
    case KindAlarm: inst.setA7_2nd_Rng(ch, letter), inst.setA7_2nd_Data(ch, text); break;
    case KindStel: inst.setA7_Stel_Rng(ch, letter), inst.setA7_Stel_Data(ch, text); break;
    case KindTwa: inst.setA7_Twa_Rng(ch, letter), inst.setA7_Twa_Data(ch, text); break;
    default: break;
    }
}

// Methane on channel 4: 0 to 100 %LEL in steps of 1, second range 0 to 2000 ppm; 100 %LEL = 44000 ppm.
clsInstrument methaneTwoRanges()
{
    clsInstrument inst;
    setRange(inst, 4, 100, 1, 0, "%LEL", 2000, 1, 0, "ppm");
    inst.setGasName(4, "Methane");
    inst.setFGasSize(4, 1);
    inst.setF5GasName(0, "Propane");
    inst.setF5GasRatioISO(0, 17000);
    inst.setF5GasName(1, "Methane ");
    inst.setF5GasRatioISO(1, 44000);
    inst.setF5GasRatioIEC(1, 50000);
    inst.setB9_Lower_Rng(4, "L");
    inst.setB9_Lower_Data(4, "       0");
    inst.setB9_Upper_Rng(4, "H");
    inst.setB9_Upper_Data(4, "     100");
    return inst;
}

struct RangeCase
{
    qint16 ch;
    qint16 kind;
    float value;
    bool ok;
};

TEST(AlarmPointRange, FixedWindowsByPosition)
{
    clsInstrument inst;
    setRange(inst, 0, 100, 1, 0, "%LEL");
    setRange(inst, 1, 25, 0.1f, 1, "vol%");
    setRange(inst, 2, 30, 0.1f, 1, "ppm");
    setRange(inst, 3, 500, 1, 0, "ppm");
    inst.setAlarmO2(0);
    const RangeCase cases[] = {
        {0, 2, 60, true},    {0, 2, 60.1f, false}, {0, 1, 0, true},     {0, 1, -1, false},
        {0, 3, 1, false},    {0, 4, 0, false},     {1, 3, 20, false},   {1, 4, 20, false},
        {1, 1, 18, true},    {1, 2, 25, true},     {1, 1, 17.9f, false}, {1, 2, 25.1f, false},
        {2, 1, 0, true},     {2, 4, 30, true},     {2, 3, 30.5f, false}, {3, 2, 200, true},
        {3, 1, 200.5f, false}, {2, 0, 5, false},   {3, 5, 5, false},    {0, 3, -10000, true},
        {1, 0, -10000, true},
    };
    for (const RangeCase& c : cases)
        EXPECT_EQ(CheckAlarmPointRange(inst, c.ch, c.value, c.kind), c.ok) << c.ch << " " << c.kind << " " << c.value;

    inst.setAlarmO2(1);
    EXPECT_TRUE(CheckAlarmPointRange(inst, 1, 20.9f, 1));
    EXPECT_FALSE(CheckAlarmPointRange(inst, 1, 21, 2));
    inst.setAlarmO2(2);  // warning against the alarm; with the alarm unset no warning passes
    EXPECT_FALSE(CheckAlarmPointRange(inst, 1, 19, 1));
    setPoint(inst, 1, KindAlarm, 19.5f);
    EXPECT_TRUE(CheckAlarmPointRange(inst, 1, 19, 1));
    inst.setAlarmO2(3);
    EXPECT_FALSE(CheckAlarmPointRange(inst, 1, 19, 1));
}

TEST(AlarmPointRange, OneRangeChannelJudgedByItsOrderAndFullScale)
{
    clsInstrument inst;
    setRange(inst, 4, 100, 1, 0, "ppm");
    setPoint(inst, 4, KindAlarm, 50);
    for (float w : {0.0f, 25.0f, 50.0f})
        EXPECT_TRUE(CheckAlarmPointRange(inst, 4, w, KindWarning)) << w;
    EXPECT_FALSE(CheckAlarmPointRange(inst, 4, 50.5f, KindWarning));
    EXPECT_FALSE(CheckAlarmPointRange(inst, 4, -1, KindWarning));

    setPoint(inst, 4, KindWarning, 20);
    EXPECT_TRUE(CheckAlarmPointRange(inst, 4, 100, KindAlarm));
    EXPECT_FALSE(CheckAlarmPointRange(inst, 4, 100.5f, KindAlarm));
    EXPECT_FALSE(CheckAlarmPointRange(inst, 4, 10, KindAlarm));
    setPoint(inst, 4, KindWarning, -10000);
    EXPECT_TRUE(CheckAlarmPointRange(inst, 4, 150, KindAlarm));
    EXPECT_TRUE(CheckAlarmPointRange(inst, 4, 100, KindStel));
    EXPECT_FALSE(CheckAlarmPointRange(inst, 4, 101, KindTwa));
}

TEST(AlarmPointRange, TwoRangesMeetInPpm)
{
    clsInstrument inst = methaneTwoRanges();
    // 1 %LEL = 440 ppm: a warning of 1 %LEL lies above an alarm of 400 ppm.
    setPoint(inst, 4, KindAlarm, 400, true);
    EXPECT_FALSE(CheckAlarmPointRange(inst, 4, 1, KindWarning));
    setPoint(inst, 4, KindAlarm, 1000, true);
    EXPECT_TRUE(CheckAlarmPointRange(inst, 4, 1, KindWarning));
    EXPECT_FALSE(CheckAlarmPointRange(inst, 4, 101, KindWarning));  // above the main full scale

    // Without a ratio the two ranges cannot be compared: refused, never divided by.
    inst.setLELtype(3);
    EXPECT_FALSE(CheckAlarmPointRange(inst, 4, 1, KindWarning));
}

// The order rule's own examples, as written: equal points are in order, the oxygen warning lies
// above its alarm only with the L-LL type, and an unset point never breaks the order.
TEST(AlarmOrder, WarningBelowAlarmExceptTheOxygenAlarm)
{
    struct Case
    {
        qint16 ch;
        qint16 alarmO2;
        float warning, alarm;
        bool inOrder;
    };
    const Case cases[] = {
        {3, 1, 50, 50, true},         {3, 1, 51, 50, false},       {3, 1, 51, -10000, true},
        {1, 1, 19.5f, 18, true},      {1, 1, 18, 19.5f, false},    {1, 0, 19.5f, 18, false},
        {1, 0, 18, 19.5f, true},      {1, 1, -10000, 19.5f, true}, {1, 1, 18, -10000, true},
        {1, 0, -10000, 18, true},
    };
    for (const Case& c : cases) {
        clsInstrument inst;
        setRange(inst, 1, 25, 0.1f, 1, "vol%");
        setRange(inst, 3, 500, 1, 0, "ppm");
        inst.setAlarmO2(c.alarmO2);
        setPoint(inst, c.ch, KindWarning, c.warning);
        setPoint(inst, c.ch, KindAlarm, c.alarm);
        EXPECT_EQ(CheckAlarmOrder(inst, c.ch), c.inOrder)
            << c.ch << " type " << c.alarmO2 << ": " << c.warning << " / " << c.alarm;
    }
    // The demo instrument's oxygen (19.5 and 18.0 vol%, L-LL) lies inside the type's window too.
    clsInstrument inst;
    setRange(inst, 1, 25, 0.1f, 1, "vol%");
    inst.setAlarmO2(1);
    EXPECT_TRUE(CheckAlarmPointRange(inst, 1, 19.5f, KindWarning));
    EXPECT_TRUE(CheckAlarmPointRange(inst, 1, 18, KindAlarm));
}

TEST(AlarmOrder, PointsOfTwoRangesAreComparedInPpm)
{
    clsInstrument inst = methaneTwoRanges();
    setPoint(inst, 4, KindWarning, 1500, true);  // 1500 ppm
    setPoint(inst, 4, KindAlarm, 5);             // 2200 ppm
    EXPECT_TRUE(CheckAlarmOrder(inst, 4));
    setPoint(inst, 4, KindAlarm, 3);             // 1320 ppm
    EXPECT_FALSE(CheckAlarmOrder(inst, 4));
    setPoint(inst, 4, KindAlarm, 5);
    inst.setLELtype(7);  // no ratio: the order cannot be known
    EXPECT_FALSE(CheckAlarmOrder(inst, 4));
}

TEST(AutoCalRange, AgainstTheWarningOrTheDefaultLimit)
{
    clsInstrument inst;
    setRange(inst, 0, 100, 1, 0, "%LEL");
    setRange(inst, 1, 25, 0.1f, 1, "vol%");
    EXPECT_TRUE(CheckAutoCalRange(inst, 4, 1e6f));
    EXPECT_TRUE(CheckAutoCalRange(inst, 0, -10000));
    EXPECT_TRUE(CheckAutoCalRange(inst, 0, 10));
    EXPECT_FALSE(CheckAutoCalRange(inst, 0, 9.9f));
    setPoint(inst, 0, KindWarning, 20);
    EXPECT_TRUE(CheckAutoCalRange(inst, 0, 20));
    EXPECT_FALSE(CheckAutoCalRange(inst, 0, 19));

    inst.setGasName(1, "O2");
    inst.setAlarmO2(2);
    setPoint(inst, 1, KindWarning, 10);
    EXPECT_TRUE(CheckAutoCalRange(inst, 1, 19.5f));
    EXPECT_FALSE(CheckAutoCalRange(inst, 1, 20.9f));
    inst.setAlarmO2(1);
    EXPECT_TRUE(CheckAutoCalRange(inst, 1, 10));
    EXPECT_FALSE(CheckAutoCalRange(inst, 1, 10.1f));
    inst.setGasName(1, "o2");  // not oxygen: the span must reach the warning
    EXPECT_FALSE(CheckAutoCalRange(inst, 1, 9));

    // The span concentration pair itself.
    inst.setSA_HI_Rng(0, "H");
    inst.setSA_HI_Data(0, "      50");
    EXPECT_TRUE(CheckAutoCalPair(inst, 0));
    inst.setSA_HI_Data(0, "      15");
    EXPECT_FALSE(CheckAutoCalPair(inst, 0));
    inst.setSA_HI_Data(0, "********");
    EXPECT_TRUE(CheckAutoCalPair(inst, 0));
    inst.setSA_HI_Data(0, "5O");
    EXPECT_FALSE(CheckAutoCalPair(inst, 0));
}

TEST(ReadPoint, OnlyShortNumbersAreValues)
{
    clsInstrument inst;
    setRange(inst, 2, 30, 0.1f, 1, "ppm");
    const struct
    {
        QString letter, text;
        PointValue::State state;
        float value;
    } cases[] = {
        {"H", "     125", PointValue::Number, 12.5f}, {"H", "********", PointValue::Unset, 0},
        {"H", "--------", PointValue::Unset, 0},      {"H", "12AB", PointValue::Bad, 0},
        {"H", "", PointValue::Bad, 0},                {"H", "123456789", PointValue::Bad, 0},
        {"L", "      10", PointValue::Bad, 0},  // the channel has no second range
        {"H", "1e40", PointValue::Bad, 0},
    };
    for (const auto& c : cases) {
        const PointValue p = ReadPoint(inst, 2, c.letter, c.text);
        EXPECT_EQ(p.state, c.state) << c.text.toStdString();
        if (c.state == PointValue::Number)
            EXPECT_FLOAT_EQ(p.value, c.value);
    }
}

TEST(LelRatio, FromTheGasFactorListByNameAndStandard)
{
    clsInstrument inst = methaneTwoRanges();
    EXPECT_EQ(getRatio(inst, 4), 44000);  // the last entry is found, names trimmed
    inst.setLELtype(1);
    EXPECT_EQ(getRatio(inst, 4), 50000);
    inst.setLELtype(2);
    EXPECT_EQ(getRatio(inst, 4), 0);
    inst.setLELtype(0);
    inst.setGasName(4, "Hydrogen");  // not listed: entry 0
    EXPECT_EQ(getRatio(inst, 4), 17000);
    EXPECT_EQ(getRatio(inst, 7), 0);
    EXPECT_EQ(getRatio(inst, 2), 0);  // a list the instrument never filled
}

TEST(ClampToLimits, TheAllowedZoneRunsAcrossBothRanges)
{
    clsInstrument inst = methaneTwoRanges();
    // The lowest main-range value is 2000 ppm + one step (440 ppm) = 2440 ppm, about 5.5 %LEL.
    Clamped c = ClampToLimits(inst, 4, LimitSet::Alarm, 2, false);
    EXPECT_FALSE(c.ok);
    EXPECT_FLOAT_EQ(c.result, 6);
    EXPECT_FLOAT_EQ(SwitchRange(inst, 4, LimitSet::Alarm, 2, false), 6);
    c = ClampToLimits(inst, 4, LimitSet::Alarm, 50, false);
    EXPECT_TRUE(c.ok);
    EXPECT_FLOAT_EQ(c.result, 50);
    // From HI to LO a number stays unless it lies above the second full scale.
    EXPECT_FLOAT_EQ(SwitchRange(inst, 4, LimitSet::Alarm, 30, true), 30);
    EXPECT_FLOAT_EQ(SwitchRange(inst, 4, LimitSet::Alarm, 2500, true), 2000);
    inst.setB9_Lower_Data(4, "     100");
    EXPECT_FLOAT_EQ(SwitchRange(inst, 4, LimitSet::Alarm, 30, true), 100);
    // No ratio: nothing can be placed across the ranges.
    inst.setLELtype(5);
    EXPECT_FALSE(ClampToLimits(inst, 4, LimitSet::Alarm, 50, false).ok);
}

TEST(PointValueCheck, ZeroToFullScaleRoundedInsideTheLimits)
{
    clsInstrument inst;
    setRange(inst, 2, 100, 0.1f, 1, "ppm");
    Checked c = CheckPointValue(inst, 2, LimitSet::Alarm, 12.34f, false);  // limits "********"
    EXPECT_TRUE(c.accepted);
    EXPECT_FLOAT_EQ(c.value, 12.3f);
    EXPECT_FALSE(CheckPointValue(inst, 2, LimitSet::Alarm, -0.1f, false).accepted);
    EXPECT_FALSE(CheckPointValue(inst, 2, LimitSet::Alarm, 100.1f, false).accepted);
    EXPECT_FALSE(CheckPointValue(inst, 2, LimitSet::Alarm, 5, true).accepted);  // no second range

    inst.setB9_Lower_Rng(2, "H");
    inst.setB9_Lower_Data(2, "     100");  // 10.0
    inst.setB9_Upper_Rng(2, "H");
    inst.setB9_Upper_Data(2, "     500");  // 50.0
    EXPECT_TRUE(CheckPointValue(inst, 2, LimitSet::Alarm, 10, false).accepted);
    EXPECT_TRUE(CheckPointValue(inst, 2, LimitSet::Alarm, 50, false).accepted);
    c = CheckPointValue(inst, 2, LimitSet::Alarm, 50.1f, false);
    EXPECT_FALSE(c.accepted);
    EXPECT_TRUE(c.limitRefusal);
    EXPECT_FALSE(CheckPointValue(inst, 2, LimitSet::Alarm, 9.9f, false).accepted);
    inst.setB9_Upper_Data(2, "5O");  // a limit that is no value holds nothing back: refused
    EXPECT_FALSE(CheckPointValue(inst, 2, LimitSet::Alarm, 20, false).accepted);

    // A value of more steps than the rounding can count is refused, not raised.
    setRange(inst, 3, 1e6f, 0.1f, 1, "ppm");
    EXPECT_FALSE(CheckPointValue(inst, 3, LimitSet::Alarm, 900000, false).accepted);
}

TEST(AlarmOrderBoxes, NormalAndOxygenOrders)
{
    clsInstrument inst;
    setRange(inst, 2, 100, 1, 0, "ppm");
    const auto v = [](float x) { return BoxValue{x, false}; };
    const BoxValue none{};
    OrderBoxes r = AlarmOrderBoxes(inst, 2, v(30), v(20), none, false);
    EXPECT_TRUE(r.warning && r.alarm && !r.alarmH);
    EXPECT_FALSE(AlarmOrderBoxes(inst, 2, v(10), v(20), none, false).any());
    EXPECT_FALSE(AlarmOrderBoxes(inst, 2, v(10), none, v(20), false).any());
    r = AlarmOrderBoxes(inst, 2, v(10), v(30), v(20), false);
    EXPECT_TRUE(!r.warning && r.alarm && r.alarmH);

    EXPECT_FALSE(AlarmOrderBoxes(inst, 2, v(19.5f), v(18), v(23.5f), true).any());
    r = AlarmOrderBoxes(inst, 2, v(17), v(18), v(23.5f), true);
    EXPECT_TRUE(r.warning && r.alarm && !r.alarmH);
    r = AlarmOrderBoxes(inst, 2, v(24), v(18), v(23.5f), true);
    EXPECT_TRUE(r.warning && !r.alarm && r.alarmH);
}

TEST(PointsOutOfBounds, EverythingAnUploadSendsIsInsideItsRangeAndLimits)
{
    clsInstrument inst;
    setRange(inst, 0, 100, 1, 0, "%LEL");
    setRange(inst, 1, 25, 0.1f, 1, "vol%");
    setRange(inst, 5, 0, 0, 0, "");
    inst.setGasEnabled(0, true);
    inst.setGasEnabled(1, true);
    inst.setB9_Lower_Rng(0, "H");
    inst.setB9_Lower_Data(0, "       5");
    inst.setB9_Upper_Rng(0, "H");
    inst.setB9_Upper_Data(0, "      60");
    setPoint(inst, 0, KindWarning, 10);
    setPoint(inst, 0, KindAlarm, 50);
    inst.setA7_3rd_Data(0, "********");
    inst.setA7_Twa_Data(0, "--------");
    setPoint(inst, 5, KindWarning, 10);  // a channel out of use and unflagged is not sent
    inst.ClearChangeFlags();
    EXPECT_TRUE(PointsOutOfBounds(inst).empty());

    setPoint(inst, 0, KindAlarm, 61);      // above the upper limit
    setPoint(inst, 1, KindStel, 25.1f);    // above full scale
    inst.setSA_HI_Data(1, "  12AB");       // no value
    setPoint(inst, 5, KindWarning, 10);    // flagged now, and its range holds nothing
    inst.setWB(0, 1);
    inst.setA3_1st_Rng("H");
    inst.setA3_1st_Data("     260");       // 26.0 vol% on channel 1's range
    const std::vector<RefusedPoint> expected = {
        {0, Point::Second}, {1, Point::Stel}, {1, Point::Span}, {5, Point::First}, {-1, Point::First}};
    EXPECT_EQ(PointsOutOfBounds(inst), expected);

    inst.setA4_Upper_Rng("H");
    inst.setA4_Upper_Data("     250");
    inst.setA3_1st_Data("     240");
    EXPECT_EQ(PointsOutOfBounds(inst).size(), 4u);
    inst.setA3_1st_Data("     251");
    EXPECT_EQ(PointsOutOfBounds(inst).size(), 5u);
}

}  // namespace
