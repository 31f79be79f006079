/*
 * Checks the due-list page of the main window by rebuilding each expected table with
 * DueListTables::Build and comparing it with what the window's grids show. DueListsPage seeds
 * three instruments into both the calibration and bump-test latest-history tables and pins the
 * window's clock. Because of that, each expected table is computed from the same rows and the same
 * moment the page used. DueListsOnSim gets its data instead from a download through the simulator.
 * The tests click the page button first, then the option buttons, and inspect the dialogs that
 * ScriptedDialogService recorded. A message-box answer must be queued before the click that raises
 * it.
 */
#include <QDir>
#include <QGroupBox>
#include <QItemSelectionModel>
#include <QPushButton>
#include <QRadioButton>

#include "app/download/DefaultImageSimFixture.h"
#include "app/window/MainWindowFixture.h"
#include "common/IniSettings.h"
#include "common/modSchema.h"
#include "due/DueDates.h"
#include "due/LatestHistoryRows.h"
#include "due/gui/DueListTables.h"
#include "link/LinkClock.h"
#include "platform/Database.h"
#include "platform/gui/FlexGrid.h"
#include "support/LatestHistorySeed.h"

// The Last Calibration page: its button fills both due lists, each option button refills its list
// in the layout it names, and every fill leaves the grid exactly as the list's table says.

namespace {

using namespace LatestHistorySeed;

// The grid's cells against the list built from the same data base at the same moment.
void expectShows(const FlexGrid& grid, DueListKind kind, int layout, const QDateTime& now)
{
    // Opens the data base again at the path the window uses, so the expected table is built from
    // exactly the rows the window read.
    Database db(gMain().DataBasePath);
    const GridContent want = DueListTables::Build(ReadLatestHistory(db, kind), kind, layout, now);
    // Counts are asserted first, so a mismatch returns from the helper before the cell loop
    // indexes past the smaller grid.
    ASSERT_EQ(grid.Rows(), want.Rows()) << "layout " << layout;
    ASSERT_EQ(grid.Cols(), want.Cols()) << "layout " << layout;
    for (int r = 0; r < want.Rows(); ++r)
        for (int c = 0; c < want.Cols(); ++c) {
            EXPECT_EQ(grid.TextMatrix(r, c), want.TextMatrix(r, c)) << r << "," << c;
            // Back colours are compared as well as text, so a colour left from an earlier fill
            // fails the check.
            EXPECT_EQ(grid.CellBackColor(r, c), want.CellBackColor(r, c)) << r << "," << c;
        }
    // Comparing how many back colours are stored catches colour entries beyond those the expected
    // table holds, which the per-cell checks above would not reach.
    EXPECT_EQ(grid.Cells().BackColors.size(), want.Cells().BackColors.size());
}

// Fixture with a new data base, layout 0 chosen on both lists and the due clock pinned, so the
// shown and expected tables agree on what is due.
class DueListsPage : public MainWindowTest
{
protected:
    DueListsPage()
    {
        // Starts from a data base with no history rows; the empty-table test relies on this.
        useNewDataBase();
        // As the defaults leave them.
        w->optHistory[0]->setChecked(true);
        w->optBumpHistory[0]->setChecked(true);
        // DueListNow replaces the wall clock for due calculations, and expectShows passes the same
        // now to Build.
        w->DueListNow = now;
        // LimitDays is set here so each test starts from 30, whatever an earlier test left in the
        // settings.
        gIniSettings().LimitDays = 30;
    }
    // Seeds instruments QV0000001 to QV0000003, written now, 40 and 80 days ago. The second has
    // CH4 calibrated 10 days ago and O2 100 days ago; the others date back 175 and 190 days, and
    // the third has O2 disabled. Each row goes into both the calibration and the bump-test tables.
    void seed()
    {
        Database db(gMain().DataBasePath);
        for (int i = 0; i < 3; ++i) {
            Row r;
            r.SerialNo = QStringLiteral("QV000000%1").arg(i + 1);
            r.WriteDates = now.addDays(-40 * i);
            r.Gas[0] = Enabled("CH4", now.addDays(i == 1 ? -10 : -175), "H00480", "H00500");
            r.Gas[1] = Enabled("O2", now.addDays(i == 1 ? -100 : -190));
            r.Gas[1].Enable = i != 2;
            r.Gas[2] = Enabled("H2S", now.addDays(-20));
            Insert(db, DueListKind::Calibration, r);
            Insert(db, DueListKind::BumpTest, r);
        }
    }
    // isHidden reads the frame's own hidden flag, so this works in tests that never show the
    // window, where isVisible would be false for every frame.
    bool shown(int frame) const { return !w->fraMenu[size_t(frame)]->isHidden(); }

