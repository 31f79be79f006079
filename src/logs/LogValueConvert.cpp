/*
 * Turns row values held in QVariant into numbers, dates, texts and flags. NumberOf and DateOf
 * report failure by returning false. RequireNumber and RequireText throw VbError TypeMismatch
 * instead, and ToFlag falls back on RequireNumber for values that are neither a bool nor a "True"
 * or "False" text.
 */
#include "logs/LogValueConvert.h"

#include <QLocale>

namespace LogValue {

bool NumberOf(const QVariant& v, double& out)
{
    if (!v.isValid() || v.isNull())
        return false;
    switch (v.typeId()) {
    // True becomes -1 and false becomes 0.
    case QMetaType::Bool: out = v.toBool() ? -1.0 : 0.0; return true;
    case QMetaType::QString: {
        const QString t = v.toString().trimmed();
        bool ok = false;
        // The system locale's number format is tried first, then the C-locale parse, so a text in
        // either form is read.
        out = QLocale::system().toDouble(t, &ok);
        if (!ok)
            out = t.toDouble(&ok);
        return ok;
    }
    case QMetaType::QDateTime:
    // Dates are never taken as numbers, even though QVariant could convert them.
    case QMetaType::QDate: return false;
    default: {
        bool ok = false;
        out = v.toDouble(&ok);
        return ok;
    }
    }
}

bool DateOf(const QVariant& v, QDateTime& out)
{
    if (v.typeId() == QMetaType::QDateTime || v.typeId() == QMetaType::QDate) {
        out = v.toDateTime();
        return out.isValid();
    }
    if (v.typeId() != QMetaType::QString)
        return false;
    const QString t = v.toString().trimmed();
    // The fixed year-first formats are tried before the locale's short format, so they win
    // wherever both could read the text.
    for (const char* f : {"yyyy/MM/dd HH:mm:ss", "yyyy/MM/dd", "yyyy-MM-dd HH:mm:ss", "yyyy-MM-dd"}) {
        out = QDateTime::fromString(t, QString::fromLatin1(f));
        if (out.isValid())
            return true;
    }
    out = QLocale::system().toDateTime(t, QLocale::ShortFormat);
    return out.isValid();
}

double RequireNumber(const QVariant& v)
{
    double d = 0;
    if (!NumberOf(v, d))
        throw VbError(VbError::TypeMismatch);
    return d;
}

QString RequireText(const QVariant& v)
{
    // Only an invalid or null value fails; any other type is turned into text by toString.
    if (!v.isValid() || v.isNull())
        throw VbError(VbError::TypeMismatch);
    return v.toString();
}

bool ToFlag(const QVariant& v)
{
    if (v.typeId() == QMetaType::Bool)
        return v.toBool();
    if (v.typeId() == QMetaType::QString) {
        const QString t = v.toString().trimmed();
        if (t.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
            return true;
        if (t.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
            return false;
    }
    // "True" and "False" match in any case. Any other text must read as a number, which counts as
    // set when nonzero, so a text such as "yes" throws TypeMismatch.
    return RequireNumber(v) != 0.0;
}

} // namespace LogValue
