/*
 * Drives TrendGraphFiller with records built in memory rather than read from a stored image:
 * clsInterval logs filled by fillSynthetic, and a FakeAlarmTrend that answers the AlarmTrendSource
 * queries directly. Each fill builds a fresh filler through filler(), which passes the shared
 * graph, the recording controls and unitIR. A unit the filler writes back into unitIR therefore
 * carries into the next fill of the same test. The cases cover the zoom list, the sample and mark
 * caps, value rounding, damaged logs, and the alarm path with its range choice.
 */
#include <gtest/gtest.h>

#include "RecordingFillControls.h"
#include "SyntheticInterval.h"
#include "common/ResourceTexts.h"
#include "common/modGasCommon.h"
#include "view/AlarmTrendSource.h"
#include "view/TrendGraphFiller.h"
#include "view/uclTrendGraph.h"

// The graph filling's cases on records made in memory: sample and mark limits, the zoom list,
// value rounding, damaged logs and the alarm trend's path.

namespace {

// Seven colours, one for each series the filler builds; no test here compares them.
constexpr std::array<qint32, 7> Colors = {1, 2, 3, 4, 5, 6, 7};

class FillCases : public ::testing::Test
{
protected:
    void SetUp() override
    {
        LoadResStrings("en");
        graph.resize(800, 500);
    }
    TrendGraphFiller filler(bool modelSwitch = false)
    {
        return TrendGraphFiller(graph, controls, DataViewFill, unitIR, modelSwitch, Colors);
    }

    clsInterval log;
    uclTrendGraph graph;
    RecordingFillControls controls;
    // Starts at RangeLel; the damaged-log case sets RangeVol before its fill.
    qint16 unitIR = RangeLel;
};

// Every sample differs from the one before it.
float changing(int i)
{
    // Alternates 0 and 1, so every sample differs from both neighbours and none is dropped as part
    // of a flat stretch.
    return static_cast<float>(i % 2);
}

// An alarm trend with the members the filling reads: channel 0 a two-unit channel (vol% with
// %LEL as its second range), channel 1 a one-unit channel, the others not carried.
class FakeAlarmTrend : public AlarmTrendSource
{
public:
    explicit FakeAlarmTrend(qint16 samples) : count(samples) {}

    QVariant GasBaseInfo(qint32 Types) const override { return Types == 0 ? QVariant("al_log") : QVariant(); }
    // Channels above 1 answer with blank names and units, false for type 10, and -10000 for every
    // other query, so their boxes are hidden and their series are drawn as gaps.
    QVariant GasListInfo(qint16 GasNo, qint32 Types) const override
    {
        if (GasNo > 1) {
            switch (Types) {
            case 0: case 4: case 22: return QString();
            case 10: return false;
            default: return -10000.0f;
            }
        }
        const bool ir = GasNo == 0;
        switch (Types) {
        case 0: return ir ? "HC" : "O2";
        case 1: return ir ? 5.0f : 25.0f;
        case 2: return ir ? 0.01f : 0.1f;
        case 3: return qint16(ir ? 2 : 1);
        case 4: return ir ? "vol%" : "vol%";
        case 10: return true;
        // Type 18 (500) is the factor in the %LEL to vol% conversion checked at the end of the
        // alarm test: 40 x 500 / 1e6 = 0.02.
        case 18: return 500.0f;
        case 19: return ir ? 100.0f : -10000.0f;
        case 21: return qint16(1);
        case 22: return ir ? "%LEL" : "vol%";
        default: return QVariant();
        }
    }
    qint16 DataCount() const override { return count; }
    QDateTime DateTimes(qint32 Index) const override
    {
        return VbDate::Make(QDate(2024, 1, 2), QTime(3, 0, 0)).addSecs(Index);
    }
    float Value(qint16 GasNo, qint32 Index) const override
    {
        if (Index < 0 || Index >= count)
            return 0;
        if (GasNo == 0)
            return Index == 361 ? probe : 40.0f;
        return GasNo == 1 ? 20.9f : -10000.0f;
    }

