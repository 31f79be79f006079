#include "platform/gui/GuardedApplication.h"
#include <gtest/gtest.h>

#include "platform/LocalZone.h"
#include "support/ScriptedDialogService.h"

// Every test program runs with a QApplication so widget tests work on the offscreen platform.
int main(int argc, char** argv)
{
    // Local time as the program works it out.
    LocalZone::ReadOnce();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    GuardedApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    // A question that a test did not script fails that test instead of opening a dialog.
    ScriptedDialogService unscripted;
    return RUN_ALL_TESTS();
}
