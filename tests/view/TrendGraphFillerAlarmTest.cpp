/*
 * Writes an alarm log into the fixture's image, downloads it, reloads it into a clsAlarm and fills
 * a trend graph from it through TrendGraphFiller, then checks the samples, title, alarm mark and
 * check boxes. SetUp loads the English resource texts before any fill, and the expected title and
 * mark are English. reload must run before each fill so that the record holds its 720 samples.
 */
#include "logs/AlarmLogFixture.h"

#include "RecordingFillControls.h"
#include "common/ResourceTexts.h"
#include "common/modGasCommon.h"
#include "logs/alarm/clsAlarm.h"
#include "support/AlarmImageBuilder.h"
#include "view/AlarmTrendSource.h"
#include "view/TrendGraphFiller.h"
#include "view/uclTrendGraph.h"

// The graph filling of an alarm trend stored from a built image and read back.

namespace {

class AlarmFill : public AlarmLogFixture
{
protected:
    void SetUp() override
    {
        AlarmLogFixture::SetUp();
        LoadResStrings("en");
        graph.resize(900, 600);
    }

    void reload(const AlarmSectors::Log& log)
    {
        AlarmSectors::WriteSector(image, AlarmSectors::Sector(0), log);
        ASSERT_EQ(download().size(), 1);
        record.ClearDatas();
        record.setSeqNo(1);
        record.setModelName("QV-4820");
        record.ReLoad();
        ASSERT_EQ(record.DataCount(), 720);
    }

    clsAlarm record;
    uclTrendGraph graph;
    RecordingFillControls controls;
    // Starts at RangeVol so the test can see the filler rewrite it to RangeLel.
    qint16 unitIR = RangeVol;
};

} // namespace

TEST_F(AlarmFill, EverySampleIsLoadedAndTheAlarmMomentMarked)
{
    reload(AlarmSectors::MakeLog(Alarm, 2));
    TrendGraphFiller(graph, controls, DataViewFill, unitIR, false, {1, 2, 3, 4, 5, 6, 7})
        .FillAlarm(AlarmTrendOf<clsAlarm>(record), false);

    EXPECT_EQ(unitIR, RangeLel);
    EXPECT_EQ(graph.SampleCount(), 720);
    for (int i : {0, 360, 719}) {
        EXPECT_EQ(graph.valueX(qint16(i)), record.DateTimes(i)) << i;
        const float v = record.Value(0, i);
        // Values at or below -10000 are status codes, and the graph draws them as the gap value
        // -0.01.
        EXPECT_FLOAT_EQ(graph.valueY(0, qint16(i)), v > -10000 ? v : -0.01f) << i;
    }
    EXPECT_EQ(graph.TitleTop().toStdString(),
              "Data Browse (" + record.GasBaseInfo(0).toString().toStdString() + ") - Alarm Trend");
    // The alarm mark sits on the extra event row after the last sample series, at sample 360 of
    // the 720.
    EXPECT_EQ(graph.EventFlag(graph.SampleDataCount(), 360), "Alarm");
    EXPECT_EQ(controls.Boxes[0].Caption, GasNameUnitOf(&record, 0));
    EXPECT_TRUE(controls.Boxes[1].Ticked);
    EXPECT_FALSE(controls.Boxes[2].Ticked);
    EXPECT_EQ(controls.Zoom.size(), 7);
}