    qint16 count;
    float probe = 3.0f;
};

} // namespace

TEST_F(FillCases, TheZoomListFollowsTheLoadedSamples)
{
    // 30 samples give only zoom 1, 31 samples add zoom 3, and 501 samples give all seven steps.
    const struct { int samples; QStringList zoom; } cases[] = {
        {30, {"1"}},
        {31, {"1", "3"}},
        {501, {"1", "3", "5", "10", "20", "30", "50"}},
    };
    for (const auto& c : cases) {
        fillSynthetic(log, c.samples, changing);
        filler().FillInterval(log, false);
        EXPECT_EQ(graph.SampleCount(), c.samples);
        EXPECT_EQ(controls.Zoom, c.zoom) << c.samples;
    }
    // A log whose values never change loads its first and last samples.
    fillSynthetic(log, 500, [](int) { return 7.0f; });
    filler().FillInterval(log, false);
    EXPECT_EQ(graph.SampleCount(), 2);
    EXPECT_EQ(controls.Zoom, QStringList{"1"});
}

TEST_F(FillCases, TheGraphTakesAtMost16361Samples)
{
    fillSynthetic(log, 17000, changing);
    filler().FillInterval(log, false);
    // The cap keeps the first samples: the last loaded sample is the log's sample 16360.
    EXPECT_EQ(graph.SampleCount(), 16361);
    EXPECT_EQ(graph.valueX(16360), log.DateTimes(16360));
}

TEST_F(FillCases, RangeEventsGetNoMarkAndMarksStopAt2048)
{
    fillSynthetic(log, 10, changing);
    const QDateTime at = log.DateTimes(3);
    for (float code : {-10002.0f, -10131.0f, -10133.0f, -10132.0f})
        log.AddEvents(0, at.addSecs(qint64(-code) - 10000), qint32(code), at, QString());
    log.AddEvents(1, at, -10000, at, QString());
    filler().FillInterval(log, false);
    // Only -10002 and -10132 become marks; -10131, -10133 and channel 1's -10000 give none.
    ASSERT_EQ(graph.EventCount(0), 2);
    EXPECT_EQ(graph.EventFlag(0, 0), StatusText(-10002));
    EXPECT_EQ(graph.EventFlag(0, 1), StatusText(-10132));
    EXPECT_EQ(graph.EventCount(1), 0);

    fillSynthetic(log, 10, changing);
    // MaxEventRows events on channel 0 are cut to 2048 marks, and the last mark still carries its
    // status text.
    for (int j = 0; j < clsInterval::MaxEventRows; ++j)
        log.AddEvents(0, log.DateTimes(0).addSecs(j), -10002, log.DateTimes(0), QString());
    filler().FillInterval(log, false);
    EXPECT_EQ(graph.EventCount(0), 2048);
    EXPECT_EQ(graph.EventFlag(0, 2047), StatusText(-10002));
}

TEST_F(FillCases, OneUnitValuesTakeTheSecondRangesDecimalsBelowItsFullScale)
{
    const float values[] = {12.34f, 45.6f, 120.0f, -10007.0f, -10000.0f};
    fillSynthetic(log, 5, [&](int i) { return values[i]; });
    // Channel 0 is made a one-unit channel with a second full scale of 30 and type 21 set to 1.
    log.setGasListInfo(0, 3, 0);
    log.setGasListInfo(0, 19, 30);
    log.setGasListInfo(0, 21, 1);
    filler().FillInterval(log, false);
    ASSERT_EQ(graph.SampleCount(), 5);
    // 12.34 lies below 30 and keeps one decimal (12.3); 45.6 rounds to 46; 120 is capped at 100;
    // both status codes become -0.01.
    const float want[] = {12.3f, 46.0f, 100.0f, -0.01f, -0.01f};
    for (int n = 0; n < 5; ++n)
        EXPECT_FLOAT_EQ(graph.valueY(0, qint16(n)), want[n]) << n;
    // Of the five samples, -10007 is counted and -10000 is not; with type 10 false the channel
    // counts no sample.
    EXPECT_EQ(CountGraphSamples(log), 4);
    log.setGasListInfo(0, 10, false);
    EXPECT_EQ(CountGraphSamples(log), 0);
}

