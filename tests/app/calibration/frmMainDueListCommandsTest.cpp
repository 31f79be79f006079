/*
 * Drives the real main window's due lists through hooks the tests control. The fixture opens a new
 * data base, sets both history layouts to their first option, fixes the reference time, and
 * replaces the popup menu and the administrator login with counters. Rows are written straight to
 * the data base by LatestHistorySeed, and the lists are shown with cmdInst[3] and a layout option.
 * Clicks reach the grid viewport as real mouse events, and results are checked in table row counts
 * and in the dialogs ScriptedDialogService recorded. Answers to message boxes are queued before
 * the click that asks them.
 */
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>

#include "app/data/LogBrowser.h"
#include "app/data/PdfFile.h"
#include "app/window/MainWindowFixture.h"
#include "common/IniSettings.h"
#include "common/modSchema.h"
#include "due/LatestHistoryRows.h"
#include "platform/Database.h"
#include "platform/DatabaseBusyWait.h"
#include "platform/gui/FlexGrid.h"
#include "print/PrintService.h"
#include "qvsim/SimDatabaseHold.h"
#include "support/LatestHistorySeed.h"

// The due list commands: the print buttons follow the layout, print the list through the print
// service, and a right click offers Delete, which removes one instrument and user after the
// administrator password and a confirmation.

namespace {

using namespace LatestHistorySeed;

class DueListCommands : public MainWindowTest
{
protected:
    DueListCommands()
    {
        useNewDataBase();
        w->optHistory[0]->setChecked(true);
        w->optBumpHistory[0]->setChecked(true);
        // A fixed now keeps the seeded dates, and their place against the 30-day limit, the same
        // on every run.
        w->DueListNow = now;
        gIniSettings().LimitDays = 30;
        // Counts every menu the window would show and, only while chooseDelete is set, triggers
        // its first action, which the tests take to be Delete.
        w->PopupMenu = [this](QMenu& menu) {
            ++popups;
            if (chooseDelete)
                menu.actions().at(0)->trigger();
        };
        // Counts each password prompt and answers it with granted.
        w->Browser().hooks().AdminLogin = [this] {
            ++logins;
            return granted;
        };
        w->resize(1024, 768);
        w->show();
    }
    // Each serial gets one calibration row and one bump row under user. The i-th serial is dated i
    // days before now (now, now - 1 day, ...), with CH4 as its first gas dated 175 days before
    // now.
    void seed(const QStringList& serials, const QString& user = "USER")
    {
        Database db(gMain().DataBasePath);
        for (int i = 0; i < serials.size(); ++i) {
            Row r;
            r.SerialNo = serials[i];
            r.UserID = user;
            r.WriteDates = now.addDays(-i);
            r.Gas[0] = Enabled("CH4", now.addDays(-175), "H00480", "H00500");
            Insert(db, DueListKind::Calibration, r);
            Insert(db, DueListKind::BumpTest, r);
        }
    }
    // The table name is put into the SQL text and the serial is bound as a parameter, so a serial
    // with an apostrophe is counted exactly as written.
    qint64 count(const QString& table, const QString& serial)
    {
        Database db(gMain().DataBasePath);
        return db.OpenRecordset(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE SerialNo = ?").arg(table), {serial})
            .Fields(0)
            .toLongLong();
    }
    // Row 0 is the title row and column 1 holds the serial; returns the first match, or -1 when
    // there is none.
    int rowOf(const FlexGrid& g, const QString& serial)
    {
        for (int r = 1; r < g.Rows(); ++r)
            if (g.TextMatrix(r, 1) == serial)
                return r;
        return -1;
    }
    // Sends a press and a release with the same button at the centre of the row's serial cell,
    // through the viewport as a real click would arrive.
    static void press(FlexGrid& g, int row, Qt::MouseButton button)
    {
        const QPoint at = g.visualRect(g.model()->index(row, 1)).center();
        for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent event(type, QPointF(at), QPointF(g.viewport()->mapToGlobal(at)), button, button,
                              Qt::NoModifier);
            QApplication::sendEvent(g.viewport(), &event);
        }
    }
    // The cast throws when the window's printer is not a PrintService.
    PrintService& service() { return dynamic_cast<PrintService&>(w->Printer.get()); }

    const QDateTime now{QDate(2026, 6, 15), QTime(12, 0)};
    ScriptedDialogService dialogs;
    int popups = 0;
    int logins = 0;
    bool granted = true;
    bool chooseDelete = false;
};

}  // namespace

TEST_F(DueListCommands, ThePrintButtonsFollowTheLayout)
{
    seed({"QV0000001"});
    w->cmdInst[3]->click();
    // The order visits layout 2 both coming from and going to the other layouts; 0 and 1 enable
    // each print button, 2 disables it.
    for (int layout : {2, 0, 1, 2, 1}) {
        w->optHistory[size_t(layout)]->click();
        EXPECT_EQ(w->cmdLastCal->isEnabled(), layout != 2) << layout;
        w->optBumpHistory[size_t(layout)]->click();
        EXPECT_EQ(w->cmdLastBump->isEnabled(), layout != 2) << layout;
    }
}

