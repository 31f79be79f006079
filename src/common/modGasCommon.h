#pragma once

#include <QString>
#include <QtGlobal>

class IGasListInfo;

// Gas readings, alarm states and event codes as the texts every table, sheet, export and report shows.
//
// A reading that is not a measurement carries a sentinel instead: -10000 no data, -10253 and -10254
// the raw codes FD FD and FE FE, and -(10000 + n) the status code of event number n.

// Sentinel or status text of a value, else the value with 0 to 3 decimals.
QString FormatValueOrStatus(float value, qint16 digits);
// The status text of a code; "" for a code without text (-10000 among them).
QString StatusText(qint32 code);
// The text of one reading in its range. When `unitOut` holds a text on entry it receives the unit
// of the chosen range and the result is the bare number; otherwise the unit follows the number.
QString FormatGasValue(float value, qint16 digits, float minusLimit, float fullScale, qint16 digitsLo,
                       float fullScaleLo, bool useLo, const QString& unit, const QString& unitLo,
                       QString& unitOut);
QString UnitSuffix(qint32 code, float ratio, float value, float fullScale, const QString& unitLo,
                   const QString& unit);
// "OVER" for a number outside 0 to the full scale; "-----" when the channel has no range.
QString FormatOver(const QString& text, float fullScale);
// The column label of a gas: its name with full scale and unit in brackets.
QString GasNameUnit(const QString& name, const QString& unit, float fullScale, qint16 point);
QString GasNameUnitOf(const IGasListInfo* record, qint16 gas);
// (The same of an instrument's channel: instrument/InstrumentGasText.h.)
// A value in five characters for fixed-width tables.
QString FormatDecimal(float value, qint16 digits);
// The number pattern of a count of decimal places ("#0", "#0.0", ...; "" outside 0 to 9).
QString DigitFormat(qint16 digits);
// The count of characters after the first "." of the text, blanks included.
qint16 DecimalDigits(const QString& text);
// Status code to event number and back.
qint16 CodeIndex(qint16 code);
// The status code of the most important alarm bit of an alarm word.
qint16 StatusFlagsToCode(qint32 flags);
// A raw count above 50000 stands for (count - 50000) x 100.
float RawToValue(qint32 raw);
float RoundToStep(float value, float stepSize);
// The instrument's code of a logging interval in seconds.
qint16 IntervalCode(qint32 seconds);
// Converts between "vol%" (also "%"), "%LEL", "ppm" and "ppb"; any other unit leaves the value.
// `lelPpm` is the ppm value of 100 %LEL of the gas.
float ConvertUnit(float value, const QString& fromUnit, qint32 lelPpm, const QString& toUnit);
float ConvertUnitRev(float value, const QString& fromUnit, qint32 lelPpm, const QString& toUnit);

// Formats a value with a pattern of DigitFormat ("" gives the general number form) in the user's
// locale.
QString FormatWithDigitFormat(double value, const QString& pattern);
