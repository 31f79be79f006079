/*
 * Drives the certificate command through a shown main window: SetUp stores two calibration
 * histories from a built image and opens them in the browse table. Each test right-clicks a row,
 * triggers Report and handles the modal form from a zero-delay timer. A recording printer keeps
 * the pages, and two small queries read the certificate counter and the number of T_CERTIFICATE
 * rows, showing what Print and Close stored. Other tests hold the data base with SimDatabaseHold
 * and check that a failed Print brings the form back with what was typed, and that each reading
 * place shows one critical message. The last tests check the form's text box length, scrolling and
 * caption fitting.
 */
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTimer>
#include <QTreeWidget>
#include <functional>
#include <memory>

#include "DataViewWindowFixture.h"
#include "app/data/CertificateCommand.h"
#include "app/data/CertificateTextBox.h"
#include "app/data/frmCertificate.h"
#include "app/window/CaptionFit.h"
#include "app/window/StartupFixture.h"
#include "common/ResourceTexts.h"
#include "common/modHelpers.h"
#include "common/DatabaseMigration.h"
#include "logs/history/clsHistorys.h"
#include "platform/DatabaseBusyWait.h"
#include "print/PrintService.h"
#include "print/ReportPrinter.h"
#include "qvsim/SimDatabaseHold.h"
#include "support/HistoryImageBuilder.h"
#include "support/LatestHistorySeed.h"
#include "support/LocaleScope.h"
#include "PdfFile.h"

// The certificate command from a right click on a stored calibration history table: the form filled
// from the grids, Print storing and numbering, Close storing nothing, a reprint keeping its number.
// With the data base held by another program, the form comes back with what was typed, and every
// place of the window that reads the data base says so in one wording.

namespace {

// Keeps each certificate page in Pages and prints nothing, so tests can read the number, texts,
// headings, date and alignment that Print sent. GoPrinter ignores its request.
class CertificatePrinter : public ReportPrinter
{
public:
    void GoPrinter(const PrintRequest&) override {}
    bool PrintCertificate(const CertificatePage& page) override
    {
        Pages << page;
        return true;
    }
    QList<CertificatePage> Pages;
};

// SetUp upgrades the new data base and keeps its identity. It then stores two calibrations of
// serial ABC123 and opens the calibration log, so every test starts at a browse table of 7 rows.
class CertificateCommandTest : public DataViewWindowTest
{
protected:
    void SetUp() override
    {
        DataViewWindowTest::SetUp();
        {
            Database db(gMain().DataBasePath);
            // The returned identity, in upper case with "-" and a counter, is the certificate
            // number every test expects, for example guid + "-1".
            gMain().DataBaseGuid = UpgradeDatabase(db);
        }
        w->Printer = printer;
        // The popup menu is replaced by a function that does nothing, so a right click only picks
        // the row and leaves no menu open to close.
        w->PopupMenu = [](QMenu&) {};
        // Block 0 holds 1 Mar 2021 at 9:00 and block 1 holds 1 Apr 2021 at midnight. The browse
        // table lists the newer one first, in row 2, and the older one in row 5.
        HistoryBlocks::Write(image, 0, HistoryBlocks::Calibration("ABC123", QDateTime(QDate(2021, 3, 1), QTime(9, 0))));
        HistoryBlocks::Write(image, 1, HistoryBlocks::Calibration("ABC123", QDateTime(QDate(2021, 4, 1), QTime(0, 0))));
        clsHistorys logs;
        store(logs);
        viewData(3);
        ASSERT_EQ(w->vfgBrowse->Rows(), 7);
    }

    // Sends a right-button press and then a release to the grid viewport at the cell's centre, so
    // the window's own mouse handling chooses the row that Report uses.
    void rightClick(int row, int col)
    {
        FlexGrid& g = *w->vfgBrowse;
        const QPoint at = g.visualRect(g.model()->index(row, col)).center();
        for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent event(type, QPointF(at), QPointF(g.viewport()->mapToGlobal(at)), Qt::RightButton,
                              Qt::RightButton, Qt::NoModifier);
            QApplication::sendEvent(g.viewport(), &event);
        }
    }

