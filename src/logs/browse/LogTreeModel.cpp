/*
 * Builds the log tree for a list of models from Log_head and answers look-ups on it. Build runs
 * one grouped query per model and folds its rows into a temporary Pending tree keyed by
 * case-folded shown text. It then walks that tree depth first, appending LogTreeNode entries to
 * m_nodes and their keys to m_byKey. addNode fills both containers together, so an index taken
 * from m_byKey points into m_nodes, and Clear empties both. ListModels separately reads the
 * distinct model names.
 */
#include "logs/browse/LogTreeModel.h"

#include <QMap>

#include <map>
#include <memory>

#include "common/ResourceTexts.h"
#include "common/modHelpers.h"
#include "logs/browse/LogKinds.h"
#include "platform/Database.h"
#include "platform/VbError.h"

namespace {

// One grouping level: the Log_head column it groups by, the code that ends its node keys, and the
// kind passed to DispText to turn a stored value into shown text.
struct Level
{
    QString Column;
    QString Code;
    int DispKind;
};

const Level kSerial{QStringLiteral("SerialNo"), QStringLiteral("S"), 2};
const Level kStation{QStringLiteral("StationID"), QStringLiteral("T"), 1};
const Level kUser{QStringLiteral("UserID"), QStringLiteral("U"), 0};
const Level kFolder{QStringLiteral("FolderID"), QStringLiteral("M"), 4};

// Grouping is by the text a node shows, without regard to case (as the data base compares them).
QString foldKey(const QString& text)
{
    // Only ASCII A to Z are lowered, by adding 32, so "AbC" folds to "abc" while non-ASCII letters
    // keep their case.
    QString k = text;
    for (QChar& c : k)
        if (c >= u'A' && c <= u'Z')
            c = QChar(c.unicode() + 32);
    return k;
}

// The groups below one node while the rows are read, sorted by their shown text.
struct Pending
{
    QString Text;
    // std::map keeps siblings sorted by folded text, which is the order addLevel later adds them
    // in.
    std::map<QString, std::unique_ptr<Pending>> Children; // by folded text
    // Each distinct Types value is kept once, in the order it is first met.
    QList<qint32> Types;                                  // kinds with rows, below a month folder
};

} // namespace

void LogTreeModel::Clear()
{
    // Both must be cleared together; a stale m_byKey entry would point to a wrong or missing node.
    m_nodes.clear();
    m_byKey.clear();
}

const LogTreeNode& LogTreeModel::NodeByKey(const QString& key) const
{
    const int i = IndexOf(key);
    if (i < 0)
        throw VbError(ElementNotFound, QStringLiteral("Element not found"));
    return m_nodes.at(i);
}

QList<int> LogTreeModel::Roots() const
{
    QList<int> roots;
    // Roots come out in insertion order, which is the order of the models passed to Build.
    for (int i = 0; i < m_nodes.size(); ++i)
        if (m_nodes[i].Parent < 0)
            roots << i;
    return roots;
}

