#pragma once

#include <QtGlobal>

// Cell colours of the Set page's grids (0x00BBGGRR).
namespace SetPageColors {

// A cell painted in the fixed cells' colour is read-only for the alarm point grid's editor.
inline constexpr qint32 FixedCell = 0xC0C0C0;
// A value that fails a check.
inline constexpr qint32 Refused = 0x0000FF;

}  // namespace SetPageColors
