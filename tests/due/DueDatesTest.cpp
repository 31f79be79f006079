/*
 * Tests check the due-date helpers against a fixed now of 2026-06-15 12:00. GetDueState,
 * GetDueColor and GetDueText judge the last date plus an interval in days, and LimitDays from the
 * ini settings sets the warning window. SetUp loads the English resource texts used by the
 * expected strings and resets the ini settings, so each test starts from the same window. TearDown
 * resets the settings again.
 */
#include <gtest/gtest.h>

#include <QTimeZone>

#include <cstdlib>
#include <ctime>

#include "common/IniSettings.h"
#include "common/ResourceTexts.h"
#include "common/modHelpers.h"
#include "due/DueDates.h"

namespace {

QDateTime at(int y, int mo, int d, int h = 0, int mi = 0, int s = 0)
{
    return QDateTime(QDate(y, mo, d), QTime(h, mi, s));
}

class DueDates : public ::testing::Test
{
protected:
    void SetUp() override
    {
        LoadResStrings(QStringLiteral("en"));
        resetIniSettings();
    }
    void TearDown() override { resetIniSettings(); }
    void limitDays(qint16 days) { gIniSettings().LimitDays = days; }

    const QDateTime now = at(2026, 6, 15, 12, 0, 0);
};

// Every table case uses a 100-day interval.
constexpr qint16 kInterval = 100;

// The last date whose due date lies `hours` ahead of now with an interval of kInterval days.
QDateTime lastForHoursAhead(const QDateTime& now, double hours)
{
    // Adding the hours and then going back the interval in calendar days puts the due date exactly
    // hoursAhead after now.
    return now.addMSecs(static_cast<qint64>(hours * 3'600'000)).addDays(-kInterval);
}

}  // namespace

TEST_F(DueDates, StateColourAndTextAroundTheWarningWindow)
{
    // State 1 means the rounded remaining days (half to even) are below the limit. With a limit of
    // 7, 6.5 days round to 6 and warn, while 7.5 round to 8 and do not. With a limit of 30, 29.5
    // rounds to 30 and does not warn. A due date exactly now is not overdue, but one minute past
    // is.
    const struct {
        qint16 limit;
        double hoursAhead;
        qint32 state;
        qint32 color;
        const char* text;
    } cases[] = {
        {0, -1.0 / 60, 2, kDueColorOverdue, "Now"},      // one minute overdue
        {0, 0, 0, 0, "Remaining 0 Day"},                 // due exactly now: not overdue
        {1, 0, 1, kDueColorWarning, "Remaining 0 Day"},
        {0, 25 * 24, 0, 0, "Remaining 25 Day"},
        {7, 3 * 24 + 13, 1, kDueColorWarning, "Remaining 4 Day"},  // 3.54 days
        {7, 6.5 * 24, 1, kDueColorWarning, "Remaining 6 Day"},     // half to even
        {7, 7.5 * 24, 0, 0, "Remaining 8 Day"},
        {30, 28.5 * 24, 1, kDueColorWarning, "Remaining 28 Day"},
        {30, 29.5 * 24, 0, 0, "Remaining 30 Day"},
        {30, 30.4 * 24, 0, 0, "Remaining 30 Day"},
        {1, 11.9, 1, kDueColorWarning, "Remaining 0 Day"},          // under half a day
        {1, 12, 1, kDueColorWarning, "Remaining 0 Day"},            // 0.5 goes to 0
    };
    for (const auto& c : cases) {
        limitDays(c.limit);
        const QDateTime last = lastForHoursAhead(now, c.hoursAhead);
        SCOPED_TRACE(testing::Message() << "limit " << c.limit << ", hours ahead " << c.hoursAhead);
        EXPECT_EQ(GetDueState(last, kInterval, now), c.state);
        EXPECT_EQ(GetDueColor(last, kInterval, true, now), c.color);
        // Compared as std::string so a mismatch prints readable text.
        EXPECT_EQ(GetDueText(last, kInterval, now).toStdString(), c.text);
    }
}

