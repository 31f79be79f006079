/*
 * Writes a value in its single-precision form with the locale's separator, and accepts a number
 * text written in either the locale's or the C locale's way.
 */
#include "common/NumberText.h"

#include <QLocale>

namespace NumberText
{
QString general(double value)
{
    return QString::number(float(value), 'g', 7).replace(u'.', QLocale().decimalPoint());
}

bool isNumber(const QString& text)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return false;
    bool ok = false;
    QLocale().toDouble(t, &ok);
    if (!ok)
        t.toDouble(&ok);
    return ok;
}
} // namespace NumberText