TEST_F(DueListCommands, ARightClickInARowLayoutOffersDeleteAndMakesTheRowCurrent)
{
    seed({"QV0000001", "QV0000002"});
    w->cmdInst[3]->click();
    w->optHistory[1]->click();
    // No row is current after the list is filled.
    EXPECT_EQ(w->vfgHistory->CurrentRow(), -1);
    press(*w->vfgHistory, 2, Qt::RightButton);
    EXPECT_EQ(popups, 1);
    EXPECT_EQ(w->vfgHistory->CurrentRow(), 2);
    const QModelIndexList selected = w->vfgHistory->selectionModel()->selectedRows();
    ASSERT_EQ(selected.size(), 1);
    EXPECT_EQ(selected[0].row(), 2);
    // A left click makes row 1 current without opening a menu.
    press(*w->vfgHistory, 1, Qt::LeftButton);
    EXPECT_EQ(popups, 1);
    EXPECT_EQ(w->vfgHistory->CurrentRow(), 1);

    w->optHistory[2]->click();
    press(*w->vfgHistory, 1, Qt::RightButton);
    w->optBumpHistory[2]->click();
    press(*w->vfgBumpHistory, 1, Qt::RightButton);
    EXPECT_EQ(popups, 1) << "no menu in the full layout";
    w->optBumpHistory[0]->click();
    press(*w->vfgBumpHistory, 1, Qt::RightButton);
    EXPECT_EQ(popups, 2);
    // chooseDelete is false, so no Delete ran and no question was asked.
    EXPECT_TRUE(dialogs.asked().isEmpty());
}

TEST_F(DueListCommands, DeleteRemovesTheInstrumentAndUserAfterThePasswordAndTheConfirmation)
{
    // The apostrophe checks that the serial reaches the delete as a value.
    const QString quoted = "QV'000001";
    seed({quoted, "QV0000002"});
    {
        // The same instrument under another user stays.
        Database db(gMain().DataBasePath);
        Row r;
        r.SerialNo = quoted;
        r.UserID = "OTHER";
        r.WriteDates = now.addDays(-5);
        r.Gas[0] = Enabled("CH4", now.addDays(-175));
        Insert(db, DueListKind::Calibration, r);
        Insert(db, DueListKind::BumpTest, r);
    }
    w->cmdInst[3]->click();
    w->optHistory[1]->click();
    w->optBumpHistory[1]->click();
    chooseDelete = true;

    // Nothing current after a fill: Delete does nothing, no password is asked.
    w->mnuHistDel_Click();
    EXPECT_EQ(logins, 0);

    // No password: nothing.
    granted = false;
    press(*w->vfgHistory, rowOf(*w->vfgHistory, quoted), Qt::RightButton);
    // The refused login stops the delete, and both rows of the serial (USER and OTHER) stay.
    EXPECT_EQ(logins, 1);
    EXPECT_EQ(count("cLatestHist", quoted), 2);

    // No in the confirmation: nothing.
    granted = true;
    dialogs.answerMsgBox(Vb::vbNo);
    press(*w->vfgHistory, rowOf(*w->vfgHistory, quoted), Qt::RightButton);
    ASSERT_EQ(dialogs.asked().size(), 1);
    EXPECT_EQ(dialogs.asked()[0].prompt, "Delete History : SerialNo=" + quoted);
    EXPECT_EQ(dialogs.asked()[0].title, "Delete History");
    EXPECT_EQ(dialogs.asked()[0].style, Vb::vbYesNo | Vb::vbInformation);
    EXPECT_EQ(count("cLatestHist", quoted), 2);

    // Yes: the rows of that instrument and user go, in that list only, and the list is refilled.
    dialogs.answerMsgBox(Vb::vbYes);
    int row = -1;
    // Both rows carry the quoted serial, so the user column picks the USER row.
    for (int r = 1; r < w->vfgHistory->Rows(); ++r)
        if (w->vfgHistory->TextMatrix(r, 1) == quoted && w->vfgHistory->TextMatrix(r, 2) == "USER")
            row = r;
    ASSERT_GT(row, 0);
    press(*w->vfgHistory, row, Qt::RightButton);
    // Only OTHER's calibration row is left; the bump table keeps both rows and QV0000002 is
    // untouched.
    EXPECT_EQ(count("cLatestHist", quoted), 1);
    EXPECT_EQ(count("cLatestBumpHist", quoted), 2);
    EXPECT_EQ(count("cLatestHist", "QV0000002"), 1);
    // The title row plus OTHER and QV0000002, with no row current after the refill.
    EXPECT_EQ(w->vfgHistory->Rows(), 3);
    EXPECT_EQ(w->vfgHistory->CurrentRow(), -1);

    // The bump list asks with its own texts.
    dialogs.answerMsgBox(Vb::vbYes);
    press(*w->vfgBumpHistory, rowOf(*w->vfgBumpHistory, "QV0000002"), Qt::RightButton);
    EXPECT_EQ(dialogs.asked().back().prompt, "Delete Bump History : SerialNo=QV0000002");
    EXPECT_EQ(dialogs.asked().back().title, "Delete Bump History");
    // The bump delete leaves the calibration table alone.
    EXPECT_EQ(count("cLatestBumpHist", "QV0000002"), 0);
    EXPECT_EQ(count("cLatestHist", "QV0000002"), 1);
}