    // Right click on `row`, "Report", and `drive` on the form while it is shown.
    void report(int row, const std::function<void(frmCertificate&)>& drive)
    {
        // Column 3 is a gas value column, so the click lands inside a data cell.
        rightClick(row, 3);
        bool driven = false;
        // The timer is armed before trigger, because trigger shows the form modally and returns
        // only after the form closes. The zero-delay shot fires inside that modal loop, when the
        // form is the active modal widget.
        QTimer::singleShot(0, [&] {
            auto* form = dynamic_cast<frmCertificate*>(QApplication::activeModalWidget());
            ASSERT_NE(form, nullptr);
            driven = true;
            drive(*form);
        });
        w->btnCertificate->trigger();
        // Fails when no form was shown, for example when the command only reported a message.
        EXPECT_TRUE(driven);
    }

    QString counter()
    {
        Database db(gMain().DataBasePath);
        // The counter is stored as text in the ADMIN column of the CERTIFICATE_COUNT row, so tests
        // compare strings such as "2".
        return db.OpenRecordset("SELECT ADMIN FROM M_RIGHTUSE WHERE [OBJECT]='CERTIFICATE_COUNT'").Fields(0).toString();
    }
    int certificates()
    {
        Database db(gMain().DataBasePath);
        return db.OpenRecordset("SELECT count(*) FROM T_CERTIFICATE").Fields(0).toInt();
    }

    // Pages build up over all the reports of one test, so later checks use back() or an index.
    CertificatePrinter printer;
};

// Close leaves the counter at "0", stores no row and prints nothing, and the same number guid-1 is
// offered again. Print then stores certificate 1 and counts 1. Row 5 next gets guid-2 with the
// first report's texts filled in. A reprint of row 2 keeps guid-1 and the counter at 2, and only
// rewrites its texts.
TEST_F(CertificateCommandTest, PrintStoresAndNumbersCloseStoresNothing)
{
    // The identity is shown and printed in upper case, whatever case it is stored in.
    const QString guid = gMain().DataBaseGuid.toUpper();
    const FlexGrid& g = *w->vfgBrowse;
    report(2, [&](frmCertificate& f) {
        EXPECT_EQ(f.windowTitle(), "Calibration Report");
        EXPECT_EQ(f.lblNumber_val->text(), guid + "-1");
        EXPECT_EQ(f.lblSerial_val->text(), w->vfgSummary->TextMatrix(1, 1));
        EXPECT_EQ(f.lblManu_val->text(), "VOREL DANTH");
        EXPECT_EQ(f.lblModel_val->text(), "QV-4820");
        EXPECT_FALSE(f.lblGas[0]->text().isEmpty());
        // The gas label is the grid heading up to the first '('; for example "CH4(100.0%LEL)"
        // gives "CH4".
        EXPECT_EQ(g.TextMatrix(1, 3).section('(', 0, 0), f.lblGas[0]->text());
        EXPECT_TRUE(f.lblGasRange[0]->text().startsWith("0-"));
        // The first gas's two values on the form are copied from rows 2 and 3 of the same grid
        // column.
        EXPECT_EQ(f.lblGasBefore[0]->text(), g.TextMatrix(2, 3));
        EXPECT_EQ(f.lblGasCons[0]->text(), g.TextMatrix(3, 3));
        EXPECT_EQ(f.lblResult[0]->text(), "PASS");
        f.cmdClose->click();
    });
    EXPECT_EQ(counter(), "0");
    EXPECT_EQ(certificates(), 0);
    EXPECT_TRUE(printer.Pages.isEmpty());

    report(2, [&](frmCertificate& f) {
        EXPECT_EQ(f.lblNumber_val->text(), guid + "-1");  // offered again
        // Quotes and a CRLF inside the laboratory text must come through storage and the printed
        // page unchanged.
        f.txtLABO_NAME->setText("O'Brien \"Lab\"\r\nSecond line");
        f.txtEXEC->setText("J. Doe");
        // Choosing optCenter makes the printed page's Left false.
        f.optCenter->click();
        f.cmdPrint->click();
    });
    EXPECT_EQ(counter(), "1");
    EXPECT_EQ(certificates(), 1);
    ASSERT_EQ(printer.Pages.size(), 1);
    EXPECT_EQ(printer.Pages[0].Number, guid + "-1");
    EXPECT_EQ(printer.Pages[0].Texts[0], "O'Brien \"Lab\"\r\nSecond line");
    EXPECT_FALSE(printer.Pages[0].Left);
    EXPECT_EQ(printer.Pages[0].Headings[7], "CALIBRATION RESULT");

    // A second record: the next number, the first one's texts.
    report(5, [&](frmCertificate& f) {
        EXPECT_EQ(f.lblNumber_val->text(), guid + "-2");
        EXPECT_EQ(f.txtLABO_NAME->Text(), "O'Brien \"Lab\"\r\nSecond line");
        EXPECT_EQ(f.txtEXEC->text(), "J. Doe");
        f.cmdPrint->click();
    });
    EXPECT_EQ(counter(), "2");

    // A reprint keeps its number and rewrites its texts.
    report(2, [&](frmCertificate& f) {
        EXPECT_EQ(f.lblNumber_val->text(), guid + "-1");
        f.txtSTD->setText("ISO 1");
        f.cmdPrint->click();
    });
    EXPECT_EQ(counter(), "2");
    // Still two rows: the reprint updated certificate 1 instead of adding a row.
    EXPECT_EQ(certificates(), 2);
    Database db(gMain().DataBasePath);
    Recordset rs = db.OpenRecordset("SELECT C_NUMBER, STANDARD, LABO_NAME, RelNo FROM T_CERTIFICATE WHERE C_NUMBER=1");
    EXPECT_EQ(rs.Fields("STANDARD").toString(), "ISO 1");
    EXPECT_EQ(rs.Fields("LABO_NAME").toString(), "O'Brien \"Lab\"\r\nSecond line");
    // RelNo ties the certificate to the SeqNo of the log open in the browser.
    EXPECT_EQ(rs.Fields("RelNo").toInt(), w->Browser().BrowseDatas.SeqNo);
}

