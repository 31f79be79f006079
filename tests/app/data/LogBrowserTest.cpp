/*
 * Tests the stored-log browser of the main window against a small test data base. It covers the
 * tree on the Data page, the log list beside it, the property sheet and the selection, the mouse
 * on both views, and deleting logs behind the admin password. The fixture swaps in hooks for
 * opening a log, filling the sheet and showing the instrument, so each call is counted or recorded
 * instead of opening a window. Scripted dialogs answer message boxes in order. Items are compared
 * by key, for example "0 #" for the model root and "1.01/21 I" for the interval-trend folder of
 * month 01/21.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QHeaderView>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>

#include "app/window/frmMain.h"
#include "support/BrowseTestDb.h"
#include "app/data/LogBrowser.h"
#include "common/AdminPassword.h"
#include "common/IniSettings.h"
#include "common/gui/frmPassword.h"
#include "common/modMain.h"
#include "instrument/clsInstrument.h"
#include "platform/gui/FlexGrid.h"
#include "support/ScriptedDialogService.h"

namespace {

class LogBrowserTest : public ::testing::Test
{
protected:
    LogBrowserTest()
    {
        // Each test starts from reset settings with the admin password set to the hash of
        // "secret". The log list is marked outdated, so the first Data page visit builds the tree.
        resetIniSettings();
        gIniSettings().AdminPassword = HashAdminPassword(QStringLiteral("secret"));
        window.resize(1024, 720);
        window.LogListDirty = true;
        browser = &window.Browser();
        LogBrowser::Hooks& hooks = browser->hooks();
        // The hooks count opens, record each sheet key and keep the serial of the instrument
        // shown, so tests can check them.
        hooks.OpenSelectedLog = [this] { ++opened; };
        hooks.FillLogProperty = [this](const QString& key, const QString&) { sheets << key; };
        hooks.ShowStoredInstrument = [this](clsInstrument& inst) { shownSerial = inst.SerialNo(); };
    }
    // Settings are reset again so the password does not reach later tests.
    ~LogBrowserTest() override { resetIniSettings(); }

    QStringList treeKeys() const
    {
        QStringList keys;
        for (QTreeWidgetItemIterator it(window.tvwLog); *it; ++it)
            keys << LogBrowser::KeyOf(*it);
        return keys;
    }
    QStringList listKeys() const
    {
        QStringList keys;
        for (int i = 0; i < window.lvwLog->topLevelItemCount(); ++i)
            keys << LogBrowser::KeyOf(window.lvwLog->topLevelItem(i));
        return keys;
    }
    void click(const QString& key) { browser->tvwLog_NodeClick(browser->TreeNode(key)); }

    // Types the password into the dialog once it is up (an empty text closes it without a login).
    static void answerPassword(const QString& text)
    {
        // The zero-delay shot runs inside the modal password dialog's loop. cmdPass_Click(0)
        // presses its button with the typed text.
        QTimer::singleShot(0, [text] {
            auto* dialog = qobject_cast<frmPassword*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            dialog->txtPass->setText(text);
            dialog->cmdPass_Click(0);
        });
    }
    // Chooses Delete on the node or item `key` after a right click, with the password and an answer.
    void deleteWith(const QString& key, int answer, const QString& password = QStringLiteral("secret"))
    {
        // MenuKey is the key a right click would have set. With answer 0 no message box is queued,
        // for the case where the password step ends the delete first.
        browser->MenuKey = key;
        answerPassword(password);
        if (answer)
            dialogs.answerMsgBox(answer);
        browser->mnuDelete()->trigger();
    }
    void sendMouse(QWidget* viewport, QEvent::Type type, Qt::MouseButton button, const QPoint& pos)
    {
        QMouseEvent event(type, QPointF(pos), viewport->mapToGlobal(QPointF(pos)), button, button, Qt::NoModifier);
        QApplication::sendEvent(viewport, &event);
    }
    QPoint centreOf(QTreeWidget* view, QTreeWidgetItem* item) { return view->visualItemRect(item).center(); }

    // Declared before the window, so the test data base is built first and destroyed last.
    BrowseTestDb t;
    ScriptedDialogService dialogs;
    frmMain window;
    LogBrowser* browser = nullptr;
    int opened = 0;
    QStringList sheets;
    QString shownSerial;
};

// The first visit builds the model root, the month folder and its interval-trend folder. A log in
// month 02/21 is ignored until LogListDirty is set again; the rebuilt tree then adds that month
// and its kind folder, 3 to 5 keys.
TEST_F(LogBrowserTest, DataPageBuildsTheTreeOnlyWhenOutdated)
{
    t.addLog({});
    window.cmdInst_Click(2);
    EXPECT_EQ(treeKeys(), (QStringList{"0 #", "1.01/21 M", "1.01/21 I"}));
    EXPECT_FALSE(window.LogListDirty);
    EXPECT_TRUE(window.fraMenu[2]->isVisibleTo(&window));
    QTreeWidgetItem* root = browser->TreeNode("0 #");
    EXPECT_EQ(LogBrowser::ImageOf(root), "QV-4820");
    EXPECT_TRUE(root->isExpanded());
    EXPECT_EQ(LogBrowser::ImageOf(browser->TreeNode("1.01/21 I")), "CloseFolder");
    EXPECT_EQ(browser->TreeNode("1.01/21 I")->text(0), "Interval Trend");

    t.addLog({.FolderID = "02/21"});
    window.cmdInst_Click(2);
    EXPECT_EQ(treeKeys().size(), 3); // not outdated: the same tree
    window.LogListDirty = true;
    window.cmdInst_Click(2);
    EXPECT_EQ(treeKeys().size(), 5);
}

// chkLog[0] adds a serial-number level, key "1.AB123 S", between the root and the month. The root
// becomes current and is listed, so no log is selected.
TEST_F(LogBrowserTest, GroupingBoxRebuildsAndListsTheFirstRoot)
{
    t.addLog({});
    window.cmdInst_Click(2);
    window.chkLog[0]->setChecked(true);
    EXPECT_EQ(treeKeys(), (QStringList{"0 #", "1.AB123 S", "1.AB12301/21 M", "1.AB12301/21 I"}));
    EXPECT_EQ(window.tvwLog->currentItem(), browser->TreeNode("0 #"));
    EXPECT_EQ(window.lvwLog->headerItem()->text(0), "Serial No.");
    EXPECT_EQ(listKeys(), QStringList{"1.AB123 S"});
    EXPECT_TRUE(window.chkLog[0]->isEnabled());
    EXPECT_EQ(browser->BrowseDatas.ModelName(), ""); // a folder item's model text
    EXPECT_EQ(browser->BrowseDatas.Types, 0);
}

// With no data base path, the box neither builds a tree nor clears LogListDirty.
TEST_F(LogBrowserTest, GroupingBoxBeforeTheDataBaseIsOpenChangesNothing)
{
    gMain().DataBasePath.clear();
    window.chkLog[1]->setChecked(true);
    EXPECT_EQ(window.tvwLog->topLevelItemCount(), 0);
    EXPECT_TRUE(window.LogListDirty);
}

// A kind folder lists its logs and selects the first: its type, SeqNo and model go to BrowseDatas,
// the sheet is filled for its key and View Data is enabled.
TEST_F(LogBrowserTest, KindFolderClickSelectsItsFirstLog)
{
    const qint32 seq = t.addLog({.Names = "B-LOG"});
    t.addLog({.Names = "C-LOG"});
    window.cmdInst_Click(2);
    click("1.01/21 I");
    // A log item's key is its SeqNo and a letter; the second log here has SeqNo 2.
    EXPECT_EQ(listKeys(), (QStringList{QString::number(seq) + " G", "2 G"}));
    EXPECT_EQ(browser->BrowseDatas.Types, 1);
    EXPECT_EQ(browser->BrowseDatas.SeqNo, seq);
    EXPECT_EQ(browser->BrowseDatas.ModelName(), "QV-4820");
    EXPECT_EQ(sheets.last(), QString::number(seq) + " G");
    EXPECT_TRUE(window.cmdDetail->isEnabled());
    QTreeWidgetItem* first = window.lvwLog->topLevelItem(0);
    EXPECT_EQ(first->text(0), "B-LOG");
    EXPECT_EQ(LogBrowser::ImageOf(first), "Interval0");
    EXPECT_EQ(first->text(1), "AB123");
    EXPECT_EQ(LogBrowser::TagOf(first), "QV-4820");
}

// When a folder's list comes out empty, the sheet shows one row naming it a folder. View Data and
// the instrument button are disabled and the selected type goes back to 0.
TEST_F(LogBrowserTest, EmptyKindFolderShowsTheEmptySheetAndDisablesTheButtons)
{
    t.addLog({.Types = 2, .Sampling = 2});
    window.cmdInst_Click(2);
    click("1.01/21 A");
    EXPECT_EQ(window.lvwLog->topLevelItemCount(), 0);
    EXPECT_EQ(window.vfgLog->Rows(), 2);
    EXPECT_EQ(window.vfgLog->TextMatrix(1, 0), "Type");
    EXPECT_EQ(window.vfgLog->TextMatrix(1, 1), "Folder");
    EXPECT_FALSE(window.cmdDetail->isEnabled());
    EXPECT_FALSE(window.cmdLogInst->isEnabled());
    EXPECT_EQ(browser->BrowseDatas.Types, 0);
}

// A kind 13 item's key ends in " d", and the list condition is kept as SQL text on the type and
// the folder's month.
TEST_F(LogBrowserTest, LeakCheckItemKeepsItsKeyAndTheListCondition)
{
    const qint32 seq = t.addLog({.Types = 13});
    window.cmdInst_Click(2);
    click("1.01/21 Y");
    EXPECT_EQ(browser->BrowseDatas.Types, 13);
    EXPECT_EQ(browser->BrowseDatas.Keys, QString::number(seq) + " d");
    EXPECT_EQ(browser->BrowseDatas.Sql.Text(), "Types=13 And FolderID='01/21'");
}

// Drives both viewports with real mouse events and checks which of them change the list, the
// selection or the menu key.
TEST_F(LogBrowserTest, MouseOnTreeAndList)
{
    const qint32 a = t.addLog({.Names = "A"});
    const qint32 b = t.addLog({.Names = "B"});
    window.show();
    window.cmdInst_Click(2);
    QWidget* treePort = window.tvwLog->viewport();
    QWidget* listPort = window.lvwLog->viewport();

    // Right button on a node: listed, menu up on its key, nothing selected.
    QTreeWidgetItem* kindNode = browser->TreeNode("1.01/21 I");
    window.tvwLog->expandAll();
    sendMouse(treePort, QEvent::MouseButtonPress, Qt::RightButton, centreOf(window.tvwLog, kindNode));
    EXPECT_EQ(browser->MenuKey, "1.01/21 I");
    EXPECT_TRUE(browser->mnuDeletes()->isVisible());
    browser->mnuDeletes()->hide();
    EXPECT_EQ(listKeys().size(), 2);
    // The right press opened the menu without selecting a log, so Types stays 0.
    EXPECT_EQ(browser->BrowseDatas.Types, 0);

    // Left click on the second item selects it; a double click opens it.
    QTreeWidgetItem* second = window.lvwLog->topLevelItem(1);
    sendMouse(listPort, QEvent::MouseButtonPress, Qt::LeftButton, centreOf(window.lvwLog, second));
    sendMouse(listPort, QEvent::MouseButtonRelease, Qt::LeftButton, centreOf(window.lvwLog, second));
    EXPECT_EQ(browser->PressedKey, QString::number(b) + " G");
    EXPECT_EQ(browser->BrowseDatas.SeqNo, b);
    sendMouse(listPort, QEvent::MouseButtonDblClick, Qt::LeftButton, centreOf(window.lvwLog, second));
    EXPECT_EQ(opened, 1);

    // A left press on a folder node, then a double click on empty list space lists that node.
    QTreeWidgetItem* month = browser->TreeNode("1.01/21 M");
    sendMouse(treePort, QEvent::MouseButtonPress, Qt::LeftButton, centreOf(window.tvwLog, month));
    EXPECT_EQ(browser->PressedKey, "1.01/21 M");
    // A double click on empty list space lists the last node pressed in the tree. Pressing the
    // model root makes it list nothing new.
    browser->lvwLog_DblClick();
    EXPECT_EQ(listKeys(), QStringList{"1.01/21 I"});
    // A model root does nothing.
    browser->PressedKey = "0 #";
    browser->lvwLog_DblClick();
    EXPECT_EQ(listKeys(), QStringList{"1.01/21 I"});
    Q_UNUSED(a);
}

TEST_F(LogBrowserTest, HeaderClicksReverseTheSortOfALogListing)
{
    t.addLog({.Names = "A"});
    t.addLog({.Names = "B"});
    window.cmdInst_Click(2);
    click("1.01/21 I");
    auto texts = [&] { return QStringList{window.lvwLog->topLevelItem(0)->text(0), window.lvwLog->topLevelItem(1)->text(0)}; };
    EXPECT_EQ(texts(), (QStringList{"A", "B"}));
    // A click on column 3 puts B before A; a click on column 0 puts A first again.
    browser->lvwLog_ColumnClick(3);
    EXPECT_EQ(texts(), (QStringList{"B", "A"}));
    browser->lvwLog_ColumnClick(0);
    EXPECT_EQ(texts(), (QStringList{"A", "B"}));
}

// With only the root clicked, the instrument button shows the no-data message. With a log
// selected, it shows the stored instrument through the hook, and the connected instrument keeps
// its serial.
TEST_F(LogBrowserTest, InstrumentButtonUsesARecordOfItsOwn)
{
    t.addLog({.SerialNo = "STORED1"});
    window.cmdInst_Click(2);
    click("0 #");
    dialogs.answerMsgBox(Vb::vbOK);
    browser->cmdLogInst_Click();
    EXPECT_EQ(dialogs.asked().last().prompt, "No data selected. Select data to view.");
    EXPECT_EQ(dialogs.asked().last().title, "No Instrument Data");

    window.CurrentInstrument().setSerialNo("CONNECTED");
    click("1.01/21 I");
    browser->cmdLogInst_Click();
    EXPECT_EQ(shownSerial, "STORED1");
    EXPECT_EQ(window.CurrentInstrument().SerialNo(), "CONNECTED");
}

TEST_F(LogBrowserTest, DetailWithNothingSelectedSaysSo)
{
    dialogs.answerMsgBox(Vb::vbOK);
    browser->cmdDetail_Click();
    EXPECT_EQ(dialogs.asked().last().title, "No view Data");
    EXPECT_EQ(opened, 0);
}

// An empty password closes the dialog before any question. Each later delete asks for the password
// again and then for Yes or No. Yes removes the head row and its detail rows, and the folder left
// empty goes too.
TEST_F(LogBrowserTest, DeleteAsksForThePasswordEveryTimeAndThenForAYes)
{
    const qint32 seq = t.addLog({.Types = 3, .Names = "CAL"});
    t.addDetail("cHistory", seq);
    window.cmdInst_Click(2);
    click("1.01/21 D");
    const QString key = QString::number(seq) + " H";

    deleteWith(key, 0, QString()); // password dialog closed: no question, nothing deleted
    EXPECT_TRUE(dialogs.asked().isEmpty());
    deleteWith(key, Vb::vbNo);
    EXPECT_EQ(dialogs.asked().last().prompt, "Delete sample CAL.\r\nReady?");
    EXPECT_EQ(dialogs.asked().last().title, "Delete Sample");
    EXPECT_EQ(t.count("Log_head"), 1);
    deleteWith(key, Vb::vbYes);
    EXPECT_EQ(t.count("Log_head"), 0);
    EXPECT_EQ(t.count("cHistory"), 0);
    EXPECT_TRUE(listKeys().isEmpty());
    EXPECT_EQ(browser->TreeNode("1.01/21 D"), nullptr); // its last log took the folder with it
}

// The tree after a delete is the tree the stored logs make: a folder whose last log went goes with
// it, and so does a month left empty; the list shows the nearest node left.
TEST_F(LogBrowserTest, DeletingTheLastLogOfAFolderRemovesTheFolder)
{
    // Two cases: with an interval log in the same month the month folder stays and is listed.
    // Alone, the bar-hole log takes its month with it and the root is listed, empty.
    const struct {
        bool otherKind;  // an interval trend stays in the same month
        QStringList tree;
        QString listed;
        QStringList list;
    } cases[] = {
        {true, {"0 #", "1.01/21 M", "1.01/21 I"}, "1.01/21 M", {"1.01/21 I"}},
        {false, {"0 #"}, "0 #", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.otherKind);
        // Each case starts from an empty Log_head, so the other case's logs do not carry over.
        t.db().Execute("DELETE FROM Log_head");
        if (c.otherKind)
            t.addLog({.Types = 1});
        const qint32 barHole = t.addLog({.Types = 9, .Names = "BH"});
        window.LogListDirty = true;
        window.cmdInst_Click(2);
        click("1.01/21 J");
        ASSERT_EQ(listKeys(), QStringList{QString::number(barHole) + " a"});

        deleteWith(QString::number(barHole) + " a", Vb::vbYes);
        EXPECT_EQ(treeKeys(), c.tree);
        EXPECT_EQ(LogBrowser::KeyOf(window.tvwLog->currentItem()), c.listed);
        EXPECT_EQ(listKeys(), c.list);
        EXPECT_EQ(browser->BrowseDatas.SeqNo, 0);

        // The tree seen on return must equal the tree right after the delete.
        window.cmdInst_Click(0);  // leave the Data page and come back
        window.cmdInst_Click(2);
        EXPECT_EQ(treeKeys(), c.tree);
    }
}

// After a delete the sheet and the selection show the log now selected, or nothing at all.
TEST_F(LogBrowserTest, DeleteMovesTheSheetToTheLogNowSelected)
{
    t.addLog({.Types = 3, .Names = "CAL1"});
    t.addLog({.Types = 3, .Names = "CAL2"});
    window.cmdInst_Click(2);
    click("1.01/21 D");
    ASSERT_EQ(listKeys().size(), 2);
    // The current item is read from the list, not assumed, because either log may have been
    // selected first.
    const QString shown = LogBrowser::KeyOf(window.lvwLog->currentItem());
    const QString other = listKeys().at(listKeys().indexOf(shown) == 0 ? 1 : 0);
    ASSERT_EQ(browser->BrowseDatas.SeqNo, shown.split(' ').first().toInt());

    deleteWith(shown, Vb::vbYes);
    EXPECT_EQ(listKeys(), QStringList{other});
    EXPECT_EQ(sheets.last(), other);
    EXPECT_EQ(browser->BrowseDatas.SeqNo, other.split(' ').first().toInt());
    EXPECT_NE(browser->BrowseDatas.SeqNo, 0);

    deleteWith(other, Vb::vbYes);
    EXPECT_TRUE(listKeys().isEmpty());
    EXPECT_EQ(browser->BrowseDatas.Types, 0);
    EXPECT_EQ(t.count("Log_head"), 0);
    // With both logs gone, View Data reports that nothing is selected and opens nothing.
    dialogs.answerMsgBox(Vb::vbOK);
    browser->cmdDetail_Click();
    EXPECT_EQ(dialogs.asked().last().title, "No view Data");
    EXPECT_EQ(opened, 0);
}

// A log deleted since it was selected (by this window or another station) opens nothing.
TEST_F(LogBrowserTest, OpeningALogNoLongerStoredSaysSoAndChangesNothing)
{
    const qint32 seq = t.addLog({.Types = 2, .Names = "ALARM"});
    window.cmdInst_Click(2);
    browser->BrowseDatas.Types = 2;
    // SeqNo seq + 1 names a log that was never stored, so opening it must fail without switching
    // pages or changing the data page's title.
    browser->BrowseDatas.SeqNo = seq + 1;
    constexpr int dataView = 3;  // the data view's page
    const QString title = window.fraMenu[dataView]->title();
    dialogs.answerMsgBox(Vb::vbOK);
    window.OpenSelectedLog();
    ASSERT_FALSE(dialogs.asked().isEmpty());
    EXPECT_EQ(dialogs.asked().last().prompt, "Data not found");
    EXPECT_FALSE(window.fraMenu[dataView]->isVisibleTo(&window));
    EXPECT_TRUE(window.fraMenu[2]->isVisibleTo(&window));
    EXPECT_EQ(window.fraMenu[dataView]->title(), title);
}

// Deleting the month folder 01/21 removes both of its logs and its trend file and keeps the 02/21
// log. The rebuilt tree then lists its root.
TEST_F(LogBrowserTest, FolderDeleteRebuildsAndListsTheNodeAtTheParentsIndex)
{
    t.addLog({.Types = 1});
    t.addLog({.Types = 2});
    const qint32 keep = t.addLog({.Types = 1, .FolderID = "02/21"});
    const QString file = t.writeTrendFile("01/21", "LOG");
    window.cmdInst_Click(2);
    deleteWith("1.01/21 M", Vb::vbYes);
    EXPECT_EQ(dialogs.asked().last().title, "Delete Data in Folder");
    EXPECT_EQ(t.count("Log_head"), 1);
    EXPECT_EQ(t.count("Log_head", "SeqNo = ?", {keep}), 1);
    EXPECT_FALSE(QFile::exists(file));
    EXPECT_EQ(treeKeys(), (QStringList{"0 #", "1.02/21 M", "1.02/21 I"}));
    EXPECT_EQ(listKeys(), QStringList{"1.02/21 M"}); // the root, the old parent's index
}

TEST_F(LogBrowserTest, RootDeleteWithOneModelDeletesEverything)
{
    t.addLog({});
    t.addLog({.Model = ""}); // a model the tree does not show as a separate root... still a root
    t.db().Execute("DELETE FROM Log_head WHERE Model = ''");
    // A row with no model at all also goes when the only root is deleted.
    t.db().Execute("INSERT INTO Log_head (SeqNo, Types) VALUES (99, 1)"); // no model at all
    const QString file = t.writeTrendFile("01/21", "LOG");
    window.cmdInst_Click(2);
    deleteWith("0 #", Vb::vbYes);
    EXPECT_EQ(dialogs.asked().last().prompt, "Delete all samples.\r\nReady?");
    EXPECT_EQ(t.count("Log_head"), 0);
    EXPECT_FALSE(QFile::exists(file));
    // The trend folder itself is kept; only its files go.
    EXPECT_TRUE(QDir(t.trendRoot()).exists());
    EXPECT_EQ(treeKeys(), QStringList{"0 #"});
}

// With two models, the "0 #" key is the first root, QV-A. Only its logs go, and QV-B becomes the
// first root.
TEST_F(LogBrowserTest, RootDeleteWithTwoModelsDeletesOnlyThatModel)
{
    t.addLog({.Model = "QV-A"});
    t.addLog({.Model = "QV-B"});
    window.cmdInst_Click(2);
    deleteWith("0 #", Vb::vbYes);
    EXPECT_EQ(dialogs.asked().last().prompt, "Delete all samples.\r\nReady?");
    EXPECT_EQ(t.count("Log_head", "Model = ?", {"QV-A"}), 0);
    EXPECT_EQ(t.count("Log_head", "Model = ?", {"QV-B"}), 1);
    EXPECT_EQ(browser->TreeNode("0 #")->text(0), "QV-B");
    EXPECT_EQ(listKeys(), QStringList{"1.01/21 M"});
}

// A station ID made of quotes and OR deletes only its own log: two logs remain, none with that ID.
TEST_F(LogBrowserTest, QuotedStationDeletesOnlyItsOwnLogs)
{
    t.addLog({.StationID = "' OR ''='"});
    t.addLog({.StationID = "ST2"});
    t.addLog({.Model = "QV-B", .StationID = "ST3"});
    window.cmdInst_Click(2);
    // chkLog[1] groups by station, which gives keys such as "1.ST2 T".
    window.chkLog[1]->setChecked(true);
    deleteWith("1.' OR ''=' T", Vb::vbYes);
    EXPECT_EQ(t.count("Log_head"), 2);
    EXPECT_EQ(t.count("Log_head", "StationID = ?", {"' OR ''='"}), 0);
}

// Deleting a snapshot item removes its head row and the SnapShot rows of its group.
TEST_F(LogBrowserTest, SnapshotGroupDeleteRemovesTheGroup)
{
    const QDateTime at(QDate(2021, 1, 15), QTime(9, 0));
    const qint32 s1 = t.addLog({.Types = 11, .Names = "SNAP", .Dates = at});
    t.addDetail("SnapShot", s1, "AB123", at);
    window.cmdInst_Click(2);
    click("1.01/21 O");
    deleteWith(QString::number(s1) + " c", Vb::vbYes);
    EXPECT_EQ(t.count("Log_head"), 0);
    EXPECT_EQ(t.count("SnapShot"), 0);
    EXPECT_TRUE(listKeys().isEmpty());
}

TEST_F(LogBrowserTest, AFailedDeleteIsReportedAndChangesNothing)
{
    t.addLog({});
    window.cmdInst_Click(2);
    // Dropping Bump makes the folder delete fail part way. The error box carries the critical
    // icon, and Log_head still holds its row.
    t.db().Execute("DROP TABLE Bump");
    browser->MenuKey = "1.01/21 M";
    answerPassword("secret");
    dialogs.answerMsgBox(Vb::vbYes);
    dialogs.answerMsgBox(Vb::vbOK); // the error report
    browser->mnuDelete()->trigger();
    EXPECT_EQ(dialogs.asked().last().style & Vb::IconMask, Vb::vbCritical);
    EXPECT_EQ(t.count("Log_head"), 1);
}

} // namespace
