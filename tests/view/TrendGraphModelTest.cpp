/*
 * Exercises the trend graph model: a table of series records that always has one spare record past
 * the series count, a shared time axis whose per-sample whole seconds are measured from sample 0's
 * date, per-series values, event marks and flags, and a common event set that any series index at
 * or past the count reaches. Error cases are checked through ErrorNumber, which runs a callable
 * and yields the VbError number it raised, with 0 for no error. Tests build a fresh model and
 * drive it only through its public setters, getters and fields.
 */
#include <gtest/gtest.h>

#include <functional>

#include "platform/VbDate.h"
#include "platform/VbError.h"
#include "support/ErrorNumber.h"
#include "view/TrendGraphModel.h"

namespace {

// Fixed axis origin; most tests give it to sample 0, and Seconds values are then counted from it.
const QDateTime kStart = VbDate::Make(QDate(2024, 5, 6), QTime(10, 0, 0));

// Adds a series with a fixed unit, formats and full scale of 100, and returns the index AddSample
// gives it.
qint16 addSeries(TrendGraphModel& m, const QString& name, qint32 color = 0x0000FF)
{
    return m.AddSample(name, color, QStringLiteral("ppm"), QStringLiteral("#0.0"), 100, QString(), 0);
}

} // namespace

// A new model already holds one record, the spare, so SeriesCount starts at 1 while no sample is
// in use.
TEST(TrendGraphModel, StartsWithOneSeriesSlotAndNothingInUse)
{
    TrendGraphModel m;
    EXPECT_EQ(m.SeriesCount(), 1);
    EXPECT_EQ(m.SampleCount(), 0);
    EXPECT_EQ(m.Zoom, 1);
    EXPECT_EQ(m.ScaleColor, 0);
    EXPECT_EQ(m.SetDrawWidth, 1000);
    EXPECT_EQ(m.SetDrawHeight, 1000);
    EXPECT_EQ(m.DrawLineWidth, 1);
    EXPECT_EQ(m.ScaleLineWidth, 1);
    EXPECT_EQ(m.XLabelFormat, QString());
    EXPECT_EQ(m.valueX(0), VbDate::Zero());
    EXPECT_EQ(m.ValueName(0), QString());
}

// The first AddSample fills the starting record instead of adding one, so the count stays 1; later
// calls add one each, and record 3 then exists as the spare with a blank name, colour 0 and
// SampleVisible false.
TEST(TrendGraphModel, SeriesAreCountedAsAddedWithOneSpareRecord)
{
    TrendGraphModel m;
    EXPECT_EQ(addSeries(m, QStringLiteral("CH4"), 0x123456), 0);
    EXPECT_EQ(m.SeriesCount(), 1);
    EXPECT_EQ(addSeries(m, QStringLiteral("O2")), 1);
    EXPECT_EQ(addSeries(m, QStringLiteral("CO")), 2);
    EXPECT_EQ(m.SeriesCount(), 3);
    EXPECT_EQ(m.ValueName(3), QString());
    EXPECT_EQ(m.ValueColor(3), 0);
    EXPECT_EQ(m.ValueColor(0), 0x123456);
    EXPECT_TRUE(m.SampleVisible(0));
    EXPECT_FALSE(m.SampleVisible(3)); // the spare record
    EXPECT_FALSE(m.EventVisible(0));
    // Index 4 is past the spare record, so reading it raises SubscriptOutOfRange instead of
    // returning defaults.
    EXPECT_EQ(ErrorNumber([&] { m.SampleVisible(4); }), VbError::SubscriptOutOfRange);
}

// Slot 0 is filled only once: even though its name stays blank, the next series goes to index 1
// and the count becomes 2.
TEST(TrendGraphModel, AFirstSeriesWithABlankNameIsNotRefilled)
{
    TrendGraphModel m;
    EXPECT_EQ(addSeries(m, QString()), 0);
    EXPECT_EQ(addSeries(m, QStringLiteral("O2")), 1);
    EXPECT_EQ(m.ValueName(1), QStringLiteral("O2"));
    EXPECT_EQ(m.SeriesCount(), 2);
}

// Empty format arguments leave the record's FormatY and FormatL as they were, non-empty ones
// overwrite them, and the last argument lands in FullScale_l.
TEST(TrendGraphModel, EmptyFormatsKeepTheRecordsFormats)
{
    TrendGraphModel m;
    addSeries(m, QStringLiteral("CH4"));
    // Record 1 can be written here because it is the spare record that AddSample fills next.
    m.series(1).FormatY = QStringLiteral("#0.00"); // the spare record is addressable
    m.series(1).FormatL = QStringLiteral("#0.000");
    m.AddSample(QStringLiteral("O2"), 1, QString(), QString(), 25, QString(), 0);
    EXPECT_EQ(m.series(1).FormatY, QStringLiteral("#0.00"));
    EXPECT_EQ(m.series(1).FormatL, QStringLiteral("#0.000"));
    m.AddSample(QStringLiteral("CO"), 1, QString(), QStringLiteral("#0"), 25, QStringLiteral("#0.0"), 5);
    EXPECT_EQ(m.series(2).FormatY, QStringLiteral("#0"));
    EXPECT_EQ(m.series(2).FormatL, QStringLiteral("#0.0"));
    EXPECT_EQ(m.series(2).FullScale_l, 5);
}

