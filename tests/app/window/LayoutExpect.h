#pragma once

#include <gtest/gtest.h>

#include "app/window/frmMainLayout.h"

// The place a layout pass gave a control, to a hundredth of a twip.
inline void expectRect(const LayoutPass& pass, const QString& control, TwipRect want)
{
    constexpr double tolerance = 0.01;
    const auto got = pass.placed(control);
    ASSERT_TRUE(got.has_value()) << control.toStdString() << " was not placed";
    EXPECT_NEAR(got->Left, want.Left, tolerance) << control.toStdString() << " Left";
    EXPECT_NEAR(got->Top, want.Top, tolerance) << control.toStdString() << " Top";
    EXPECT_NEAR(got->Width, want.Width, tolerance) << control.toStdString() << " Width";
    EXPECT_NEAR(got->Height, want.Height, tolerance) << control.toStdString() << " Height";
}
