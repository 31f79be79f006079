/*
 * Drives a shown uclTrendGraph with key, mouse and focus events sent straight to its inner
 * picGraph, and checks the cursor index, the readout text and where the readout label sits beside
 * the cursor line. The fixture lays out two series of 100 samples a minute apart, so each test
 * starts with the cursor on sample 0. Paint counts and the picture's cache key show that cursor
 * moves reuse the cached drawing. The zoom and event-search tests check the scroll window and
 * hit-testing of event marks.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QScrollBar>

#include "platform/VbDate.h"
#include "platform/gui/ScreenTwips.h"
#include "view/TrendGraphCanvas.h"
#include "view/uclTrendGraph.h"

// Keys, mouse and focus on the real control: the cursor and readout move over the cached drawing.

namespace {

const QDateTime kStart = VbDate::Make(QDate(2024, 5, 6), QTime(10, 0, 0));

class GraphInput : public ::testing::Test
{
protected:
    void SetUp() override
    {
        g.resize(800, 500);
        // Per the readouts, CH4 values below 10 take "#0.00" (5.25) and values from 10 up take
        // "#0.0" (50.0).
        g.AddSample("CH4", 0x0000FF, "%LEL", "#0.0", 100, "#0.00", 10);
        g.AddSample("O2", 0x008000, "vol%", "", 25, "", 0);
        for (int j = 0; j < 100; ++j) {
            g.setvalueX(static_cast<qint16>(j), kStart.addSecs(60 * j));
            g.setvalueY(0, static_cast<qint16>(j), j < 50 ? 5.25f : 50.0f);
            // Sample 3's O2 of -0.01 is read out as "-----".
            g.setvalueY(1, static_cast<qint16>(j), j == 3 ? -0.01f : 20.9f);
        }
        g.setSampleCount(100);
        g.show();
        g.Refresh();
    }

    void key(int qtKey, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        // Only a press, delivered straight to the canvas whatever has the focus.
        QKeyEvent press(QEvent::KeyPress, qtKey, modifiers);
        QApplication::sendEvent(g.picGraph(), &press);
    }
    void click(float xTwips)
    {
        const QPointF at(ScreenTwips::ToPixelsX(xTwips, &g), 20);
        QMouseEvent press(QEvent::MouseButtonPress, at, g.picGraph()->mapToGlobal(at), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(g.picGraph(), &press);
    }

    uclTrendGraph g;
};

} // namespace

TEST_F(GraphInput, KeysMoveTheCursorAndItsReadoutWithoutRedrawing)
{
    const int paints = g.PaintCount();
    const qint64 image = g.Picture().cacheKey();
    EXPECT_EQ(g.Readout(), "[05/06 10:00:00]\r\nCH4 : 5.25\r\nO2 : 20.9\r\n");

    key(Qt::Key_Right);
    key(Qt::Key_Right);
    key(Qt::Key_Right);
    EXPECT_EQ(g.CursorIndex(), 3);
    EXPECT_EQ(g.Readout(), "[05/06 10:03:00]\r\nCH4 : 5.25\r\nO2 : -----\r\n");
    const int lineX = g.linCursor()->geometry().center().x();
    // X values count seconds from the first sample, so sample 3 sits at 180.
    EXPECT_EQ(lineX, ScreenTwips::ToPixelsX(g.xPos(180), &g));
    EXPECT_EQ(g.lblMsg()->x(), lineX + 1 + 2 - 1); // right of the line, 2 pixels off
    EXPECT_EQ(g.lblMsg()->text(), "[05/06 10:03:00]\nCH4 : 5.25\nO2 : -----");

    // Shift+Right steps ten samples, from 3 to 13.
    key(Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_EQ(g.CursorIndex(), 13);
    const int top = g.lblMsg()->y();
    // Shift+Up sets an offset of -10, which lifts the label 10 pixels.
    key(Qt::Key_Up, Qt::ShiftModifier);
    EXPECT_EQ(g.ReadoutOffset(), -10);
    EXPECT_EQ(g.lblMsg()->y(), top - 10);

    // Past the middle of the span the readout stands left of the line; values at or above the
    // low-range threshold take the main format.
    for (int i = 0; i < 5; ++i)
        key(Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_EQ(g.CursorIndex(), 63);
    EXPECT_EQ(g.Readout(), "[05/06 11:03:00]\r\nCH4 : 50.0\r\nO2 : 20.9\r\n");
    // right() is inclusive, so right()+1 is the label's outer edge, 2 pixels left of the line.
    EXPECT_EQ(g.lblMsg()->geometry().right() + 1, g.linCursor()->geometry().center().x() - 2);

    EXPECT_EQ(g.PaintCount(), paints);
    EXPECT_EQ(g.Picture().cacheKey(), image);
}

TEST_F(GraphInput, AContainerThatZeroesTheKeyCodeKeepsTheCursor)
{
    qint16 seen = 0;
    QObject::connect(&g, &uclTrendGraph::KeyDown, [&](qint16& KeyCode, qint16&) {
        seen = KeyCode;
        KeyCode = 0;
    });
    key(Qt::Key_Right);
    // 39 is the code a Right key arrives as; zeroing it leaves the cursor on 0.
    EXPECT_EQ(seen, 39);
    EXPECT_EQ(g.CursorIndex(), 0);
}

TEST_F(GraphInput, AMousePressPutsTheCursorOnTheFirstSampleAfterThePointer)
{
    const int paints = g.PaintCount();
    bool raised = false;
    QObject::connect(&g, &uclTrendGraph::MouseDown, [&](qint16&, qint16&, float&, float&) {
        raised = true;
        EXPECT_EQ(g.CursorIndex(), 0); // the container hears of it first
    });
    // 41.5 minutes lies between samples 41 and 42, and the cursor takes 42.
    click(g.xPos(60 * 41.5f));
    EXPECT_TRUE(raised);
    EXPECT_EQ(g.CursorIndex(), 42);
    EXPECT_EQ(g.PaintCount(), paints);
}

TEST_F(GraphInput, TheLineIsSolidWithTheFocusAndDottedWithout)
{
    QFocusEvent in(QEvent::FocusIn);
    QApplication::sendEvent(g.picGraph(), &in);
    EXPECT_EQ(g.CursorLineStyle(), 1);
    QFocusEvent out(QEvent::FocusOut);
    QApplication::sendEvent(g.picGraph(), &out);
    EXPECT_EQ(g.CursorLineStyle(), 3);
}

TEST_F(GraphInput, ZoomShowsAWindowThatTheScrollBarMoves)
{
    g.setZoom(3);
    EXPECT_FALSE(g.hslWidth()->isHidden());
    // With zoom 3 over 100 samples the bar runs from 0 to 66; at value 0 the window ends at sample
    // 32, and at 66 it spans samples 66 to 99.
    EXPECT_EQ(g.ScrollMaximum(), 66);
    EXPECT_EQ(g.ScrollLargeChange(), 32);
    EXPECT_EQ(g.MaxX(), 60.0f * 32);
    g.hslWidth()->setValue(66);
    EXPECT_EQ(g.MinX(), 60.0f * 66);
    EXPECT_EQ(g.MaxX(), 60.0f * 99);
    EXPECT_EQ(g.CursorIndex(), 66); // pulled into the window by the paint

    g.setZoom(1);
    EXPECT_TRUE(g.hslWidth()->isHidden());
    EXPECT_EQ(g.ScrollMaximum(), -1);
    EXPECT_EQ(g.ScrollValue(), 0);
    EXPECT_EQ(g.MaxX(), 60.0f * 99);
    // A hidden bar moves nothing.
    g.hslWidth()->setValue(5);
    EXPECT_EQ(g.MinX(), 0);

    g.setZoom(0);
    // A zoom of 0 reads back as 1.
    EXPECT_EQ(g.Zoom(), 1);
}

TEST_F(GraphInput, SearchEventReadsTheMarksWhereTheyWereDrawn)
{
    g.setEventVisible(0, true);
    g.setEventX(0, 0, kStart.addSecs(60 * 30));
    g.setEventFlag(0, 0, "Alarm1");
    g.setEventCount(0, 1);
    g.Refresh();
    const float row = g.Model().eventSet(0).MarkerY;
    QDateTime date;
    QString name;
    // A point 20 seconds right of the mark at minute 30 still hits it; 200 units above its row
    // misses and yields an empty name and VbDate::Zero.
    g.SearchEvent(60 * 30 + 20, qint32(row), date, name);
    EXPECT_EQ(name, "Alarm1");
    EXPECT_EQ(date, kStart.addSecs(60 * 30));
    g.SearchEvent(60 * 30, qint32(row) - 200, date, name);
    EXPECT_EQ(name, "");
    EXPECT_EQ(date, VbDate::Zero());
}
