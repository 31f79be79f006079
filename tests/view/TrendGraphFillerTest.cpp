/*
 * Builds interval logs into the fixture's image with RingWriter and WriteLog, downloads them,
 * reloads them into a clsInterval, and fills the trend graph to check the loaded samples, values,
 * titles, boxes, range choice and event marks. reloadLog must run before fill. fill reuses the
 * fixture's controls and unitIR, so a keepRange fill sees whatever the test set on them
 * beforehand. The English LocaleScope fixes how the bottom title's dates read.
 */
#include "logs/IntervalLogFixture.h"

#include "RecordingFillControls.h"
#include "common/ResourceTexts.h"
#include "common/modGasCommon.h"
#include "support/LocaleScope.h"
#include "view/TrendGraphFiller.h"
#include "view/uclTrendGraph.h"

using namespace IntervalPages;

// The graph filling of an interval trend stored from a built image and read back.

namespace {

constexpr qint32 Area = 0xA0000;
// Ten samples written after Start run 10 seconds apart, so the bottom title goes from 14:05:19 to
// 14:06:49.
const QDateTime Start(QDate(2021, 3, 15), QTime(14, 5, 9));
constexpr std::array<qint32, 7> Colors = {0xFF0000, 0x0080FF, 0x0000FF, 0x00FF00, 0xFF00FF, 0x00F7F7, 0x123456};

class IntervalFill : public IntervalLogFixture
{
protected:
    void SetUp() override
    {
        IntervalLogFixture::SetUp();
        LoadResStrings("en");
        graph.resize(900, 600);
    }

    void reloadLog(const QList<QByteArray>& records, const Log& log = Log{})
    {
        RingWriter ring(image, Area);
        WriteLog(ring, log, records, Start.addSecs(36000));
        ASSERT_EQ(download(), 1);
        record.ClearDatas();
        record.setSeqNo(1);
        record.setModelName("QV-4820");
        record.setBaseDate(VbDate::Zero());
        record.ReLoad();
    }

    void fill(bool keepRange = false, bool modelSwitch = false)
    {
        TrendGraphFiller(graph, controls, DataViewFill, unitIR, modelSwitch, Colors).FillInterval(record, keepRange);
    }

    QList<QDateTime> times() const
    {
        QList<QDateTime> out;
        for (int n = 0; n < graph.SampleCount(); ++n)
            out << graph.valueX(qint16(n));
        return out;
    }
    QList<float> values(int series) const
    {
        QList<float> out;
        for (int n = 0; n < graph.SampleCount(); ++n)
            out << graph.valueY(qint16(series), qint16(n));
        return out;
    }

    // Held for the fixture's whole life, so every date formatted in a test uses US English.
    LocaleScope english{QLocale(QLocale::English, QLocale::UnitedStates)};
    clsInterval record;
    uclTrendGraph graph;
    RecordingFillControls controls;
    qint16 unitIR = RangeVol;
};

Channel twoUnit()
{
    Channel c;
    c.Name = "HC";
    c.PointUnit = 0x02;   // 2 decimals, vol%
    c.Full = 500;         // 5.00 vol%
    c.PointUnitL = 0x11;  // 1 decimal, %LEL
    c.FullL = 1000;       // 100.0 %LEL
    // With ratio 500, a reading of 60 %LEL converts to 60 x 500 / 1e6 = 0.03 vol%.
    c.Ratio = 500;
    return c;
}

} // namespace

TEST_F(IntervalFill, FlatStretchesLoadTheirEndsOnly)
{
    // Two runs of five equal samples, which read 10.0 and then 5.0, and one event on channel 0.
    reloadLog({SampleRun(0x0064, 0, 5), SampleRun(0x0032, 0, 5), Event(0, 0, 2)});
    ASSERT_EQ(record.DataCount(), 10);
    fill();

    // Samples 0, 4 (its successor differs), 5 (it differs) and the last.
    EXPECT_EQ(times(), (QList<QDateTime>{record.DateTimes(0), record.DateTimes(4), record.DateTimes(5),
                                         record.DateTimes(9)}));
    EXPECT_EQ(values(0), (QList<float>{10.0f, 10.0f, 5.0f, 5.0f}));
    EXPECT_EQ(values(1), (QList<float>(4, -0.01f))); // not enabled

    // Seven series are built even though the log has fewer enabled channels, and the seventh is
    // Temp.
    EXPECT_EQ(graph.SampleDataCount(), 7);
    EXPECT_EQ(graph.ValueName(0), "CH4");
    EXPECT_EQ(graph.ValueName(6), "Temp.");
    EXPECT_EQ(graph.ValueColor(6), Colors[6]);
    EXPECT_EQ(graph.TitleTop().toStdString(), "Data Browse (iv15140509_ABC123) - Interval Trend");
    EXPECT_EQ(graph.TitleBottom().toStdString(), "Sampling Date/Time: 15-Mar-21 14:05:19 to 15-Mar-21 14:06:49");
    EXPECT_EQ(controls.Zoom, QStringList{"1"});
    EXPECT_EQ(graph.Zoom(), 1);
    // The caption joins the channel name with its full scale and unit.
    EXPECT_EQ(controls.Boxes[0].Caption, "CH4(100.0%LEL)");
    EXPECT_EQ(controls.Boxes[0].Color, Colors[0]);
    EXPECT_TRUE(controls.Boxes[0].Ticked);
    EXPECT_FALSE(controls.Boxes[1].Ticked);
    EXPECT_FALSE(controls.Boxes[1].Visible);
    EXPECT_EQ(controls.Boxes[6].Caption, "Temp.");
    EXPECT_TRUE(graph.SampleVisible(0));
    EXPECT_FALSE(graph.SampleVisible(1));
    EXPECT_TRUE(controls.MarkBoxesShown);
    // No channel has two units, so no range choice is offered, yet unitIR is still set to
    // RangeLel.
    EXPECT_FALSE(controls.RangeOffered);
    EXPECT_EQ(unitIR, RangeLel);
    EXPECT_EQ(controls.VolSelected, false);
    EXPECT_TRUE(graph.CursorVisible());

    // The event of channel 0 is its mark, with the status text of its code.
    ASSERT_EQ(graph.EventCount(0), 1);
    EXPECT_EQ(graph.EventX(0, 0), record.EventDateTimes(0));
    EXPECT_EQ(graph.EventFlag(0, 0), FormatValueOrStatus(-10002, 1));
    EXPECT_TRUE(graph.EventVisible(0));
    EXPECT_EQ(graph.PaintCount(), 1);
}

