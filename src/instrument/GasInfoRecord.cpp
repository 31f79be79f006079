/*
 * Parses the fixed-column gas record into a channel through the instrument's setters. The 1-based
 * layout is: short name 1–3, name 4–13, full scales 14 and 22, resolutions 30 and 38 (eight
 * characters each), units 46 and 50, range code 54 and sensor type 55–56. Fields are set in that
 * order, so a hex field that throws leaves the earlier fields changed.
 */
#include "instrument/GasInfoRecord.h"

#include "common/modHelpers.h"
#include "common/modGasCommon.h"
#include "platform/VbError.h"
#include "instrument/clsInstrument.h"

namespace
{
// A field by its 1-based position, as much of it as the text holds.
QString field(const QString& text, int position, int width)
{
    // mid clamps to the text, so a short record gives a shorter or empty field instead of failing.
    return text.mid(position - 1, width);
}

QString trimBlanks(const QString& text)
{
    // Strips only spaces at both ends; tabs and other whitespace stay.
    qsizetype first = 0, last = text.size();
    while (first < last && text[first] == u' ')
        ++first;
    while (last > first && text[last - 1] == u' ')
        --last;
    return text.mid(first, last - first);
}

qint16 hexField(const QString& digits)
{
    // An empty field counts as a mismatch, so a record that ends before column 54 throws at the
    // range code.
    bool ok = !digits.isEmpty();
    for (QChar c : digits)
        ok = ok && ((c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'F') || (c >= u'a' && c <= u'f'));
    if (!ok)
        throw VbError(VbError::TypeMismatch);
    // At most two hex digits reach here, so the value fits, e.g. "1F" gives 31.
    return qint16(digits.toInt(nullptr, 16));
}

void clearChannel(clsInstrument& inst, qint16 gas)
{
    inst.setGasName3(gas, QString());
    inst.setGasName(gas, QString());
    inst.setGasEnabled(gas, false);
    // -10000 marks full scales, decimals and alarm points as unset; the resolutions go to 0.
    inst.setGasFullScale(gas, -10000);
    inst.setGasDesit(gas, 0);
    inst.setGasPoint(gas, -10000);
    inst.setGasUnit(gas, QString());
    inst.setGasFullScale_l(gas, -10000);
    inst.setGasDigit_l(gas, 0);
    inst.setGasPoint_l(gas, -10000);
    inst.setGasUnit_l(gas, QString());
    inst.setWrange(gas, 0);
    inst.setSensorType(gas, 0);
    inst.setWarning(gas, -10000);
    inst.setAlarm(gas, -10000);
    inst.setStel(gas, -10000);
    inst.setTwa(gas, -10000);
    inst.setAutoCalib(gas, -10000);
}
} // namespace

QString GasInfoClearRequest()
{
    return QString(25, u'*');
}

void SetGasInfo(const QString& text, clsInstrument& inst, qint16 gas)
{
    if (text == GasInfoClearRequest()) {
        clearChannel(inst, gas);
        return;
    }
    inst.setGasName3(gas, trimBlanks(field(text, 1, 3)));
    inst.setGasName(gas, trimBlanks(field(text, 4, 10)));
    // A channel counts as enabled unless its trimmed short name is exactly "---".
    inst.setGasEnabled(gas, inst.gasName3(gas) != u"---");

    inst.setGasFullScale(gas, ValLocale(field(text, 14, 8)));
    const QString resolution = field(text, 30, 8);
    inst.setGasDesit(gas, ValLocale(resolution));
    // The decimal count comes from the resolution text itself, not from its parsed value.
    inst.setGasPoint(gas, DecimalDigits(resolution));
    inst.setGasUnit(gas, trimBlanks(field(text, 46, 4)));

    inst.setGasFullScale_l(gas, ValLocale(field(text, 22, 8)));
    const QString resolutionLo = field(text, 38, 8);
    inst.setGasDigit_l(gas, ValLocale(resolutionLo));
    inst.setGasPoint_l(gas, DecimalDigits(resolutionLo));
    inst.setGasUnit_l(gas, trimBlanks(field(text, 50, 4)));

    inst.setWrange(gas, hexField(field(text, 54, 1)));
    inst.setSensorType(gas, hexField(field(text, 55, 2)));
}
