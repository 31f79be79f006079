#pragma once

#include <QDateTime>

// The original's Date values are day numbers: whole days since 1899-12-30 plus the time as a
// fraction of a day. For days before 1899-12-30 the whole part counts back and the fraction still
// counts forward from midnight (-1.25 is 1899-12-29 06:00). QDateTime values are local times.
namespace VbDate {

// 1899-12-30 00:00, day 0.
QDateTime Zero();
// 1900-01-01 00:00 (day 2): the empty date of every date decoded from the instrument or the image.
QDateTime EmptyDate();
// Day -10000, 1872-08-13 00:00: marks an unset date (e.g. a calibration date).
QDateTime UnsetDate();
constexpr double UnsetDayNumber = -10000.0;

// The date of a day number, to the millisecond. VbError::Overflow outside the years 100 to 9999 and
// for a value that is not a number.
QDateTime FromDayNumber(double day);
// The day number of a date; an invalid QDateTime (an unset Date variable) gives 0.
double ToDayNumber(const QDateTime& value);

// A date and time as the instrument and the data base hold them: a wall-clock time without summer
// time. It is a local time, except when that wall-clock time does not exist locally (the hour skipped
// when summer time starts): then the same fields are kept as a UTC time, so the date is not lost.
QDateTime Make(const QDate& date, const QTime& time);

} // namespace VbDate
