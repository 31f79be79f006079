/*
 * Drives the data view's log tree (tvwLog), log list (lvwLog) and property sheet (vfgLog). Mouse
 * input on the two viewports goes through eventFilter, which pairs presses and releases into
 * clicks. A node click lists the node through ListNode and applyListing, and an item click fills
 * the sheet through the hooks and records the selected log in BrowseDatas. The Delete menu asks
 * for an admin login and a confirmation, deletes through LogDeleter and rebuilds the tree. The
 * dirty flag is shared with the caller and tells MakeLogTree to rebuild, and every handler runs
 * through guarded.
 */
#include "app/data/LogBrowser.h"

#include <QAction>
#include <QCheckBox>
#include <QCursor>
#include <QEvent>
#include <QGroupBox>
#include <QHeaderView>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QTreeWidget>

#include "app/window/frmMainControls.h"
#include "app/data/LogPropertySheet.h"
#include "app/data/imgSmallIcon.h"
#include "common/ResourceTexts.h"
#include "common/gui/frmPassword.h"
#include "common/modHelpers.h"
#include "common/modMain.h"
#include "instrument/clsInstrument.h"
#include "logs/browse/LogDeleter.h"
#include "logs/browse/LogKinds.h"
#include "platform/Database.h"
#include "platform/DialogService.h"
#include "platform/ErrorReport.h"
#include "platform/gui/FlexGrid.h"

namespace {

// Per-item data in column 0: the node or log key, the small picture's name, the tag that the
// handlers pass on as the model name, and the listing's large picture name.
constexpr int KeyRole = Qt::UserRole;
constexpr int ImageRole = Qt::UserRole + 1;
constexpr int TagRole = Qt::UserRole + 2;
constexpr int LargeIconRole = Qt::UserRole + 3;

// Item codes whose property sheet makes the item the current selection (all but Q).
bool sheetSelects(const QString& code)
{
    // An unknown code has no kind and does not select.
    const LogKind* kind = KindByItemCode(code);
    return kind && kind->Types != 8;
}

// The tree's node icon with its selected picture.
QIcon nodeIcon(const QString& image, const QString& selectedImage)
{
    // The selected picture is added as a 16×16 pixmap in QIcon::Selected mode, so a current node
    // shows it in place of its normal picture.
    QIcon icon = imgSmallIcon::Icon(image);
    const QIcon selected = imgSmallIcon::Icon(selectedImage);
    icon.addPixmap(selected.pixmap(16, 16), QIcon::Selected);
    return icon;
}

// Enables the controls again when it goes out of scope.
class Disabled
{
public:
    // Disables the controls at once and enables them again on leaving the scope, even when the
    // handler throws; they come back enabled whatever their state was before.
    explicit Disabled(QList<QWidget*> widgets) : m_widgets(std::move(widgets))
    {
        for (QWidget* w : m_widgets)
            w->setEnabled(false);
    }
    ~Disabled()
    {
        for (QWidget* w : m_widgets)
            w->setEnabled(true);
    }

private:
    QList<QWidget*> m_widgets;
};

} // namespace

// Mouse input is taken from the viewports, which are where the views receive it, so eventFilter
// can pair presses and releases into clicks. Every connection runs its handler through guarded.
LogBrowser::LogBrowser(frmMainControls& controls, bool& logListDirty, Hooks hooks, QObject* parent)
    : QObject(parent), c(controls), m_dirty(logListDirty), m_hooks(std::move(hooks)), m_period(DefaultLogPeriod())
{
    c.chkLog[0]->setText(GetResString(5102));
    c.chkLog[1]->setText(GetResString(5104));
    c.chkLog[2]->setText(GetResString(5103));
    for (int i = 0; i < 3; ++i)
        connect(c.chkLog[static_cast<size_t>(i)], &QCheckBox::toggled, this,
                [this, i] { guarded([&] { chkLog_Click(i); }); });

    m_treePort = c.tvwLog->viewport();
    m_listPort = c.lvwLog->viewport();
    m_treePort->installEventFilter(this);
    m_listPort->installEventFilter(this);
    c.lvwLog->setSelectionMode(QAbstractItemView::SingleSelection);
    c.lvwLog->header()->setSectionsClickable(true);
    connect(c.lvwLog->header(), &QHeaderView::sectionClicked, this,
            [this](int column) { guarded([&] { lvwLog_ColumnClick(column); }); });
    connect(c.cmdDetail, &QPushButton::clicked, this, [this] { guarded([&] { cmdDetail_Click(); }); });
    connect(c.cmdLogInst, &QPushButton::clicked, this, [this] { guarded([&] { cmdLogInst_Click(); }); });

    // Parented to the tree, the menu is destroyed along with it.
    m_menu = new QMenu(c.tvwLog);
    m_menu->setObjectName(QStringLiteral("mnuDeletes"));
    m_delete = m_menu->addAction(QStringLiteral("Delete"));
    m_delete->setObjectName(QStringLiteral("mnuDelete"));
    connect(m_delete, &QAction::triggered, this, [this] { guarded([&] { mnuDelete_Click(); }); });
}

