#pragma once

#include <QObject>

class QAbstractScrollArea;
class QScrollBar;

// Keeps the newest line of a growing log in view. While the view stands at its end it follows every
// growth, also when the text's layout tells its new height only later; once the operator scrolls up
// it stays where it was put, until the operator scrolls back to the end.
class NewestLineInView : public QObject
{
public:
    explicit NewestLineInView(QAbstractScrollArea* view);

    // Whether the view follows the log's end.
    bool Follows() const { return m_follows; }
    // Shows the log's end now, when the view follows it.
    void Follow();

private:
    QScrollBar* m_bar;
    bool m_follows = true;
};
