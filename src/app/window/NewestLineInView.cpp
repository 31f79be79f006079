#include "app/window/NewestLineInView.h"

#include <QAbstractScrollArea>
#include <QScrollBar>

NewestLineInView::NewestLineInView(QAbstractScrollArea* view)
    : QObject(view), m_bar(view->verticalScrollBar())
{
    // A growing range leaves the value where it was: only the operator (or a shrinking log) moves it.
    connect(m_bar, &QScrollBar::valueChanged, this, [this](int value) { m_follows = value >= m_bar->maximum(); });
    connect(m_bar, &QScrollBar::rangeChanged, this, [this](int, int maximum) {
        if (m_follows)
            m_bar->setValue(maximum);
    });
}

void NewestLineInView::Follow()
{
    if (m_follows)
        m_bar->setValue(m_bar->maximum());
}
