#pragma once

#include <QObject>
#include <QPoint>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

#include "logs/browse/BrowseDatasType.h"
#include "logs/browse/LogTreeModel.h"
#include "logs/browse/NodeListing.h"

class QMenu;
class QAction;
class QTreeWidgetItem;
class clsInstrument;
struct frmMainControls;
struct LogKind;

// The log browser of the Data page: the tree of stored logs (tvwLog), the list of a node's children
// (lvwLog), the grouping boxes (chkLog), the current selection and the Delete command of the pop-up
// menu. It works on the main window's controls; what belongs to other parts of the window (the
// property sheet, the data view, the Instrument Information page, the password) comes in as hooks.
class LogBrowser : public QObject
{
    Q_OBJECT
public:
    struct Hooks
    {
        // Asks for the administrator password; true when it was given. Unset: frmPassword.
        std::function<bool()> AdminLogin;
        // Fills the property sheet of a node or item (the sheet itself is not built here).
        std::function<void(const QString& key, const QString& model)> FillLogProperty;
        // Opens the current selection in the data view.
        std::function<void()> OpenSelectedLog;
        // Shows the Instrument Information page for an instrument record as stored data.
        std::function<void(clsInstrument&)> ShowStoredInstrument;
        // Whether the program runs with "-4820" (power event and setting-change folders).
        std::function<bool()> ModelSwitch;
        // Model name of the instrument link: the only root of an empty data base.
        QString LinkModelName = QStringLiteral("QV-4820");
    };

    // `logListDirty` is the main window's flag that the tree no longer matches the data base.
    LogBrowser(frmMainControls& controls, bool& logListDirty, Hooks hooks, QObject* parent = nullptr);
    ~LogBrowser() override;

    BrowseDatasType BrowseDatas;
    QStringList LogModels;
    QString PressedKey;   // key of the node or item last pressed with a button other than the right one
    QString MenuKey;      // mnuDelete.Tag: key of the node or item the pop-up menu was opened on

    // What the rest of the window lends the browser; the parts that are built later set theirs here.
    Hooks& hooks() { return m_hooks; }
    // Asks for the administrator password through the AdminLogin hook; true when it was given.
    bool adminLogin();
    const LogTreeModel& Tree() const { return m_tree; }
    QMenu* mnuDeletes() const { return m_menu; }
    QAction* mnuDelete() const { return m_delete; }

    void ListModels();
    void MakeLogTree();
    void RefreshLogViews();
    void chkLog_Click(int Index);

    NodeCondition GetNodeWhere(const QString& key) const { return m_tree.GetNodeWhere(key); }
    QString GetNodeModel(const QString& key) const { return m_tree.GetNodeModel(key); }
    void ShowLogNode(const QString& key, const QString& model);
    // What the property sheet does to the selection and the buttons before it fills the sheet.
    void ShowLogProperty(const QString& key, const QString& model);

    void tvwLog_NodeClick(QTreeWidgetItem* node);
    void lvwLog_ItemClick(QTreeWidgetItem* item);
    void lvwLog_DblClick();
    void tvwLog_MouseDown(Qt::MouseButton button, const QPoint& pos);
    void lvwLog_MouseDown(Qt::MouseButton button, const QPoint& pos);
    void lvwLog_ColumnClick(int column);
    void cmdDetail_Click();
    void cmdLogInst_Click();
    void mnuDelete_Click();
    void DeleteModelLogs(const QString& model);

    // Tree node and list item of a key (nullptr when there is none).
    QTreeWidgetItem* TreeNode(const QString& key) const;
    QTreeWidgetItem* ListItem(const QString& key) const;
    // The key, image key and model text kept on tree nodes and list items.
    static QString KeyOf(const QTreeWidgetItem* item);
    static QString ImageOf(const QTreeWidgetItem* item);
    static QString TagOf(const QTreeWidgetItem* item);

    // The settings of the log last shown by "Instrument"; the connected instrument's record is
    // never overwritten by a stored log.
    clsInstrument& StoredInstrument();

    // Replaces the period look-up (tests).
    void setLogPeriod(LogPeriodFn period) { m_period = std::move(period); }

    // Runs a handler of a control event; an error is shown instead of ending the program.
    void guarded(const std::function<void()>& handler);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fillTree();
    void applyListing(const NodeListing& listing);
    void showEmptySheet();
    void selectItem(QTreeWidgetItem* item);
    void selectionStep(QTreeWidgetItem* item);
    void sortList();
    void popUpMenu();
    bool confirm(qint16 textId, qint16 titleId, const QString& arg = {});
    void deleteFolder(const QString& key, const QString& model);
    void deleteItem(const LogKind& kind, const QString& key, const QString& model);
    // Builds the tree again and lists the node with `key`, or its nearest ancestor still in the tree.
    void rebuildAndListNearest(const QString& key);
    void showFirstRoot();

    frmMainControls& c;
    bool& m_dirty;
    Hooks m_hooks;
    LogTreeModel m_tree;
    LogPeriodFn m_period;
    QMenu* m_menu = nullptr;
    QAction* m_delete = nullptr;
    NodeCondition m_listCondition; // lvwLog.Tag: the condition of the kind folder listed last
    QString m_listedNode;          // the key of the tree node whose children the list shows
    QWidget* m_treePort = nullptr; // viewports of the tree and the list, whose mouse events are watched
    QWidget* m_listPort = nullptr;
    QTreeWidgetItem* m_pressedTree = nullptr;
    QTreeWidgetItem* m_pressedList = nullptr;
    bool m_sorted = false;
    Qt::SortOrder m_sortOrder = Qt::AscendingOrder;
    std::unique_ptr<clsInstrument> m_storedInstrument;
};
