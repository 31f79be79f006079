/*
 * Checks the sensor, frmInert and detail settings dialogs once for each resource language and
 * reports every caption that CaptionsThatDoNotFit finds too wide. The fixture loads the language
 * in SetUp and puts English back in TearDown. The sensor dialog is measured on both tabs. The
 * detail dialog's grid is measured by hand, because its row captions and choices are cell text
 * rather than widgets.
 */
#include <QApplication>
#include <QTabWidget>
#include <gtest/gtest.h>

#include "app/set/SetDialogModel.h"
#include "app/set/frmFsDialog.h"
#include "app/set/frmInert.h"
#include "app/set/frmSensor.h"
#include "app/window/CaptionFit.h"
#include "common/ResourceTexts.h"
#include "instrument/clsInstrument.h"
#include "platform/gui/FlexGrid.h"
#include "platform/gui/ScreenTwips.h"

// Every caption of the Set page's dialogs can be read in full, in both languages.

namespace {

class SetDialogsCaptionFit : public ::testing::TestWithParam<const char*>
{
protected:
    void SetUp() override { LoadResStrings(GetParam()); }
    void TearDown() override { LoadResStrings("en"); }
};

TEST_P(SetDialogsCaptionFit, BothDialogsFit)
{
    clsInstrument inst;
    SetMethaneTwoRanges(inst, 4);
    inst.setI2C(4, 1);
    frmSensor sensor;
    sensor.setInstrument(&inst);
    sensor.setGasIndex(4);
    sensor.Form_Load();
    sensor.show();
    // Events are processed so layout settles before widths are measured.
    QApplication::processEvents();
    QStringList cut = CaptionsThatDoNotFit(&sensor);
    EXPECT_TRUE(cut.isEmpty()) << "sensor, alarm tab:\n  " << cut.join("\n  ").toStdString();
    // Switching to the second tab puts its controls on screen for the second measure.
    sensor.tabControl1->setCurrentIndex(1);
    QApplication::processEvents();
    cut = CaptionsThatDoNotFit(&sensor);
    EXPECT_TRUE(cut.isEmpty()) << "sensor, calibration tab:\n  " << cut.join("\n  ").toStdString();

    frmInert inert;
    inert.setInstrument(&inst);
    inert.Form_Load();
    inert.show();
    QApplication::processEvents();
    cut = CaptionsThatDoNotFit(&inert);
    EXPECT_TRUE(cut.isEmpty()) << "inert:\n  " << cut.join("\n  ").toStdString();
}

// The detail settings dialog: its controls' captions and the row captions and choices of its grid.
TEST_P(SetDialogsCaptionFit, TheDetailDialogFits)
{
    clsInstrument inst;
    // A code inside row 5's list, so that cell holds a choice text to measure.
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
    // Column widths are in twips and are converted to pixels so they compare with the font's
    // advances.
    const int captions = ScreenTwips::ToPixelsX(g.ColWidth(0), &g);
    const int values = ScreenTwips::ToPixelsX(g.ColWidth(1), &g);
    // Row 0 is the heading. Column 2 holds the row's choices separated by '|', and any of them may
    // end up shown in the value column.
    for (int row = 1; row < g.Rows(); ++row) {
        EXPECT_LT(fm.horizontalAdvance(g.TextMatrix(row, 0)), captions) << g.TextMatrix(row, 0).toStdString();
        for (const QString& choice : g.TextMatrix(row, 2).split(u'|'))
            EXPECT_LT(fm.horizontalAdvance(choice), values) << choice.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(BothTables, SetDialogsCaptionFit, ::testing::Values("en", "ja"));

}  // namespace
