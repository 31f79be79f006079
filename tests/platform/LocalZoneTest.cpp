#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <ctime>

#include "platform/Database.h"
#include "platform/LocalZone.h"
#include "platform/Recordset.h"
#include "platform/VbDate.h"

// Local time read once from the zone file gives what the C library gives when it looks the zone up
// on every call: across both summer time changes of a zone that has them, and in the Japanese zone.

namespace {

constexpr int AnyOffset = 1;  // the repeated autumn hour: either offset, the same both ways
constexpr int Skipped = 2;    // the hour skipped in spring: kept as the same fields in UTC

struct Row
{
    const char* zone;
    QDate date;
    QTime time;
    int offset;  // seconds east of UTC, or AnyOffset / Skipped
};

const Row Rows[] = {
    {"Europe/Berlin", {2024, 3, 31}, {1, 59, 59}, 3600},
    {"Europe/Berlin", {2024, 3, 31}, {2, 30, 0}, Skipped},
    {"Europe/Berlin", {2024, 3, 31}, {3, 0, 0}, 7200},
    {"Europe/Berlin", {2024, 7, 1}, {12, 0, 0}, 7200},
    {"Europe/Berlin", {2024, 10, 27}, {1, 59, 59}, 7200},
    {"Europe/Berlin", {2024, 10, 27}, {2, 30, 0}, AnyOffset},
    {"Europe/Berlin", {2024, 10, 27}, {3, 0, 0}, 3600},
    {"Europe/Berlin", {1900, 1, 1}, {0, 0, 0}, 3600},
    {"Asia/Tokyo", {2024, 3, 31}, {2, 30, 0}, 32400},
    {"Asia/Tokyo", {2024, 10, 27}, {2, 30, 0}, 32400},
    {"Asia/Tokyo", {1900, 1, 1}, {0, 0, 0}, 32400},
    {"Asia/Tokyo", {2099, 12, 31}, {23, 59, 59}, 32400},
};

// What the program makes of one wall-clock time: the date, its instant, its offset, its day
// number read back and the date the data base gives back for it.
struct Seen
{
    QString fields;
    Qt::TimeSpec zoneKind = Qt::LocalTime;
    qint64 instant = 0;
    int offset = 0;
    QString dayNumberBack;
    QString storedBack;

    bool operator==(const Seen&) const = default;
};

QString text(const QDateTime& d)
{
    return d.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

Seen see(const Row& r, Database& db)
{
    const QDateTime d = VbDate::Make(r.date, r.time);
    db.Execute(QStringLiteral("DELETE FROM T"));
    db.Execute(QStringLiteral("INSERT INTO T VALUES (?)"), {d});
    const QDateTime stored = db.OpenRecordset(QStringLiteral("SELECT D FROM T")).Fields(0).toDateTime();
    return {text(d),
            d.timeSpec(),
            d.toMSecsSinceEpoch(),
            d.offsetFromUtc(),
            text(VbDate::FromDayNumber(VbDate::ToDayNumber(d))),
            text(stored) + QLatin1Char('/') + QString::number(stored.toMSecsSinceEpoch())};
}

class LocalZoneTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        saved = qgetenv("TZ");
        db.Create(dir.filePath(QStringLiteral("zone.mdb")));
        db.Execute(QStringLiteral("CREATE TABLE T (D text)"));
    }
    void TearDown() override
    {
        if (saved.isNull())
            qunsetenv("TZ");
        else
            qputenv("TZ", saved);
        tzset();
    }
    static void useZone(const char* zone)
    {
        qputenv("TZ", zone);
        tzset();
    }

    QByteArray saved;
    QTemporaryDir dir;
    Database db;
};

} // namespace

TEST_F(LocalZoneTest, ReadOnceGivesTheDatesOfTheZoneLookedUpEachTime)
{
    for (const Row& r : Rows) {
        const QString where = QStringLiteral("%1 %2 %3").arg(QLatin1String(r.zone), r.date.toString(Qt::ISODate),
                                                              r.time.toString(Qt::ISODate));
        SCOPED_TRACE(where.toStdString());
        useZone(r.zone);
        const Seen named = see(r, db);

        // TZ unset, the zone's file standing in for the system's.
        qunsetenv("TZ");
        const QByteArray file = QByteArray("/usr/share/zoneinfo/") + r.zone;
        ASSERT_TRUE(LocalZone::ReadOnce(file.constData()));
        EXPECT_EQ(qgetenv("TZ"), ":" + file);
        const Seen once = see(r, db);

        EXPECT_EQ(once, named);
        EXPECT_EQ(once.fields, text(QDateTime(r.date, r.time, Qt::UTC)));
        EXPECT_EQ(once.dayNumberBack, once.fields);
        EXPECT_EQ(once.storedBack, once.fields + QLatin1Char('/') + QString::number(once.instant));
        if (r.offset == Skipped) {
            EXPECT_EQ(once.zoneKind, Qt::UTC);
        } else {
            EXPECT_EQ(once.zoneKind, Qt::LocalTime);
            if (r.offset != AnyOffset)
                EXPECT_EQ(once.offset, r.offset);
        }
    }
}

TEST_F(LocalZoneTest, SetZoneIsKept)
{
    useZone("Asia/Tokyo");
    EXPECT_FALSE(LocalZone::ReadOnce());
    EXPECT_EQ(qgetenv("TZ"), "Asia/Tokyo");
    useZone("");  // set and empty: UTC to the C library
    EXPECT_FALSE(LocalZone::ReadOnce());
    EXPECT_EQ(qgetenv("TZ"), "");
    EXPECT_EQ(QDateTime(QDate(2024, 7, 1), QTime(12, 0)).offsetFromUtc(), 0);
}