LogBrowser::~LogBrowser() = default;

// The single wrapper that every slot and mouse handler goes through, handing the handler to
// ReportErrors.
void LogBrowser::guarded(const std::function<void()>& handler)
{
    ReportErrors(handler);
}

bool LogBrowser::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    // Other events, and events on other watched objects, pass straight on.
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease && type != QEvent::MouseButtonDblClick)
        return QObject::eventFilter(watched, event);
    // The viewports are remembered: the views may be part way through their destruction here.
    const bool tree = watched == m_treePort;
    const bool list = watched == m_listPort;
    if (!tree && !list)
        return QObject::eventFilter(watched, event);
    auto* mouse = static_cast<QMouseEvent*>(event);
    const QPoint pos = mouse->position().toPoint();
    // A press or double click records the item under the pointer; a left release over that same
    // item counts as a click.
    guarded([&] {
        if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick) {
            // The second press of a double click comes as the double click itself.
            if (tree) {
                m_pressedTree = c.tvwLog->itemAt(pos);
                tvwLog_MouseDown(mouse->button(), pos);
            } else {
                m_pressedList = c.lvwLog->itemAt(pos);
                lvwLog_MouseDown(mouse->button(), pos);
            }
            // Runs after the press handling, so PressedKey already holds the double-clicked row's
            // key.
            if (list && type == QEvent::MouseButtonDblClick && mouse->button() == Qt::LeftButton)
                lvwLog_DblClick();
            return;
        }
        // Right presses were handled at press time, when the menu opened.
        if (mouse->button() != Qt::LeftButton)
            return;
        if (tree) {
            QTreeWidgetItem* node = c.tvwLog->itemAt(pos);
            // A release over a different item from the pressed one, or over nothing, is no click.
            if (node && node == m_pressedTree) {
                c.tvwLog->setCurrentItem(node);
                tvwLog_NodeClick(node);
            }
        } else {
            QTreeWidgetItem* item = c.lvwLog->itemAt(pos);
            if (item && item == m_pressedList) {
                c.lvwLog->setCurrentItem(item);
                lvwLog_ItemClick(item);
            }
        }
    });
    // QObject's filter returns false, so the views still receive every mouse event.
    return QObject::eventFilter(watched, event);
}

QString LogBrowser::KeyOf(const QTreeWidgetItem* item)
{
    return item ? item->data(0, KeyRole).toString() : QString();
}

QString LogBrowser::ImageOf(const QTreeWidgetItem* item)
{
    return item ? item->data(0, ImageRole).toString() : QString();
}

QString LogBrowser::TagOf(const QTreeWidgetItem* item)
{
    return item ? item->data(0, TagRole).toString() : QString();
}

QTreeWidgetItem* LogBrowser::TreeNode(const QString& key) const
{
    // A key not in the model has no node.
    const int index = m_tree.IndexOf(key);
    if (index < 0)
        return nullptr;
    // Nodes are added in the model's order: walk the widget in the same order.
    QTreeWidgetItemIterator it(c.tvwLog);
    // The index counts the widget's items depth first; a different key at that position means the
    // widget no longer matches the model, and null is returned.
    for (int i = 0; *it; ++it, ++i)
        if (i == index)
            return KeyOf(*it) == key ? *it : nullptr;
    return nullptr;
}