// The issue date is the calibration's date as the locale writes a short date, four-digit year and
// all, blanks or not.
TEST_F(CertificateCommandTest, IssueDateIsTheLocalesShortDate)
{
    // The table lists the newest calibration first: row 2 is the one of 1 Apr 2021 at midnight.
    ASSERT_TRUE(w->vfgBrowse->TextMatrix(1, 1).startsWith(
        FormatDateTime(QDateTime(QDate(2021, 4, 1), QTime(0, 0)), "Short Date")));
    struct Case
    {
        QLocale locale;
        const char* date;
    };
    // Each locale writes 1 Apr 2021 in its own short form: month first, day first with a zero,
    // dots, year first, or spaced dots. The C locale writes the month as a name.
    const std::vector<Case> cases = {
        {QLocale(QLocale::English, QLocale::UnitedStates), "4/1/2021"},
        {QLocale(QLocale::English, QLocale::UnitedKingdom), "01/04/2021"},
        {QLocale(QLocale::German, QLocale::Germany), "01.04.2021"},
        {QLocale(QLocale::Japanese, QLocale::Japan), "2021/04/01"},
        {QLocale::c(), "1 Apr 2021"},
        {QLocale(QLocale::Korean, QLocale::SouthKorea), "2021. 4. 1."},
        {QLocale(QLocale::Hungarian, QLocale::Hungary), "2021. 04. 01."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.locale.name().toStdString());
        LocaleScope locale{c.locale};
        // Each case prints row 2 again; this is a reprint, so no new number is taken, and only the
        // last page's date is compared.
        report(2, [&](frmCertificate& f) {
            EXPECT_EQ(f.lblDate_val->text(), c.date);
            f.cmdPrint->click();
        });
        ASSERT_FALSE(printer.Pages.isEmpty());
        EXPECT_EQ(printer.Pages.back().Date, c.date) << "the page prints what the form shows";
    }
    // The other calibration, on 1 Mar 2021 at 9:00.
    LocaleScope locale{QLocale::c()};
    // Row 5 is the older calibration, so its date must come from that row and not from the one
    // shown first.
    report(5, [&](frmCertificate& f) {
        EXPECT_EQ(f.lblDate_val->text(), "1 Mar 2021");
        f.cmdClose->click();
    });
}