TEST_F(DueDates, LastDateInTheFutureIsRedAndNowButNotOverdue)
{
    // A last date after now gives the overdue colour and Now, while the state still follows the
    // window: 0 with a limit of 0, and 1 with a limit of 11.
    limitDays(0);
    const QDateTime last = now.addSecs(60);
    EXPECT_EQ(GetDueState(last, 10, now), 0);
    EXPECT_EQ(GetDueColor(last, 10, true, now), kDueColorOverdue);
    EXPECT_EQ(GetDueText(last, 10, now), "Now");
    limitDays(11);
    EXPECT_EQ(GetDueState(last, 10, now), 1);
}

TEST_F(DueDates, EmptyDateAndDisabledChannel)
{
    // 1900-01-01 counts as empty: state 2, no colour and empty text. GetDateText is also empty for
    // 1999-12-31 23:59:59 and for an invalid date.
    const QDateTime empty = at(1900, 1, 1);
    EXPECT_EQ(GetDueState(empty, 30, now), 2);
    EXPECT_EQ(GetDueColor(empty, 30, true, now), 0);
    EXPECT_EQ(GetDueText(empty, 30, now), "");
    EXPECT_EQ(GetDateText(empty), "");
    EXPECT_EQ(GetDateText(at(1999, 12, 31, 23, 59, 59)), "");
    EXPECT_EQ(GetDateText(QDateTime()), "");
    EXPECT_EQ(GetDueText(QDateTime(), 30, now), "");
    // With the channel disabled, the colour is 0 even when overdue.
    EXPECT_EQ(GetDueColor(now.addDays(-100), 30, false, now), 0);
    EXPECT_EQ(GetDueColor(now.addDays(-100), 30, true, now), kDueColorOverdue);
}

TEST_F(DueDates, DateTextIsTheGeneralDateWithItsTime)
{
    const QDateTime d = at(2026, 1, 2, 3, 4, 5);
    EXPECT_EQ(GetDateText(d), FormatDateTime(d, "General Date"));
    const QDateTime midnight = at(2026, 1, 2);
    EXPECT_EQ(GetDateText(midnight), FormatDateTime(midnight, "General Date"));
    EXPECT_NE(GetDateText(midnight), FormatDateTime(at(2026, 1, 2, 0, 0, 1), "General Date"));
    EXPECT_GT(GetDateText(midnight).size(), FormatDateTime(midnight, "Short Date").size());
}

TEST_F(DueDates, GasNameOfAnEmptySlotIsEmpty)
{
    // Only exactly ten dashes mark an empty slot. Nine dashes, or a leading blank, are returned
    // unchanged.
    EXPECT_EQ(GetGasNameText("----------"), "");
    EXPECT_EQ(GetGasNameText("---------"), "---------");
    EXPECT_EQ(GetGasNameText(" ----------"), " ----------");
    EXPECT_EQ(GetGasNameText("CH4"), "CH4");
}

// Due dates count calendar days: across the spring change of the clocks a day has 23 hours, and
// neither the due date nor the remaining days may feel it.
TEST_F(DueDates, DaylightSavingChangeMovesNothing)
{
    // TZ is switched and restored before any EXPECT runs, so a failing check cannot leave the
    // process in Berlin time. tzset makes the C library read the new value.
    const QByteArray oldTz = qgetenv("TZ");
    qputenv("TZ", "Europe/Berlin");
    tzset();
    const QDateTime last = at(2026, 3, 27, 0, 0);    // due 2026-03-30 00:00, after the change of 29 March
    const QDateTime before = at(2026, 3, 28, 12, 0);  // 1.5 calendar days before, 1.46 real days
    const QString text = GetDueText(last, 3, before);
    const qint16 days = RemainingDays(last, 3, before);
    // With interval 1, a noon last date on the 28th is due at noon on the change day, and the
    // shortened day does not make it overdue.
    const qint32 justDue = GetDueState(at(2026, 3, 28, 12, 0), 1, at(2026, 3, 29, 12, 0));
    if (oldTz.isNull())
        qunsetenv("TZ");
    else
        qputenv("TZ", oldTz);
    tzset();
    // 1.5 calendar days round half to even to 2.
    EXPECT_EQ(days, 2);
    EXPECT_EQ(text, "Remaining 2 Day");
    EXPECT_EQ(justDue, 0);
}