// 32767 is the largest qint16 value, so the table stops there; the failing call raises Overflow
// and leaves the count unchanged.
TEST(TrendGraphModel, TheSeriesTableOverflowsAtItsSixteenBitBound)
{
    TrendGraphModel m;
    for (int i = 0; i < 32767; ++i)
        m.AddSample(QStringLiteral("s"), 0, QString(), QString(), 0, QString(), 0);
    EXPECT_EQ(m.SeriesCount(), 32767);
    EXPECT_EQ(ErrorNumber([&] { m.AddSample(QStringLiteral("s"), 0, QString(), QString(), 0, QString(), 0); }),
              VbError::Overflow);
    EXPECT_EQ(m.SeriesCount(), 32767);
}

// Seconds rounds half to even while valueX keeps the exact milliseconds: 2500 ms gives 2, 3500 ms
// gives 4, -1500 ms gives -2, and 864000.999 s gives 864001.
TEST(TrendGraphModel, SecondsAreWholeAndRoundHalfToEven)
{
    const struct { qint64 ms; qint32 seconds; } cases[] = {
        {60000, 60}, {1400, 1}, {1600, 2}, {500, 0}, {1500, 2}, {2500, 2}, {3500, 4}, {-1500, -2},
        {86400000LL * 10 + 999, 864001},
    };
    TrendGraphModel m;
    m.setValueX(0, kStart);
    for (const auto& c : cases) {
        m.setValueX(1, kStart.addMSecs(c.ms));
        EXPECT_EQ(m.Seconds(1), c.seconds) << c.ms;
        EXPECT_EQ(m.valueX(1), kStart.addMSecs(c.ms));
    }
    // Sample 0 is always at 0, and moving it later leaves the other samples' seconds alone.
    m.setValueX(0, kStart.addSecs(30));
    // Sample 0 reads as 0 after the move, and sample 1 keeps the 864001 stored earlier, so moving
    // the origin does not recompute the others.
    EXPECT_EQ(m.Seconds(0), 0);
    EXPECT_EQ(m.Seconds(1), 864001);
}

// setDataX raises SampleCount to the written index but never lowers it; index 16359 is accepted
// and 16360 is ignored, even though setValueX accepts 16360.
TEST(TrendGraphModel, DataXRaisesTheSampleCountToItsIndex)
{
    TrendGraphModel m;
    m.setValueX(0, kStart);
    m.setSampleCount(50);
    m.setDataX(100, kStart.addSecs(100));
    EXPECT_EQ(m.SampleCount(), 100);
    EXPECT_EQ(m.Seconds(100), 100);
    m.setDataX(20, kStart.addSecs(20));
    EXPECT_EQ(m.SampleCount(), 100);
    m.setDataX(16360, kStart.addSecs(5));
    EXPECT_EQ(m.valueX(16360), VbDate::Zero());
    EXPECT_EQ(m.SampleCount(), 100);
    m.setDataX(16359, kStart.addSecs(5));
    EXPECT_EQ(m.SampleCount(), 16359);
}

// LastIndex follows the highest sample index written, so the earlier write at 7 keeps it there
// after index 3 is written; the spare record at index 2 ignores value writes.
TEST(TrendGraphModel, SamplesRaiseTheLastIndex)
{
    TrendGraphModel m;
    addSeries(m, QStringLiteral("CH4"));
    addSeries(m, QStringLiteral("O2"));
    m.setValueY(1, 7, 20.9f);
    m.setValueY(1, 3, TrendGraphModel::NoData);
    EXPECT_EQ(m.series(1).LastIndex, 7);
    EXPECT_EQ(m.valueY(1, 7), 20.9f);
    EXPECT_EQ(m.valueY(1, 3), TrendGraphModel::NoData);
    EXPECT_EQ(m.valueY(0, 16360), 0.0f);
    m.setValueY(2, 0, 5); // the spare record takes no samples
    EXPECT_EQ(m.valueY(2, 0), 0.0f);
    EXPECT_EQ(m.series(2).LastIndex, 0);
}

