#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <ctime>

#include "common/modBinaryDump.h"
#include "platform/Database.h"
#include "platform/Recordset.h"
#include "platform/VbDate.h"

namespace {

// The instrument keeps no summer time, so it can log 02:30 on the morning the local clocks skip
// from 02:00 to 03:00. Such a date must keep every field on its way to the data base and back.
class SummerTimeGap : public ::testing::Test
{
protected:
    void SetUp() override
    {
        oldTz = qgetenv("TZ");
        qputenv("TZ", "Europe/Berlin");
        tzset();
    }
    void TearDown() override
    {
        if (oldTz.isNull())
            qunsetenv("TZ");
        else
            qputenv("TZ", oldTz);
        tzset();
    }
    static QString fields(const QDateTime& dt) { return dt.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")); }

    QByteArray oldTz;
    const QDate day{2023, 3, 26};
    const QTime skipped{2, 30, 15};
};

} // namespace

TEST_F(SummerTimeGap, DatesInTheSkippedHourKeepTheirFields)
{
    ASSERT_FALSE(QDateTime(day, skipped).isValid()) << "the test zone has no gap here";

    EXPECT_EQ(fields(VbDate::Make(day, skipped)), "2023-03-26 02:30:15");
    EXPECT_EQ(fields(VbDate::Make(day, QTime(1, 30))), "2023-03-26 01:30:00");
    EXPECT_EQ(VbDate::Make(day, QTime(1, 30)).timeSpec(), Qt::LocalTime);

    const double dayNumber = VbDate::ToDayNumber(VbDate::Make(day, skipped));
    EXPECT_EQ(fields(VbDate::FromDayNumber(dayNumber)), "2023-03-26 02:30:15");

    // Image date bytes: year - 2000, month, day, hour, minute, second.
    const QByteArray image("\x17\x03\x1a\x02\x1e\x0f", 6);
    EXPECT_EQ(fields(BytesToDate(image, 0)), "2023-03-26 02:30:15");
}

TEST_F(SummerTimeGap, DataBaseStoresAndReadsTheSkippedHour)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("gap.mdb"));
    Database db;
    db.Create(path);
    db.Execute(QStringLiteral("CREATE TABLE T (N integer, D text)"));
    db.Execute(QStringLiteral("INSERT INTO T VALUES (1, ?)"), {VbDate::Make(day, skipped)});
    Recordset rs = db.OpenRecordset(QStringLiteral("SELECT D, D || '!' AS Raw FROM T"));
    EXPECT_EQ(fields(rs.Fields("D").toDateTime()), "2023-03-26 02:30:15");
    EXPECT_EQ(rs.Fields("Raw").toString(), "2023-03-26 02:30:15!");
}
