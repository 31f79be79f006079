#pragma once

#include <QDateTime>
#include <QString>
#include <QVariant>

// Small stateless helpers shared by the whole program: identifier and key filters, identity texts,
// log keys, setting value texts, gas unit conversion and the user's locale.
// Errors go to the caller as VbError (type mismatch 13, overflow 6, division by zero 11).

// Identifier and key filters. Characters outside printable ASCII fail every test.
bool IsValidIdText(const QString& text);
bool IsIdKey(int KeyAscii);
// Typed-key filter of the station and user grids; may turn a lower-case letter into a capital.
bool FilterKeyAscii(qint16& KeyAscii, bool allowSymbols, bool allowApostrophe);
bool IsValidText(const QString& text, bool allowSymbols, bool allowApostrophe);
bool IsDigits(const QString& text);
// Whether the trimmed text reads as a number, in the current locale or the C locale.
bool IsNumeric(const QString& text);

// Kinds of identity text for DispText.
enum DispKind : int { DispUserId = 0, DispStationId = 1, DispSerialNo = 2, DispSerialNo2 = 3 };
// The trimmed text, or the placeholder of its kind when that is empty.
QString DispText(const QString& text, int kind);
// The text (or `width` blanks when it holds only blanks) with every "'" doubled. Only for texts that
// are shown quoted; statements bind their values instead.
QString SqlText(const QString& text, int width);

// Log keys and labels ("<value> <code>").
qint32 LeadingNumber(const QString& text);
QString CutTail2(const QString& text);
QString LastWord(const QString& text);
// Cuts the number after the first "(" out of a label: "Methane(50.0%LEL)" -> "Methane(%LEL)", "50.0".
void SplitNumber(const QString& text, QString& rest, QString& number);

// Setting values of the instrument. -10253 is "********" and -10254 "--------".
float TextToSetting(const QString& text, int digits);
QString SettingToText(float value, int digits);
QString FormatFixed(double value, int digits);
QString SensorTypeName(int code);
float PpmToUnit(float value, const QString& unit, qint32 lelPpm);
float UnitToPpm(float value, const QString& unit, qint32 lelPpm);

// Locale.
quint16 MakeLangId(int primary, int subLang);
quint32 MakeLcid(quint16 langId);
// Locale information as the platform's settings give it: 31 short date format, 4099 time format,
// 4105 calendar type. The text keeps a terminating NUL character, as callers expect.
QString GetLocaleText(qint32 lctype);
bool DecimalIsComma();
QString ListSeparator();
float ValLocale(const QVariant& v);
bool GetIntlSeparators(QString& decimalSep, QString& listSep);
QString GetDateFormatNoYear();
QString FormatValueDate(float value, const QDateTime& dt);
QString FormatValueDate2(float value, const QDateTime& dt);
QString FormatDateTime(const QDateTime& dt, const QString& fmt);

// System.
void GetOsVersion();
QString NewGuidText();
