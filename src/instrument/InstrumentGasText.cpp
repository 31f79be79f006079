#include "instrument/InstrumentGasText.h"

#include "common/modGasCommon.h"
#include "instrument/clsInstrument.h"

// Builds a channel's column label. The full scale is formatted with the channel's GasPoint
// decimals, and the unit follows it inside the brackets.
QString GasNameUnitOf(const clsInstrument* record, qint16 gas)
{
    const QString noLabel = QStringLiteral("----(---)");
    if (!record)
        return noLabel;
    const QString name = record->gasName(gas);
    if (name == QString(10, u'-'))
        return QString();
    // An empty name also passes this test (0 blanks of 0), so it gets the placeholder too.
    if (name.count(u' ') == name.size())
        return noLabel;
    return name + u'(' + FormatWithDigitFormat(record->GasFullScale(gas), DigitFormat(record->GasPoint(gas)))
           + record->GasUnit(gas) + u')';
}
