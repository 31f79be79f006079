/*
 * Checks that Database::DateText gives the same text as Qt's "yyyy-MM-dd HH:mm:ss" form across
 * years 1 to 12345, including the empty and unset dates.
 */
#include <gtest/gtest.h>

#include "platform/Database.h"
#include "platform/VbDate.h"

// The text a date is stored as, the same as the date's own "yyyy-MM-dd HH:mm:ss" form.
TEST(DatabaseDateText, EveryFieldInItsPlace)
{
    const QDateTime dates[] = {
        QDateTime(QDate(1, 1, 1), QTime(0, 0)),
        QDateTime(QDate(100, 2, 3), QTime(4, 5, 6)),
        QDateTime(QDate(999, 12, 31), QTime(23, 59, 59)),
        VbDate::EmptyDate(),
        VbDate::UnsetDate(),
        QDateTime(QDate(2024, 3, 31), QTime(2, 30, 15), Qt::UTC),
        QDateTime(QDate(2024, 10, 27), QTime(12, 7, 9, 999)),
        QDateTime(QDate(9999, 12, 31), QTime(23, 59, 59)),
        QDateTime(QDate(12345, 1, 1), QTime(0, 0)),
    };
    for (const QDateTime& d : dates)
        EXPECT_EQ(Database::DateText(d), d.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
    // Single-digit fields are padded with zeros.
    EXPECT_EQ(Database::DateText(QDateTime(QDate(2024, 7, 1), QTime(8, 9, 10))), QStringLiteral("2024-07-01 08:09:10"));
    // An invalid date gives empty text.
    EXPECT_TRUE(Database::DateText(QDateTime()).isEmpty());
}
