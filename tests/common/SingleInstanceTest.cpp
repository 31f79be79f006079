/*
 * Checks that a SingleInstance lock on a folder refuses a second holder until the first object is
 * destroyed. The holder itself may acquire the lock again.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <memory>

#include "common/SingleInstance.h"

TEST(SingleInstance, OneCopyAtATime)
{
    QTemporaryDir dir;
    auto first = std::make_unique<SingleInstance>(dir.path());
    ASSERT_TRUE(first->TryAcquire());
    EXPECT_TRUE(first->TryAcquire());  // asking again keeps it

    SingleInstance second(dir.path());
    EXPECT_FALSE(second.TryAcquire());
    first.reset();
    EXPECT_TRUE(second.TryAcquire());
}
