#pragma once

#include <QString>

#include "common/modHelpers.h"
#include "instrument/AlarmPointChecks.h"

// A point's cell of the alarm point grid: the number with its range's decimals and unit, or the text
// as the instrument gave it.
inline QString PointCellText(const clsInstrument& inst, qint16 ch, const QString& letter, const QString& text)
{
    const AlarmPointChecks::PointValue p = AlarmPointChecks::ReadPoint(inst, ch, letter, text);
    if (p.state != AlarmPointChecks::PointValue::Number)
        return text.trimmed();
    const AlarmPointChecks::GasRange r = AlarmPointChecks::RangeOf(inst, ch, p.second);
    return FormatFixed(p.value, r.Decimals) + u' ' + r.Unit;
}