// Another program holds the data base: the delete and the refill each show the reason, and the
// rows stay as they were.
TEST_F(DueListCommands, WithTheDataBaseHeldTheDeleteAndTheRefillShowTheReasonAndChangeNothing)
{
    seed({"QV0000001", "QV0000002"});
    w->cmdInst[3]->click();
    w->optHistory[1]->click();
    chooseDelete = true;
    SimDatabaseHold hold(gMain().DataBasePath);
    // The hold is taken before any click, so both the delete and the refill meet it.
    ASSERT_TRUE(hold.take(nullptr));
    {
        // RunBudget caps the waiting on the busy data base at 200 within this block.
        DatabaseBusyWait::RunBudget shortWait(200);
        dialogs.answerMsgBox(Vb::vbYes);  // the confirmation
        dialogs.answerMsgBox(Vb::vbOK);   // the failure
        press(*w->vfgHistory, rowOf(*w->vfgHistory, "QV0000001"), Qt::RightButton);
        // The message says that the data base failed, and why.
        const QString message = GetResString(20519, QStringLiteral("error 3260: database is locked"));
        ASSERT_EQ(dialogs.asked().size(), 2);
        EXPECT_EQ(dialogs.asked()[1].prompt, message);

        dialogs.answerMsgBox(Vb::vbOK);
        // Choosing layout 0 refills the list, which meets the hold again.
        w->optHistory[0]->click();
        ASSERT_EQ(dialogs.asked().size(), 3);
        EXPECT_EQ(dialogs.asked()[2].prompt, message);
    }
    // Released before counting, so the checks can read the data base.
    hold.release();
    EXPECT_EQ(count("cLatestHist", "QV0000001"), 1);
    EXPECT_EQ(count("cLatestBumpHist", "QV0000001"), 1);
}

TEST_F(DueListCommands, ABlankUserDeletesTheRowsStoredWithDashes)
{
    // The user is stored as 16 dashes.
    seed({"QV0000009"}, QString(16, '-'));
    w->cmdInst[3]->click();
    w->optHistory[1]->click();
    w->vfgHistory->setTextMatrix(1, 2, "  ");  // as a list shows a blank user
    chooseDelete = true;
    dialogs.answerMsgBox(Vb::vbYes);
    dialogs.answerMsgBox(Vb::vbOK);  // the list is empty now
    press(*w->vfgHistory, 1, Qt::RightButton);
    // The blank user's calibration rows are gone, and the bump row stays.
    EXPECT_EQ(count("cLatestHist", "QV0000009"), 0);
    EXPECT_EQ(count("cLatestBumpHist", "QV0000009"), 1);
}

TEST_F(DueListCommands, EachPrintButtonPrintsItsListWithTheTitleRowOnEveryPage)
{
    QStringList serials;
    // 120 serials, QV0000001 to QV0000120 (i = 0 gives 1, zero-padded to 7 digits), enough for
    // more than one page.
    for (int i = 0; i < 120; ++i)
        serials << QStringLiteral("QV%1").arg(i + 1, 7, 10, QLatin1Char('0'));
    seed(serials);
    w->cmdInst[3]->click();
    w->optHistory[1]->click();
    w->optBumpHistory[1]->click();
    // An empty printer list; printer answer 0 and the save path are queued before each click, and
    // the checks read the PDF written at path.
    service().Printers = [] { return PrinterList{}; };
    for (QPushButton* button : {w->cmdLastCal, w->cmdLastBump}) {
        const QString path = dir.filePath(button->objectName() + ".pdf");
        dialogs.answerPrinter(0);
        dialogs.answerSaveFile(path);
        button->click();
        const PdfFile pdf{path};
        ASSERT_TRUE(QFile::exists(path));
        const QSizeF size = pdf.PageSize();
        // Wider than high: landscape pages.
        EXPECT_GT(size.width(), size.height());
        ASSERT_GT(pdf.Pages(), 1);
        // The title row, which holds SerialNo, is checked on every page from 1 on.
        for (int page = 1; page <= pdf.Pages(); ++page)
            EXPECT_TRUE(pdf.Text(page).contains("SerialNo")) << page;
        const QString text = pdf.Text();
        for (const QString& s : serials)
            EXPECT_TRUE(text.contains(s)) << s.toStdString();
    }
}

TEST_F(DueListCommands, AListWithoutRowsPrintsNothing)
{
    dialogs.answerMsgBox(Vb::vbOK);  // no calibration data
    w->cmdInst[3]->click();
    // With no seeded rows, the bump list also loses its title row, leaving 0 rows.
    w->vfgBumpHistory->setRows(0);
    w->cmdLastBump->click();
    // Only the message from opening the lists was asked; printing an empty list asks nothing.
    EXPECT_EQ(dialogs.asked().size(), 1);
}