TEST_F(IntervalFill, ValuesAreCappedRoundedOrGaps)
{
    // 100.0 full scale, 1 decimal: 12.34 cannot be coded, so steps of the resolution: 99.9, 100, 120,
    // over range and no data.
    reloadLog({SampleRun(999, 0, 1), SampleRun(1000, 0, 1), SampleRun(1200, 0, 1), SampleRun(0x0000, 0, 1)});
    // -10007 at sample 3 is drawn as a gap, yet it is still counted; -10000 is not counted.
    record.setGasValue(0, 3, -10007.0f);
    fill();
    // 1200 is capped at the full scale of 100.0.
    EXPECT_EQ(values(0), (QList<float>{99.9f, 100.0f, 100.0f, -0.01f}));
    EXPECT_EQ(CountGraphSamples(record), 4);
    record.setGasValue(0, 3, -10000.0f);
    EXPECT_EQ(CountGraphSamples(record), 3);
}

TEST_F(IntervalFill, TwoUnitChannelsDrawInTheChosenRange)
{
    Log log;
    log.Channels = {twoUnit()};
    // The readings show as 60.0 and 60.1 %LEL at the %LEL range's one decimal.
    reloadLog({SampleRun(0x8000 | 600, 0, 2), SampleRun(0x8000 | 601, 0, 1)}, log);
    ASSERT_EQ(record.GasListInfo(0, 4).toString(), "vol%");
    ASSERT_EQ(record.GasListInfo(0, 22).toString(), "%LEL");

    fill();
    EXPECT_EQ(unitIR, RangeLel);
    EXPECT_TRUE(controls.RangeOffered);
    EXPECT_EQ(controls.Patches[0], Colors[0]);
    // Only the two-unit channel 0 gets a colour patch.
    EXPECT_FALSE(controls.Patches[1].has_value());
    EXPECT_EQ(values(0), (QList<float>{60.0f, 60.0f, 60.1f}));
    EXPECT_EQ(graph.Model().series(0).Unit, "%LEL");
    EXPECT_FLOAT_EQ(graph.Model().series(0).FullScale, 100.0f);

    // The operator's choice of vol% and an unticked box stay with keepRange.
    unitIR = RangeVol;
    controls.Boxes[0].Ticked = false;
    // keepRange keeps the vol% in unitIR and the unticked box, so the series stays hidden.
    fill(true);
    EXPECT_EQ(unitIR, RangeVol);
    EXPECT_EQ(controls.VolSelected, true);
    // 60 and 60.1 %LEL both come out as 0.03 vol% at two decimals.
    EXPECT_EQ(values(0), (QList<float>{0.03f, 0.03f, 0.03f}));
    EXPECT_EQ(graph.Model().series(0).Unit, "vol%");
    EXPECT_FALSE(graph.SampleVisible(0));

    // Without keepRange the filler picks %LEL again and ticks the box again.
    fill(false);
    EXPECT_EQ(unitIR, RangeLel);
    EXPECT_TRUE(graph.SampleVisible(0));
}

TEST_F(IntervalFill, TheModelSwitchShowsTheH2ReadingInPlaceOfChannel2)
{
    Log log;
    Channel co;
    co.Name = "CO";
    co.PointUnit = 0x20;
    co.Full = 500;
    Channel h2s = co;
    h2s.Name = "H2S";
    log.Channels = {Channel{}, h2s, co};
    for (int i = 0; i < 3; ++i)
        log.Channels[i].Pos = quint8(i);
    log.Channels[1].Code = 0x03;
    log.Channels[2].Code = 0x04;
    log.H2Block = H2{};
    reloadLog({SampleRun(10, 2, 3), SampleRun(30, 9, 1), SampleRun(40, 9, 2)}, log);
    ASSERT_EQ(record.GasListInfo(7, 0).toString(), "H2_CO-H2");

    fill(false, false);
    EXPECT_EQ(graph.ValueName(2), "CO");
    // With modelSwitch, series 2 takes channel 7's reading and is named -H2, from the channel name
    // H2_CO-H2.
    fill(false, true);
    EXPECT_EQ(graph.ValueName(2), "-H2");
    EXPECT_EQ(controls.Boxes[2].Caption, "-H2");
    EXPECT_TRUE(controls.Boxes[2].Ticked);
    // A change of the H2 reading alone loads its sample.
    EXPECT_EQ(graph.SampleCount(), record.DataCount());
    EXPECT_EQ(values(2).last(), 40.0f);
}
