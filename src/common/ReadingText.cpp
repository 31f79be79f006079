/*
 * Strips blanks, tests for numbers and turns stored readings into display text. StoredReadingText
 * drops the range letter. Only a numeric count goes through RangeValueText, with the places and
 * unit its letter chooses.
 */
#include "common/ReadingText.h"

#include <QLocale>

#include "common/modHelpers.h"

QString TrimBlanks(const QString& text)
{
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && text[first] == u' ')
        ++first;
    while (last > first && text[last - 1] == u' ')
        --last;
    return text.mid(first, last - first);
}

bool IsNumericText(const QString& text)
{
    const QString t = TrimBlanks(text);
    if (t.isEmpty())
        return false;
    bool ok = false;
    QLocale().toDouble(t, &ok);
    return ok;
}

QString RangeValueText(const QString& digits, int places, const QString& unit)
{
    return FormatFixed(TextToSetting(digits, places), places) + u' ' + unit;
}

QString StoredReadingText(const QString& stored, int mainPlaces, const QString& mainUnit, int secondPlaces,
                          const QString& secondUnit)
{
    // mid(1) of an empty or one-letter text is empty, so such input ends here as a non-number.
    const QString count = TrimBlanks(stored.mid(1));
    if (!IsNumericText(count))
        return count;
    return stored.startsWith(u'H') ? RangeValueText(count, mainPlaces, mainUnit)
                                   : RangeValueText(count, secondPlaces, secondUnit);
}
