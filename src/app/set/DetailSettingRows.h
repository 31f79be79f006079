#pragma once

#include <QString>
#include <QStringList>

class clsInstrument;

// The rows of the detail settings grid: which setting of the instrument each row shows, how, and how
// the text of its value cell turns back into the stored code.
namespace DetailSettingRows {

inline constexpr int kRows = 24;      // row 0 is the empty heading row
inline constexpr int kCalLimitRow = 3;
inline constexpr int kBackLightRow = 9;
inline constexpr int kFlowRow = 23;   // shown, never edited

enum class Kind { None, Number, Choice, ReadOnly };

struct Row
{
    Kind kind = Kind::None;
    qint16 caption = 0;  // string table id; 0 for the empty rows 19 and 20
    qint16 (clsInstrument::*get)() const = nullptr;
    void (clsInstrument::*set)(qint16) = nullptr;
    bool (clsInstrument::*changed)() const = nullptr;  // the setting's change flag
};

// The row's definition; rows outside 1 to 23 and the empty rows 19 and 20 are Kind::None.
Row At(int row);

// The choices of a choice row joined by "|", in code order: rows 1 and 5 in the loaded string table's
// language, the others the same in every language. Empty for any other row.
QString ChoiceList(int row);
QStringList Choices(int row);

// The code a choice row's cell text stands for, with each row's fallback for a text that is none of
// its choices; -1 for a row that is not a choice row.
qint16 CellCode(int row, const QString& text);

// The stored value of a row of the work copy (FlowLevel for row 23); 0 for an empty row.
qint32 Value(const clsInstrument& inst, int row);

}  // namespace DetailSettingRows
