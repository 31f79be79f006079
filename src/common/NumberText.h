#pragma once

#include <QString>

// Number texts in the user's locale.
namespace NumberText
{
// The value with `digits` decimals (a half to even) and the user's decimal separator.
QString fixed(double value, int digits);
// The shortest form of a single-precision value (at most 7 significant digits).
QString general(double value);
// A number text of the user's locale; a "." is accepted as the decimal point too.
// A text that is not a number is a type mismatch for the caller.
float valLocale(const QString& text);
bool tryValLocale(const QString& text, float& value);
} // namespace NumberText