// Before sample 0 has a date, setEventX stores the date but leaves Seconds at 0 and the count
// unraised. Once the axis has a date, a mark at 90 s sets Seconds to 90 and EventCount to its
// index, 4. A lower index does not lower the count.
TEST(TrendGraphModel, MarksCountOnlyOnceTheAxisHasADate)
{
    TrendGraphModel m;
    addSeries(m, QStringLiteral("CH4"));
    m.setEventX(0, 4, kStart.addSecs(90));
    EXPECT_EQ(m.EventX(0, 4), kStart.addSecs(90));
    EXPECT_EQ(m.eventSet(0).Events[4].Seconds, 0);
    EXPECT_EQ(m.EventCount(0), 0);

    m.setValueX(0, kStart);
    m.setEventX(0, 4, kStart.addSecs(90));
    EXPECT_EQ(m.eventSet(0).Events[4].Seconds, 90);
    EXPECT_EQ(m.EventCount(0), 4);
    m.setEventX(0, 2, kStart.addSecs(30));
    EXPECT_EQ(m.EventCount(0), 4);
    m.setEventX(0, 2048, kStart.addSecs(30)); // beyond the writable marks: ignored
    EXPECT_EQ(m.EventX(0, 2048), VbDate::Zero());
    EXPECT_EQ(m.EventCount(0), 4);
}

// Flag index 2048 is ignored and 2047 is kept. Series indices 2 and 300, both at or past the count
// of 2, read and write the same common set, and so does setEventVisible.
TEST(TrendGraphModel, FlagsBeyondTheSeriesCountAreTheCommonSet)
{
    TrendGraphModel m;
    addSeries(m, QStringLiteral("CH4"));
    addSeries(m, QStringLiteral("O2"));
    m.setEventFlag(1, 2048, QStringLiteral("ignored"));
    m.setEventFlag(1, 2047, QStringLiteral("A1"));
    EXPECT_EQ(m.EventFlag(1, 2048), QString());
    EXPECT_EQ(m.EventFlag(1, 2047), QStringLiteral("A1"));
    m.setEventFlag(2, 5, QStringLiteral("PowerOn"));
    EXPECT_EQ(m.EventFlag(2, 5), QStringLiteral("PowerOn"));
    EXPECT_EQ(m.EventFlag(300, 5), QStringLiteral("PowerOn"));
    EXPECT_EQ(m.CommonEvents().flag(5), QStringLiteral("PowerOn"));
    m.setEventVisible(2, true);
    EXPECT_TRUE(m.CommonEvents().Visible);
    EXPECT_FALSE(m.EventVisible(1));
}

// Clear empties series data, flags, event counts (the common set's flags included), the sample
// count, the cursor and the readout offset.
TEST(TrendGraphModel, ClearEmptiesTheSeriesAndKeepsTheView)
{
    TrendGraphModel m;
    addSeries(m, QStringLiteral("CH4"));
    addSeries(m, QStringLiteral("O2"));
    m.setValueX(0, kStart);
    m.setValueX(1, kStart.addSecs(10));
    m.setValueY(0, 1, 3);
    m.setEventFlag(0, 1, QStringLiteral("A"));
    m.setEventFlag(9, 1, QStringLiteral("C"));
    m.setEventVisible(9, true);
    m.setEventCount(1, 3);
    m.setSampleCount(2);
    m.MinX = 5, m.MaxX = 50, m.TitleTop = QStringLiteral("top"), m.TitleBottom = QStringLiteral("bottom");
    m.Zoom = 3, m.CursorIndex = 7, m.ReadoutOffset = -4;

    m.Clear();
    EXPECT_EQ(m.SeriesCount(), 1);
    EXPECT_EQ(m.ValueName(0), QString());
    EXPECT_EQ(m.valueY(0, 1), 0.0f);
    EXPECT_EQ(m.EventFlag(0, 1), QString());
    EXPECT_EQ(m.EventFlag(1, 1), QString());
    EXPECT_EQ(m.EventCount(1), 0);
    EXPECT_EQ(m.SampleCount(), 0);
    EXPECT_EQ(m.CursorIndex, 0);
    EXPECT_EQ(m.ReadoutOffset, 0);
    // Kept: the axis, the common set's visibility, the range, titles and zoom.
    EXPECT_EQ(m.Seconds(1), 10);
    EXPECT_TRUE(m.CommonEvents().Visible);
    EXPECT_EQ(m.MinX, 5);
    EXPECT_EQ(m.MaxX, 50);
    EXPECT_EQ(m.TitleTop, QStringLiteral("top"));
    EXPECT_EQ(m.TitleBottom, QStringLiteral("bottom"));
    EXPECT_EQ(m.Zoom, 3);
    // After Clear the next series again lands at index 0, as on a new model.
    EXPECT_EQ(addSeries(m, QStringLiteral("CO")), 0);
}

