#include <QApplication>

#include "app/window/CaptionFit.h"
#include "app/window/StartupFixture.h"
#include "common/gui/ProgramFont.h"
#include "platform/gui/frmSetPrinter.h"
#include "print/frmPrint.h"

// The captions of the printer choice and of the print preview can be read in full at their design
// size, in the program's font, in both languages.

namespace {

class PrintFormsCaptionFit : public StartupFixture, public ::testing::WithParamInterface<const char*>
{
protected:
    void SetUp() override
    {
        StartupFixture::SetUp();
        LoadResStrings(GetParam());
    }
};

TEST_P(PrintFormsCaptionFit, EveryCaptionFits)
{
    QWidget owner;
    ApplyProgramFont(&owner);
    frmSetPrinter choice({"PDF file", "A printer with a long queue name"}, 0, &owner);
    choice.show();
    frmPrint preview([](const PrintRequest&) {});
    preview.show();
    QApplication::processEvents();
    for (const QWidget* form : {static_cast<const QWidget*>(&choice), static_cast<const QWidget*>(&preview)}) {
        const QStringList cut = CaptionsThatDoNotFit(form);
        EXPECT_TRUE(cut.isEmpty()) << form->objectName().toStdString() << ":\n  " << cut.join("\n  ").toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(BothTables, PrintFormsCaptionFit, ::testing::Values("en", "ja"));

} // namespace