QTreeWidgetItem* LogBrowser::ListItem(const QString& key) const
{
    // A linear search over the list's rows; the first row with the key wins.
    for (int i = 0; i < c.lvwLog->topLevelItemCount(); ++i)
        if (KeyOf(c.lvwLog->topLevelItem(i)) == key)
            return c.lvwLog->topLevelItem(i);
    return nullptr;
}

clsInstrument& LogBrowser::StoredInstrument()
{
    // Made on first use; cmdLogInst_Click replaces it with a new record.
    if (!m_storedInstrument)
        m_storedInstrument = std::make_unique<clsInstrument>();
    return *m_storedInstrument;
}

void LogBrowser::ListModels()
{
    LogModels = ::ListModels(gMain().DataBasePath, m_hooks.LinkModelName);
}

void LogBrowser::MakeLogTree()
{
    // The model list is read on every call, but the tree is rebuilt only while the shared dirty
    // flag is set, and the flag is cleared afterwards.
    ListModels();
    if (m_dirty) {
        Database db(gMain().DataBasePath);
        LogTreeOptions options;
        for (size_t i = 0; i < 3; ++i)
            options.Group[i] = c.chkLog[i]->isChecked();
        // Without a ModelSwitch hook the option is false.
        options.ModelSwitch = m_hooks.ModelSwitch && m_hooks.ModelSwitch();
        m_tree.Build(db, LogModels, options);
        fillTree();
        m_dirty = false;
    }
    c.tvwLog->update();
}

void LogBrowser::fillTree()
{
    c.tvwLog->clear();
    // Lines between the roots when there are two or more models.
    c.tvwLog->setRootIsDecorated(LogModels.size() >= 2);
    QList<QTreeWidgetItem*> items;
    items.reserve(m_tree.Count());
    QHash<QString, QIcon> icons;
    // The nodes are put together apart from the view and handed to it at once, which is much faster.
    QList<QTreeWidgetItem*> roots;
    for (const LogTreeNode& node : m_tree.Nodes()) {
        // A node's parent must come earlier in Nodes(), because its item is looked up by index
        // among the items made so far.
        auto* item = node.Parent < 0 ? new QTreeWidgetItem : new QTreeWidgetItem(items[node.Parent]);
        if (node.Parent < 0)
            roots << item;
        item->setText(0, node.Text);
        const QString iconKey = node.Image + u'|' + node.SelectedImage;
        // One icon per pair of pictures, keyed "image|selected", so nodes that share pictures
        // share the icon.
        auto icon = icons.find(iconKey);
        if (icon == icons.end())
            icon = icons.insert(iconKey, nodeIcon(node.Image, node.SelectedImage));
        item->setIcon(0, *icon);
        item->setData(0, KeyRole, node.Key);
        item->setData(0, ImageRole, node.Image);
        items << item;
    }
    c.tvwLog->addTopLevelItems(roots);
    // Expanded only after they are in the widget, since an item outside a tree widget does not
    // expand.
    for (QTreeWidgetItem* root : roots)
        root->setExpanded(true);
}

void LogBrowser::RefreshLogViews()
{
    // Hiding the page and restoring its former visibility makes it lay out and paint anew; without
    // a page only the three views are updated.
    QGroupBox* page = c.fraMenu[2];
    const bool visible = page && page->isVisible();
    if (page)
        page->setVisible(false);
    c.tvwLog->update();
    c.lvwLog->update();
    c.vfgLog->update();
    if (page)
        page->setVisible(visible);
}

void LogBrowser::chkLog_Click(int Index)
{
    Q_UNUSED(Index);
    // With no database path there is nothing to list.
    if (gMain().DataBasePath.isEmpty())
        return;
    QList<QWidget*> controls;
    for (QCheckBox* box : c.chkLog)
        controls << box;
    for (QPushButton* button : c.cmdInst)
        if (button)
            controls << button;
    // The check boxes and instrument buttons stay disabled during the rebuild and are enabled
    // again when during leaves scope.
    Disabled during(controls);
    m_dirty = true;
    MakeLogTree();
    // With nothing current the first root is taken, and the current node is clicked so the list
    // and the sheet follow the new tree.
    if (!c.tvwLog->currentItem() && c.tvwLog->topLevelItemCount() > 0)
        c.tvwLog->setCurrentItem(c.tvwLog->topLevelItem(0));
    if (c.tvwLog->currentItem())
        tvwLog_NodeClick(c.tvwLog->currentItem());
}