TEST_F(CertificateCommandTest, CounterAtItsEndIsReportedAndNothingShown)
{
    {
        Database db(gMain().DataBasePath);
        // With the counter set to 32767, Report raises one message box, answered OK, and shows no
        // form. Nothing is stored or printed.
        db.Execute("UPDATE M_RIGHTUSE SET ADMIN='32767' WHERE [OBJECT]='CERTIFICATE_COUNT'");
    }
    // The answer is queued before trigger, because the message box runs inside it.
    dialogs.answerMsgBox(Vb::vbOK);
    rightClick(2, 3);
    w->btnCertificate->trigger();
    EXPECT_EQ(dialogs.asked().size(), 1);
    EXPECT_EQ(certificates(), 0);
    EXPECT_TRUE(printer.Pages.isEmpty());
}

// Runs `drive` once, from the form's own event loop, the next time the form is shown.
class NextShowing : public QObject
{
public:
    // Installs itself as an event filter on the form at once. It has no parent, so the caller's
    // unique_ptr owns it.
    NextShowing(QWidget& form, std::function<void()> drive) : m_drive(std::move(drive)) { form.installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* event) override
    {
        // On a Show event with a callback still pending, the callback is moved out and queued with
        // zero delay. It then runs once inside the form's own loop after the show. Later shows
        // find m_drive empty and do nothing.
        if (event->type() == QEvent::Show && m_drive)
            QTimer::singleShot(0, this, std::exchange(m_drive, {}));
        // Returning false lets the form handle every event as usual.
        return false;
    }
    // True once the callback has been taken, which means the form was shown again.
    bool Driven() const { return !m_drive; }

private:
    std::function<void()> m_drive;
};

QString heldMessage()
{
    // Every held-data-base message in the tests is compared with this one text from the resource
    // table.
    return GetResString(20519, QStringLiteral("error 3260: database is locked"));
}

