#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <array>

#include "logs/browse/NodeCondition.h"

class Database;

// One node of the log tree: a model root, a serial number, station, user or month group, or a kind
// folder below a month.
struct LogTreeNode
{
    QString Key;           // "<value> <code>", unique in the tree
    QString Text;          // as shown; identity nodes show the trimmed value or its placeholder
    QString Image;         // image keys
    QString SelectedImage;
    QString Code;          // "#", "S", "T", "U", "M" or a kind's folder code
    QString Model;         // model name of the node's root
    int Parent = -1;       // index of the parent node, -1 for a root
    QList<int> Children;   // indexes, in tree order
    NodeCondition Where;   // the node's rows within its model (empty for a root)
};

// Which grouping boxes are ticked (serial number, station, user) and whether the power event and
// setting-change kinds get folders.
struct LogTreeOptions
{
    std::array<bool, 3> Group{};
    bool ModelSwitch = false;
};

// The log tree built from Log_head: every model a root, then the ticked grouping levels, a month
// level and a kind folder for each kind that has rows there. Nodes are kept in the order they are
// added (a parent before its children, depth first), which is the tree's node index.
class LogTreeModel
{
public:
    // Rebuilds the tree for `models` (in that order) from the data base.
    void Build(Database& db, const QStringList& models, const LogTreeOptions& options);
    void Clear();

    int Count() const { return static_cast<int>(m_nodes.size()); }
    const LogTreeNode& Node(int index) const { return m_nodes.at(index); }
    const QList<LogTreeNode>& Nodes() const { return m_nodes; }
    // Index of the node with `key`, -1 when the tree has none.
    int IndexOf(const QString& key) const { return m_byKey.value(key, -1); }
    // The node with `key`; VbError 35601 ("Element not found") when the tree has none.
    const LogTreeNode& NodeByKey(const QString& key) const;

    // The condition of the node with `key` (empty for a model root).
    NodeCondition GetNodeWhere(const QString& key) const { return NodeByKey(key).Where; }
    // The model name of the node's root.
    QString GetNodeModel(const QString& key) const { return NodeByKey(key).Model; }

    // Whether `key` is a root ("0 #") and the number of roots.
    QList<int> Roots() const;

    static constexpr int ElementNotFound = 35601;

private:
    QList<LogTreeNode> m_nodes;
    QHash<QString, int> m_byKey;
};

// The models stored in Log_head in ascending order; `linkModel` alone when there are none or the
// table cannot be read. Failing to open the data base file is an error for the caller.
QStringList ListModels(const QString& dataBasePath, const QString& linkModel);
