#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

#include "logs/browse/NodeCondition.h"

class LogTreeModel;

// One column header of the log list: key, text and width as a fraction of the list's width.
struct ListColumn
{
    QString Key;
    QString Text;
    double Width = 0;
};

// One list item: a folder (a child node of the listed group) or a stored log.
struct ListRow
{
    QString Key;
    QString Text;
    QString Icon;        // large icon; folders use CloseFolder
    QString SmallIcon;   // folders use OpenFolder
    QStringList SubItems; // sub-items 1 to 4
    QString Tag;         // model name of a stored log, empty for a folder
};

// What the log list shows for one tree node.
struct NodeListing
{
    enum Kind {
        Unchanged, // the key is no group or kind folder: the list stays as it is
        Group,     // the node's children as folder items
        Logs,      // the stored logs of a kind folder
    };
    Kind kind = Unchanged;
    QList<ListColumn> Columns;
    QList<ListRow> Rows;
    NodeCondition Condition; // the kind folder's condition (the list keeps it)
    // Stored logs are sorted (ascending), folders not; no value leaves the list's sorting as it was.
    std::optional<bool> Sorted;
    // The selection goes back to "nothing selected" (the listing had children or rows).
    bool ResetSelection = false;
    // A kind folder without rows: the property grid shows its empty sheet and Detail and
    // Instrument are disabled.
    bool EmptySheet = false;
};

// The measuring period around a snapshot (modMain.GetLogPeriod).
using LogPeriodFn = std::function<void(const QString& model, const QString& serial, const QDateTime& dt,
                                       QDateTime& fromDate, QDateTime& toDate, bool byPower)>;

// Lists the children of the tree node with `key` of `model`. Kind folders read their logs from the
// data base at `dataBasePath`; snapshot kinds list one item per measuring period.
NodeListing ListNode(const LogTreeModel& tree, const QString& key, const QString& model,
                     const QString& dataBasePath, bool debugMode, const LogPeriodFn& period);

// The measuring-period look-up of the shared services.
LogPeriodFn DefaultLogPeriod();