    // One fixed moment used for seeding, for the window's due clock and for every expected table.
    const QDateTime now{QDate(2026, 6, 15), QTime(12, 0)};
    // Records each dialog the window raises; asked() lists them for the checks at the end of a
    // test.
    ScriptedDialogService dialogs;
};

}  // namespace

TEST_F(DueListsPage, TheButtonFillsBothListsAndEveryOptionRefillsItsOwn)
{
    seed();
    w->show();
    // Button 3 opens page 4 and fills both grids, each in the layout its checked option names.
    w->cmdInst[3]->click();
    ASSERT_TRUE(shown(4));
    EXPECT_TRUE(w->fraMenu41->isVisible());
    EXPECT_TRUE(w->fraMenu42->isVisible());
    expectShows(*w->vfgHistory, DueListKind::Calibration, 0, now);
    expectShows(*w->vfgBumpHistory, DueListKind::BumpTest, 0, now);
    // The header plus the first and third instruments.
    EXPECT_EQ(w->vfgHistory->Rows(), 3);  // the second instrument has nothing due

    // Each list keeps its own layout; switching back leaves nothing of the previous one.
    for (int layout : {2, 1, 0, 2}) {
        // An option click refills the calibration grid only; the bump grid is checked each time to
        // still show layout 0.
        w->optHistory[size_t(layout)]->click();
        expectShows(*w->vfgHistory, DueListKind::Calibration, layout, now);
        expectShows(*w->vfgBumpHistory, DueListKind::BumpTest, 0, now);
    }
    // The calibration grid ends the previous loop at layout 2 and must keep it while the bump list
    // changes.
    for (int layout : {1, 2, 0}) {
        w->optBumpHistory[size_t(layout)]->click();
        expectShows(*w->vfgBumpHistory, DueListKind::BumpTest, layout, now);
        expectShows(*w->vfgHistory, DueListKind::Calibration, 2, now);
    }
    // A data base that has rows raises no message box.
    EXPECT_TRUE(dialogs.asked().isEmpty());
}

TEST_F(DueListsPage, AFillSelectsNoRowAndLaysTheColumnsOut)
{
    seed();
    w->show();
    w->cmdInst[3]->click();
    // Layout 1 is chosen before inspecting, so a refill after the first fill is covered too.
    w->optHistory[1]->click();
    for (const FlexGrid* grid : {w->vfgHistory, w->vfgBumpHistory}) {
        EXPECT_TRUE(grid->selectionModel()->selectedIndexes().isEmpty());
        EXPECT_FALSE(grid->currentIndex().isValid());
        // LayoutPlaces holds the width each grid is laid out for, keyed by object name.
        const double width = w->LayoutPlaces().value(grid->objectName()).Width;
        // Column 0 takes 6% and the other columns share 94% equally. With width 1000 and 12
        // columns, column 0 is about 60 and each other about 85. The last column is left out of
        // the loop, and 15 units are allowed for rounding.
        EXPECT_NEAR(grid->ColWidth(0), width * 0.06, 15);
        for (int c = 1; c <= grid->Cols() - 2; ++c)
            EXPECT_NEAR(grid->ColWidth(c), width * 0.94 / (grid->Cols() - 1), 15) << c;
    }
}

