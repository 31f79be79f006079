// What a newcomer sees after a "Complete Download" from the simulator's default image: one
// instrument's logs, readings that vary as a working day's do, statuses only where an alarm was.
#include <set>

#include "app/download/DefaultImageSimFixture.h"
#include "common/modTrendFile.h"
#include "logs/TrendFileReader.h"
#include "qvsim/DemoReadings.h"

namespace {

class DefaultImageStory : public DefaultImageSimTest
{
protected:
    void SetUp() override
    {
        DefaultImageSimTest::SetUp();
        connect();
        w->cmdDown[0]->click();
    }
    // The trend file records of the stored log of a kind and log number.
    QList<TrendFileReader::Record> trend(int types, int logNo)
    {
        Recordset head = query("Select * From Log_Head Where Types = ? And LogNo = ?;", {types, logNo});
        EXPECT_EQ(head.RecordCount(), 1) << types << " " << logNo;
        TrendFileReader reader;
        QList<TrendFileReader::Record> out;
        if (head.RecordCount() != 1
            || !reader.Open(TrendFilePath(head.Fields("FolderID").toString(), head.Fields("Names").toString())))
            return out;
        TrendFileReader::Record r;
        while (reader.Next(r))
            out << r;
        return out;
    }
};

TEST_F(DefaultImageStory, EveryLogIsTheConnectedInstruments)
{
    Recordset ids = query("Select Distinct SerialNo From Log_Head;");
    ASSERT_EQ(ids.RecordCount(), 1);
    EXPECT_EQ(ids.Fields("SerialNo").toString(), w->CurrentInstrument().SerialNo());
    Recordset people = query("Select Distinct UserID, StationID From Log_Head Where Types In (1, 2, 9);");
    ASSERT_EQ(people.RecordCount(), 1);
    EXPECT_EQ(people.Fields("UserID").toString(), w->CurrentInstrument().UserID());
    EXPECT_EQ(people.Fields("StationID").toString(), w->CurrentInstrument().StationID());
}

TEST_F(DefaultImageStory, IntervalTrendsVaryAndTheirStatisticsAgree)
{
    for (int logNo : {1, 2}) {
        const QList<TrendFileReader::Record> rows = trend(1, logNo);
        ASSERT_EQ(rows.size(), 240) << logNo;
        Recordset head = query("Select * From Log_Head Where Types = 1 And LogNo = ?;", {logNo});
        for (int g = 0; g < 4; ++g) {
            std::set<float> seen;
            double sum = 0;
            float max = -1e9f, min = 1e9f;
            for (const TrendFileReader::Record& r : rows) {
                seen.insert(r.Values[size_t(g)]);
                sum += r.Values[size_t(g)];
                max = std::max(max, r.Values[size_t(g)]);
                min = std::min(min, r.Values[size_t(g)]);
            }
            EXPECT_GT(seen.size(), 1u) << "log " << logNo << " gas " << g << ": a flat line";
            const QString gas = QStringLiteral("Gas%1").arg(g + 1);
            EXPECT_NEAR(head.Fields(gas + "Max").toDouble(), max, 1e-3) << gas.toStdString();
            EXPECT_NEAR(head.Fields(gas + "Min").toDouble(), min, 1e-3) << gas.toStdString();
            // The instrument writes the mean in counts of the gas's resolution.
            const double digit = head.Fields(gas + "Desit").toDouble();
            EXPECT_NEAR(head.Fields(gas + "Avr").toDouble(), sum / rows.size(), digit / 2 + 1e-3) << gas.toStdString();
            EXPECT_EQ(head.Fields(gas + "MaxDate").toDateTime().date(), rows.first().Time.date());
        }
        const float o2 = rows[rows.size() / 2].Values[1];
        EXPECT_NEAR(o2, 20.9, 0.3);
        EXPECT_NEAR(rows[rows.size() / 2].Values[6], 22.0, 1.5);  // temperature
    }
    // The gas event's day peaks in methane after the alarm moment.
    Recordset day2 = query("Select * From Log_Head Where Types = 1 And LogNo = 2;");
    EXPECT_GE(day2.Fields("Gas1Max").toDouble(), 20.0);
    EXPECT_GE(day2.Fields("Gas1MaxDate").toDateTime(), DemoReadings::GasAlarm());
}

TEST_F(DefaultImageStory, TheGasEventAgreesAcrossLogKinds)
{
    const QDateTime alarm = DemoReadings::GasAlarm();
    // The alarm trend rises to the alarm point at sample 361, the alarm moment.
    const QList<TrendFileReader::Record> rising = trend(2, 1);
    ASSERT_EQ(rising.size(), 720);
    EXPECT_EQ(rising[360].Time, alarm);
    EXPECT_FLOAT_EQ(rising[360].Values[0], 20.0f);
    EXPECT_LT(rising[359].Values[0], 20.0f);
    EXPECT_NE(rising[360].Values[0], rising[360].Values[1]);
    EXPECT_NEAR(rising[360].Values[1], 20.9, 0.4);  // O2 on its 25 vol% scale
    // The interval trend's sample of the same minute reads the same.
    for (const TrendFileReader::Record& r : trend(1, 2))
        if (r.Time == alarm) {
            EXPECT_FLOAT_EQ(r.Values[0], 20.0f);
        }
    // The alarm events: CH4's warning, then its alarm at the moment.
    Recordset events = query("Select * From Alarm_Event Order By Dates;");
    ASSERT_EQ(events.RecordCount(), 2);
    events.MoveLast();
    EXPECT_EQ(events.Fields("Dates").toDateTime(), alarm);
    // The snapshot taken at the moment carries the alarm, every other reading is normal.
    Recordset snaps = query("Select * From SnapShot;");
    ASSERT_EQ(snaps.RecordCount(), 3);
    for (; !snaps.Eof(); snaps.MoveNext())
        for (int g = 1; g <= 4; ++g) {
            const bool alarmed = snaps.Fields("Dates").toDateTime() == alarm && g == 1;
            EXPECT_EQ(snaps.Fields(QStringLiteral("Gas%1sts").arg(g)).toInt(), alarmed ? 2 + 256 : 0)
                << snaps.Fields("Dates").toDateTime().toString().toStdString() << " gas " << g;
        }
}

TEST_F(DefaultImageStory, CalibrationAndBumpTestPassed)
{
    for (const char* table : {"cHistory", "Bump"}) {
        Recordset r = query(QStringLiteral("Select * From %1;").arg(QLatin1String(table)));
        ASSERT_GT(r.RecordCount(), 0) << table;
        for (; !r.Eof(); r.MoveNext())
            for (int g = 1; g <= 4; ++g)
                EXPECT_EQ(r.Fields(QStringLiteral("Gas%1Judge").arg(g)).toInt(), 0) << table << " gas " << g;
    }
}

} // namespace
