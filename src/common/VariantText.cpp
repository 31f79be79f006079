/*
 * Picks the text form of a QVariant by its type. Strings and booleans are written directly, and
 * floating values go through numberText. Dates go through VbDateFormat's General Date, and integer
 * types through a 64-bit conversion, so no digits are lost.
 */
#include "common/VariantText.h"

#include <QDate>
#include <QDateTime>
#include <QLocale>

#include "common/VbDateFormat.h"

namespace {

QString numberText(double value, int digits)
{
    QString text = QString::number(value, 'g', digits);
    // Exponents are written with an upper-case E, so 1.5e+20 shows as 1.5E+20.
    text.replace(u'e', u'E');
    return text.replace(u'.', QLocale().decimalPoint());
}

} // namespace

QString VariantText(const QVariant& value)
{
    if (!value.isValid() || value.isNull())
        return {};
    switch (value.typeId()) {
    case QMetaType::QString:
        return value.toString();
    case QMetaType::Bool:
        return value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    case QMetaType::Float:
        return numberText(value.toFloat(), 7);
    case QMetaType::Double:
        return numberText(value.toDouble(), 15);
    case QMetaType::QDateTime:
        return VbDateFormat::Format(value.toDateTime(), QStringLiteral("General Date"));
    case QMetaType::QDate:
        return VbDateFormat::Format(QDateTime(value.toDate(), QTime(0, 0)), QStringLiteral("General Date"));
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
    case QMetaType::Long:
    case QMetaType::LongLong:
        return QString::number(value.toLongLong());
    // Unsigned 64-bit types use toULongLong, since values above the signed range would turn
    // negative through toLongLong.
    case QMetaType::ULong:
    case QMetaType::ULongLong:
        return QString::number(value.toULongLong());
    default:
        return value.toString();
    }
}