TEST_F(DueListsPage, AnEmptyTableIsReportedForTheCalibrationListOnly)
{
    // Queued before the click because the message appears during the fill.
    dialogs.answerMsgBox(Vb::vbOK);
    w->cmdInst[3]->click();
    // Only one message although both lists were filled: the empty bump-test table raises none.
    ASSERT_EQ(dialogs.asked().size(), 1);
    EXPECT_EQ(dialogs.asked()[0].prompt, "Calibration data not found.");
    EXPECT_EQ(dialogs.asked()[0].title, "Data not found");
    EXPECT_EQ(dialogs.asked()[0].style & Vb::IconMask, Vb::vbCritical);
    // The page still opens, its calibration grid reduced to the header row of the 12 layout-0
    // columns.
    EXPECT_TRUE(shown(4));
    EXPECT_EQ(w->vfgHistory->Rows(), 1);
    EXPECT_EQ(w->vfgHistory->Cols(), 12);
    EXPECT_EQ(w->vfgHistory->TextMatrix(0, 11), "");

    // Refilling the bump list at layout 2 raises no dialog and shows its 8-column header.
    w->optBumpHistory[2]->click();
    EXPECT_EQ(dialogs.asked().size(), 1);
    EXPECT_EQ(w->vfgBumpHistory->Cols(), 8);
    EXPECT_EQ(w->vfgBumpHistory->TextMatrix(0, 7), "Bump Test Due(Days)");

    // A second answer is needed because refilling the empty calibration list reports again.
    dialogs.answerMsgBox(Vb::vbOK);
    w->optHistory[2]->click();
    EXPECT_EQ(dialogs.asked().size(), 2);
    EXPECT_EQ(w->vfgHistory->Cols(), 9);
    EXPECT_EQ(w->vfgHistory->TextMatrix(0, 8), "Cal.Due(Days)");
}

TEST_F(DueListsPage, OptionsFillNothingBeforeTheFirstActivation)
{
    seed();
    // While FirstActivate is true the option handlers fill nothing, so the grids keep zero rows
    // despite the seeded data.
    w->FirstActivate = true;
    w->optHistory[1]->click();
    w->optBumpHistory[2]->click();
    EXPECT_EQ(w->vfgHistory->Rows(), 0);
    EXPECT_EQ(w->vfgBumpHistory->Rows(), 0);
    w->FirstActivate = false;
    w->optHistory[1]->click();
    expectShows(*w->vfgHistory, DueListKind::Calibration, 1, now);
}

TEST_F(DueListsPage, AMissingDataBaseIsReportedAndThePageStays)
{
    seed();
    // A first fill leaves more than a header row, so leftover rows would be visible later.
    w->cmdInst[3]->click();
    ASSERT_GT(w->vfgHistory->Rows(), 1);
    // The test leaves for page 1 before breaking the data base path.
    w->cmdInst[1]->click();
    // Names a file that does not exist in the fixture's folder.
    gMain().DataBasePath = dir.filePath("gone.mdb");
    dialogs.answerMsgBox(Vb::vbOK);
    w->cmdInst[3]->click();
    ASSERT_EQ(dialogs.asked().size(), 1);
    EXPECT_EQ(dialogs.asked()[0].style & Vb::IconMask, Vb::vbCritical);
    // The failed fill keeps page 1 shown instead of switching to page 4.
    EXPECT_TRUE(shown(1));
    // The list of the earlier fill is not left behind as if it were current.
    for (int c = 0; c < w->vfgHistory->Cols(); ++c)
        EXPECT_EQ(w->vfgHistory->TextMatrix(1, c), "");
}

// As the operator reaches it: a Complete Download from the simulator, then the page button.
class DueListsOnSim : public DefaultImageSimTest
{
protected:
    ScriptedDialogService dialogs;
};

