/*
 * Maps each row number of the detail settings grid to a table entry holding its kind, its
 * caption's string id and the instrument's getter, setter and change-flag members. At guards the
 * index into that table. ChoiceList and Choices give a choice row's texts in code order, and
 * CellCode maps an edited cell's text back to the code. Value reads a row's stored value through
 * the table's getter, or through FlowLevel for row 23, which has no getter.
 */
#include "app/set/DetailSettingRows.h"

#include "common/ResourceTexts.h"
#include "instrument/clsInstrument.h"

namespace DetailSettingRows {

namespace {

using I = clsInstrument;

// Indexed by row number. The empty entries at 0, 19 and 20 have Kind::None and null member
// pointers. Row 23 has a caption but no members, which is why Value and the copy code treat the
// flow level separately.
const Row kTable[kRows] = {
    {},
    {Kind::Choice, 8004, &I::AlarmMode, &I::setAlarmMode, &I::Change_AlarmMode},  // Alarm pattern
    {Kind::Choice, 8009, &I::LogOverWrite, &I::setLogOverWrite, &I::Change_LogOverWrite},  // Logger Over Write
    {Kind::Number, 8007, &I::CalLimit, &I::setCalLimit, &I::Change_CalLimit},  // Calibration Time Limit
    {Kind::Choice, 8010, &I::DispCalLimit, &I::setDispCalLimit, &I::Change_DispCalLimit},  // Cal.Limit Display
    {Kind::Choice, 8011, &I::CalCheck, &I::setCalCheck, &I::Change_CalCheck},  // Cal.Limit Check
    {Kind::Choice, 8036, &I::HcMode, &I::setHcMode, &I::Change_HCMode},  // HC SELECT
    {Kind::Choice, 8022, &I::AlarmO2, &I::setAlarmO2, &I::Change_AlarmO2},  // OXY Alarm type
    {Kind::Choice, 8027, &I::autoBackLight, &I::setAutoBackLight, &I::Change_autoBackLight},  // Auto BackLight
    {Kind::Number, 8023, &I::LcdBackLight, &I::setLcdBackLight, &I::Change_LcdBackLight},  // LCD Backlight Time
    {Kind::Choice, 8037, &I::AlarmOnOff, &I::setAlarmOnOff, &I::Change_AlarmOnOff},  // Alarm Function
    {Kind::Choice, 8028, &I::StelTwaOnOff, &I::setStelTwaOnOff, &I::Change_StelTwaOnOff},  // STEL・TWA Function
    {Kind::Choice, 8029, &I::BumpTime, &I::setBumpTime, &I::Change_BumpTime},  // Bump Test Time
    {Kind::Choice, 8030, &I::BumpThreshold, &I::setBumpThreshold, &I::Change_BumpThreshold},  // Bump Test Threshold
    // Calibration Time(sec) after Bump Test Failed; Calibration after Bump Test Failed
    {Kind::Choice, 8032, &I::BumpFailCalTime, &I::setBumpFailCalTime, &I::Change_BumpFailCalTime},
    {Kind::Choice, 8031, &I::BumpFailAfter, &I::setBumpFailAfter, &I::Change_BumpFailAfter},
    {Kind::Choice, 8033, &I::LcBhMode, &I::setLcBhMode, &I::Change_LcBhMode},  // LC/BH Mode
    {Kind::Choice, 8034, &I::BhTime, &I::setBhTime, &I::Change_BhTime},  // Bar Hole Measure Time
    {Kind::Choice, 8035, &I::LcBuzzer, &I::setLcBuzzer, &I::Change_LcBuzzer},  // Leak Check Buzzer
    {},
    {},
    {Kind::Choice, 8019, &I::AutoZero, &I::setAutoZero, &I::Change_AutoZero},  // Auto Zero Adjustment
    {Kind::Choice, 8020, &I::DemandZero, &I::setDemandZero, &I::Change_DemandZero},  // Zero Adjustment on demand
    {Kind::ReadOnly, 8026},  // Minimun Flow
};

// Not taken from the string table, so these rows read the same in every language.
const QString kOffOn = QStringLiteral("Off|On");

// The rows whose code is 0 for Off and 1 for On. ChoiceList and CellCode test this first, so these
// rows never reach their switches.
bool isOffOnRow(int row)
{
    switch (row) {
    case 2: case 4: case 8: case 10: case 11: case 15: case 16: case 18: case 21: case 22:
        return true;
    default:
        return false;
    }
}

// The position of a number among the row's choices; 0 for any other text.
qint16 numberCode(const QString& text, std::initializer_list<int> numbers)
{
    // A text that does not parse leaves ok false, so nothing matches and the result is 0. For
    // example, " 45.0 " against {30, 45, 60, 90} trims and parses to 45, which matches the second
    // number and gives code 1.
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    qint16 code = 0;
    for (int n : numbers) {
        if (ok && value == n)
            return code;
        ++code;
    }
    return 0;
}

}  // namespace

Row At(int row)
{
    // Out of range gives a default Row with Kind::None and null pointers, so callers can test a
    // pointer before calling through it.
    return row >= 0 && row < kRows ? kTable[row] : Row{};
}

QString ChoiceList(int row)
{
    if (isOffOnRow(row))
        return kOffOn;
    switch (row) {
    // Rows 1 and 5 use string-table texts, and CellCode compares against the same ids, so the
    // round trip holds in whatever language is loaded.
    case 1: return GetResString(8005) + u'|' + GetResString(8006);  // Reset|Latch
    case 5: return GetResString(8012) + u'|' + GetResString(8013) + u'|' + GetResString(8014);
    case 6: return QStringLiteral("Auto|LEL|vol");
    case 7: return QStringLiteral("H-L|L-LL");
    case 12: return QStringLiteral("30|45|60|90");
    case 13: return QStringLiteral("10|20|30|40|50");
    case 14: return QStringLiteral("90|120");
    case 17: return QStringLiteral("30|45|60");
    default: return {};
    }
}

QStringList Choices(int row)
{
    // SkipEmptyParts makes an empty ChoiceList an empty list rather than one empty string.
    return ChoiceList(row).split(u'|', Qt::SkipEmptyParts);
}

qint16 CellCode(int row, const QString& text)
{
    // Both sides are upper-cased, so the match ignores case. On an Off/On row any text but OFF
    // gives 1.
    const QString t = text.trimmed().toUpper();
    if (isOffOnRow(row))
        return t == QLatin1String("OFF") ? 0 : 1;
    switch (row) {
    case 1:
        return t == GetResString(8005).toUpper() ? 0 : 1;
    case 5:
        // The first text gives 0, the second gives 1, and anything else falls to 2.
        if (t == GetResString(8012).toUpper())
            return 0;
        return t == GetResString(8013).toUpper() ? 1 : 2;
    case 6:
        // An unmatched text falls to 1, the LEL position.
        if (t == QLatin1String("AUTO"))
            return 0;
        return t == QLatin1String("VOL") ? 2 : 1;
    case 7:
        return t == QLatin1String("H-L") ? 0 : 1;
    // The untrimmed text is passed because numberCode trims it itself. An unmatched number gives
    // 0, the first choice.
    case 12: return numberCode(text, {30, 45, 60, 90});
    case 13: return numberCode(text, {10, 20, 30, 40, 50});
    case 14: return numberCode(text, {90, 120});
    case 17: return numberCode(text, {30, 45, 60});
    // Number, read-only and empty rows (3, 9, 19, 20, 23) give -1.
    default: return -1;
    }
}

qint32 Value(const clsInstrument& inst, int row)
{
    // Row 23's table entry has no getter, so the flow level is read directly.
    if (row == kFlowRow)
        return inst.FlowLevel();
    const Row r = At(row);
    // Calls the getter through the member pointer. An empty row has none and yields 0.
    return r.get ? (inst.*r.get)() : 0;
}

}  // namespace DetailSettingRows