// Print fails, once because another program holds the data base while the certificate is stored,
// once because the chosen file cannot be written: the failure is said, the form comes back with
// what the operator typed, and Print pressed again stores those texts and prints them.
TEST_F(CertificateCommandTest, AFailedPrintShowsTheFormAgainWithWhatWasTypedAndPrintsItNext)
{
    PrintService service;
    // A real print service that lists no printers. Printing then goes through the scripted printer
    // and save-file answers and ends in a PDF file.
    service.Printers = [] { return PrinterList{}; };
    w->Printer = service;
    // Lets the test take and release the data base as another program would.
    SimDatabaseHold hold(gMain().DataBasePath);
    const QString guid = gMain().DataBaseGuid.toUpper();
    struct Case
    {
        const char* fault;
        bool held;            // the data base is held at Print, else the file cannot be written
        qint32 row;
        QString number;
        QString laboratory;
        QString executor;
    };
    // The held case uses row 2 and number guid-1. The unwritable case uses row 5 and guid-2,
    // because the first case had already taken 1.
    const Case cases[] = {
        {"held", true, 2, guid + "-1", "Held Lab\r\nSecond line", "A. Operator"},
        {"unwritable file", false, 5, guid + "-2", "Lab Two", "B. Operator"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fault);
        const QString pdf = dir.filePath(QStringLiteral("certificate-%1.pdf").arg(c.row));
        std::unique_ptr<NextShowing> again;
        // The short budget of 200 keeps the wait on a busy data base brief, so the held case fails
        // soon.
        DatabaseBusyWait::RunBudget shortWait(200);
        if (!c.held) {
            // Only in the unwritable case does the first Print get a printer and a path inside a
            // folder that does not exist, so writing the PDF fails.
            dialogs.answerPrinter(0);
            dialogs.answerSaveFile(dir.filePath("no folder/certificate.pdf"));
        }
        // Answers are used in order: OK for the failure message, then the printer and file for the
        // Print pressed on the returned form.
        dialogs.answerMsgBox(Vb::vbOK);  // the failure
        dialogs.answerPrinter(0);
        dialogs.answerSaveFile(pdf);
        // Questions asked in earlier cases are skipped when message boxes are counted.
        const qsizetype before = dialogs.asked().size();
        report(c.row, [&](frmCertificate& f) {
            EXPECT_EQ(f.lblNumber_val->text(), c.number);
            f.txtLABO_NAME->setText(c.laboratory);
            f.txtEXEC->setText(c.executor);
            f.optCenter->click();
            // Armed before the first Print, this runs when the form is shown again after the
            // failure. It checks that the typed texts, the alignment and the number survived,
            // frees the data base and presses Print a second time.
            again = std::make_unique<NextShowing>(f, [&] {
                EXPECT_TRUE(f.isVisible());
                EXPECT_EQ(f.txtLABO_NAME->Text(), c.laboratory);
                EXPECT_EQ(f.txtEXEC->text(), c.executor);
                EXPECT_TRUE(f.optCenter->isChecked());
                EXPECT_EQ(f.lblNumber_val->text(), c.number);
                hold.release();
                f.cmdPrint->click();
            });
            // The data base is taken only after the form has read what it shows, so the failure
            // happens at Print.
            if (c.held)
                ASSERT_TRUE(hold.take(nullptr));
            f.cmdPrint->click();
        });
        ASSERT_TRUE(again && again->Driven()) << "the form did not come back";
        // After the retry succeeds, the command keeps no form.
        EXPECT_EQ(dynamic_cast<CertificateCommand&>(w->Certificates.get()).Form(), nullptr);

        QList<ScriptedDialogService::Question> boxes;
        for (qsizetype i = before; i < dialogs.asked().size(); ++i)
            if (dialogs.asked()[i].kind == ScriptedDialogService::Kind::MsgBox)
                boxes << dialogs.asked()[i];
        // Exactly one message box per case: the failure. The successful retry asks nothing more.
        ASSERT_EQ(boxes.size(), 1);
        if (c.held) {
            EXPECT_EQ(boxes[0].prompt, heldMessage());
            EXPECT_EQ(boxes[0].style, Vb::vbCritical);
        } else {
            EXPECT_TRUE(boxes[0].prompt.contains("could not be written")) << boxes[0].prompt.toStdString();
        }

        Database db(gMain().DataBasePath);
        // The row is found by the number after the last '-'; for example guid + "-2" gives 2.
        Recordset rs = db.OpenRecordset("SELECT LABO_NAME, EXECUTOR FROM T_CERTIFICATE WHERE C_NUMBER = ?",
                                        {c.number.section('-', -1).toInt()});
        ASSERT_FALSE(rs.Eof());
        EXPECT_EQ(rs.Fields("LABO_NAME").toString(), c.laboratory);
        EXPECT_EQ(rs.Fields("EXECUTOR").toString(), c.executor);
        // The PDF must hold the number, the first line of the laboratory text and the executor, so
        // the retry printed what was typed.
        const QString printed = PdfFile{pdf}.Text();
        EXPECT_TRUE(printed.contains(c.number)) << printed.toStdString();
        EXPECT_TRUE(printed.contains(c.laboratory.section("\r\n", 0, 0))) << printed.toStdString();
        EXPECT_TRUE(printed.contains(c.executor)) << printed.toStdString();
    }
    // Each case took exactly one number in spite of its failure.
    EXPECT_EQ(counter(), "2");
    EXPECT_EQ(certificates(), 2);
    // The unwritable path's folder was never created.
    EXPECT_FALSE(QFile::exists(dir.filePath("no folder")));
}

