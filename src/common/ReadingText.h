#pragma once

#include <QString>

// Readings as the instrument reports them and the data base keeps them: a range letter ("H" the
// channel's main range, any other letter its second range) followed by the count as text.

// The text without its leading and trailing blanks (tabs and other white space stay).
QString TrimBlanks(const QString& text);

// True when the text, leading and trailing blanks left out, is a number in the user's locale.
bool IsNumericText(const QString& text);

// A count of a range's last decimal place as the value it stands for, a blank and the unit:
// "00500" with 1 place and "%LEL" gives "50.0 %LEL".
QString RangeValueText(const QString& digits, int places, const QString& unit);

// A stored reading shown: a numeric count with the places and unit of the range its letter chooses
// (only an upper-case "H" chooses the main range); any other count as it is, blanks trimmed
// ("H********" gives "********", an empty or one-letter text gives "").
QString StoredReadingText(const QString& stored, int mainPlaces, const QString& mainUnit, int secondPlaces,
                          const QString& secondUnit);