void LogBrowser::ShowLogNode(const QString& key, const QString& model)
{
    const NodeListing listing = ListNode(m_tree, key, model, gMain().DataBasePath, gMain().DebugMode, m_period);
    // An Unchanged listing leaves the remembered node as it was; deleteItem rebuilds around this
    // node.
    if (listing.kind != NodeListing::Unchanged)
        m_listedNode = key;
    applyListing(listing);
}

void LogBrowser::showEmptySheet()
{
    LogPropertySheet::Reset(*c.vfgLog);
    LogPropertySheet::ShowFolderSheet(*c.vfgLog, c.cmdDetail, c.cmdLogInst);
}

void LogBrowser::selectItem(QTreeWidgetItem* item)
{
    c.lvwLog->setCurrentItem(item);
    if (item)
        item->setSelected(true);
}

void LogBrowser::applyListing(const NodeListing& listing)
{
    if (listing.kind == NodeListing::Unchanged)
        return;
    c.lvwLog->clear();
    c.lvwLog->setColumnCount(static_cast<int>(listing.Columns.size()));
    QStringList headers;
    for (const ListColumn& col : listing.Columns)
        headers << col.Text;
    c.lvwLog->setHeaderLabels(headers);
    const int width = c.lvwLog->width();
    // Column widths are fractions of the list's width: 0.25 on a 400-pixel list gives 100.
    for (int i = 0; i < listing.Columns.size(); ++i)
        c.lvwLog->setColumnWidth(i, static_cast<int>(listing.Columns[i].Width * width));
    // The condition is kept only from a log listing; selectionStep passes it on for Types 13.
    if (listing.kind == NodeListing::Logs)
        m_listCondition = listing.Condition;

    QList<QTreeWidgetItem*> items;
    items.reserve(listing.Rows.size());
    for (const ListRow& row : listing.Rows) {
        auto* item = new QTreeWidgetItem;
        item->setText(0, row.Text);
        // Sub-items beyond the column count are dropped.
        for (int s = 0; s < row.SubItems.size() && s + 1 < listing.Columns.size(); ++s)
            item->setText(s + 1, row.SubItems[s]);
        item->setIcon(0, imgSmallIcon::Icon(row.SmallIcon));
        item->setData(0, KeyRole, row.Key);
        item->setData(0, ImageRole, row.SmallIcon);
        item->setData(0, LargeIconRole, row.Icon);
        item->setData(0, TagRole, row.Tag);
        items << item;
    }
    c.lvwLog->addTopLevelItems(items);

    // A listing that names a sort state starts it ascending; otherwise the order from the last
    // header clicks stays.
    if (listing.Sorted) {
        m_sorted = *listing.Sorted;
        m_sortOrder = Qt::AscendingOrder;
    }
    sortList();
    if (listing.EmptySheet)
        showEmptySheet();
    // An empty log listing that resets the selection clears the current row; any other listing
    // with rows selects its first row.
    if (listing.kind == NodeListing::Logs && listing.ResetSelection && items.isEmpty())
        c.lvwLog->setCurrentItem(nullptr);
    else if (!items.isEmpty())
        selectItem(c.lvwLog->topLevelItem(0));
    if (listing.ResetSelection) {
        // Resetting zeroes the selected log, so Detail and the instrument button report that
        // nothing is selected.
        BrowseDatas.Types = 0;
        BrowseDatas.SeqNo = 0;
    }
    c.lvwLog->update();
}

void LogBrowser::sortList()
{
    // Always sorts by column 0, in the order the header clicks set.
    if (m_sorted)
        c.lvwLog->sortItems(0, m_sortOrder);
}

