/*
 * Compares CompiledDatePattern with QLocale::toString over many locales, patterns and date-times,
 * and checks which patterns it takes apart itself rather than handing on to QLocale. A second test
 * checks that VbDateFormat's named formats follow the locale set by each LocaleScope block.
 */
#include <gtest/gtest.h>

#include <QLocale>

#include "common/CompiledDatePattern.h"
#include "common/VbDateFormat.h"
#include "support/LocaleScope.h"

// The quick formatter must write exactly what QLocale writes, for every locale's own patterns and
// for patterns that it hands back to QLocale.
TEST(CompiledDatePattern, WritesWhatQLocaleWrites)
{
    const QList<QLocale> locales{QLocale::c(),      QLocale::system(),  QLocale("en_US"), QLocale("ja_JP"),
                                 QLocale("de_DE"),  QLocale("fr_FR"),   QLocale("ar_EG"), QLocale("ko_KR"),
                                 QLocale("zh_CN"),  QLocale("fi_FI"),   QLocale("hi_IN"), QLocale("ru_RU")};
    // The extra patterns cover letters repeated past their widths, AM/PM markers in each case,
    // quoting with doubled quotes, an empty pattern, letters with no meaning and a non-Latin
    // literal.
    const QStringList extra{"yyyy/MM/dd hh:mm:ss", "y yy yyy yyyyy", "d dd ddd dddd ddddd", "M MM MMM MMMM MMMMM",
                            "h hh hhh H HH m mm mmm s ss", "h:mm ap", "hh:mm A", "h:mm AP t", "HH:mm:ss.zzz",
                            "'quoted' d", "d 'o''clock'", "", "Ap x", "\u5e74 h", "h aP"};
    // The values include year 5, a year before the common era and an invalid QDateTime, and the
    // output must match QLocale's for each of them too.
    const QList<QDateTime> values{
        QDateTime(QDate(2021, 3, 15), QTime(14, 5, 9)),  QDateTime(QDate(2024, 12, 31), QTime(0, 0, 0)),
        QDateTime(QDate(1999, 1, 1), QTime(12, 59, 59)), QDateTime(QDate(2000, 7, 4), QTime(11, 7, 0)),
        QDateTime(QDate(5, 2, 3), QTime(23, 0, 1)),      QDateTime(QDate(1899, 12, 30), QTime(1, 2, 3)),
        QDateTime(QDate(-44, 3, 15), QTime(9, 0, 0)),    QDateTime()};
    for (const QLocale& locale : locales) {
        QStringList patterns = extra;
        // Each locale also adds its own short and long date and time patterns, so every locale's
        // native patterns are compared.
        patterns << locale.dateFormat(QLocale::ShortFormat) << locale.dateFormat(QLocale::LongFormat)
                 << locale.timeFormat(QLocale::LongFormat) << locale.timeFormat(QLocale::ShortFormat);
        for (const QString& pattern : patterns) {
            const CompiledDatePattern compiled(pattern, locale);
            for (const QDateTime& value : values)
                EXPECT_EQ(compiled.Format(value), locale.toString(value, pattern))
                    << locale.name().toStdString() << " [" << pattern.toStdString() << "] "
                    << value.toString(Qt::ISODate).toStdString();
        }
    }
    // The patterns of the tables' locales are taken apart, not handed on.
    for (const QLocale& locale : {QLocale::c(), QLocale("en_US"), QLocale("ja_JP"), QLocale("de_DE")})
        for (const QString& pattern : {locale.dateFormat(QLocale::ShortFormat), QString("h:mm:ss AP"), QString("H:mm:ss")})
            EXPECT_TRUE(CompiledDatePattern(pattern, locale).TakenApart()) << locale.name().toStdString();
    // A pattern with the time-zone letter t, or a pattern for ar_EG, is handed on to QLocale
    // instead of being taken apart.
    EXPECT_FALSE(CompiledDatePattern("HH:mm:ss t", QLocale::c()).TakenApart());
    EXPECT_FALSE(CompiledDatePattern("d/M/yyyy", QLocale("ar_EG")).TakenApart());
}

// The locale's patterns are kept, yet another locale gets its own.
TEST(CompiledDatePattern, NamedFormatsFollowALocaleChange)
{
    // Each LocaleScope changes the locale for its block only. General Date and the short date and
    // time patterns must change with it, which a pattern cached from an earlier locale would miss.
    const QDateTime value(QDate(2021, 3, 15), QTime(14, 5, 9));
    {
        LocaleScope us(QLocale("en_US"));
        EXPECT_EQ(VbDateFormat::Format(value, "General Date"), "3/15/2021 2:05:09 PM");
        EXPECT_EQ(VbDateFormat::ShortDatePattern(), "M/d/yyyy");
    }
    {
        LocaleScope de(QLocale("de_DE"));
        EXPECT_EQ(VbDateFormat::Format(value, "General Date"), "15.03.2021 14:05:09");
        EXPECT_EQ(VbDateFormat::TimePattern(), "HH:mm:ss");
    }
    {
        LocaleScope c(QLocale::c());
        // The C locale's short date gives the day, the abbreviated month and the year.
        EXPECT_EQ(VbDateFormat::Format(value, "Short Date"), "15 Mar 2021");
    }
}
