#pragma once

#include <QDateTime>
#include <QString>
#include <QtGlobal>

// Due information of a calibration or bump test: the last date plus an interval in calendar days
// (the time of day kept, so a daylight-saving change never moves a due date), compared with now.
// A date before the year 2000 (the empty date 1900-01-01 among them) counts as no date where an
// operation says so. The warning window is the settings value LimitDays. `now` defaults to the
// current local date and time; tests pass their own.

// Cell colours (0x00BBGGRR); 0 leaves the grid's own background.
constexpr qint32 kDueColorOverdue = 0x0000FF;  // 255, 0, 0
constexpr qint32 kDueColorWarning = 0x0080FF;  // 255, 128, 0

// (due - now) in days, rounded half to even; negative when overdue.
qint16 RemainingDays(const QDateTime& last, qint16 interval, const QDateTime& now = {});
// 2 overdue, 1 due within the warning window, 0 otherwise. Tests neither for an empty last date nor
// for one in the future.
qint32 GetDueState(const QDateTime& last, qint16 interval, const QDateTime& now = {});
// Red when overdue or when the last date lies in the future; orange within the warning window;
// 0 for a disabled channel, no date, or neither.
qint32 GetDueColor(const QDateTime& last, qint16 interval, bool enabled, const QDateTime& now = {});
// "" for no date; "Now" when overdue or the last date lies in the future; else "Remaining n Day".
QString GetDueText(const QDateTime& last, qint16 interval, const QDateTime& now = {});
// "" for no date; else the date as a general date text with its time of day.
QString GetDateText(const QDateTime& date);
// "" for the name of an empty channel slot (exactly ten hyphens); else the name unchanged.
QString GetGasNameText(const QString& name);
