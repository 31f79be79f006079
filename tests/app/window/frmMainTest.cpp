#include <gtest/gtest.h>

#include "app/data/BrowseExportText.h"
#include "app/data/CertificateCommand.h"
#include "app/data/frmIntermittence.h"
#include "app/window/frmMain.h"
#include "print/PrintService.h"

#include <type_traits>

TEST(frmMain, ShowsTitledWindow)
{
    frmMain w;
    w.show();
    EXPECT_TRUE(w.isVisible());
    EXPECT_FALSE(w.windowTitle().isEmpty());
}

// The parts the data view, the trend detail window and the due lists call are made with the window:
// no command has to ask whether one is there, and none can be taken away.
TEST(frmMain, MakesTheHooksItsCommandsCall)
{
    static_assert(!std::is_default_constructible_v<decltype(frmMain::Printer)>);
    static_assert(!std::is_assignable_v<decltype(frmMain::Printer)&, std::nullptr_t>);
    static_assert(!std::is_assignable_v<decltype(frmMain::ExportText)&, std::nullptr_t>);
    static_assert(!std::is_assignable_v<decltype(frmMain::TrendWindow)&, std::nullptr_t>);
    static_assert(!std::is_assignable_v<decltype(frmMain::Certificates)&, std::nullptr_t>);

    frmMain w;
    EXPECT_NE(dynamic_cast<PrintService*>(&w.Printer.get()), nullptr);
    EXPECT_NE(dynamic_cast<BrowseExportText*>(&w.ExportText.get()), nullptr);
    EXPECT_NE(dynamic_cast<frmIntermittence*>(&w.TrendWindow.get()), nullptr);
    EXPECT_NE(dynamic_cast<CertificateCommand*>(&w.Certificates.get()), nullptr);
}
