#include "common/NumberText.h"

#include "platform/VbError.h"

#include <QLocale>
#include <cstdio>

namespace NumberText
{
QString fixed(double value, int digits)
{
    char buffer[512];
    std::snprintf(buffer, sizeof buffer, "%.*f", digits, value);
    return QString::fromLatin1(buffer).replace(u'.', QLocale().decimalPoint());
}

QString general(double value)
{
    return QString::number(float(value), 'g', 7).replace(u'.', QLocale().decimalPoint());
}

bool tryValLocale(const QString& text, float& value)
{
    QString t = text.trimmed();
    const QLocale locale;
    if (locale.decimalPoint() != u".")
        t.replace(u'.', locale.decimalPoint());
    bool ok = false;
    const double d = locale.toDouble(t, &ok);
    if (ok)
        value = float(d);
    return ok;
}

float valLocale(const QString& text)
{
    float value = 0;
    if (!tryValLocale(text, value))
        throw VbError(VbError::TypeMismatch);
    return value;
}
} // namespace NumberText