TEST_F(DueListsOnSim, TheDownloadedInstrumentIsListed)
{
    w->optHistory[0]->setChecked(true);
    w->optBumpHistory[0]->setChecked(true);
    // connect() links to the simulator, and cmdDown[0] runs the download that writes the history
    // tables.
    connect();
    w->cmdDown[0]->click();
    ASSERT_EQ(w->CurrentInstrument().SerialNo(), "QV0000001");
    // The download leaves one instrument in cLatestHist, the table the calibration list reads.
    Recordset latest = query("Select * From cLatestHist");
    ASSERT_EQ(latest.RecordCount(), 1);

    w->optHistory[1]->setChecked(true);  // every instrument, due or not
    w->cmdInst[3]->click();
    ASSERT_FALSE(w->fraMenu[4]->isHidden());
    ASSERT_EQ(w->vfgHistory->Rows(), 2);
    EXPECT_EQ(w->vfgHistory->TextMatrix(1, 1), "QV0000001");
    // Column 4's header is the first gas's name as GetGasNameText renders it.
    EXPECT_EQ(w->vfgHistory->TextMatrix(0, 4), GetGasNameText(latest.Fields("Gas1Name").toString()));
    // A disabled gas shows a dash string instead of its date.
    EXPECT_EQ(w->vfgHistory->TextMatrix(1, 4), latest.Fields("Gas1Enable").toInt() != 0
                                                    ? GetDateText(latest.Fields("Gas1HiCalDate").toDateTime())
                                                    : QString("-----"));
    EXPECT_EQ(w->vfgHistory->TextMatrix(1, 11), GetDateText(latest.Fields("WriteDates").toDateTime()));

    w->optHistory[2]->click();
    // Layout 2 gives the single instrument seven rows below the header.
    EXPECT_EQ(w->vfgHistory->Rows(), 8);
    EXPECT_EQ(w->vfgHistory->TextMatrix(1, 1), "QV0000001");
    w->optHistory[0]->click();
    EXPECT_EQ(w->vfgHistory->Cols(), 12);
    // Layout 1 gives one bump row per instrument and layout 2 gives seven.
    const int bumpRows = query("Select * From cLatestBumpHist").RecordCount();
    for (int layout : {1, 2, 0}) {
        w->optBumpHistory[size_t(layout)]->click();
        if (layout == 1) {
            EXPECT_EQ(w->vfgBumpHistory->Rows(), bumpRows + 1);
        }
        if (layout == 2) {
            EXPECT_EQ(w->vfgBumpHistory->Rows(), 7 * bumpRows + 1);
        }
    }
    EXPECT_TRUE(dialogs.asked().isEmpty());
}

// The latest calibration the instrument reports is the newest of its downloaded history: the page
// lists that date for every gas, within its interval (the page's clock a week after it), and the
// record table shows its readings.
TEST_F(DueListsOnSim, TheNewestCalibrationOfTheHistoryIsListedAndNotOverdue)
{
    w->optHistory[1]->setChecked(true);  // every instrument, due or not
    w->optBumpHistory[1]->setChecked(true);
    connect();
    w->cmdDown[0]->click();
    const QDateTime calibrated(QDate(2024, 6, 12), QTime(9, 15, 0));
    // The reported calibration date differs from the bump date, so a mix-up between the two lists
    // would show.
    EXPECT_EQ(w->CurrentInstrument().SO_Hi_Date(0), calibrated);
    EXPECT_EQ(w->CurrentInstrument().BO_Hi_Date(0), QDateTime(QDate(2024, 5, 14), QTime(9, 15, 0)));
    // Moves the page clock seven days past the calibration before filling.
    w->DueListNow = calibrated.addDays(7);
    w->cmdInst[3]->click();
    ASSERT_EQ(w->vfgHistory->Rows(), 2);
    // In layout 1, columns 4 to 7 hold one date per gas, each the same calibration date.
    for (int col = 4; col <= 7; ++col) {
        EXPECT_EQ(w->vfgHistory->TextMatrix(1, col), GetDateText(calibrated)) << col;
        // Back colour 0 means the cell is not marked as due.
        EXPECT_EQ(w->vfgHistory->CellBackColor(1, col), 0) << col;
    }
    w->optHistory[2]->click();
    EXPECT_EQ(w->vfgHistory->TextMatrix(1, 5), "48.0 %LEL");  // methane before and after
    EXPECT_EQ(w->vfgHistory->TextMatrix(1, 6), "50.0 %LEL");
    // The due column is compared with GetDueText for the same date, limit and clock.
    EXPECT_EQ(w->vfgHistory->TextMatrix(1, 8), GetDueText(calibrated, w->CurrentInstrument().CalLimit(), w->DueListNow));
    EXPECT_NE(w->vfgHistory->TextMatrix(1, 8), "Now");
}