// With another program holding the data base, each place of the window that reads it says so in the
// one wording with the critical icon; the property sheet and the Last Calibration table it left
// empty are filled when the operator chooses again once the data base is free.
TEST_F(CertificateCommandTest, WithTheDataBaseHeldEveryPlaceSaysSoInOneWording)
{
    {
        using namespace LatestHistorySeed;
        // Seeds one calibration and one bump-test due-list row, so the Last Calibration table has
        // something to show once the data base is free.
        Database db(gMain().DataBasePath);
        Row r;
        r.WriteDates = QDateTime(QDate(2021, 4, 1), QTime(0, 0));
        r.Gas[0] = Enabled("CH4", r.WriteDates, "H00480", "H00500");
        Insert(db, DueListKind::Calibration, r);
        Insert(db, DueListKind::BumpTest, r);
    }
    w->optHistory[0]->setChecked(true);
    w->optBumpHistory[0]->setChecked(true);
    w->LogListDirty = true;  // the logs were stored outside the window
    QTreeWidgetItem* historyItem = nullptr;
    // Opens the Data page and clicks tree nodes until the list shows an item whose key ends in "
    // H". The lambda fails if no node gives one.
    auto listHistoryLog = [&] {
        w->cmdInst[2]->click();
        historyItem = nullptr;
        for (QTreeWidgetItemIterator it(w->tvwLog); *it && !historyItem; ++it) {
            w->Browser().tvwLog_NodeClick(*it);
            for (int i = 0; i < w->lvwLog->topLevelItemCount() && !historyItem; ++i)
                if (LogBrowser::KeyOf(w->lvwLog->topLevelItem(i)).endsWith(" H"))
                    historyItem = w->lvwLog->topLevelItem(i);
        }
        ASSERT_NE(historyItem, nullptr);
    };
    // A left press and release on that item's centre, as the operator selects a log.
    auto selectHistoryLog = [&] {
        QWidget* port = w->lvwLog->viewport();
        const QPoint at = w->lvwLog->visualItemRect(historyItem).center();
        for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent event(type, QPointF(at), QPointF(port->mapToGlobal(at)), Qt::LeftButton, Qt::LeftButton,
                              Qt::NoModifier);
            QApplication::sendEvent(port, &event);
        }
    };
    // A filled sheet has text in its first data cell. A filled due list has more than its heading
    // row and text in row 1, column 1.
    auto sheetShown = [&] { return !w->vfgLog->TextMatrix(1, 0).isEmpty(); };
    auto dueListShown = [&] { return w->vfgHistory->Rows() > 1 && !w->vfgHistory->TextMatrix(1, 1).isEmpty(); };

    struct Case
    {
        const char* place;
        std::function<void()> prepare;   // with the data base free
        std::function<void()> choose;    // the operator's choice, made once held and once free again
        std::function<bool()> shown;     // what the failing choice left empty, when it is a list or sheet
    };
    // Report, View Data and the Data page button only check the message. The other three also
    // check that what the failed choice left empty is filled when the choice is made again.
    const Case cases[] = {
        {"Report", [&] { viewData(3); rightClick(2, 3); }, [&] { w->btnCertificate->trigger(); }, nullptr},
        {"View Data", [&] { listHistoryLog(); selectStored(3); }, [&] { w->cmdDetail->click(); }, nullptr},
        {"row of the log list", listHistoryLog, selectHistoryLog, sheetShown},
        {"Data page button", [&] { w->LogListDirty = true; }, [&] { w->cmdInst[2]->click(); }, nullptr},
        {"Last Calibration page button", nullptr, [&] { w->cmdInst[3]->click(); }, dueListShown},
        {"Last Calibration option", [&] { w->cmdInst[3]->click(); }, [&] { w->optHistory[1]->click(); },
         dueListShown},
    };
    SimDatabaseHold hold(gMain().DataBasePath);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.place);
        if (c.prepare)
            c.prepare();
        const qsizetype before = dialogs.asked().size();
        // The hold is taken after prepare, which needs the free data base, and it is released
        // before anything is checked.
        ASSERT_TRUE(hold.take(nullptr));
        {
            DatabaseBusyWait::RunBudget shortWait(200);
            dialogs.answerMsgBox(Vb::vbOK);
            c.choose();
        }
        hold.release();
        // Exactly one new question per place.
        ASSERT_EQ(dialogs.asked().size(), before + 1);
        EXPECT_EQ(dialogs.asked().back().prompt, heldMessage());
        EXPECT_EQ(dialogs.asked().back().style, Vb::vbCritical);
        if (!c.shown)
            continue;
        // Choosing again with the data base free fills what was left empty and raises no further
        // message.
        EXPECT_FALSE(c.shown());
        c.choose();
        EXPECT_TRUE(c.shown());
        EXPECT_EQ(dialogs.asked().size(), before + 1);
    }
    // No place stored a certificate, Report included.
    EXPECT_EQ(certificates(), 0);
}

