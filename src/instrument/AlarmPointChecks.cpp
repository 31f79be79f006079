/*
 * Validates and reconciles an instrument's alarm, span and inert-gas limit points. Each point is a
 * range letter ("H" for the main range, anything else for the second) plus a value text. ReadPoint
 * turns these into an unset, bad or numeric PointValue, using the chosen range's decimals. Points
 * in different ranges are compared in ppm via UnitToPpm, which needs getRatio's LEL ratio when one
 * unit is %LEL; a zero ratio makes them incomparable. ClampToLimits and CheckPointValue test a
 * value against a LimitSet's lower and upper limits, and PointsOutOfBounds runs every enabled or
 * changed point through them.
 */
#include "instrument/AlarmPointChecks.h"

#include "common/modGasCommon.h"
#include "common/modHelpers.h"
#include "instrument/clsInstrument.h"
#include "platform/VbError.h"

#include <QRegularExpression>

namespace AlarmPointChecks {

namespace {

// Marks an unset value: a second range's full scale when the channel has no second range, or a
// point or limit that holds no number.
constexpr float kUnset = -10000.0f;
const QString kLel = QStringLiteral("%LEL");

// There is no second range when its full scale is unset or its decimal point is negative; a
// second-range point on such a channel is Bad.
bool noSecondRange(const clsInstrument& inst, qint16 ch)
{
    return inst.GasFullScale_l(ch) == kUnset || inst.GasPoint_l(ch) < 0;
}

// Converting between the two units needs the LEL ratio when one of them is %LEL.
bool needsRatio(const QString& a, const QString& b)
{
    // For example, ("%LEL", "ppm") gives true, while ("%LEL", "%LEL") and ("ppm", "%VOL") give
    // false.
    return a != b && (a == kLel || b == kLel);
}

// Any kind other than the four listed gives a default-constructed PointValue.
PointValue a7Point(const clsInstrument& inst, qint16 ch, qint16 kind)
{
    switch (kind) {
    case KindWarning: return ReadPoint(inst, ch, inst.A7_1st_Rng(ch), inst.A7_1st_Data(ch));
    case KindAlarm: return ReadPoint(inst, ch, inst.A7_2nd_Rng(ch), inst.A7_2nd_Data(ch));
    case KindStel: return ReadPoint(inst, ch, inst.A7_Stel_Rng(ch), inst.A7_Stel_Data(ch));
    case KindTwa: return ReadPoint(inst, ch, inst.A7_Twa_Rng(ch), inst.A7_Twa_Data(ch));
    default: return {};
    }
}

// The number a point holds, -10000 when it holds none.
float numberOr(const PointValue& p)
{
    return p.state == PointValue::Number ? p.value : kUnset;
}

// -1, 0 or 1 as a is below, equal to or above b, each read in its own range; none when the two
// cannot be brought to one unit.
std::optional<int> compare(const clsInstrument& inst, qint16 ch, float a, bool aSecond, float b, bool bSecond)
{
    const QString ua = RangeOf(inst, ch, aSecond).Unit;
    const QString ub = RangeOf(inst, ch, bSecond).Unit;
    // Values are converted to ppm only when they lie in different ranges with different units;
    // otherwise they are compared as given.
    if (aSecond != bSecond && ua != ub) {
        const qint32 ratio = getRatio(inst, ch);
        if (needsRatio(ua, ub) && ratio == 0)
            return std::nullopt;
        a = UnitToPpm(a, ua, ratio);
        b = UnitToPpm(b, ub, ratio);
    }
    return a < b ? -1 : (a > b ? 1 : 0);
}

// A main-range value in the second range, rounded to that range's step.
std::optional<float> toSecond(const clsInstrument& inst, qint16 ch, float v)
{
    const GasRange m = RangeOf(inst, ch, false);
    const GasRange s = RangeOf(inst, ch, true);
    const qint32 ratio = getRatio(inst, ch);
    if (needsRatio(m.Unit, s.Unit) && ratio == 0)
        return std::nullopt;
    try {
        // Converts main unit to ppm, ppm to the second unit, then rounds to the second range's
        // step.
        return RoundToStep(PpmToUnit(UnitToPpm(v, m.Unit, ratio), s.Unit, ratio), s.Step);
    } catch (const VbError&) {
        return std::nullopt;  // more steps than the rounding can count: no value in the second range
    }
}

struct Limit
{
    QString letter;
    float value = kUnset;  // below 0: not enforced
};
struct Limits
{
    Limit lower, upper;
    bool bad = false;  // a limit text that is no value: nothing can be judged against it
};

Limits limitsOf(const clsInstrument& inst, qint16 ch, LimitSet set)
{
    // Alarm and span limits are read per channel; the inert getters take no channel.
    QString lr, ld, ur, ud;
    switch (set) {
    case LimitSet::Alarm:
        lr = inst.B9_Lower_Rng(ch), ld = inst.B9_Lower_Data(ch), ur = inst.B9_Upper_Rng(ch), ud = inst.B9_Upper_Data(ch);
        break;
    case LimitSet::Span:
        lr = inst.S4_HILower_Rng(ch), ld = inst.S4_HILower_Data(ch);
        ur = inst.S4_HIUpper_Rng(ch), ud = inst.S4_HIUpper_Data(ch);
        break;
    case LimitSet::Inert:
        lr = inst.A4_Lower_Rng(), ld = inst.A4_Lower_Data(), ur = inst.A4_Upper_Rng(), ud = inst.A4_Upper_Data();
        break;
    }
    Limits l;
    l.lower.letter = lr;
    l.upper.letter = ur;
    const PointValue lo = ReadPoint(inst, ch, lr, ld);
    const PointValue up = ReadPoint(inst, ch, ur, ud);
    l.bad = lo.state == PointValue::Bad || up.state == PointValue::Bad;
    // An unset limit becomes kUnset, which the `>= 0` tests of the callers treat as not enforced.
    l.lower.value = numberOr(lo);
    l.upper.value = numberOr(up);
    return l;
}

// The channel whose ranges a limit set's values are read in.
qint16 rangeChannel(LimitSet set, qint16 ch)
{
    // Inert values have no channel of their own and are read in channel 1's ranges.
    return set == LimitSet::Inert ? 1 : ch;
}

}  // namespace

GasRange RangeOf(const clsInstrument& inst, qint16 ch, bool second)
{
    if (second)
        return {inst.GasFullScale_l(ch), inst.GasDigit_l(ch), inst.GasPoint_l(ch), inst.GasUnit_l(ch)};
    return {inst.GasFullScale(ch), inst.GasDesit(ch), inst.GasPoint(ch), inst.GasUnit(ch)};
}

bool IsSecondRange(const QString& rangeLetter)
{
    // Any other letter, the empty one included, selects the second range.
    return rangeLetter != QLatin1String("H");
}

PointValue ReadPoint(const clsInstrument& inst, qint16 ch, const QString& rangeLetter, const QString& valueText)
{
    PointValue p;
    p.second = IsSecondRange(rangeLetter);
    const QString t = valueText.trimmed();
    // Eight asterisks or eight dashes, after trimming, mean the point is not set.
    if (t == QLatin1String("********") || t == QLatin1String("--------")) {
        p.state = PointValue::Unset;
        return p;
    }
    p.state = PointValue::Bad;
    // Untrimmed text longer than 8 characters, or blank text, is Bad; p stays Bad through every
    // later refusal in this function.
    if (valueText.size() > 8 || t.isEmpty())
        return p;
    // Plain decimal digits only: no exponent, no group separators.
    static const QRegularExpression number(QStringLiteral("^[+-]?([0-9]+([.][0-9]*)?|[.][0-9]+)$"));
    if (!number.match(t).hasMatch())
        return p;
    if (p.second && noSecondRange(inst, ch))
        return p;
    const qint16 decimals = RangeOf(inst, ch, p.second).Decimals;
    // Decimals outside 0 to 9 are refused before TextToSetting is asked to use them.
    if (decimals < 0 || decimals > 9)
        return p;
    p.value = TextToSetting(t, decimals);
    p.state = PointValue::Number;
    return p;
}

qint32 getRatio(const clsInstrument& inst, qint16 gas)
{
    // Only gases 0 to 6 have name and ratio lists; the others give 0, and with a %LEL unit a 0
    // ratio makes conversion impossible for the callers.
    if (gas < 0 || gas > 6)
        return 0;
    using NameOf = QString (clsInstrument::*)(qint16) const;
    using RatioOf = qint32 (clsInstrument::*)(qint16) const;
    struct List
    {
        NameOf name;
        RatioOf iso, iec, stn;
    };
    static const List lists[7] = {
        {&clsInstrument::F1GasName, &clsInstrument::F1GasRatioISO, &clsInstrument::F1GasRatioIEC, &clsInstrument::F1GasRatioSTN},
        {&clsInstrument::F2GasName, &clsInstrument::F2GasRatioISO, &clsInstrument::F2GasRatioIEC, &clsInstrument::F2GasRatioSTN},
        {&clsInstrument::F3GasName, &clsInstrument::F3GasRatioISO, &clsInstrument::F3GasRatioIEC, &clsInstrument::F3GasRatioSTN},
        {&clsInstrument::F4GasName, &clsInstrument::F4GasRatioISO, &clsInstrument::F4GasRatioIEC, &clsInstrument::F4GasRatioSTN},
        {&clsInstrument::F5GasName, &clsInstrument::F5GasRatioISO, &clsInstrument::F5GasRatioIEC, &clsInstrument::F5GasRatioSTN},
        {&clsInstrument::F6GasName, &clsInstrument::F6GasRatioISO, &clsInstrument::F6GasRatioIEC, &clsInstrument::F6GasRatioSTN},
        {&clsInstrument::F7GasName, &clsInstrument::F7GasRatioISO, &clsInstrument::F7GasRatioIEC, &clsInstrument::F7GasRatioSTN},
    };
    const List& l = lists[gas];
    try {
        const QString name = inst.gasName(gas).trimmed();
        const qint32 last = inst.FGasSize(gas);
        // Takes the first entry whose trimmed name equals the channel's gas name. With no match
        // idx stays 0 and entry 0's ratio is used. The 32767 bound keeps i within qint16.
        qint16 idx = 0;
        for (qint32 i = 0; i <= last && i <= 32767; ++i)
            if ((inst.*l.name)(qint16(i)).trimmed() == name) {
                idx = qint16(i);
                break;
            }
        // LELtype 0, 1 and 2 select the ISO, IEC and STN ratio columns; any other value gives 0.
        switch (inst.LELtype()) {
        case 0: return (inst.*l.iso)(idx);
        case 1: return (inst.*l.iec)(idx);
        case 2: return (inst.*l.stn)(idx);
        default: return 0;
        }
    } catch (const VbError&) {
        return 0;  // a list the instrument never filled
    }
}

bool IsTwoRangeChannel(const clsInstrument& inst, qint16 ch)
{
    // Only a set second full scale with a unit different from the main one counts; a same-unit
    // second range does not.
    return inst.GasFullScale_l(ch) != kUnset && inst.GasUnit_l(ch) != inst.GasUnit(ch);
}

bool CheckAlarmPointRange(const clsInstrument& inst, qint16 ch, float value, qint16 kind)
{
    // An unset value always passes, and a kind outside KindWarning to KindTwa always fails.
    if (value == kUnset)
        return true;
    if (kind < KindWarning || kind > KindTwa)
        return false;
    const float fs = inst.GasFullScale(ch);
    const float fsLo = inst.GasFullScale_l(ch);
    // Channels 0 to 3 have fixed rules, and STEL and TWA are refused on channels 0 and 1. On
    // channel 0 the alarm may be at most 60% of full scale; with fs 100 that allows up to 60.
    // Channels 4 and up fall through to the generic rules below.
    switch (ch) {
    case 0:
        if (kind == KindWarning)
            return value >= 0;
        if (kind == KindAlarm)
            return value <= static_cast<float>(0.6f * fs);
        return false;
    case 1: {
        if (kind > KindAlarm)
            return false;
        // AlarmO2 mode 0 allows 18 to 25 and mode 1 allows 18 to 20.9. In mode 2 the warning must
        // not exceed the alarm point, and the alarm must lie between the warning point and full
        // scale.
        switch (inst.AlarmO2()) {
        case 0: return value >= 18 && value <= 25;
        case 1: return value >= 18 && value <= 20.9f;
        case 2:
            if (kind == KindWarning)
                return value <= numberOr(a7Point(inst, ch, KindAlarm));
            return numberOr(a7Point(inst, ch, KindWarning)) <= value && value <= fs;
        default: return false;
        }
    }
    case 2: return value >= 0 && value <= 30;
    case 3: return value >= 0 && value <= 200;
    default: break;
    }

    const PointValue p = a7Point(inst, ch, kind);
    // STEL and TWA need only lie within the full scale of the range their stored point uses.
    if (kind == KindStel || kind == KindTwa)
        return value >= 0 && value <= (p.second ? fsLo : fs);

    const bool twoRange = IsTwoRangeChannel(inst, ch);
    const PointValue warning = a7Point(inst, ch, KindWarning);
    const PointValue alarm = a7Point(inst, ch, KindAlarm);
    // With the alarm unset, any warning passes. On a two-range channel both values are first
    // brought into the second range. A main-range warning above fs fails outright, and any failed
    // conversion refuses the value.
    if (kind == KindWarning) {
        if (numberOr(alarm) == kUnset)
            return true;
        float w = value;
        float a = alarm.value;
        if (twoRange) {
            if (warning.second) {
                if (value > fsLo)
                    return false;
            } else {
                if (value > fs)
                    return false;
                const auto c = toSecond(inst, ch, value);
                if (!c)
                    return false;
                w = *c;
            }
            if (!alarm.second) {
                const auto c = toSecond(inst, ch, alarm.value);
                if (!c)
                    return false;
                a = *c;
            }
        }
        // On a single-range channel w and a are compared as stored, each in whatever range its
        // point uses.
        return w >= 0 && w <= a;
    }

    // Alarm
    if (numberOr(warning) == kUnset)
        return true;
    float w = warning.value;
    float a = value;
    // The ceiling is fs for one-range channels and fsLo for two-range ones. Converted values are
    // capped at fsLo, so a main-range value above the second full scale still compares, against
    // that cap.
    float limit = fs;
    if (twoRange) {
        limit = fsLo;
        if (!warning.second) {
            const auto c = toSecond(inst, ch, warning.value);
            if (!c)
                return false;
            w = std::min(*c, limit);
        }
        if (alarm.second) {
            if (value > fsLo)
                return false;
        } else {
            if (value > fs)
                return false;
            const auto c = toSecond(inst, ch, value);
            if (!c)
                return false;
            a = std::min(*c, limit);
        }
    }
    return w <= a && a <= limit;
}

bool CheckAlarmOrder(const clsInstrument& inst, qint16 ch)
{
    const PointValue w = a7Point(inst, ch, KindWarning);
    const PointValue a = a7Point(inst, ch, KindAlarm);
    // Any point that holds no number, or a negative one, leaves nothing to compare, so the order
    // passes.
    if (w.state != PointValue::Number || a.state != PointValue::Number || w.value < 0 || a.value < 0)
        return true;
    const auto order = compare(inst, ch, w.value, w.second, a.value, a.second);
    // Units that cannot be brought together, such as %LEL with a zero ratio, count as out of
    // order.
    if (!order)
        return false;
    if (ch == 1 && inst.AlarmO2() == 1)
        return *order >= 0;  // the oxygen warning lies above its alarm
    return *order <= 0;
}

bool CheckAutoCalRange(const clsInstrument& inst, qint16 GasNo, float Values, bool second)
{
    // Negative values and gases beyond 3 are not checked and pass.
    if (Values < 0)
        return true;
    if (GasNo < 0 || GasNo > 3)
        return true;
    // Each of gases 0 to 3 has a fixed reference, read in the main range. It is used when no
    // warning point is set, and always for oxygen in AlarmO2 mode 2.
    static const float defaults[4] = {10, 19.5f, 10, 25};
    const float d = defaults[GasNo];
    const QString name = inst.gasName(GasNo);
    const bool oxygen = name == QLatin1String("O2") || name == QLatin1String("OXY");
    const PointValue w = a7Point(inst, GasNo, KindWarning);
    const bool warningSet = w.state == PointValue::Number && w.value >= 0;

    std::optional<int> order;
    if (oxygen && inst.AlarmO2() == 2)
        order = compare(inst, GasNo, Values, second, d, false);
    else if (warningSet)
        order = compare(inst, GasNo, Values, second, w.value, w.second);
    else
        order = compare(inst, GasNo, Values, second, d, false);
    if (!order)
        return false;
    // Oxygen values must be at or below the reference, other gases at or above it. For a
    // non-oxygen gas, 50 against a warning of 10 gives order 1 and passes, while 5 gives -1 and
    // fails.
    return oxygen ? *order <= 0 : *order >= 0;
}

bool CheckAutoCalPair(const clsInstrument& inst, qint16 ch)
{
    // Bad text fails and unset text passes; a number is judged in the range its letter selects.
    const PointValue p = ReadPoint(inst, ch, inst.SA_HI_Rng(ch), inst.SA_HI_Data(ch));
    if (p.state == PointValue::Bad)
        return false;
    if (p.state == PointValue::Unset)
        return true;
    return CheckAutoCalRange(inst, ch, p.value, p.second);
}

Clamped ClampToLimits(const clsInstrument& inst, qint16 ch, LimitSet set, float value, bool second)
{
    // Limits are read for ch but ranges for rc, which is channel 1 under LimitSet::Inert.
    const qint16 rc = rangeChannel(set, ch);
    const Limits lim = limitsOf(inst, ch, set);
    // Unusable limits return the value unchanged with ok false.
    if (lim.bad)
        return {value, false};
    const float lower = lim.lower.value;
    const float upper = lim.upper.value;
    const GasRange m = RangeOf(inst, rc, false);
    const GasRange s = RangeOf(inst, rc, true);
    const bool unitsDiffer = m.Unit != s.Unit;
    const qint32 ratio = getRatio(inst, rc);
    // When a %LEL conversion has no ratio and either limit needs one, nothing can be clamped.
    if (unitsDiffer && needsRatio(m.Unit, s.Unit) && ratio == 0
        && (lim.lower.letter == QLatin1String("L") || lim.upper.letter == QLatin1String("H")))
        return {value, false};

    // The first bound hit is returned as the result with ok false. ok is true only when every step
    // passes, and then the original value is returned, not the rounded v. The RoundToStep results
    // affect the outcome only through the VbError they may throw.
    float v = value;
    try {
        if (lim.lower.letter == QLatin1String("L")) {
            if (second) {
                if (lower >= 0 && v < lower)
                    return {lower, false};
                if (v > s.FullScale)
                    return {s.FullScale, false};
                v = RoundToStep(v, s.Step);
            } else if (unitsDiffer) {
                // A main-range value must lie one main step above the second range's full scale,
                // compared in ppm. A value below that edge returns the edge converted back and
                // rounded.
                const float edge = UnitToPpm(s.FullScale, s.Unit, ratio) + UnitToPpm(m.Step, m.Unit, ratio);
                if (edge >= 0 && UnitToPpm(v, m.Unit, ratio) < edge)
                    return {RoundToStep(PpmToUnit(edge, m.Unit, ratio), m.Step), false};
                v = RoundToStep(v, m.Step);
            } else {
                if (lower >= 0 && v < lower)
                    return {lower, false};
                // With equal units, for example second full scale 50 and main step 5, the edge is
                // 55, and a value of 40 returns 55.
                const float edge = s.FullScale + m.Step;
                if (v < edge)
                    return {edge, false};
                v = RoundToStep(v, m.Step);
            }
        }
        if (lim.upper.letter == QLatin1String("H")) {
            if (!second) {
                if (upper >= 0 && v > upper)
                    return {upper, false};
                v = RoundToStep(v, m.Step);
            } else {
                // A second-range value above the second full scale clamps to it; with equal units
                // the lower limit is also applied here.
                const float fs = UnitToPpm(s.FullScale, s.Unit, ratio);
                if (unitsDiffer) {
                    if (fs >= 0 && UnitToPpm(v, s.Unit, ratio) > fs)
                        return {RoundToStep(PpmToUnit(fs, s.Unit, ratio), s.Step), false};
                } else {
                    if (upper >= 0 && v > s.FullScale)
                        return {s.FullScale, false};
                    if (lower >= 0 && v < lower)
                        return {lower, false};
                }
                v = RoundToStep(v, s.Step);
            }
        }
    } catch (const VbError&) {
        return {value, false};  // a value of more steps than the rounding can count
    }
    return {value, true};
}

Checked CheckPointValue(const clsInstrument& inst, qint16 ch, LimitSet set, float value, bool second)
{
    const qint16 rc = rangeChannel(set, ch);
    Checked c;
    // Refusals before limitRefusal is set mean the value does not fit its own range rather than a
    // limit.
    if (second && noSecondRange(inst, rc))
        return c;
    const GasRange r = RangeOf(inst, rc, second);
    // The negated test also refuses NaN, for which both comparisons are false.
    if (!(value >= 0 && value <= r.FullScale))
        return c;
    float v = 0;
    try {
        v = RoundToStep(value, r.Step);
    } catch (const VbError&) {
        return c;  // more steps than the rounding can count: refused as out of range
    }
    const Limits lim = limitsOf(inst, ch, set);
    c.limitRefusal = true;
    if (lim.bad)
        return c;
    // Limits in the same range give that letter; differing letters give an empty range, which is
    // judged through ClampToLimits instead.
    const QString range = lim.upper.letter != lim.lower.letter ? QString() : lim.lower.letter;
    const float lower = lim.lower.value;
    const float upper = lim.upper.value;
    const bool outside = (lower >= 0 && v < lower) || (upper >= 0 && v > upper);
    if (range.isEmpty()) {
        if (!ClampToLimits(inst, ch, set, v, second).ok)
            return c;
    } else if (range == QLatin1String("L")) {
        // Limits both in "L" accept only second-range values inside them, and limits both in "H"
        // only main-range values inside them.
        if (!second || outside)
            return c;
    } else if (range == QLatin1String("H")) {
        if (second || outside)
            return c;
    }
    c.limitRefusal = false;
    c.accepted = true;
    c.value = v;
    return c;
}

float SwitchRange(const clsInstrument& inst, qint16 ch, LimitSet set, float value, bool second)
{
    // Gives the bound the value was clamped to, or the value itself when no bound applied or the
    // limits could not be used.
    return ClampToLimits(inst, ch, set, value, second).result;
}

OrderBoxes AlarmOrderBoxes(const clsInstrument& inst, qint16 ch, const BoxValue& warning, const BoxValue& alarm,
                           const BoxValue& alarmH, bool oxygen)
{
    OrderBoxes red;
    const BoxValue* boxes[3] = {&warning, &alarm, &alarmH};
    QString firstUnit;
    bool mixed = false;
    bool lel = false;
    // Units are gathered only from boxes holding a value; mixed is set when any two differ, and
    // lel when any is %LEL.
    for (const BoxValue* b : boxes) {
        if (!b->value)
            continue;
        const QString unit = RangeOf(inst, ch, b->second).Unit;
        lel = lel || unit == kLel;
        if (firstUnit.isNull())
            firstUnit = unit;
        else if (unit != firstUnit)
            mixed = true;
    }
    const qint32 ratio = mixed ? getRatio(inst, ch) : 0;
    if (mixed && lel && ratio == 0) {
        // The boxes cannot be brought to one unit: none of them can be in order.
        red.warning = warning.value.has_value();
        red.alarm = alarm.value.has_value();
        red.alarmH = alarmH.value.has_value();
        return red;
    }
    auto ppm = [&](const BoxValue& b) {
        // Without mixed units the boxes compare as entered, with no conversion.
        return mixed ? UnitToPpm(*b.value, RangeOf(inst, ch, b.second).Unit, ratio) : *b.value;
    };
    const bool w = warning.value.has_value(), a = alarm.value.has_value(), h = alarmH.value.has_value();
    // Only the first failing pair is marked. For oxygen, a warning below the alarm marks warning
    // and alarm; otherwise alarmH below the warning marks warning and alarmH. For other gases,
    // warning 50 above alarm 30 marks both, and alarmH is not checked.
    if (oxygen) {
        if (w && a && ppm(warning) < ppm(alarm))
            red.warning = red.alarm = true;
        else if (w && h && ppm(alarmH) < ppm(warning))
            red.warning = red.alarmH = true;
    } else {
        if (w && a && ppm(warning) > ppm(alarm))
            red.warning = red.alarm = true;
        else if (a && h && ppm(alarm) > ppm(alarmH))
            red.alarm = red.alarmH = true;
    }
    return red;
}

std::vector<RefusedPoint> PointsOutOfBounds(const clsInstrument& inst)
{
    std::vector<RefusedPoint> refused;
    auto judge = [&](qint16 ch, LimitSet set, Point point, const QString& letter, const QString& text) {
        // Each point is read in its set's range channel. Unset points are skipped; bad text, or a
        // value CheckPointValue refuses, adds the point.
        const PointValue p = ReadPoint(inst, rangeChannel(set, ch), letter, text);
        if (p.state == PointValue::Unset)
            return;
        if (p.state == PointValue::Bad || !CheckPointValue(inst, ch, set, p.value, p.second).accepted)
            refused.push_back({set == LimitSet::Inert ? qint16(-1) : ch, point});
    };
    // Alarm points are checked for channels 0 to 5 when in use or changed. Span points are checked
    // for 0 to 6, channel 6 only when Change_SA is set, since it is never counted as in use.
    for (qint16 ch = 0; ch <= 6; ++ch) {
        const bool inUse = ch <= 5 && inst.GasEnabled(ch);
        if (ch <= 5 && (inUse || inst.Change_A7(ch))) {
            judge(ch, LimitSet::Alarm, Point::First, inst.A7_1st_Rng(ch), inst.A7_1st_Data(ch));
            judge(ch, LimitSet::Alarm, Point::Second, inst.A7_2nd_Rng(ch), inst.A7_2nd_Data(ch));
            judge(ch, LimitSet::Alarm, Point::Third, inst.A7_3rd_Rng(ch), inst.A7_3rd_Data(ch));
            judge(ch, LimitSet::Alarm, Point::Stel, inst.A7_Stel_Rng(ch), inst.A7_Stel_Data(ch));
            judge(ch, LimitSet::Alarm, Point::Twa, inst.A7_Twa_Rng(ch), inst.A7_Twa_Data(ch));
        }
        if (inUse || inst.Change_SA(ch))
            judge(ch, LimitSet::Span, Point::Span, inst.SA_HI_Rng(ch), inst.SA_HI_Data(ch));
    }
    // Inert points are checked when WB(0) is non-zero or Change_A3 is set.
    if (inst.WB(0) != 0 || inst.Change_A3()) {
        judge(1, LimitSet::Inert, Point::First, inst.A3_1st_Rng(), inst.A3_1st_Data());
        judge(1, LimitSet::Inert, Point::Second, inst.A3_2nd_Rng(), inst.A3_2nd_Data());
        judge(1, LimitSet::Inert, Point::Third, inst.A3_3rd_Rng(), inst.A3_3rd_Data());
        judge(1, LimitSet::Inert, Point::Stel, inst.A3_Stel_Rng(), inst.A3_Stel_Data());
        judge(1, LimitSet::Inert, Point::Twa, inst.A3_Twa_Rng(), inst.A3_Twa_Data());
    }
    return refused;
}

}  // namespace AlarmPointChecks
