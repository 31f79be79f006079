#include "common/NumberText.h"

#include <QLocale>

namespace NumberText
{
QString general(double value)
{
    return QString::number(float(value), 'g', 7).replace(u'.', QLocale().decimalPoint());
}
} // namespace NumberText
