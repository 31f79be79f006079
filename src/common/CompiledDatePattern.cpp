/*
 * Formats date-times with a QLocale pattern quickly by splitting the pattern into parts once. The
 * constructor walks the pattern in runs of equal characters. When it meets something it does not
 * handle, or the locale's digits are not ASCII, it returns with m_fast false, and every call then
 * falls back to QLocale::toString. AppendTo works out the calendar fields once for each value and
 * lets appendPart write each part. Day names, month names and AM/PM texts come from QLocale at
 * construction.
 */
#include "common/CompiledDatePattern.h"

#include <algorithm>

namespace {

// Digits written into a buffer and appended at once: a table formats tens of thousands of dates.
void appendNumber(QString& out, int n, int width)
{
    // Twelve slots hold the digits of any int plus padding; values that reach here are
    // non-negative. Example: n = 7 with width 2 writes "07".
    char16_t digits[12];
    int first = 12;
    do {
        digits[--first] = char16_t(u'0' + n % 10);
        n /= 10;
    } while (n > 0);
    while (12 - first < width && first > 0)
        digits[--first] = u'0';
    out.append(reinterpret_cast<const QChar*>(digits + first), 12 - first);
}

bool isAsciiLetter(QChar c)
{
    return (c >= QLatin1Char('a') && c <= QLatin1Char('z')) || (c >= QLatin1Char('A') && c <= QLatin1Char('Z'));
}

} // namespace

CompiledDatePattern::CompiledDatePattern(const QString& pattern, const QLocale& locale)
    : m_pattern(pattern), m_locale(locale)
{
    // A locale with other digits, or any early return below, leaves m_fast false, so formatting
    // goes through QLocale.
    if (locale.zeroDigit() != QLatin1String("0"))
        return;
    const auto literal = [this](const QString& text) {
        // Adjacent literals are merged: in "HH: mm" the ':' run and the ' ' run become one part.
        if (!m_parts.isEmpty() && m_parts.last().field == Field::Literal)
            m_parts.last().text += text;
        else
            m_parts.append({Field::Literal, 1, text, {}});
    };
    bool twelveHour = false;
    for (qsizetype i = 0; i < pattern.size();) {
        const QChar c = pattern.at(i);
        qsizetype run = 1;
        while (i + run < pattern.size() && pattern.at(i + run) == c)
            ++run;
        switch (c.unicode()) {
        case 'y':
            // Fours, then a pair, then a lone "y" as itself, as Qt reads a run.
            if (run >= 4) {
                m_parts.append({Field::Year4, 4, {}, {}});
                // run is cut to the characters used, and the rest is read again on the next pass,
                // so "yyyyyy" gives a four-digit year and then a two-digit one.
                run = 4;
            } else if (run >= 2) {
                m_parts.append({Field::Year2, 2, {}, {}});
                run = 2;
            } else {
                literal(QStringLiteral("y"));
            }
            break;
        case 'M':
        case 'd': {
            // Longer runs are cut to four and the rest is read again: "ddddd" gives a day name,
            // then a one-digit day.
            run = std::min<qsizetype>(run, 4);
            const bool month = c == QLatin1Char('M');
            if (run <= 2) {
                m_parts.append({month ? Field::Month : Field::Day, int(run), {}, {}});
                break;
            }
            // The names as QLocale writes them; 2000-01-03 is a Monday.
            const QString token = pattern.mid(i, run);
            QStringList names;
            for (int n = 1; n <= (month ? 12 : 7); ++n) {
                // Seven days from the Monday give names in dayOfWeek order 1 to 7, the index that
                // appendPart uses.
                const QDate date = month ? QDate(2000, n, 1) : QDate(2000, 1, 2 + n);
                names.append(locale.toString(QDateTime(date, QTime(12, 0)), token));
            }
            m_parts.append({month ? Field::MonthName : Field::DayName, int(run), {}, names});
            break;
        }
        case 'h':
        case 'H':
        case 'm':
        case 's': {
            // Hour, minute and second runs are cut to two characters; the rest of a longer run
            // repeats the field.
            run = std::min<qsizetype>(run, 2);
            const Field f = c == QLatin1Char('h')   ? Field::Hour12
                            : c == QLatin1Char('H') ? Field::Hour24
                            : c == QLatin1Char('m') ? Field::Minute
                                                    : Field::Second;
            m_parts.append({f, int(run), {}, {}});
            break;
        }
        case 'a':
        case 'A': {
            // The marker's texts come from QLocale itself, whatever the marker's form.
            run = 1;
            // The marker is a single letter or a two-letter "ap" form; any letter straight after
            // it makes the constructor give up.
            if (i + 1 < pattern.size() && pattern.at(i + 1).toLower() == QLatin1Char('p'))
                run = 2;
            if (i + run < pattern.size() && isAsciiLetter(pattern.at(i + run)))
                return;
            const QString marker = pattern.mid(i, run);
            // 1:00 and 13:00 give the morning and afternoon texts in the marker's own form.
            m_am = locale.toString(QDateTime(QDate(2000, 1, 1), QTime(1, 0)), marker);
            m_pm = locale.toString(QDateTime(QDate(2000, 1, 1), QTime(13, 0)), marker);
            m_parts.append({Field::AmPm, int(run), marker, {}});
            twelveHour = true;
            break;
        }
        default:
            if (c == QLatin1Char('\'') || isAsciiLetter(c))
                return; // quotes, zones, milliseconds and letters of later Qt versions
            literal(pattern.mid(i, run));
            break;
        }
        i += run;
    }
    // Without an AM/PM marker, "h" shows the 24-hour value.
    if (!twelveHour)
        for (Part& p : m_parts)
            if (p.field == Field::Hour12)
                p.field = Field::Hour24;
    m_fast = true;
}