void LogBrowser::ShowLogProperty(const QString& key, const QString& model)
{
    c.cmdDetail->setEnabled(true);
    c.cmdLogInst->setEnabled(true);
    BrowseDatas.setModelName(model);
    // Only codes accepted by sheetSelects change the selected log, and their sequence number is
    // CutTail2 of the key.
    const QString code = LastWord(key);
    if (sheetSelects(code)) {
        BrowseDatas.Types = KindByItemCode(code)->Types;
        BrowseDatas.SeqNo = CutTail2(key).toInt();
    }
    // The sheet itself is filled by the hook, when one is set.
    if (m_hooks.FillLogProperty)
        m_hooks.FillLogProperty(key, model);
}

void LogBrowser::selectionStep(QTreeWidgetItem* item)
{
    const QString key = KeyOf(item);
    BrowseDatas.setModelName(TagOf(item));
    // The model name is set in any case; an unknown code leaves Types and SeqNo as they were.
    const LogKind* kind = KindByItemCode(LastWord(key));
    if (!kind)
        return;
    BrowseDatas.Types = kind->Types;
    // Unlike ShowLogProperty, the number comes from LeadingNumber and every known kind is taken.
    BrowseDatas.SeqNo = LeadingNumber(key);
    // Types 13 also keeps the key and the last log listing's condition.
    if (kind->Types == 13) {
        BrowseDatas.Keys = key;
        BrowseDatas.Sql = m_listCondition;
    }
}

void LogBrowser::tvwLog_NodeClick(QTreeWidgetItem* node)
{
    const QString key = KeyOf(node);
    ShowLogNode(key, GetNodeModel(key));
    // An empty list leaves the sheet as the listing set it.
    if (c.lvwLog->topLevelItemCount() == 0)
        return;
    QTreeWidgetItem* first = c.lvwLog->topLevelItem(0);
    ShowLogProperty(KeyOf(first), TagOf(first));
    selectionStep(first);
}

void LogBrowser::lvwLog_ItemClick(QTreeWidgetItem* item)
{
    ShowLogProperty(KeyOf(item), TagOf(item));
    selectionStep(item);
}

void LogBrowser::lvwLog_DblClick()
{
    // PressedKey was set by the press that came with this double click.
    if (PressedKey.isEmpty())
        return;
    const QString code = LastWord(PressedKey);
    // A group or folder key expands its parent node in the tree and lists the node, then fills the
    // sheet from the list's first row.
    if (IsGroupCode(code) || KindByFolderCode(code)) {
        // A model root has no parent to expand and a node gone with a rebuild has no item: both
        // end the double click quietly.
        QTreeWidgetItem* node = TreeNode(PressedKey);
        if (!node || !node->parent())
            return;
        node->parent()->setExpanded(true);
        const QString model = GetNodeModel(PressedKey);
        const QString key = PressedKey;
        ShowLogNode(key, model);
        if (c.lvwLog->topLevelItemCount() > 0)
            ShowLogProperty(KeyOf(c.lvwLog->topLevelItem(0)), model);
        return;
    }
    // Any other row opens its log, but only while a log is selected.
    if (BrowseDatas.SeqNo != 0 && BrowseDatas.Types != 0)
        cmdDetail_Click();
}

void LogBrowser::popUpMenu()
{
    m_menu->popup(QCursor::pos());
}

void LogBrowser::tvwLog_MouseDown(Qt::MouseButton button, const QPoint& pos)
{
    QTreeWidgetItem* node = c.tvwLog->itemAt(pos);
    // A press beside any node changes nothing, not even PressedKey.
    if (!node)
        return;
    // A right press makes the node current, lists it and opens the Delete menu for its key; a left
    // press only records the key for the click and the double click.
    if (button == Qt::RightButton) {
        c.tvwLog->setCurrentItem(node);
        const QString key = KeyOf(node);
        ShowLogNode(key, GetNodeModel(key));
        MenuKey = key;
        popUpMenu();
        return;
    }
    PressedKey = KeyOf(node);
}

