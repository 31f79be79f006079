#include "instrument/LogHeaderLoader.h"

#include "instrument/clsInstrument.h"
#include "platform/Recordset.h"
#include "platform/VbError.h"

#include <QStringList>
#include <cmath>

namespace
{
// Gas groups of a Log_head row: gas N fills channel N - 1.
constexpr int kGasGroups = 8;
const QStringList kLoadedSuffixes{"Name", "Desit", "Point", "Unit", "Full", "Enable", "Max", "Min", "Avr",
                                  "MaxDate", "MinDate"};

QString trimBlanks(const QString& text)
{
    qsizetype first = 0, last = text.size();
    while (first < last && text[first] == u' ')
        ++first;
    while (last > first && text[last - 1] == u' ')
        --last;
    return text.mid(first, last - first);
}

QString idText(const QVariant& v, int dashes)
{
    const QString trimmed = v.isNull() ? QString() : trimBlanks(v.toString());
    return trimmed.isEmpty() ? QString(dashes, u'-') : trimmed;
}

// A whole number into 16 bits, an overflow outside.
qint16 toInt16(const QVariant& v)
{
    bool ok = false;
    const double d = v.toDouble(&ok);
    if (!ok)
        throw VbError(VbError::TypeMismatch);
    const double rounded = std::nearbyint(d);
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
    inst.m_UserID = idText(row.Fields("UserID"), 16);
    inst.m_StationID = idText(row.Fields("StationID"), 16);
    inst.m_SerialNo = idText(row.Fields("SerialNo"), 20);
    const QVariant interval = row.Fields("Interval");
    inst.m_Intervals = interval.isNull() ? 0 : toInt16(interval);

    for (int n = 1; n <= kGasGroups; ++n) {
        GasChannel& g = inst.m_gas[n - 1];
        auto column = [&](const QString& suffix) { return row.Fields(QStringLiteral("Gas%1%2").arg(n).arg(suffix)); };

        bool held = false;
        for (const QString& suffix : kLoadedSuffixes)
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

        const QVariant name = column("Name");
        const QString trimmedName = name.isNull() ? QString() : trimBlanks(name.toString());
        g.gasName = trimmedName.isEmpty() ? QStringLiteral("*") : trimmedName;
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
