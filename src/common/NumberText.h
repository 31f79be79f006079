#pragma once

#include <QString>

// Number texts in the user's locale.
namespace NumberText
{
// The shortest form of a single-precision value (at most 7 significant digits), with the user's
// decimal separator.
QString general(double value);
// Whether the text, blanks around it allowed, is a number as the user's locale or the C locale
// writes it.
bool isNumber(const QString& text);
} // namespace NumberText
