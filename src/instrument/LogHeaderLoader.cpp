#include "instrument/LogHeaderLoader.h"

#include "common/RoundHalfEven.h"
#include "common/modHelpers.h"
#include "instrument/clsInstrument.h"
#include "platform/Recordset.h"
#include "platform/VbError.h"

#include <QStringList>
#include <cmath>

namespace
{
// Gas groups of a Log_head row: gas N fills channel N - 1.
constexpr int kGasGroups = 8;
constexpr int kNameKind = 4; // names: trimmed, "*" when empty
// A gas group holds a channel when any of these is filled (a Yes/No column is never empty, so the
// enable flag tells nothing).
const QStringList kHeldSuffixes{"Name", "Desit", "Point", "Unit", "Full", "Max", "Min", "Avr", "MaxDate", "MinDate"};

// Display-text rule of the kind; an empty column counts as an empty text.
QString dispText(const QVariant& v, int kind)
{
    return DispText(v.isNull() ? QString() : v.toString(), kind);
}

// A whole number into 16 bits, an overflow outside.
qint16 toInt16(const QVariant& v)
{
    bool ok = false;
    const double d = v.toDouble(&ok);
    if (!ok)
        throw VbError(VbError::TypeMismatch);
    const double rounded = roundHalfEven(d);
    if (!(rounded >= -32768.0 && rounded <= 32767.0))
        throw VbError(VbError::Overflow);
    return qint16(rounded);
}

float toSingle(const QVariant& v, float ifNull)
{
    return v.isNull() ? ifNull : float(v.toDouble());
}

QDateTime toDate(const QVariant& v)
{
    return v.isNull() ? VbDate::UnsetDate() : v.toDateTime();
}
} // namespace

void LogHeaderLoader::Load(clsInstrument& inst, const Recordset& row)
{
    inst.m_UserID = dispText(row.Fields("UserID"), DispUserId);
    inst.m_StationID = dispText(row.Fields("StationID"), DispStationId);
    inst.m_SerialNo = dispText(row.Fields("SerialNo"), DispSerialNo);
    const QVariant interval = row.Fields("Interval");
    inst.m_Intervals = interval.isNull() ? 0 : toInt16(interval);

    for (int n = 1; n <= kGasGroups; ++n) {
        GasChannel& g = inst.m_gas[n - 1];
        auto column = [&](const QString& suffix) { return row.Fields(QStringLiteral("Gas%1%2").arg(n).arg(suffix)); };

        bool held = false;
        for (const QString& suffix : kHeldSuffixes)
            held = held || !column(suffix).isNull();
        if (!held) {
            g.gasName.clear();
            g.GasDesit = 0;
            g.GasPoint = -10000;
            g.GasUnit.clear();
            g.GasFullScale = -10000;
            g.GasEnabled = false;
            g.LogMax = g.LogMin = g.LogAvr = -10000;
            g.LogMaxDate = g.LogMinDate = VbDate::UnsetDate();
            continue;
        }

        g.gasName = dispText(column("Name"), kNameKind);
        g.GasDesit = toSingle(column("Desit"), 0);
        const QVariant point = column("Point");
        g.GasPoint = point.isNull() ? 0 : toInt16(point);
        const QVariant unit = column("Unit");
        g.GasUnit = unit.isNull() ? QStringLiteral(" ") : unit.toString();
        g.GasFullScale = toSingle(column("Full"), 0);
        const QVariant enable = column("Enable");
        g.GasEnabled = enable.isNull() || enable.toBool();
        g.LogMax = toSingle(column("Max"), -10000);
        g.LogMin = toSingle(column("Min"), -10000);
        g.LogAvr = toSingle(column("Avr"), -10000);
        g.LogMaxDate = toDate(column("MaxDate"));
        g.LogMinDate = toDate(column("MinDate"));
    }
}
