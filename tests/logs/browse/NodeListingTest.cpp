/*
 * Tests ListNode, which turns a key of the log tree into a listing: its kind, column headers, rows
 * with key, text, icons and cells, sort and selection flags, and the query condition. Each test
 * stores logs in a BrowseTestDb, builds a LogTreeModel over them and reads the listing back. The
 * period function is a fixture member that tests may replace before listing. For snapshot, leak
 * and similar logs it decides which logs collapse into one row per period. Keys are compared as
 * the strings ListNode gives, such as "0 #", "1.01/21 I" or "<seq> G".
 */
#include <gtest/gtest.h>

#include "support/BrowseTestDb.h"
#include "logs/browse/LogTreeModel.h"
#include "logs/browse/NodeListing.h"
#include "common/VbDateFormat.h"
#include "common/modHelpers.h"
#include "platform/VbError.h"

namespace {

class NodeListingTest : public ::testing::Test
{
protected:
    // Rebuilds the tree on every call, so logs added after an earlier call still show. group
    // switches on grouping levels in the build options, and the node's model is looked up in the
    // tree for the key.
    NodeListing list(const QString& key, bool debugMode = false, std::array<bool, 3> group = {})
    {
        tree.Build(t.db(), ListModels(t.path(), QStringLiteral("QV-4820")), {group, true});
        return ListNode(tree, key, tree.GetNodeModel(key), t.path(), debugMode, period);
    }

    // sub -1 gives each row's key, 0 its text and n its n-th sub-item. QStringList::value gives an
    // empty string past the end instead of failing.
    static QStringList column(const NodeListing& l, int sub)
    {
        QStringList out;
        for (const ListRow& r : l.Rows)
            out << (sub < 0 ? r.Key : sub == 0 ? r.Text : r.SubItems.value(sub - 1));
        return out;
    }

