/*
 * Tests FlexGrid's mouse state. MouseRow and MouseCol follow the pointer, fixed cells included,
 * and read -1 where no cell lies. MouseDown and MouseMove are raised with numeric button and shift
 * codes and with positions in twips. MousePointer and MouseIcon set the viewport's cursor. The
 * fixture sends synthetic mouse events straight to the viewport and records each signal along with
 * MouseRow and MouseCol as read inside the handler.
 */
#include <QApplication>
#include <QMouseEvent>
#include <gtest/gtest.h>

#include <vector>

#include "platform/gui/FlexGrid.h"
#include "platform/gui/ScreenTwips.h"

// The grid's mouse row and column, its mouse events and its pointer.

namespace {

// One raised signal, plus the mouse cell read while the handler ran.
struct Raised
{
    qint16 Button, Shift;
    float X, Y;
    int Row, Col;
};

class FlexGridMouse : public ::testing::Test
{
protected:
    FlexGridMouse()
    {
        g.setRows(4);
        g.setCols(3);
        g.resize(400, 300);
        g.show();
        QObject::connect(&g, &FlexGrid::MouseDown, [this](qint16 b, qint16 s, float x, float y) {
            downs.push_back({b, s, x, y, g.MouseRow(), g.MouseCol()});
        });
        QObject::connect(&g, &FlexGrid::MouseMove, [this](qint16 b, qint16 s, float x, float y) {
            moves.push_back({b, s, x, y, g.MouseRow(), g.MouseCol()});
        });
    }

    // Centre of a cell in viewport coordinates, which is where the events are sent.
    QPoint centre(int row, int col) const { return g.visualRect(g.model()->index(row, col)).center(); }
    void send(QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held,
              Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        // The local point is in viewport coordinates; the global point is that point mapped to the
        // screen.
        QMouseEvent event(type, QPointF(at), QPointF(g.viewport()->mapToGlobal(at)), button, held, modifiers);
        QApplication::sendEvent(g.viewport(), &event);
    }

    FlexGrid g;
    std::vector<Raised> downs;
    std::vector<Raised> moves;
};

} // namespace

TEST_F(FlexGridMouse, TheMouseRowAndColumnFollowThePointerFixedCellsIncluded)
{
    // Before any mouse event, both values are -1.
    EXPECT_EQ(g.MouseRow(), -1);
    EXPECT_EQ(g.MouseCol(), -1);
    for (const auto& [row, col] : {std::pair{0, 0}, {2, 1}, {3, 2}}) {
        send(QEvent::MouseMove, centre(row, col), Qt::NoButton, Qt::NoButton);
        EXPECT_EQ(g.MouseRow(), row);
        EXPECT_EQ(g.MouseCol(), col);
    }
    // Below the last row and right of the last column no cell lies.
    send(QEvent::MouseMove, QPoint(g.viewport()->width() - 2, g.viewport()->height() - 2), Qt::NoButton, Qt::NoButton);
    EXPECT_EQ(g.MouseRow(), -1);
    EXPECT_EQ(g.MouseCol(), -1);
}

TEST_F(FlexGridMouse, PressesAndMovesAreRaisedWithTheOriginalsButtonsAndTwips)
{
    const QPoint at = centre(2, 1);
    // A right press with Shift, a left press with Control, and a move while left is held; releases
    // raise neither recorded signal.
    send(QEvent::MouseButtonPress, at, Qt::RightButton, Qt::RightButton, Qt::ShiftModifier);
    send(QEvent::MouseButtonRelease, at, Qt::RightButton, Qt::NoButton);
    send(QEvent::MouseButtonPress, centre(1, 2), Qt::LeftButton, Qt::LeftButton, Qt::ControlModifier);
    send(QEvent::MouseMove, centre(3, 2), Qt::NoButton, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, centre(3, 2), Qt::LeftButton, Qt::NoButton);
    ASSERT_EQ(downs.size(), 2u);
    // Codes as expected: right is 2 and left is 1; Shift is 1 and Control is 2. X and Y are the
    // pixel position converted by ScreenTwips for each axis.
    EXPECT_EQ(downs[0].Button, 2);
    EXPECT_EQ(downs[0].Shift, 1);
    EXPECT_EQ(downs[0].Row, 2) << "the row is known when the event is raised";
    EXPECT_EQ(downs[0].Col, 1);
    EXPECT_FLOAT_EQ(downs[0].X, float(ScreenTwips::FromPixelsX(at.x(), &g)));
    EXPECT_FLOAT_EQ(downs[0].Y, float(ScreenTwips::FromPixelsY(at.y(), &g)));
    EXPECT_EQ(downs[1].Button, 1);
    EXPECT_EQ(downs[1].Shift, 2);
    // Only the move made while the button was held is recorded, and it reports the held button.
    ASSERT_EQ(moves.size(), 1u);
    EXPECT_EQ(moves[0].Button, 1) << "a move carries the buttons held";
    EXPECT_EQ(moves[0].Row, 3);
}

TEST_F(FlexGridMouse, ThePointerCodesShowOverTheCells)
{
    QPixmap icon(16, 16);
    icon.fill(Qt::red);
    // The icon is kept as given; the pointer code stays 0 until it is set.
    g.setMouseIcon(icon);
    EXPECT_EQ(g.MouseIcon().cacheKey(), icon.cacheKey());
    EXPECT_EQ(g.MousePointer(), 0);

    // Code 11 gives the wait cursor. Code 99 uses MouseIcon as a bitmap cursor, and 0 clears the
    // viewport's own cursor.
    g.setMousePointer(11);
    EXPECT_EQ(g.MousePointer(), 11);
    EXPECT_EQ(g.viewport()->cursor().shape(), Qt::WaitCursor);
    g.setMousePointer(99);
    EXPECT_EQ(g.viewport()->cursor().shape(), Qt::BitmapCursor);
    EXPECT_EQ(g.viewport()->cursor().pixmap().toImage(), icon.toImage());
    g.setMousePointer(0);
    EXPECT_FALSE(g.viewport()->testAttribute(Qt::WA_SetCursor));
}
