#include <gtest/gtest.h>

#include "platform/VbDate.h"
#include "view/TrendGraphCursor.h"
#include "view/TrendGraphModel.h"

// The zoom window, the scroll bar's numbers and the event search on the graph's model.

namespace {

const QDateTime kStart = VbDate::Make(QDate(2024, 5, 6), QTime(10, 0, 0));

// `samples` samples 10 s apart on two series.
TrendGraphModel model(int samples)
{
    TrendGraphModel m;
    m.AddSample("A", 0, "ppm", "#0", 100, "", 0);
    m.AddSample("B", 0, "ppm", "#0", 100, "", 0);
    for (int i = 0; i < samples; ++i)
        m.setValueX(i, kStart.addSecs(10LL * i));
    m.setSampleCount(static_cast<qint16>(samples));
    return m;
}

void mark(TrendGraphModel& m, int series, int number, qint64 seconds, const QString& text)
{
    m.setEventX(series, number, kStart.addSecs(seconds));
    m.setEventFlag(series, number, text);
    m.setEventCount(series, static_cast<qint16>(number + 1));
}

} // namespace

TEST(TrendGraphCursor, ZoomWindowAndScrollNumbers)
{
    TrendGraphModel m = model(100);
    TrendGraphCursor::ScrollNumbers n;
    ASSERT_TRUE(TrendGraphCursor::ApplyZoom(m, 3, n));
    EXPECT_EQ(n.Maximum, 66);
    EXPECT_EQ(n.LargeChange, 32);
    EXPECT_EQ(m.MinX, 0);
    EXPECT_EQ(m.MaxX, m.Seconds(32));
    TrendGraphCursor::ScrollTo(m, 66);
    EXPECT_EQ(m.MinX, m.Seconds(66));
    EXPECT_EQ(m.MaxX, m.Seconds(99));

    ASSERT_TRUE(TrendGraphCursor::ApplyZoom(m, 1, n));
    EXPECT_EQ(n.Maximum, -1);
    EXPECT_EQ(m.MaxX, m.Seconds(99));

    // Under two samples in the window keeps two; a factor below 1 and a single sample change nothing.
    ASSERT_TRUE(TrendGraphCursor::ApplyZoom(m, 90, n));
    EXPECT_EQ(m.MaxX, m.Seconds(1));
    EXPECT_FALSE(TrendGraphCursor::ApplyZoom(m, 0, n));
    EXPECT_EQ(m.Zoom, 90);
    TrendGraphModel one = model(1);
    EXPECT_FALSE(TrendGraphCursor::ApplyZoom(one, 3, n));
    EXPECT_EQ(one.Zoom, 1);
}

TEST(TrendGraphCursor, FindsTheFirstSampleAfterATime)
{
    const TrendGraphModel m = model(10);
    const struct { float x; int index; } cases[] = {{-5, 0}, {0, 0}, {5, 1}, {10, 2}, {89, 9}, {500, 9}};
    for (const auto& c : cases)
        EXPECT_EQ(TrendGraphCursor::FindSampleIndex(m, c.x), c.index) << c.x;
}

TEST(TrendGraphCursor, KeysMoveTheCursorAndTheReadoutWithinTheirLimits)
{
    TrendGraphModel m = model(30);
    const struct { qint16 key, shift; float cursor, offset; bool moved; } steps[] = {
        {37, 0, 0, 0, false},  // Left on sample 0
        {39, 1, 10, 0, true},  // Shift+Right
        {37, 0, 9, 0, true},
        {37, 1, 9, 0, false},  // Shift+Left at 9
        {39, 1, 19, 0, true},
        {39, 1, 19, 0, false}, // stops short of the last ten samples
        {39, 0, 20, 0, true},
        {38, 1, 20, -10, true},
        {40, 0, 20, -9, true},
        {65, 0, 20, -9, false}, // no row for this key
    };
    for (const auto& s : steps) {
        EXPECT_EQ(TrendGraphCursor::MoveByKey(m, s.key, s.shift, 15), s.moved) << s.key;
        EXPECT_EQ(m.CursorIndex, s.cursor);
        EXPECT_EQ(m.ReadoutOffset, s.offset);
    }
    for (int i = 0; i < 10; ++i)
        TrendGraphCursor::MoveByKey(m, 38, 0, 15);
    EXPECT_EQ(m.ReadoutOffset, -15); // one canvas height up
    for (int i = 0; i < 40; ++i)
        TrendGraphCursor::MoveByKey(m, 40, 1, 15);
    EXPECT_EQ(m.ReadoutOffset, 15);
    m.CursorIndex = 28;
    TrendGraphCursor::MoveByKey(m, 39, 0, 15);
    EXPECT_FALSE(TrendGraphCursor::MoveByKey(m, 39, 0, 15));
    EXPECT_EQ(m.CursorIndex, 29);
}

TEST(TrendGraphCursor, TheCursorIsPulledIntoTheWindow)
{
    TrendGraphModel m = model(100);
    TrendGraphCursor::ScrollNumbers n;
    TrendGraphCursor::ApplyZoom(m, 3, n);
    m.CursorIndex = 50;
    EXPECT_EQ(TrendGraphCursor::PullIntoView(m), 32);
    TrendGraphCursor::ScrollTo(m, 40);
    EXPECT_EQ(TrendGraphCursor::PullIntoView(m), 40);
    EXPECT_EQ(m.CursorIndex, 40);
}

TEST(TrendGraphCursor, SearchFindsTheNearestMarkWithTheNearerRowOnATie)
{
    TrendGraphModel m = model(100); // 990 s: a fortieth is 24.75 s
    m.MinX = 0;
    m.MaxX = 990;
    mark(m, 0, 0, 495, "before");
    mark(m, 1, 0, 505, "after");
    m.eventSet(0).MarkerY = 1000;
    m.eventSet(1).MarkerY = 2000;
    mark(m, 0, 1, 600, ""); // a mark without a text is never found

    auto found = TrendGraphCursor::SearchEvent(m, 500, 1950);
    EXPECT_EQ(found.Name, "after");
    EXPECT_EQ(found.Date, kStart.addSecs(505));
    EXPECT_EQ(TrendGraphCursor::SearchEvent(m, 500, 1100).Name, "before");

    // 200 twips above the row, even at the exact time: nothing.
    found = TrendGraphCursor::SearchEvent(m, 505, 1800);
    EXPECT_EQ(found.Name, "");
    EXPECT_EQ(found.Date, VbDate::Zero());
    // In the row but farther than a fortieth of the span: nothing.
    EXPECT_EQ(TrendGraphCursor::SearchEvent(m, 530, 2000).Name, "");
    EXPECT_EQ(TrendGraphCursor::SearchEvent(m, 528, 2000).Name, "after");
    // Outside the shown range: nothing.
    m.MaxX = 400;
    EXPECT_EQ(TrendGraphCursor::SearchEvent(m, 495, 1000).Name, "");
}
