/*
 * Checks the conversion between date-times and day numbers counted from 1899-12-30, the named
 * dates, rounding and the range limits.
 */
#include <gtest/gtest.h>

#include "platform/VbDate.h"
#include "platform/VbError.h"

namespace {

QDateTime at(int y, int mo, int d, int h = 0, int mi = 0, int s = 0)
{
    return QDateTime(QDate(y, mo, d), QTime(h, mi, s));
}

TEST(VbDate, DayNumbersBothWays)
{
    // For example -1.25 is day -1, 1899-12-29, plus 0.25 of a day, which gives 06:00.
    const struct { double day; QDateTime date; } cases[] = {
        {0, at(1899, 12, 30)},
        {1, at(1899, 12, 31)},
        {2, at(1900, 1, 1)},
        {-1, at(1899, 12, 29)},
        {-1.25, at(1899, 12, 29, 6)}, // the fraction counts forward on negative days too
        {-10000, at(1872, 8, 13)},
        {0.5, at(1899, 12, 30, 12)},
        {36526, at(2000, 1, 1)},
        {45000.75, at(2023, 3, 15, 18)},
        {45000 + (13 * 3600 + 14 * 60 + 15) / 86400.0, at(2023, 3, 15, 13, 14, 15)},
        {2958465, at(9999, 12, 31)},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(VbDate::FromDayNumber(c.day), c.date) << c.day;
        EXPECT_NEAR(VbDate::ToDayNumber(c.date), c.day, 1e-9) << c.day;
    }
}

TEST(VbDate, NamedDates)
{
    EXPECT_EQ(VbDate::Zero(), at(1899, 12, 30));
    EXPECT_EQ(VbDate::EmptyDate(), at(1900, 1, 1));
    EXPECT_EQ(VbDate::ToDayNumber(VbDate::EmptyDate()), 2.0);
    EXPECT_EQ(VbDate::UnsetDate(), at(1872, 8, 13));
    EXPECT_EQ(VbDate::ToDayNumber(VbDate::UnsetDate()), VbDate::UnsetDayNumber);
    EXPECT_EQ(VbDate::ToDayNumber(QDateTime()), 0.0);
}

TEST(VbDate, RoundsToTheMillisecondAndCarriesMidnight)
{
    // The time is rounded to the millisecond, so a value a hair short of a whole day carries into
    // the next: -1.9999999999999 is day -1 plus almost a full day and lands on 1899-12-30.
    EXPECT_EQ(VbDate::FromDayNumber(1 - 1e-12), at(1899, 12, 31));
    EXPECT_EQ(VbDate::FromDayNumber(-1.9999999999999), at(1899, 12, 30));
    EXPECT_EQ(VbDate::FromDayNumber(2 + 1.0 / 86400), at(1900, 1, 1, 0, 0, 1));
}

TEST(VbDate, OutOfRangeIsOverflow)
{
    // 3e6 lies past 2958465, the last day (9999-12-31), and NaN names no day, so each must throw
    // Overflow rather than give a date.
    for (double bad : {3e6, -7e5, std::nan("")}) {
        try {
            VbDate::FromDayNumber(bad);
            FAIL() << bad;
        } catch (const VbError& e) {
            EXPECT_EQ(e.Number(), VbError::Overflow);
        }
    }
}

} // namespace