// The maximum length counts stored text, where each line break is CRLF, two characters:
// "12345\n678" is stored as 5 + 2 + 3 = 10. setText shows CRLF as a plain newline. Six breaks, 12
// characters, are cut to five, 10 characters.
TEST(CertificateTextBox, MaxLengthCountsLineBreaksTwice)
{
    CertificateTextBox box;
    box.setMaxLength(10);
    box.setPlainText("12345\n6789012");  // 14 as stored
    EXPECT_EQ(box.toPlainText(), "12345\n678");
    EXPECT_EQ(box.Text(), "12345\r\n678");
    box.setText("a\r\nb");
    EXPECT_EQ(box.toPlainText(), "a\nb");
    box.setText("\r\n\r\n\r\n\r\n\r\n\r\n");
    EXPECT_EQ(box.Text(), "\r\n\r\n\r\n\r\n\r\n");
}

// With a work area of 6000 the bar runs from 0 to 10650 + 650 - 6000 = 5300, and at its end the
// page sits above the top. A work area of 20000 needs no scrolling, so the bar is disabled.
TEST(CertificateForm, LowWorkAreaScrollsThePage)
{
    frmCertificate f;
    f.FitToWorkArea(6000);
    EXPECT_TRUE(f.VScroll1->isEnabled());
    EXPECT_EQ(f.VScroll1->minimum(), 0);
    EXPECT_EQ(f.VScroll1->maximum(), 10650 + 650 - 6000);
    f.VScroll1->setValue(f.VScroll1->maximum());
    EXPECT_LT(f.pic2->y(), 0);

    frmCertificate tall;
    tall.FitToWorkArea(20000);
    EXPECT_FALSE(tall.VScroll1->isEnabled());
}

// Values wider than their cells on the form take a smaller size and show whole.
TEST(CertificateForm, LongValuesShowWhole)
{
    // Each text is chosen to overflow its cell. Only those that overflow shrink, to between 5 and
    // 8.25 points, while "PASS" keeps 8.25.
    frmCertificate f;
    f.lblNumber_val->setText("0A1B2C3D-4E5F-6A7B-8C9D-0E1F2A3B4C5D-32767");
    f.lblSerial_val->setText("SERIAL-0123456789");
    for (int i = 0; i < 6; ++i) {
        f.lblGas[size_t(i)]->setText("Hydrogen Sulfide");
        f.lblGasRange[size_t(i)]->setText("0-100.0%LEL");
        f.lblGasBefore[size_t(i)]->setText("100.0");
        f.lblResult[size_t(i)]->setText("PASS");
    }
    f.FitToWorkArea(20000);
    f.show();
    // Events are processed after show so layout has run before the captions are measured.
    QApplication::processEvents();
    const QStringList cut = CaptionsThatDoNotFit(&f);
    EXPECT_TRUE(cut.isEmpty()) << cut.join("\n  ").toStdString();
    EXPECT_LT(f.lblGasRange[0]->font().pointSizeF(), 8.25);
    EXPECT_GE(f.lblGasRange[0]->font().pointSizeF(), 5);
    EXPECT_DOUBLE_EQ(f.lblResult[0]->font().pointSizeF(), 8.25) << "what fits keeps its size";
}

class CertificateFormCaptions : public StartupFixture, public ::testing::WithParamInterface<const char*>
{
};

// Loads each resource table in turn and checks that no caption on the form is cut.
TEST_P(CertificateFormCaptions, EveryCaptionFits)
{
    LoadResStrings(GetParam());
    frmCertificate f;
    f.FitToWorkArea(20000);
    f.show();
    QApplication::processEvents();
    const QStringList cut = CaptionsThatDoNotFit(&f);
    EXPECT_TRUE(cut.isEmpty()) << cut.join("\n  ").toStdString();
}

INSTANTIATE_TEST_SUITE_P(BothTables, CertificateFormCaptions, ::testing::Values("en", "ja"));

} // namespace
