// Dates carry four-digit years in every locale's short date, and the graph's labels none at all.
#include <gtest/gtest.h>

#include "common/ResourceTexts.h"
#include "common/VbDateFormat.h"
#include "common/modHelpers.h"
#include "support/LocaleScope.h"

namespace {

struct LocaleCase
{
    const char* name;
    const char* shortDate;  // of 5 March 2016
    const char* noYear;     // the same date without its year
};

class ShortDateYear : public testing::TestWithParam<LocaleCase>
{
};

TEST_P(ShortDateYear, FourDigitsInTablesAndNoneInGraphLabels)
{
    const LocaleCase& c = GetParam();
    LocaleScope scope{QLocale(QString::fromLatin1(c.name))};
    const QDateTime at(QDate(2016, 3, 5), QTime(14, 7, 9));
    EXPECT_EQ(VbDateFormat::Format(at, QStringLiteral("Short Date")), QString::fromUtf8(c.shortDate));
    EXPECT_TRUE(VbDateFormat::Format(at, QStringLiteral("General Date")).startsWith(QString::fromUtf8(c.shortDate)));
    EXPECT_EQ(VbDateFormat::ShortDatePattern().count(QLatin1Char('y')), 4);

    const QString noYear = GetDateFormatNoYear();
    EXPECT_FALSE(noYear.contains(QLatin1Char('y'))) << noYear.toStdString();
    const QString label = VbDateFormat::Format(at, noYear);
    EXPECT_TRUE(label.startsWith(QString::fromUtf8(c.noYear) + u' ')) << label.toStdString();
    EXPECT_FALSE(label.contains(QStringLiteral("16 "))) << label.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Locales, ShortDateYear,
                         testing::Values(LocaleCase{"en_US", "3/5/2016", "3/5"}, LocaleCase{"en_GB", "05/03/2016", "05/03"},
                                         LocaleCase{"de_DE", "05.03.2016", "05.03"},
                                         LocaleCase{"ja_JP", "2016/03/05", "03/05"}),
                         [](const auto& info) { return std::string(info.param.name); });

// The string tables' texts take a date in the system's short date, its year whole too.
TEST(ShortDateYearInTexts, CommunicationLogDates)
{
    LoadResStrings(QStringLiteral("en"));
    const QString s = GetResString(5511, QDateTime(QDate(2016, 3, 5), QTime(14, 7, 9)));
    EXPECT_TRUE(s.contains(QStringLiteral("2016"))) << s.toStdString();
}

} // namespace
