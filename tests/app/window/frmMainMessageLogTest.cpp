#include <QScrollBar>
#include <QTextCursor>

#include "MainWindowFixture.h"
#include "app/window/MessageColors.h"
#include "platform/EventWait.h"

using MessageLog = MainWindowTest;

TEST_F(MessageLog, EveryMessageStandsOnItsOwnLineAfterAnEmptyFirstLine)
{
    w->AddInfo("first", 0x00C000);
    EXPECT_EQ(w->rtbLog->toPlainText(), "\nfirst");
    w->AddInfo("second", 0x0000FF);
    EXPECT_EQ(logLines(), QStringList({"", "first", "second"}));
    EXPECT_EQ(lineColor(1), 0x00C000);
    EXPECT_EQ(lineColor(2), 0x0000FF);
}

TEST_F(MessageLog, TextEndingInALineBreakLeavesAnEmptyLine)
{
    w->AddInfo(GetResString(5415), 0x00C000);  // "...Download Complete.~c"
    w->AddInfo("next", 0xFF0000);
    EXPECT_EQ(logLines(), QStringList({"", "QV-4820 Instrument Information Download Complete.", "", "next"}));
    EXPECT_EQ(lineColor(3), 0xFF0000);
}

TEST_F(MessageLog, NewLinesGoToTheEndWhereverTheCaretIs)
{
    w->AddInfo("a", 0);
    w->AddInfo("b", 0);
    QTextCursor c = w->rtbLog->textCursor();
    c.setPosition(1);
    w->rtbLog->setTextCursor(c);
    w->AddInfo("c", 0);
    EXPECT_EQ(logLines(), QStringList({"", "a", "b", "c"}));
    EXPECT_EQ(w->rtbLog->textCursor().position(), w->rtbLog->toPlainText().size());
}

TEST_F(MessageLog, OldestLinesGoWhenTheLogIsFull)
{
    for (int i = 0; i < 5200; ++i)
        w->AddInfo(QString::number(i), 0x00C000);
    const QStringList lines = logLines();
    EXPECT_EQ(lines.size(), 5000);
    EXPECT_EQ(lines.last(), "5199");
    EXPECT_EQ(lines.first(), "200");
}

// The communication log of a failed run tells which step failed and why: every red line goes there
// too, the others stay on the screen only.
TEST_F(MessageLog, RedLinesAreWrittenIntoTheCommunicationLogToo)
{
    w->AddInfo("Interval Trend Log Download Failed.", MessageColors::Failure);
    w->AddInfo("stored", MessageColors::Success);
    w->AddInfo("USB converter removed", MessageColors::UsbRemoved);
    w->AddInfo("cancelled", MessageColors::Cancelled);
    w->AddInfo("connected", MessageColors::Connection);
    EXPECT_EQ(serialLog(), QStringList({"Interval Trend Log Download Failed.", "USB converter removed", "cancelled"}));
}

// A download's lines arrive one by one with the window's events in between: the newest stays in
// view, so its end ("Finished", a red failure) is seen, unless the operator has scrolled up to read
// an older line; back at the end, the view follows again.
TEST_F(MessageLog, TheNewestLineStaysInViewUnlessTheOperatorScrolledUp)
{
    w->resize(1024, 720);
    w->show();
    ASSERT_TRUE(w->rtbLog->isVisible());
    QScrollBar* bar = w->rtbLog->verticalScrollBar();
    auto newestShown = [&] {
        QTextCursor end(w->rtbLog->document());
        end.movePosition(QTextCursor::End);
        return w->rtbLog->viewport()->rect().contains(w->rtbLog->cursorRect(end));
    };
    int n = 0;
    auto arrive = [&](int lines) {
        for (int i = 0; i < lines; ++i) {
            w->AddInfo(QStringLiteral("line %1").arg(++n), 0);
            EventWait::DoEvents();
        }
    };

    arrive(200);
    EXPECT_TRUE(EventWait::WaitUntil(newestShown, 10000));
    w->AddInfo(GetResString(5415), 0x00C000);  // a line that ends in a line break
    EXPECT_TRUE(EventWait::WaitUntil(newestShown, 10000));

    bar->triggerAction(QAbstractSlider::SliderToMinimum);
    ASSERT_EQ(bar->value(), 0);
    arrive(50);
    EXPECT_EQ(bar->value(), 0) << "the operator's place stays";
    EXPECT_FALSE(newestShown());

    bar->triggerAction(QAbstractSlider::SliderToMaximum);
    arrive(50);
    EXPECT_TRUE(EventWait::WaitUntil(newestShown, 10000));
}
