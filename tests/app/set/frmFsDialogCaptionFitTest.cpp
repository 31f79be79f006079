/*
 * Opens the detail settings dialog under each resource language and checks its control captions.
 * It then measures each grid row's caption against column 0 and each of its '|'-separated choices
 * against column 1, with widths converted from twips to pixels. SetUp loads the language and
 * TearDown puts English back.
 */
#include <QApplication>
#include <gtest/gtest.h>

#include "app/set/frmFsDialog.h"
#include "app/window/CaptionFit.h"
#include "common/ResourceTexts.h"
#include "instrument/clsInstrument.h"
#include "platform/gui/FlexGrid.h"
#include "platform/gui/ScreenTwips.h"

// Every caption of the detail settings dialog can be read in full, in both languages: its controls'
// captions and the row captions and choices of its settings grid.

namespace {

class DetailDialogCaptionFit : public ::testing::TestWithParam<const char*>
{
protected:
    void SetUp() override { LoadResStrings(GetParam()); }
    void TearDown() override { LoadResStrings("en"); }
};

TEST_P(DetailDialogCaptionFit, EveryCaptionFits)
{
    clsInstrument inst;
    inst.setCalCheck(1);
    frmFsDialog dialog;
    dialog.setInstrument(&inst);
    dialog.Form_Load();
    dialog.show();
    QApplication::processEvents();
    const QStringList cut = CaptionsThatDoNotFit(&dialog);
    EXPECT_TRUE(cut.isEmpty()) << "\n  " << cut.join("\n  ").toStdString();

    const FlexGrid& g = *dialog.vfgDatas;
    const QFontMetrics fm(g.font());
    const int captions = ScreenTwips::ToPixelsX(g.ColWidth(0), &g);
    const int values = ScreenTwips::ToPixelsX(g.ColWidth(1), &g);
    // Starts at 1 to skip the heading. An empty choice list splits into one empty string, which
    // measures zero.
    for (int row = 1; row < g.Rows(); ++row) {
        EXPECT_LT(fm.horizontalAdvance(g.TextMatrix(row, 0)), captions) << g.TextMatrix(row, 0).toStdString();
        for (const QString& choice : g.TextMatrix(row, 2).split(u'|'))
            EXPECT_LT(fm.horizontalAdvance(choice), values) << choice.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(BothTables, DetailDialogCaptionFit, ::testing::Values("en", "ja"));

}  // namespace