void LogTreeModel::Build(Database& db, const QStringList& models, const LogTreeOptions& options)
{
    Clear();
    QList<Level> levels;
    // Serial, station and user are added as ticked, and the folder level always comes last, so
    // every path below a root ends at a folder node.
    if (options.Group[0])
        levels << kSerial;
    if (options.Group[1])
        levels << kStation;
    if (options.Group[2])
        levels << kUser;
    levels << kFolder;

    QStringList cols;
    for (const Level& l : levels)
        cols << l.Column;
    // Types is the last selected column, read after the level columns at index levels.size().
    cols << QStringLiteral("Types");
    // One grouped query per model replaces a query per node.
    const QString sql = QStringLiteral("SELECT %1 FROM Log_head WHERE Model = ? GROUP BY %1").arg(cols.join(u", "));

    // A key stays unique even when joined texts of two paths collide: the later one gets "~n".
    auto uniqueValue = [this](const QString& value, const QString& code) {
        // Example: with "1.AB S" taken, "1.AB" becomes "1.AB~2"; if that key exists too, it
        // becomes "1.AB~3", and so on.
        QString v = value;
        for (int n = 2; m_byKey.contains(v + u' ' + code); ++n)
            v = value + QStringLiteral("~%1").arg(n);
        return v;
    };
    auto addNode = [this](LogTreeNode node) {
        // The new index is the current count. The parent is already present because parents are
        // added before their children, so its Children list can be extended first.
        const int index = static_cast<int>(m_nodes.size());
        if (node.Parent >= 0)
            m_nodes[node.Parent].Children << index;
        m_byKey.insert(node.Key, index);
        m_nodes << std::move(node);
        return index;
    };

    for (int r = 0; r < models.size(); ++r) {
        const QString& model = models[r];
        LogTreeNode root;
        // Root keys are the zero-based model position plus " #", for example "0 #" for the first
        // model.
        root.Key = QStringLiteral("%1 #").arg(r);
        root.Text = model;
        root.Image = root.SelectedImage = ModelRootIcon;
        root.Code = QStringLiteral("#");
        root.Model = model;
        const int rootIndex = addNode(root);

        Pending top;
        // The model is bound, and the column list comes only from the Level constants.
        Recordset rs = db.OpenRecordset(sql, {model});
        for (; !rs.Eof(); rs.MoveNext()) {
            Pending* p = &top;
            for (int i = 0; i < levels.size(); ++i) {
                // DispText trims the value and turns a blank or NULL one into the level's
                // placeholder, so blank rows group under the placeholder node.
                const QString shown = DispText(rs.Fields(i).toString(), levels[i].DispKind);
                // Rows "ab" and "AB" share one node, which shows whichever text was read first.
                auto& child = p->Children[foldKey(shown)];
                if (!child) {
                    child = std::make_unique<Pending>();
                    child->Text = shown;
                }
                p = child.get();
            }
            const qint32 types = rs.Fields(static_cast<int>(levels.size())).toInt();
            if (!p->Types.contains(types))
                p->Types << types;
        }

        // Depth first, a parent before its children, siblings by their shown text.
        auto addLevel = [&](auto&& self, const Pending& pending, int parent, int depth, const QString& parentValue) -> void {
            // The generic lambda receives itself as self, because a lambda cannot name itself to
            // recurse.
            const Level& level = levels[depth];
            for (const auto& [fold, child] : pending.Children) {
                LogTreeNode node;
                // Top-level values start with the one-based model number, for example "1.AB" for
                // serial AB under the first model. Deeper values append to the parent's value,
                // suffix included, for example "1.ABST1".
                const QString value = depth == 0 ? QStringLiteral("%1.%2").arg(r + 1).arg(child->Text)
                                                 : parentValue + child->Text;
                const QString v = uniqueValue(value, level.Code);
                node.Key = v + u' ' + level.Code;
                node.Text = child->Text;
                node.Image = CloseFolderIcon;
                node.SelectedImage = OpenFolderIcon;
                node.Code = level.Code;
                node.Model = model;
                node.Parent = parent;
                // The placeholder is what a blank value shows as at this level, so a placeholder
                // node's term also matches NULL and blank rows.
                node.Where.addIdentity(level.Column, child->Text, DispText(QString(), level.DispKind));
                // The node's own term comes first and its ancestors' terms follow, so the
                // condition covers the whole path.
                node.Where.append(m_nodes[parent].Where);
                const int index = addNode(node);
                // Recursing right after adding the node keeps each parent ahead of its subtree in
                // m_nodes.
                if (depth + 1 < levels.size()) {
                    self(self, *child, index, depth + 1, v);
                    continue;
                }
                // Kind folders follow LogKinds() order and appear only for Types values seen under
                // this folder. ModelSwitchOnly kinds also need options.ModelSwitch.
                for (const LogKind& kind : LogKinds()) {
                    if (!child->Types.contains(kind.Types) || (kind.ModelSwitchOnly && !options.ModelSwitch))
                        continue;
                    LogTreeNode k;
                    k.Key = v + u' ' + kind.FolderCode;
                    k.Text = GetResString(kind.CaptionId);
                    k.Image = CloseFolderIcon;
                    k.SelectedImage = OpenFolderIcon;
                    k.Code = QString(kind.FolderCode);
                    k.Model = model;
                    k.Parent = index;
                    k.Where.addTypes(kind.Types);
                    k.Where.append(m_nodes[index].Where);
                    addNode(k);
                }
            }
        };
        // Each model starts at depth 0 under its own root, with an empty parent value.
        addLevel(addLevel, top, rootIndex, 0, QString());
    }
}

QStringList ListModels(const QString& dataBasePath, const QString& linkModel)
{
    QStringList models;
    // The data base is opened outside the try, so a failure to open reaches the caller.
    Database db(dataBasePath);
    try {
        // Model by model through the index, each the least one above the last, instead of a walk
        // over every log's index entry.
        Recordset rs = db.OpenRecordset(QStringLiteral(
            "WITH RECURSIVE m(Model) AS ("
            "SELECT MIN(Model) FROM Log_head WHERE Model IS NOT NULL "
            "UNION ALL SELECT (SELECT MIN(Model) FROM Log_head WHERE Model > m.Model) FROM m WHERE m.Model IS NOT NULL) "
            "SELECT Model FROM m WHERE Model IS NOT NULL ORDER BY Model"));
        // The recursive query ends on a NULL row once no larger model exists, and the outer WHERE
        // drops that row.
        for (; !rs.Eof(); rs.MoveNext())
            models << rs.Fields(0).toString();
    } catch (const std::exception&) {
        // An unreadable table leaves the link's model alone.
        models.clear();
    }
    // An empty table and a read failure both leave the list empty, which yields linkModel alone.
    if (models.isEmpty())
        models << linkModel;
    return models;
}
