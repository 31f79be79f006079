#pragma once

#include <QString>

#include <optional>

// How the settings file turns its value texts into values and back. Numbers use the regional
// number format, so a file is read back under the locale that wrote it.
namespace IniValue {

// The number a text stands for: blanks around it, a sign, the regional decimal and group separators
// and an exponent are allowed; anything else (also the empty text) is no number.
std::optional<double> Number(const QString& text);

// Whole numbers, rounded to the nearest (halves to even). A text that is no number gives `fallback`;
// a number outside the type's range throws VbError 6 (overflow).
qint16 Int16(const QString& text, qint16 fallback);
qint32 Int32(const QString& text, qint32 fallback);
// A single-precision number; out of range throws VbError 6.
float Single(const QString& text, float fallback);

// True only for "TRUE" / "ON" in any letter case.
bool Boolean(const QString& text);
bool Switch(const QString& text);

QString BooleanText(bool value);  // "True" / "False"
QString UpperBooleanText(bool value);  // "TRUE" / "FALSE"
QString SwitchText(bool value);  // "ON" / "OFF"
// At most 7 significant digits, regional decimal separator, no group separators.
QString SingleText(float value);
// Up to four decimals, trailing zeros dropped.
QString FontSizeText(float value);

}  // namespace IniValue