    BrowseTestDb t;
    LogTreeModel tree;
    // ListNode receives this at each list call, so a test assigns its own function before listing.
    LogPeriodFn period = DefaultLogPeriod();
};

TEST_F(NodeListingTest, GroupNodeListsItsChildrenAsFolders)
{
    t.addLog({.SerialNo = "B2"});
    t.addLog({.Types = 3, .SerialNo = "A1"});
    // Only the first grouping level is on, so the root lists one folder per serial, keyed
    // "1.<serial> S". The folders come in serial order even though B2 was added first.
    const NodeListing l = list("0 #", false, {true, false, false});
    EXPECT_EQ(l.kind, NodeListing::Group);
    ASSERT_EQ(l.Columns.size(), 3);
    EXPECT_EQ(l.Columns[0].Text, "Serial No.");
    EXPECT_EQ(column(l, -1), (QStringList{"1.A1 S", "1.B2 S"}));
    EXPECT_EQ(l.Rows[0].Icon, "CloseFolder");
    EXPECT_EQ(l.Rows[0].SmallIcon, "OpenFolder");
    EXPECT_TRUE(l.Rows[0].Tag.isEmpty());
    EXPECT_TRUE(l.ResetSelection);
    // Holds false rather than nothing once the group has children; compare the childless case
    // below.
    EXPECT_EQ(l.Sorted, false);

    // A month folder under serial A1 lists its folders under the header "Folder" instead of
    // "Serial No.".
    const NodeListing month = list("1.A101/21 M", false, {true, false, false});
    EXPECT_EQ(month.Columns[0].Text, "Folder");
    EXPECT_EQ(column(month, 0), QStringList{"Calibration History"});
}

TEST_F(NodeListingTest, GroupWithoutChildrenKeepsSelectionAndHeaders)
{
    // With no logs the root still gives its headers but no rows. The selection is kept and Sorted
    // stays unset.
    const NodeListing l = list("0 #");
    EXPECT_EQ(l.Columns[0].Text, "DataName");
    EXPECT_TRUE(l.Rows.isEmpty());
    EXPECT_FALSE(l.ResetSelection);
    EXPECT_FALSE(l.Sorted.has_value());
}

TEST_F(NodeListingTest, KindFolderListsItsLogsWithIconsCellsAndModel)
{
    const qint32 a = t.addLog({.Names = "  LOG-A ", .Sampling = 0});
    const qint32 b = t.addLog({.Names = "LOG-B", .Dates = QDateTime(QDate(2021, 1, 16), QTime(0, 0)), .Sampling = 2});
    t.addLog({.Names = "LOG-C", .Sampling = 7});
    t.addLog({.StationID = "OTHER"}); // another station: in the same folder without grouping
    t.addLog({.Types = 2});          // another kind
    // Without grouping the other station's log joins this folder, but the Types 2 log does not.
    const NodeListing l = list("1.01/21 I");
    EXPECT_EQ(l.kind, NodeListing::Logs);
    ASSERT_EQ(l.Columns.size(), 5);
    EXPECT_EQ(l.Columns[4].Text, "Date/Time");
    // Rows are ordered by date. LOG-A and the fourth log keep the default date, and LOG-B, dated
    // 16 January, comes last.
    EXPECT_EQ(column(l, -1), (QStringList{QString::number(a) + " G", "4 G", QString::number(b) + " G"})); // by date
    // The stored name "  LOG-A " is shown trimmed.
    EXPECT_EQ(l.Rows[0].Text, "LOG-A");
    EXPECT_EQ(l.Rows[2].Icon, "Interval2");
    EXPECT_EQ(l.Rows[0].SubItems.mid(0, 3), (QStringList{"AB123", "ST1", "U1"}));
    EXPECT_EQ(l.Rows[2].SubItems[3], FormatDateTime(QDateTime(QDate(2021, 1, 16), QTime(0, 0)), "General Date"));
    // FormatDateTime and VbDateFormat::Format give different texts for this date, and the cell
    // must use the former.
    EXPECT_NE(l.Rows[2].SubItems[3], VbDateFormat::Format(QDateTime(QDate(2021, 1, 16), QTime(0, 0)), "General Date"));
    EXPECT_EQ(l.Rows[0].Tag, "QV-4820");
    EXPECT_EQ(l.Sorted, true);
    EXPECT_TRUE(l.ResetSelection);
    // The condition names the kind and folder only, not the station.
    EXPECT_EQ(l.Condition.Text(), "Types=1 And FolderID='01/21'");
}

TEST_F(NodeListingTest, HiddenAlarmTrendsShowOnlyInDebugMode)
{
    t.addLog({.Types = 2, .Sampling = 2});
    t.addLog({.Types = 2, .Sampling = QVariant()});
    // Both alarm-kind logs are hidden outside debug mode. The empty listing asks for the empty
    // sheet and still resets the selection.
    const NodeListing normal = list("1.01/21 A");
    EXPECT_TRUE(normal.Rows.isEmpty());
    EXPECT_TRUE(normal.EmptySheet);
    EXPECT_TRUE(normal.ResetSelection);
    const NodeListing debug = list("1.01/21 A", true);
    // Debug mode shows both logs. The one with sampling 2 gets Interval0, and the one with Null
    // sampling gets Alarm0.
    EXPECT_EQ(column(debug, -1), (QStringList{"1 K", "2 K"}));
    EXPECT_EQ(debug.Rows[0].Icon, "Interval0");
    EXPECT_EQ(debug.Rows[1].Icon, "Alarm0");
}

TEST_F(NodeListingTest, SnapshotsOfOnePeriodShareOneItem)
{
    const QDateTime day(QDate(2021, 1, 15), QTime(8, 0));
    const qint32 first = t.addLog({.Types = 11, .Names = "S1", .Dates = day.addSecs(60)});
    t.addLog({.Types = 11, .Names = "S2", .Dates = day.addSecs(120)});
    const qint32 other = t.addLog({.Types = 11, .Names = "S3", .Dates = day.addDays(1)});
    // The period runs from midnight to 23:00 of the log's own date. It also checks that snapshots
    // never ask for a power-based period.
    period = [&](const QString&, const QString&, const QDateTime& dt, QDateTime& from, QDateTime& to, bool byPower) {
        EXPECT_FALSE(byPower);
        from = QDateTime(dt.date(), QTime(0, 0));
        to = QDateTime(dt.date(), QTime(23, 0));
    };
    const NodeListing l = list("1.01/21 O");
    ASSERT_EQ(l.Columns.size(), 4);
    EXPECT_EQ(l.Columns[2].Text, "Start Date/Time");
    // S1 and S2 fall in the period of 15 January, so only the first, S1, is listed; S3 a day later
    // gets its own row.
    EXPECT_EQ(column(l, -1), (QStringList{QString::number(first) + " c", QString::number(other) + " c"}));
    EXPECT_EQ(l.Rows[0].Text, "S1");
    // A period starting at midnight shows its date alone.
    EXPECT_EQ(l.Rows[0].SubItems[1], VbDateFormat::Format(QDateTime(day.date(), QTime(0, 0)), "General Date"));
    EXPECT_FALSE(l.Rows[0].SubItems[2].isEmpty());
}

TEST_F(NodeListingTest, LeakChecksGroupByPowerOnPeriod)
{
    const QDateTime on(QDate(2021, 1, 15), QTime(8, 0));
    // The power log has an event of value 1 at 08:00 and one of value 0 at 09:00. L1 at 08:01 and
    // L2 at 08:02 lie between them, while L3 at 06:00 does not.
    const qint32 power = t.addLog({.Types = 7, .Dates = on});
    t.addDetail("Power_Event", power, {}, on, 1);
    t.addDetail("Power_Event", power, {}, on.addSecs(3600), 0);
    t.addLog({.Types = 13, .Names = "L1", .Dates = on.addSecs(60)});
    t.addLog({.Types = 13, .Names = "L2", .Dates = on.addSecs(120)});
    t.addLog({.Types = 13, .Names = "L3", .Dates = on.addSecs(-7200)});
    const NodeListing l = list("1.01/21 Y");
    // L3 is earlier, so it comes first. L1 stands for the period it shares with L2.
    EXPECT_EQ(column(l, 0), (QStringList{"L3", "L1"}));
    // L3 has no period, so its start and end cells match. L1 takes the period framed by the power
    // events, so its cells differ.
    EXPECT_EQ(l.Rows[0].SubItems[1], l.Rows[0].SubItems[2]);
    EXPECT_NE(l.Rows[1].SubItems[1], l.Rows[1].SubItems[2]); // no period: start = end = its date
}

TEST_F(NodeListingTest, EmptyKindFolderAsksForTheEmptySheet)
{
    t.addLog({});
    // The tree is built while the log exists, so the folder node is still there after the heads
    // are deleted.
    tree.Build(t.db(), {QStringLiteral("QV-4820")}, {});
    t.db().Execute("DELETE FROM Log_head");
    // Called directly so that the tree is not rebuilt over the emptied table.
    const NodeListing l = ListNode(tree, "1.01/21 I", "QV-4820", t.path(), false, period);
    EXPECT_TRUE(l.EmptySheet);
    EXPECT_FALSE(l.ResetSelection);
    EXPECT_EQ(l.Columns.size(), 5);
}

TEST_F(NodeListingTest, ItemKeysLeaveTheListUnchanged)
{
    t.addLog({});
    // Builds the tree that the direct call below reuses.
    EXPECT_EQ(list("0 #").kind, NodeListing::Group);
    // "1 G" is a log item, not a node, so the list keeps its content.
    EXPECT_EQ(ListNode(tree, "1 G", "QV-4820", t.path(), false, period).kind, NodeListing::Unchanged);
}

} // namespace

namespace {

TEST_F(NodeListingTest, AFailedPeriodLookUpJoinsTheRowBefore)
{
    const QDateTime day(QDate(2021, 1, 15), QTime(8, 0));
    t.addLog({.Types = 16, .Names = "B1", .Dates = day});
    t.addLog({.Types = 16, .Names = "B2", .Dates = day.addDays(1)});
    int calls = 0;
    period = [&](const QString&, const QString&, const QDateTime& dt, QDateTime& from, QDateTime& to, bool) {
        // Only the second look-up, for B2, fails. The listing does not abort: B2 is folded into
        // B1's row, so one row remains.
        if (++calls == 2)
            throw VbError(VbError::TypeMismatch);
        // The other calls give a zero-length period at the log's own date.
        from = to = dt;
    };
    const NodeListing l = list("1.01/21 f");
    ASSERT_EQ(l.Rows.size(), 1);
    EXPECT_EQ(l.Rows[0].Text, "B1");
}

} // namespace
