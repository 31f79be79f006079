/*
 * Tests EventWait::WaitUntil, which checks a condition again and again while letting Qt events
 * run, and returns true once it holds or false when the time-out in milliseconds runs out.
 * ProcessEventsFor runs pending events for a given time.
 */
#include <gtest/gtest.h>

#include <QTimer>

#include "platform/EventWait.h"

TEST(EventWait, EndsWhenTheConditionTurnsTrue)
{
    bool flag = false;
    QTimer::singleShot(20, [&] { flag = true; });
    EXPECT_TRUE(EventWait::WaitUntil([&] { return flag; }, 10'000));
    EXPECT_TRUE(flag);
}

TEST(EventWait, EndsAtTheTimeOut)
{
    bool flag = false;
    QTimer late;
    late.setSingleShot(true);
    QObject::connect(&late, &QTimer::timeout, [&] { flag = true; });
    late.start(60'000);
    EXPECT_FALSE(EventWait::WaitUntil([&] { return flag; }, 30));
    EXPECT_FALSE(flag);
}

TEST(EventWait, TrueConditionReturnsAtOnceWithoutRunningEvents)
{
    bool ran = false;
    QTimer::singleShot(0, [&] { ran = true; });
    // A condition that is already true returns before any pending event runs, even with a time-out
    // of 0.
    EXPECT_TRUE(EventWait::WaitUntil([] { return true; }, 0));
    EXPECT_FALSE(ran);
    EventWait::ProcessEventsFor(10);
    EXPECT_TRUE(ran);
}

TEST(EventWait, SeesAConditionChangedWithoutAnEvent)
{
    // A counter moved by the check itself, as a polled device status would be.
    int polls = 0;
    // A time-out of -1 waits without limit. The condition is checked on each pass, so it can turn
    // true without any event arriving.
    EXPECT_TRUE(EventWait::WaitUntil([&] { return ++polls >= 5; }, -1));
}
