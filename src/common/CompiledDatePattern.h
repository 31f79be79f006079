#pragma once

#include <QDateTime>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <QVector>

// A Qt date-time pattern taken apart once for one locale, so that formatting many dates with it
// costs little. The text is always what QLocale::toString gives for the same pattern: a pattern or
// value outside the common fields (time zones, milliseconds, quotes, other digits, years outside
// 1-9999) is handed to QLocale.
class CompiledDatePattern
{
public:
    CompiledDatePattern() = default;
    CompiledDatePattern(const QString& pattern, const QLocale& locale);

    QString Format(const QDateTime& value) const;
    void AppendTo(QString& out, const QDateTime& value) const;
    // False when every value goes to QLocale.
    bool TakenApart() const { return m_fast; }

private:
    enum class Field { Literal, Day, DayName, Month, MonthName, Year2, Year4, Hour12, Hour24, Minute, Second, AmPm };
    struct Part
    {
        Field field = Field::Literal;
        int width = 1;
        QString text;
        // Names of the months (1-12) or days of the week (1-7), as QLocale writes them in a pattern.
        QStringList names;
    };

    struct Fields
    {
        int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    };
    void appendPart(QString& out, const Part& part, const QDate& date, const Fields& fields) const;

    QString m_pattern;
    QLocale m_locale;
    QVector<Part> m_parts;
    QString m_am, m_pm;
    bool m_fast = false;
};
