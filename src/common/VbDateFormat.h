#pragma once

#include <QDateTime>
#include <QLocale>
#include <QString>

// Date formatting the way the original's Format function did it: the named formats ("General Date",
// "Short Date", "Long Time", ...) follow the user's locale ("Medium Date" is "dd-mmm-yy" with the
// locale's short month name), and custom patterns use its tokens
// (yyyy, mm, dd, hh, nn, ss, AMPM, "/" and ":" as the locale's separators, "\x" and "..." literals).
// The locale is QLocale() (the system's unless a test sets a default).
namespace VbDateFormat {

// The locale's short date and (long) time patterns in the notation of the platform's locale
// settings ("M/d/yyyy", "h:mm:ss tt": M month, m minute, H 24-hour, h 12-hour, tt AM/PM).
// The short date always has a four-digit year.
QString ShortDatePattern(const QLocale& locale = QLocale());
// The same short date in Qt's notation, for QLocale::toString.
QString ShortDateQtPattern(const QLocale& locale = QLocale());
QString LongDatePattern(const QLocale& locale = QLocale());
QString TimePattern(const QLocale& locale = QLocale());

// A date in a pattern of the locale-settings notation above.
QString FormatWithLocalePattern(const QDateTime& value, const QString& pattern, const QLocale& locale = QLocale());

// Format(value, fmt).
QString Format(const QDateTime& value, const QString& fmt, const QLocale& locale = QLocale());

} // namespace VbDateFormat