void LogBrowser::lvwLog_MouseDown(Qt::MouseButton button, const QPoint& pos)
{
    QTreeWidgetItem* item = c.lvwLog->itemAt(pos);
    if (!item)
        return;
    // As in the tree, but the row's sheet is shown and the row selected, where the tree would list
    // a node.
    if (button == Qt::RightButton) {
        ShowLogProperty(KeyOf(item), TagOf(item));
        selectItem(item);
        MenuKey = KeyOf(item);
        popUpMenu();
        return;
    }
    PressedKey = KeyOf(item);
}

void LogBrowser::lvwLog_ColumnClick(int column)
{
    Q_UNUSED(column); // the list keeps its own sort key
    // The first header click turns sorting on in ascending order; each later click flips the
    // order.
    if (!m_sorted) {
        m_sorted = true;
        m_sortOrder = Qt::AscendingOrder;
    } else {
        m_sortOrder = m_sortOrder == Qt::AscendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder;
    }
    sortList();
    c.lvwLog->update();
}

void LogBrowser::cmdDetail_Click()
{
    // Types 0 means no log is selected, so a message is shown instead of opening a log.
    if (BrowseDatas.Types == 0) {
        Dialogs().MsgBox(GetResString(5301), Vb::vbInformation, GetResString(5302));
        return;
    }
    if (m_hooks.OpenSelectedLog)
        m_hooks.OpenSelectedLog();
}

void LogBrowser::cmdLogInst_Click()
{
    // Needs both a current row and a selected log.
    if (!c.lvwLog->currentItem() || BrowseDatas.Types == 0) {
        Dialogs().MsgBox(GetResString(5359), Vb::vbInformation + Vb::vbOKOnly, GetResString(5360));
        return;
    }
    // A record of its own: only what the log stored shows, and the connected instrument's record
    // (which a later upload sends) stays as it is.
    m_storedInstrument = std::make_unique<clsInstrument>();
    m_storedInstrument->LoadDatabase(BrowseDatas.SeqNo, BrowseDatas.ModelName());
    if (m_hooks.ShowStoredInstrument)
        m_hooks.ShowStoredInstrument(*m_storedInstrument);
}

bool LogBrowser::confirm(qint16 textId, qint16 titleId, const QString& arg)
{
    // A null argument picks the text without an argument; an empty but non-null argument is still
    // passed.
    const QString text = arg.isNull() ? GetResString(textId) : GetResString(textId, arg);
    // True only for Yes.
    return Dialogs().MsgBox(text, Vb::vbYesNo + Vb::vbQuestion, GetResString(titleId)) == Vb::vbYes;
}

void LogBrowser::showFirstRoot()
{
    // The first root's key; the root's text is the model name, empty when the tree has no such
    // node.
    QTreeWidgetItem* root = TreeNode(QStringLiteral("0 #"));
    ShowLogNode(QStringLiteral("0 #"), root ? root->text(0) : QString());
}

bool LogBrowser::adminLogin()
{
    // A hook, when set, replaces the password dialog.
    if (m_hooks.AdminLogin)
        return m_hooks.AdminLogin();
    // Cleared first, so only a login made in the dialog leaves it set.
    gMain().AdminMode = false;
    frmPassword dialog(c.tvwLog->window());
    dialog.exec();
    return gMain().AdminMode;
}

void LogBrowser::mnuDelete_Click()
{
    // The key is copied before the login dialog runs.
    const QString key = MenuKey;
    if (!adminLogin())
        return;
    if (key.isEmpty())
        return;
    const QString code = LastWord(key);
    // The key's last word selects one of three cases: a model root, a folder or group node, or a
    // single log in the list. A key that no longer matches a node or a row ends the command
    // without a message.
    if (code == u"#") {
        QTreeWidgetItem* root = TreeNode(key);
        if (!root)
            return;
        const QString model = root->text(0);
        if (!confirm(5317, 5318))
            return;
        // With any count of models other than one, only this model's logs are deleted; with
        // exactly one, every stored log is deleted through DeleteAllLogs.
        if (LogModels.size() != 1) {
            DeleteModelLogs(model);
            return;
        }
        {
            Database db(gMain().DataBasePath);
            LogDeleter(db, gMain().TrendDataFolder).DeleteAllLogs();
        }
        m_dirty = true;
        MakeLogTree();
        showFirstRoot();
        return;
    }
    if (IsGroupCode(code) || KindByFolderCode(code)) {
        if (!TreeNode(key))
            return;
        if (!confirm(5339, 5340))
            return;
        deleteFolder(key, GetNodeModel(key));
        return;
    }
    const LogKind* kind = KindByItemCode(code);
    // The row still in the list gives the name for the question and the model tag.
    QTreeWidgetItem* item = ListItem(key);
    if (!kind || !item)
        return;
    if (!confirm(5327, 5328, item->text(0)))
        return;
    deleteItem(*kind, key, TagOf(item));
}

