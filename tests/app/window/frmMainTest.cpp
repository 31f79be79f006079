#include <gtest/gtest.h>

#include "app/window/frmMain.h"

TEST(frmMain, ShowsTitledWindow)
{
    frmMain w;
    w.show();
    EXPECT_TRUE(w.isVisible());
    EXPECT_FALSE(w.windowTitle().isEmpty());
}