void CompiledDatePattern::appendPart(QString& out, const Part& part, const QDate& date, const Fields& f) const
{
    switch (part.field) {
    case Field::Literal: out += part.text; break;
    case Field::Day: appendNumber(out, f.day, part.width); break;
    case Field::DayName: out += part.names[date.dayOfWeek() - 1]; break;
    case Field::Month: appendNumber(out, f.month, part.width); break;
    case Field::MonthName: out += part.names[f.month - 1]; break;
    // Year2 keeps the last two digits, padded: year 345 gives "45", and year 305 gives "05".
    case Field::Year2: appendNumber(out, f.year % 100, 2); break;
    case Field::Year4: appendNumber(out, f.year, 4); break;
    case Field::Hour12: {
        // Example: hour 0 gives 12, and hour 13 gives 1.
        const int h = f.hour % 12;
        appendNumber(out, h == 0 ? 12 : h, part.width);
        break;
    }
    case Field::Hour24: appendNumber(out, f.hour, part.width); break;
    case Field::Minute: appendNumber(out, f.minute, part.width); break;
    case Field::Second: appendNumber(out, f.second, part.width); break;
    case Field::AmPm: out += f.hour < 12 ? m_am : m_pm; break;
    }
}

QString CompiledDatePattern::Format(const QDateTime& value) const
{
    QString out;
    AppendTo(out, value);
    return out;
}

void CompiledDatePattern::AppendTo(QString& out, const QDateTime& value) const
{
    const QDate date = value.date();
    Fields f;
    if (m_fast && value.isValid())
        date.getDate(&f.year, &f.month, &f.day);
    // Invalid values and years outside 1 to 9999 go to QLocale, because Year4 writes a fixed four
    // digits and appendNumber takes no sign.
    if (!m_fast || !value.isValid() || f.year < 1 || f.year > 9999) {
        out += m_locale.toString(value, m_pattern);
        return;
    }
    // The calendar's fields are worked out once, not once for each part that shows one.
    const int seconds = value.time().msecsSinceStartOfDay() / 1000;
    f.hour = seconds / 3600;
    f.minute = seconds / 60 % 60;
    f.second = seconds % 60;
    // Reserves a little more than the pattern length, leaving room for names and wider fields.
    out.reserve(out.size() + m_pattern.size() + 16);
    for (const Part& part : m_parts)
        appendPart(out, part, date, f);
}