void LogBrowser::deleteFolder(const QString& key, const QString& model)
{
    // Both the node's condition and its parent's index are taken before the rebuild replaces the
    // tree model.
    const NodeCondition where = GetNodeWhere(key);
    // The list afterwards shows the node that stands where the parent stood (its index in the tree).
    const int parentIndex = m_tree.Node(m_tree.IndexOf(key)).Parent;
    {
        Database db(gMain().DataBasePath);
        LogDeleter(db, gMain().TrendDataFolder).DeleteFolderLogs(model, where);
    }
    m_dirty = true;
    MakeLogTree();
    // A parent index of -1 (a root), or one past the rebuilt tree's end, falls back to the first
    // root.
    if (parentIndex >= 0 && parentIndex < m_tree.Count()) {
        const QString nodeKey = m_tree.Node(parentIndex).Key;
        QTreeWidgetItem* node = TreeNode(nodeKey);
        c.tvwLog->setCurrentItem(node);
        ShowLogNode(nodeKey, GetNodeModel(nodeKey));
    } else {
        showFirstRoot();
    }
}

void LogBrowser::deleteItem(const LogKind& kind, const QString& key, const QString& model)
{
    {
        Database db(gMain().DataBasePath);
        LogDeleter deleter(db, gMain().TrendDataFolder);
        const qint32 seqNo = CutTail2(key).toInt();
        // Snapshot kinds delete their whole group within the current period; other kinds delete
        // the single log with the key's sequence number.
        if (kind.Snapshot)
            deleter.DeleteGroup(model, kind, seqNo, m_period);
        else
            deleter.DeleteOneLog(model, kind, seqNo);
    }
    // Deleting the item takes it out of the list; a key no longer listed deletes nothing.
    delete ListItem(key);
    // The sheet and the selection follow the list: the log now selected, or nothing.
    if (QTreeWidgetItem* next = c.lvwLog->currentItem()) {
        selectItem(next);
        ShowLogProperty(KeyOf(next), TagOf(next));
        selectionStep(next);
    } else {
        showEmptySheet();
        BrowseDatas.Types = 0;
        BrowseDatas.SeqNo = 0;
    }
    c.lvwLog->update();
    // The folder's last log takes the folder with it (and any folder above left empty): the tree
    // is made again, as it would be from the stored logs, and lists the nearest node still in it.
    if (c.lvwLog->topLevelItemCount() == 0)
        rebuildAndListNearest(m_listedNode);
}

void LogBrowser::rebuildAndListNearest(const QString& key)
{
    QStringList nearest;
    // The chain from the node up to its root, gathered before the rebuild: node 5 under node 2
    // under root 0 gives the keys of 5, 2 and 0. A key not in the tree gives none.
    for (int i = m_tree.IndexOf(key); i >= 0; i = m_tree.Node(i).Parent)
        nearest << m_tree.Node(i).Key;
    m_dirty = true;
    MakeLogTree();
    // The first of them still in the rebuilt tree is listed; if none is left, the first root is
    // listed.
    for (const QString& k : nearest) {
        if (QTreeWidgetItem* node = TreeNode(k)) {
            c.tvwLog->setCurrentItem(node);
            ShowLogNode(k, GetNodeModel(k));
            return;
        }
    }
    showFirstRoot();
}

// Deletes one model's logs, rebuilds the tree and lists the first root.
void LogBrowser::DeleteModelLogs(const QString& model)
{
    {
        Database db(gMain().DataBasePath);
        LogDeleter(db, gMain().TrendDataFolder).DeleteModelLogs(model);
    }
    m_dirty = true;
    MakeLogTree();
    showFirstRoot();
}