// Table of calls and the error each must raise. Series writes past the count are silently dropped
// even with a bad sample index, reads accept the spare record and fail past it, marks are writable
// up to 2047 and readable up to 2048, and a date 70 years on overflows the 32-bit seconds.
TEST(TrendGraphModel, IndexLimits)
{
    TrendGraphModel m;
    addSeries(m, QStringLiteral("CH4"));
    addSeries(m, QStringLiteral("O2")); // series count 2, spare record 2
    m.setValueX(0, kStart);
    const QDateTime d = kStart;
    const struct { const char* what; std::function<void()> call; int error; } cases[] = {
        {"valueX 16360", [&] { m.setValueX(16360, d); }, 0},
        {"valueX 16361", [&] { m.setValueX(16361, d); }, VbError::SubscriptOutOfRange},
        {"valueX -1", [&] { m.setValueX(-1, d); }, VbError::SubscriptOutOfRange},
        {"valueX too far for 32-bit seconds", [&] { m.setValueX(5, d.addYears(70)); }, VbError::Overflow},
        {"valueX Get 16361", [&] { m.valueX(16361); }, VbError::SubscriptOutOfRange},
        {"valueY 16361", [&] { m.setValueY(0, 16361, 1); }, VbError::SubscriptOutOfRange},
        {"valueY series at count", [&] { m.setValueY(2, 0, 1); }, 0},
        {"valueY series beyond", [&] { m.setValueY(300, 16361, 1); }, 0},
        {"valueY series -1", [&] { m.setValueY(-1, 0, 1); }, VbError::SubscriptOutOfRange},
        {"valueY Get spare", [&] { m.valueY(2, 0); }, 0},
        {"valueY Get beyond", [&] { m.valueY(3, 0); }, VbError::SubscriptOutOfRange},
        {"DataX -1", [&] { m.setDataX(-1, d); }, VbError::SubscriptOutOfRange},
        {"EventX 2047", [&] { m.setEventX(0, 2047, d); }, 0},
        {"EventX -1", [&] { m.setEventX(0, -1, d); }, VbError::SubscriptOutOfRange},
        {"EventX spare", [&] { m.setEventX(2, 0, d); }, 0},
        {"EventX beyond", [&] { m.setEventX(3, 0, d); }, VbError::SubscriptOutOfRange},
        {"EventX Get 2048", [&] { m.EventX(0, 2048); }, 0},
        {"EventX Get 2049", [&] { m.EventX(0, 2049); }, VbError::SubscriptOutOfRange},
        {"EventFlag Get 2049", [&] { m.EventFlag(0, 2049); }, VbError::SubscriptOutOfRange},
        {"EventFlag Let -1", [&] { m.setEventFlag(0, -1, QStringLiteral("x")); }, VbError::SubscriptOutOfRange},
        {"EventFlag series -1", [&] { m.EventFlag(-1, 0); }, VbError::SubscriptOutOfRange},
        {"EventCount spare", [&] { m.setEventCount(2, 5); }, 0},
        {"EventCount beyond", [&] { m.EventCount(3); }, VbError::SubscriptOutOfRange},
        {"EventVisible common", [&] { m.setEventVisible(3000, true); }, 0},
        {"MinY Let beyond", [&] { m.setMinY(300, 1); }, 0},
        {"MaxY Get spare", [&] { m.MaxY(2); }, 0},
        {"MaxY Get beyond", [&] { m.MaxY(3); }, VbError::SubscriptOutOfRange},
        {"SampleVisible Let beyond", [&] { m.setSampleVisible(2, false); }, 0},
        {"ValueName beyond", [&] { m.setValueName(70000, QStringLiteral("x")); }, 0},
        {"ValueName -1", [&] { m.ValueName(-1); }, VbError::SubscriptOutOfRange},
        {"yPos beyond", [&] { m.yPos(1, 3); }, VbError::SubscriptOutOfRange},
    };
    // Each call runs through ErrorNumber, and the case name is printed on a mismatch.
    for (const auto& c : cases)
        EXPECT_EQ(ErrorNumber(c.call), c.error) << c.what;
    // Unlike setValueY, these two setters do take effect on the spare record.
    EXPECT_FALSE(m.SampleVisible(2));
    EXPECT_EQ(m.EventCount(2), 5);
}

// Stored counts are clamped to the tables: 32000 samples gives 16361 (indices 0 to 16360), 30000
// events gives 2049 (0 to 2048), and negative counts give 0.
TEST(TrendGraphModel, CountsAboveTheTablesAreWalkedOnlyOverWhatIsStored)
{
    TrendGraphModel m;
    addSeries(m, QStringLiteral("CH4"));
    m.setSampleCount(32000);
    m.setEventCount(0, 30000);
    EXPECT_EQ(m.StoredSampleCount(), 16361);
    EXPECT_EQ(m.StoredEventCount(0), 2049);
    m.setSampleCount(-5);
    m.setEventCount(0, -1);
    EXPECT_EQ(m.StoredSampleCount(), 0);
    EXPECT_EQ(m.StoredEventCount(0), 0);
}
