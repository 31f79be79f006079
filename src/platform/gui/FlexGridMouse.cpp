#include <QEvent>
#include <QMouseEvent>

#include "platform/gui/FlexGrid.h"
#include "platform/gui/ScreenTwips.h"
#include "platform/gui/VbInput.h"

// The grid's mouse row and column follow the pointer over the cells' area; its presses and moves are
// raised as the grid's own events before the view acts on them.
class FlexGrid::MouseWatch : public QObject
{
public:
    explicit MouseWatch(FlexGrid* grid) : QObject(grid), m_grid(grid), m_cells(grid->viewport())
    {
        grid->viewport()->setMouseTracking(true);
        m_cells->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Compared by address only: events also arrive while the grid is being taken down.
        if (watched != m_cells)
            return false;
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick: {
            auto* mouse = static_cast<QMouseEvent*>(event);
            if (!m_grid->m_tracksCurrentRow) {
                raise(mouse, &FlexGrid::MouseDown, mouse->button());
                break;
            }
            // The grid selects the row itself; the view's own press would select again after a
            // handler may have refilled the grid.
            m_grid->setCurrentRow(m_grid->shownRowAt(qRound(mouse->position().y())));
            raise(mouse, &FlexGrid::MouseDown, mouse->button());
            return true;
        }
        case QEvent::MouseMove: {
            auto* mouse = static_cast<QMouseEvent*>(event);
            raise(mouse, &FlexGrid::MouseMove, mouse->buttons());
            break;
        }
        default:
            break;
        }
        return false;
    }

private:
    void raise(QMouseEvent* event, void (FlexGrid::*signal)(qint16, qint16, float, float), Qt::MouseButtons buttons)
    {
        const QPointF at = event->position();
        m_grid->m_mouseRow = m_grid->shownRowAt(qRound(at.y()));
        m_grid->m_mouseCol = m_grid->shownColumnAt(qRound(at.x()));
        emit(m_grid->*signal)(VbInput::ButtonMask(buttons), VbInput::ShiftMask(event->modifiers()),
                              float(ScreenTwips::FromPixelsX(at.x(), m_grid)),
                              float(ScreenTwips::FromPixelsY(at.y(), m_grid)));
    }

    FlexGrid* m_grid;
    QObject* m_cells;
};

QObject* FlexGrid::watchMouse(FlexGrid* grid)
{
    return new MouseWatch(grid);
}

void FlexGrid::setMousePointer(qint16 pointer)
{
    m_mousePointer = pointer;
    applyMousePointer();
}

void FlexGrid::setMouseIcon(const QPixmap& icon)
{
    m_mouseIcon = icon;
    applyMousePointer();
}

void FlexGrid::applyMousePointer()
{
    VbInput::ApplyMousePointer(*viewport(), m_mousePointer, m_mouseIcon);
}