TEST_F(FillCases, DamagedLogsGiveAnEmptyGraphOrGaps)
{
    fillSynthetic(log, 0, changing);
    filler().FillInterval(log, false);
    EXPECT_EQ(graph.SampleCount(), 0);
    // An empty log loads no sample but still offers zoom 1.
    EXPECT_EQ(controls.Zoom, QStringList{"1"});

    // Only status codes, a zero resolution and ratio, blank names.
    fillSynthetic(log, 6, [](int i) { return -10001.0f - i; });
    for (qint16 c = 0; c <= 7; ++c) {
        log.setGasListInfo(c, 0, QString());
        log.setGasListInfo(c, 2, 0);
        log.setGasListInfo(c, 18, 0);
    }
    log.setGasListInfo(0, 22, QStringLiteral("%LEL"));
    // Every value is a status code, so every series is drawn as gaps whichever range unitIR holds.
    unitIR = RangeVol;
    filler().FillInterval(log, true);
    for (int n = 0; n < graph.SampleCount(); ++n)
        for (qint16 s = 0; s < graph.SampleDataCount(); ++s)
            EXPECT_FLOAT_EQ(graph.valueY(s, qint16(n)), -0.01f);

    // Another kind of log: an empty graph with the zoom list "1".
    filler().FillNone(false);
    EXPECT_EQ(graph.SampleCount(), 0);
    // FillNone loads no sample yet leaves one series.
    EXPECT_EQ(graph.SampleDataCount(), 1);
    EXPECT_EQ(controls.Zoom, QStringList{"1"});
    EXPECT_FALSE(controls.RangeOffered);
}

TEST_F(FillCases, AnAlarmTrendLoadsEverySampleAndMarksTheAlarmMoment)
{
    FakeAlarmTrend alarm(720);
    filler().FillAlarm(alarm, false);
    // All other samples read 40, yet %LEL is chosen, so the choice follows sample 361 (3, within
    // the first full scale).
    EXPECT_EQ(unitIR, RangeLel);
    EXPECT_EQ(controls.VolSelected, false);
    EXPECT_EQ(graph.SampleCount(), 720);
    EXPECT_EQ(graph.TitleTop().toStdString(), "Data Browse (al_log) - Alarm Trend");
    EXPECT_FLOAT_EQ(graph.valueY(0, 5), 40.0f);
    EXPECT_FLOAT_EQ(graph.valueY(1, 5), 20.9f);
    EXPECT_FLOAT_EQ(graph.valueY(2, 5), -0.01f);
    EXPECT_FLOAT_EQ(graph.valueY(0, 361), 3.0f);
    EXPECT_TRUE(controls.RangeOffered);
    EXPECT_TRUE(controls.Boxes[0].Ticked);
    EXPECT_FALSE(controls.Boxes[2].Visible);
    EXPECT_EQ(graph.EventFlag(graph.SampleDataCount(), 360), "Alarm");
    EXPECT_TRUE(graph.EventVisible(1000));
    EXPECT_EQ(controls.Zoom.size(), 7);

    // Above the first range's full scale at sample 361: vol%.
    alarm.probe = 6.0f;
    filler().FillAlarm(alarm, false);
    EXPECT_EQ(unitIR, RangeVol);
    EXPECT_EQ(controls.VolSelected, true);
    EXPECT_FLOAT_EQ(graph.valueY(0, 5), 0.02f); // 40 %LEL x 500 / 1e6 = 0.02 vol%

    // 361 samples: no mark.
    FakeAlarmTrend shorter(361);
    filler().FillAlarm(shorter, false);
    EXPECT_EQ(graph.EventFlag(graph.SampleDataCount(), 360), "");
    // Value(0, 361) is 0 here, past the 361 samples, and unitIR is back at RangeLel after the vol%
    // fill.
    EXPECT_EQ(unitIR, RangeLel);
}
