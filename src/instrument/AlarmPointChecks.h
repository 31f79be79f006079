#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>
#include <vector>

class clsInstrument;

// The rules an instrument puts on its alarm points and span concentrations, judged on the texts that
// an upload sends: each point is a range letter ("H" the main range, any other letter the second
// range) and a value text (a whole count of the range's last decimal place). They only read the
// model; a false is the whole answer, and the callers turn it into a red cell or a refusal.
//
// Values of two ranges with different units are compared in ppm through the gas's LEL ratio; when
// that takes a ratio the channel does not have (0 with "%LEL"), the comparison fails.
namespace AlarmPointChecks {

// Point kinds of the range check.
enum PointKind : qint16 { KindWarning = 1, KindAlarm = 2, KindStel = 3, KindTwa = 4 };

// Which lower and upper limits a value is held to.
enum class LimitSet {
    Alarm,  // the channel's alarm point limits (B9_Lower / B9_Upper)
    Span,   // the channel's span concentration limits (S4_HILower / S4_HIUpper)
    Inert,  // the inert gas set's limits (A4_Lower / A4_Upper), on channel 1's ranges
};

// One measuring range of a channel.
struct GasRange
{
    float FullScale = 0;
    float Step = 0;      // value of one display step
    qint16 Decimals = 0;
    QString Unit;
};
GasRange RangeOf(const clsInstrument& inst, qint16 ch, bool second);
bool IsSecondRange(const QString& rangeLetter);

// A point's pair read as a number of its range.
struct PointValue
{
    enum State { Number, Unset, Bad };
    State state = Unset;  // Unset: "********" or "--------"; Bad: longer than 8 characters or no number
    float value = 0;
    bool second = false;  // given in the second range
};
PointValue ReadPoint(const clsInstrument& inst, qint16 ch, const QString& rangeLetter, const QString& valueText);

// The ppm that equal 100 %LEL of the channel's gas after the instrument's LEL standard; 0 when the
// gas is not in its gas-factor list's reach (no list, a standard outside 0 to 2, a channel outside 0 to 6).
qint32 getRatio(const clsInstrument& inst, qint16 gas);

// A channel with a second range in another unit.
bool IsTwoRangeChannel(const clsInstrument& inst, qint16 ch);

// One point of one channel against the fixed windows of its position (channel 0 a ceiling of 0.6 of
// full scale, channel 1 oxygen, channels 2 and 3 fixed windows, channels 4 and 5 full scale and
// order). `value` is in the range the channel's pair of that kind names; -10000 always passes.
bool CheckAlarmPointRange(const clsInstrument& inst, qint16 ch, float value, qint16 kind);
// The warning point against the alarm point (reversed on channel 1 with the L-LL oxygen alarm);
// an unset point passes.
bool CheckAlarmOrder(const clsInstrument& inst, qint16 ch);
// A span concentration (in the range `second` names) against the channel's warning point or its
// default limit; below 0 (unset) passes, channels 4 and up pass.
bool CheckAutoCalRange(const clsInstrument& inst, qint16 GasNo, float Values, bool second = false);
// The channel's own span concentration pair judged so.
bool CheckAutoCalPair(const clsInstrument& inst, qint16 ch);

// The allowed zone of a value across the two ranges of a limit set: a second-range value up to that
// range's full scale and above the lower limit, a main-range value at least one main step above the
// second range's full scale and up to the upper limit. `result` is the nearest allowed value when
// `ok` is false, else the value as given.
struct Clamped
{
    float result = 0;
    bool ok = false;
};
Clamped ClampToLimits(const clsInstrument& inst, qint16 ch, LimitSet set, float value, bool second);

// What a value box accepts: a number from 0 to the chosen range's full scale, rounded to its step,
// inside the set's limits. `value` stays unset when the value is refused.
struct Checked
{
    bool accepted = false;
    float value = 0;          // rounded to the range's step
    bool limitRefusal = false;  // refused by the limits (no order check follows)
};
Checked CheckPointValue(const clsInstrument& inst, qint16 ch, LimitSet set, float value, bool second);
// A value moved into the other range: kept where it lies in the new range's allowed zone, else the
// nearest allowed value.
float SwitchRange(const clsInstrument& inst, qint16 ch, LimitSet set, float value, bool second);

// Which of the warning, alarm and alarm H boxes break their order; a box that holds no number is
// absent. `oxygen` reverses the order (warning above alarm, alarm H above warning).
struct OrderBoxes
{
    bool warning = false, alarm = false, alarmH = false;
    bool any() const { return warning || alarm || alarmH; }
};
struct BoxValue
{
    std::optional<float> value;
    bool second = false;
};
OrderBoxes AlarmOrderBoxes(const clsInstrument& inst, qint16 ch, const BoxValue& warning, const BoxValue& alarm,
                           const BoxValue& alarmH, bool oxygen);

// The points an upload would send that lie outside 0 to the full scale of their range or outside their
// limits, or whose text is no value: every point and span concentration of the channels 0 to 5 that
// are in use or flagged, and the inert gas set when the instrument has it or it is flagged.
enum class Point { First, Second, Third, Stel, Twa, Span };
struct RefusedPoint
{
    qint16 ch = 0;  // -1: the inert gas set
    Point point = Point::First;
    bool operator==(const RefusedPoint&) const = default;
};
std::vector<RefusedPoint> PointsOutOfBounds(const clsInstrument& inst);

}  // namespace AlarmPointChecks
