/*
 * Formats dates and times as named and user-written formats describe them. Locale patterns are
 * read from Qt and converted into the locale-settings notation (tt for AM/PM, H for 24-hour). They
 * are then converted back into Qt patterns and compiled, and patternsOf keeps the result for the
 * last locale used in each thread. Format handles the named formats first. Any other text is split
 * by tokenize into literals and fields, m/mm tokens are resolved as minutes or months, and each
 * token is written from the date, the time or the locale.
 */
#include "common/VbDateFormat.h"

#include <QRegularExpression>
#include <QStringList>
#include <optional>

#include "common/CompiledDatePattern.h"

namespace {

// Qt pattern -> locale-settings notation: AM/PM markers become "tt", an "h" without a marker is the
// 24-hour "H", and the time zone is dropped (the platform's time format has none).
QString fromQtPattern(const QString& qt)
{
    // The whole pattern decides: one AM/PM marker anywhere keeps every "h" as a 12-hour field.
    const bool twelveHour = qt.contains(QLatin1Char('a'), Qt::CaseInsensitive);
    QString out;
    for (qsizetype i = 0; i < qt.size();) {
        const QChar c = qt.at(i);
        // Quoted text is copied with its quotes untouched; an unclosed quote takes the rest of the
        // pattern.
        if (c == QLatin1Char('\'')) {
            const qsizetype end = qt.indexOf(QLatin1Char('\''), i + 1);
            const qsizetype stop = end < 0 ? qt.size() : end + 1;
            out += qt.mid(i, stop - i);
            i = stop;
            continue;
        }
        qsizetype run = 1;
        while (i + run < qt.size() && qt.at(i + run) == c)
            ++run;
        if (c == QLatin1Char('a') || c == QLatin1Char('A')) {
            // When the marker is written "ap" or "AP", both letters are consumed, so the "p" is
            // not copied as a literal.
            if (i + 1 < qt.size() && (qt.at(i + 1) == QLatin1Char('p') || qt.at(i + 1) == QLatin1Char('P')))
                run = 2;
            out += QStringLiteral("tt");
        } else if (c == QLatin1Char('t')) {
            // The time-zone field is dropped together with the blanks before it, so "HH:mm:ss t"
            // ends at the seconds.
            while (out.endsWith(QLatin1Char(' ')))
                out.chop(1);
        } else if (c == QLatin1Char('h') && !twelveHour) {
            out += QString(run, QLatin1Char('H'));
        } else {
            out += qt.mid(i, run);
        }
        i += run;
    }
    return out.trimmed();
}

// Locale-settings notation -> Qt pattern: only "tt"/"t" differ.
QString toQtPattern(const QString& pattern)
{
    QString out;
    for (qsizetype i = 0; i < pattern.size();) {
        const QChar c = pattern.at(i);
        if (c == QLatin1Char('\'')) {
            const qsizetype end = pattern.indexOf(QLatin1Char('\''), i + 1);
            const qsizetype stop = end < 0 ? pattern.size() : end + 1;
            out += pattern.mid(i, stop - i);
            i = stop;
            continue;
        }
        // Any run of t, however long, becomes Qt's single "AP" marker.
        if (c == QLatin1Char('t')) {
            while (i < pattern.size() && pattern.at(i) == QLatin1Char('t'))
                ++i;
            out += QStringLiteral("AP");
            continue;
        }
        out += c;
        ++i;
    }
    return out;
}

// The first character of a pattern that is neither a field letter nor quoted.
QString separatorOf(const QString& pattern, const QString& fallback)
{
    // Scanning stops at the first quote, so a pattern that quotes text before any separator gives
    // the fallback; "d.M.yyyy" gives ".".
    for (const QChar c : pattern) {
        if (c == QLatin1Char('\''))
            return fallback;
        if (!c.isLetter() && !c.isSpace())
            return QString(c);
    }
    return fallback;
}

QString twoDigits(int n)
{
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

// MinuteOrMonth holds "m"/"mm" until its neighbours decide. Named stands for c, ttttt and runs of
// five or more d, told apart by width.
enum class Tok { Literal, Day, Month, MinuteOrMonth, Year2, Year4, DayOfYear, Hour, Minute, Second, AmPm, Named };

struct Token
{
    Tok kind = Tok::Literal;
    // This is the run length for day, month and year fields, and is capped at 2 for hour, minute
    // and second. For Named, 0 is c, -1 is ttttt, and otherwise it is the length of the d run.
    int width = 1;
    QString text; // literal text, or the AM/PM form as written
};

bool isAmPm(const QString& fmt, qsizetype i, QString* form)
{
    for (const char* f : {"AMPM", "AM/PM", "A/P"}) {
        const QString s = QString::fromLatin1(f);
        // The match ignores case, but form keeps the letters as written, and the AM/PM and A/P
        // output reuses them.
        if (fmt.mid(i, s.size()).compare(s, Qt::CaseInsensitive) == 0) {
            *form = fmt.mid(i, s.size());
            return true;
        }
    }
    return false;
}

QList<Token> tokenize(const QString& fmt)
{
    QList<Token> toks;
    auto literal = [&toks](const QString& s) {
        if (!toks.isEmpty() && toks.last().kind == Tok::Literal)
            toks.last().text += s;
        else
            toks.append({Tok::Literal, 1, s});
    };
    for (qsizetype i = 0; i < fmt.size();) {
        const QChar c = fmt.at(i);
        const QChar lc = c.toLower();
        QString form;
        // Double-quoted text is literal. An unclosed quote takes the rest, and stop + 1 steps past
        // the closing quote.
        if (c == QLatin1Char('"')) {
            const qsizetype end = fmt.indexOf(QLatin1Char('"'), i + 1);
            const qsizetype stop = end < 0 ? fmt.size() : end;
            literal(fmt.mid(i + 1, stop - i - 1));
            i = stop + 1;
            continue;
        }
        // A backslash makes the next character literal; a final backslash is dropped.
        if (c == QLatin1Char('\\')) {
            if (i + 1 < fmt.size())
                literal(QString(fmt.at(i + 1)));
            i += 2;
            continue;
        }
        // This check comes before letter runs; otherwise the "m" of "am/pm" would become a month
        // or minute field.
        if (isAmPm(fmt, i, &form)) {
            toks.append({Tok::AmPm, 1, form});
            i += form.size();
            continue;
        }
        qsizetype run = 1;
        // The run counts the same letter in either case, so "Dd" is a two-letter day.
        while (i + run < fmt.size() && fmt.at(i + run).toLower() == lc)
            ++run;
        if (lc == QLatin1Char('d')) {
            // d and dd give the day number, ddd and dddd a day name, and five or more d a Named
            // date.
            toks.append({run >= 5 ? Tok::Named : Tok::Day, int(run), {}});
        } else if (lc == QLatin1Char('m')) {
            // mmm and longer are always months; m and mm are resolved after the scan.
            toks.append({run >= 3 ? Tok::Month : Tok::MinuteOrMonth, int(run), {}});
        } else if (lc == QLatin1Char('y')) {
            // y alone is the day of the year, yy or yyy is the year's last two digits, and yyyy or
            // more is the whole year.
            toks.append({run >= 4 ? Tok::Year4 : run >= 2 ? Tok::Year2 : Tok::DayOfYear, int(run), {}});
        } else if (lc == QLatin1Char('h')) {
            toks.append({Tok::Hour, int(std::min<qsizetype>(run, 2)), {}});
        } else if (lc == QLatin1Char('n')) {
            toks.append({Tok::Minute, int(std::min<qsizetype>(run, 2)), {}});
        } else if (lc == QLatin1Char('s')) {
            toks.append({Tok::Second, int(std::min<qsizetype>(run, 2)), {}});
        } else if (lc == QLatin1Char('c') || (lc == QLatin1Char('t') && run == 5)) {
            toks.append({Tok::Named, lc == QLatin1Char('c') ? 0 : -1, {}});
        } else {
            literal(fmt.mid(i, run));
        }
        i += run;
    }
    // "m" and "mm" are minutes right after an hour or right before seconds, else months.
    for (qsizetype k = 0; k < toks.size(); ++k) {
        if (toks[k].kind != Tok::MinuteOrMonth)
            continue;
        Tok prev = Tok::Literal, next = Tok::Literal;
        for (qsizetype j = k - 1; j >= 0; --j)
            if (toks[j].kind != Tok::Literal) { prev = toks[j].kind; break; }
        for (qsizetype j = k + 1; j < toks.size(); ++j)
            if (toks[j].kind != Tok::Literal) { next = toks[j].kind; break; }
        // Only the nearest non-literal tokens count: in "h:m" the m follows an hour and is
        // minutes, while in "d/m/yy" it is a month.
        toks[k].kind = (prev == Tok::Hour || next == Tok::Second) ? Tok::Minute : Tok::Month;
    }
    return toks;
}

// Qt's short date patterns write two-digit years for many locales ("M/d/yy" for en_US); the
// program's dates always carry four ("3/5/2016"), as its users' platform wrote them.
QString withFourDigitYear(const QString& qt)
{
    // Split at the quotes: the even parts are pattern letters, the odd ones quoted literals.
    static const QRegularExpression shortYear(QStringLiteral("(?<!y)y{1,3}(?!y)"));
    QStringList parts = qt.split(QLatin1Char('\''));
    // A run of one to three y becomes yyyy and longer runs are left alone, so "M/d/yy" becomes
    // "M/d/yyyy".
    for (qsizetype i = 0; i < parts.size(); i += 2)
        parts[i].replace(shortYear, QStringLiteral("yyyy"));
    return parts.join(QLatin1Char('\''));
}

// A locale's patterns in both notations and its separators. Working them out costs more than
// formatting a date, and tables format tens of thousands of dates in a row, so the last locale's are
// kept (the program never changes its locale; a test that does gets another locale, so a new entry).
struct LocalePatterns
{
    QLocale locale;
    QString shortDate, longDate, time;
    CompiledDatePattern qtShortDate, qtLongDate, qtTime;
    QString dateSep, timeSep;
};

const LocalePatterns& patternsOf(const QLocale& locale)
{
    // There is one entry per thread, so threads never share it; a different locale replaces the
    // entry.
    thread_local std::optional<LocalePatterns> kept;
    if (!kept || kept->locale != locale) {
        LocalePatterns p;
        p.locale = locale;
        // Only the short date is widened to four-digit years; the long date and the time keep the
        // locale's own patterns.
        p.shortDate = fromQtPattern(withFourDigitYear(locale.dateFormat(QLocale::ShortFormat)));
        p.longDate = fromQtPattern(locale.dateFormat(QLocale::LongFormat));
        p.time = fromQtPattern(locale.timeFormat(QLocale::LongFormat));
        // Each pattern goes through the settings notation and back before compiling, so the
        // formatted text matches the patterns the *Pattern functions return.
        p.qtShortDate = CompiledDatePattern(toQtPattern(p.shortDate), locale);
        p.qtLongDate = CompiledDatePattern(toQtPattern(p.longDate), locale);
        p.qtTime = CompiledDatePattern(toQtPattern(p.time), locale);
        p.dateSep = separatorOf(p.shortDate, QStringLiteral("/"));
        p.timeSep = separatorOf(p.time, QStringLiteral(":"));
        kept = std::move(p);
    }
    return *kept;
}

QString generalDate(const QDateTime& value, const QLocale& locale)
{
    const LocalePatterns& p = patternsOf(locale);
    // Any time of day other than exact midnight, milliseconds included, counts as a time.
    const bool hasTime = value.time().msecsSinceStartOfDay() != 0;
    // The day 1899-12-30 with a time shows only the time; at midnight that day still shows its
    // date.
    if (value.date() == QDate(1899, 12, 30) && hasTime)
        return p.qtTime.Format(value);
    QString text;
    p.qtShortDate.AppendTo(text, value);
    if (hasTime) {
        text += QLatin1Char(' ');
        p.qtTime.AppendTo(text, value);
    }
    return text;
}

} // namespace

namespace VbDateFormat {

QString ShortDateQtPattern(const QLocale& locale)
{
    return withFourDigitYear(locale.dateFormat(QLocale::ShortFormat));
}

QString ShortDatePattern(const QLocale& locale)
{
    return patternsOf(locale).shortDate;
}

QString LongDatePattern(const QLocale& locale)
{
    return patternsOf(locale).longDate;
}

QString TimePattern(const QLocale& locale)
{
    return patternsOf(locale).time;
}

QString FormatWithLocalePattern(const QDateTime& value, const QString& pattern, const QLocale& locale)
{
    // The pattern is taken in the settings notation and converted on each call; nothing is kept.
    return locale.toString(value, toQtPattern(pattern));
}

QString Format(const QDateTime& value, const QString& fmt, const QLocale& locale)
{
    // Named formats match in any case and ignore blanks around them; the token path below uses fmt
    // untrimmed.
    const QStringView name = QStringView(fmt).trimmed();
    const auto named = [name](QLatin1StringView n) { return name.compare(n, Qt::CaseInsensitive) == 0; };
    if (named(QLatin1StringView("general date")))
        return generalDate(value, locale);
    const LocalePatterns& patterns = patternsOf(locale);
    if (named(QLatin1StringView("short date")))
        return patterns.qtShortDate.Format(value);
    if (named(QLatin1StringView("long date")))
        return patterns.qtLongDate.Format(value);
    if (named(QLatin1StringView("long time")))
        return patterns.qtTime.Format(value);
    // The medium form is fixed: two-digit day, the locale's short month name, two-digit year.
    if (named(QLatin1StringView("medium date")))
        return Format(value, QStringLiteral("dd-mmm-yy"), locale);
    if (named(QLatin1StringView("short time")))
        return locale.toString(value.time(), QStringLiteral("HH:mm"));

    const QList<Token> toks = tokenize(fmt);
    bool twelveHour = false;
    // One AM/PM token anywhere switches every hour field to 12-hour.
    for (const Token& t : toks)
        twelveHour = twelveHour || t.kind == Tok::AmPm;
    const QString& dateSep = patterns.dateSep;
    const QString& timeSep = patterns.timeSep;
    const QDate d = value.date();
    const QTime t = value.time();

    QString out;
    for (const Token& tok : toks) {
        switch (tok.kind) {
        case Tok::Literal:
            for (const QChar c : tok.text) {
                // Every / and : in literal text, quoted or escaped ones included, becomes the
                // locale's separator.
                if (c == QLatin1Char('/'))
                    out += dateSep;
                else if (c == QLatin1Char(':'))
                    out += timeSep;
                else
                    out += c;
            }
            break;
        case Tok::Day:
            if (tok.width == 1) out += QString::number(d.day());
            else if (tok.width == 2) out += twoDigits(d.day());
            else out += locale.dayName(d.dayOfWeek(), tok.width == 3 ? QLocale::ShortFormat : QLocale::LongFormat);
            break;
        case Tok::Month:
        case Tok::MinuteOrMonth:
            if (tok.width == 1) out += QString::number(d.month());
            else if (tok.width == 2) out += twoDigits(d.month());
            else out += locale.monthName(d.month(), tok.width == 3 ? QLocale::ShortFormat : QLocale::LongFormat);
            break;
        // The year modulo 100 is written in two digits, so 2016 gives 16 and 2005 gives 05.
        case Tok::Year2: out += twoDigits(d.year() % 100); break;
        case Tok::Year4: out += QString::number(d.year()); break;
        case Tok::DayOfYear: out += QString::number(d.dayOfYear()); break;
        case Tok::Hour: {
            int h = t.hour();
            if (twelveHour) {
                // In 12-hour form, hour 0 becomes 12, 13 becomes 1, and 12 stays 12.
                h %= 12;
                if (h == 0)
                    h = 12;
            }
            out += tok.width == 2 ? twoDigits(h) : QString::number(h);
            break;
        }
        case Tok::Minute: out += tok.width == 2 ? twoDigits(t.minute()) : QString::number(t.minute()); break;
        case Tok::Second: out += tok.width == 2 ? twoDigits(t.second()) : QString::number(t.second()); break;
        case Tok::AmPm: {
            const bool pm = t.hour() >= 12;
            // The upper-cased form only tells the kinds apart. AM/PM and A/P output keeps the
            // letters as written, so "am/pm" prints "am" or "pm".
            const QString form = tok.text.toUpper();
            if (form == QLatin1String("AMPM"))
                out += pm ? locale.pmText() : locale.amText();
            else if (form == QLatin1String("AM/PM"))
                out += pm ? tok.text.mid(3, 2) : tok.text.left(2);
            else
                out += pm ? tok.text.mid(2, 1) : tok.text.left(1);
            break;
        }
        case Tok::Named:
            // Width 0 (c) gives the general date, -1 (ttttt) the long time, 5 (ddddd) the short
            // date, and 6 or more the long date.
            if (tok.width == 0) out += generalDate(value, locale);
            else if (tok.width == -1) out += patterns.qtTime.Format(value);
            else if (tok.width == 5) out += patterns.qtShortDate.Format(value);
            else out += patterns.qtLongDate.Format(value);
            break;
        }
    }
    return out;
}

} // namespace VbDateFormat
