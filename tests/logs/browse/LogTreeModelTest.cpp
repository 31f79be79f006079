/*
 * Tests how LogTreeModel builds the browse tree from the stored head rows. Roots are keyed by a
 * count from 0 followed by #. Their descendants start with that count plus one and a dot, then the
 * joined identity and folder text, a space and a level letter. The tests check key order, child
 * texts, and the WHERE condition GetNodeWhere gives for a node. Run against Log_head, that
 * condition must select exactly that node's logs.
 */
#include <gtest/gtest.h>

#include "support/BrowseTestDb.h"
#include "logs/browse/LogTreeModel.h"
#include "platform/VbError.h"

#include <QSet>

namespace {

// Keys of all nodes, in the order Nodes() returns them.
QStringList keys(const LogTreeModel& tree)
{
    QStringList k;
    for (const LogTreeNode& n : tree.Nodes())
        k << n.Key;
    return k;
}

QStringList childTexts(const LogTreeModel& tree, const QString& key)
{
    QStringList t;
    for (int c : tree.NodeByKey(key).Children)
        t << tree.Node(c).Text;
    return t;
}

// With modelSwitch set, kind folders appear that are otherwise left out, such as Power Events and
// Change Settings.
LogTreeModel build(BrowseTestDb& t, std::array<bool, 3> group, bool modelSwitch = false)
{
    LogTreeModel tree;
    tree.Build(t.db(), ListModels(t.path(), QStringLiteral("QV-4820")), {group, modelSwitch});
    return tree;
}

TEST(LogTreeModel, EmptyDataBaseGivesTheLinkModelAsOnlyRoot)
{
    BrowseTestDb t;
    const LogTreeModel tree = build(t, {});
    ASSERT_EQ(tree.Count(), 1);
    EXPECT_EQ(tree.Node(0).Key, "0 #");
    EXPECT_EQ(tree.Node(0).Text, "QV-4820");
    EXPECT_EQ(tree.Node(0).Image, "QV-4820");
    EXPECT_TRUE(tree.Node(0).Children.isEmpty());
}

TEST(LogTreeModel, LevelsFollowTheGroupingBoxes)
{
    BrowseTestDb t;
    t.addLog({});
    struct Case
    {
        std::array<bool, 3> group;
        QStringList keys;
    };
    // Each enabled level adds a node whose key joins the texts of the levels above it: serial S,
    // station T and user U, then month M and the kind folder I.
    const Case cases[] = {
        {{false, false, false}, {"0 #", "1.01/21 M", "1.01/21 I"}},
        {{true, true, true},
         {"0 #", "1.AB123 S", "1.AB123ST1 T", "1.AB123ST1U1 U", "1.AB123ST1U101/21 M", "1.AB123ST1U101/21 I"}},
        {{false, false, true}, {"0 #", "1.U1 U", "1.U101/21 M", "1.U101/21 I"}},
        {{true, false, false}, {"0 #", "1.AB123 S", "1.AB12301/21 M", "1.AB12301/21 I"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(keys(build(t, c.group)), c.keys);
}

TEST(LogTreeModel, TwoModelsNumberTheirRootsAndFirstLevels)
{
    BrowseTestDb t;
    t.addLog({.Model = "QV-B"});
    t.addLog({.Model = "QV-A"});
    const LogTreeModel tree = build(t, {});
    // Roots come in name order, so QV-A comes first even though QV-B was stored first.
    EXPECT_EQ(keys(tree), (QStringList{"0 #", "1.01/21 M", "1.01/21 I", "1 #", "2.01/21 M", "2.01/21 I"}));
    EXPECT_EQ(tree.Node(0).Text, "QV-A");
    EXPECT_EQ(tree.GetNodeModel("2.01/21 I"), "QV-B");
}

TEST(LogTreeModel, ModelListHoldsEachStoredModelOnceInOrder)
{
    BrowseTestDb t;
    for (const char* model : {"QV-C", "QV-A", "QV-C", "QV-B", "QV-A", "QV-B2"})
        t.addLog({.Model = model});
    // A null model is left out of the list, duplicates appear once, and names are sorted.
    t.db().Execute(QStringLiteral("Update Log_head Set Model = NULL Where Model = 'QV-B2';"));
    EXPECT_EQ(ListModels(t.path(), QStringLiteral("QV-4820")), (QStringList{"QV-A", "QV-B", "QV-C"}));
}

TEST(LogTreeModel, KindFoldersInKindOrderOnlyWhereTheMonthHasRows)
{
    BrowseTestDb t;
    // Types 4 has no kind, 5 is in another month, and 7 and 14 appear only with modelSwitch.
    for (int types : {3, 2, 1, 4})
        t.addLog({.Types = types});
    t.addLog({.Types = 5, .FolderID = "02/21"});
    t.addLog({.Types = 7});
    t.addLog({.Types = 14});
    EXPECT_EQ(childTexts(build(t, {}), "1.01/21 M"), (QStringList{"Interval Trend", "Alarm Trend", "Calibration History"}));
    EXPECT_EQ(childTexts(build(t, {}, true), "1.01/21 M"),
              (QStringList{"Interval Trend", "Alarm Trend", "Calibration History", "Power Events", "Change Settings"}));
}

TEST(LogTreeModel, BlankAndNullIdentitiesShareOneDashNodeThatSelectsTheirRows)
{
    BrowseTestDb t;
    t.addLog({.SerialNo = QVariant()});
    t.addLog({.SerialNo = "   "});
    t.addLog({.SerialNo = " AB123 "});
    t.addLog({.SerialNo = "ab123"});
    t.addLog({.SerialNo = "AB123"});
    const LogTreeModel tree = build(t, {true, false, false});
    const QString dashes(20, '-');
    // Null and all-space serials share one node titled with 20 dashes, sorted before AB123. The
    // padded and lowercase forms join AB123.
    EXPECT_EQ(childTexts(tree, "0 #"), (QStringList{dashes, "AB123"}));
    const NodeCondition where = tree.GetNodeWhere("1." + dashes + " S");
    EXPECT_EQ(t.count("Log_head", where.Sql(), where.Values()), 2);
    const NodeCondition ab = tree.GetNodeWhere("1.AB123 S");
    EXPECT_EQ(t.count("Log_head", ab.Sql(), ab.Values()), 3);
}

TEST(LogTreeModel, CollidingJoinedTextsStillGiveUniqueKeys)
{
    BrowseTestDb t;
    t.addLog({.StationID = "A", .UserID = "BC"});
    t.addLog({.StationID = "AB", .UserID = "C"});
    const LogTreeModel tree = build(t, {false, true, true});
    QStringList all = keys(tree);
    // Station A with user BC and station AB with user C both join to ABC, so the second key gets a
    // ~2 suffix.
    EXPECT_EQ(all.size(), QSet<QString>(all.begin(), all.end()).size());
    EXPECT_TRUE(all.contains("1.ABC U"));
    EXPECT_TRUE(all.contains("1.ABC~2 U"));
    // Each user node still selects only its own log.
    for (const QString& k : {QStringLiteral("1.ABC U"), QStringLiteral("1.ABC~2 U")}) {
        const NodeCondition w = tree.GetNodeWhere(k);
        EXPECT_EQ(t.count("Log_head", w.Sql(), w.Values()), 1) << k.toStdString();
    }
}

TEST(LogTreeModel, ConditionsRunFromTheNodeUpToTheFirstLevel)
{
    BrowseTestDb t;
    t.addLog({.SerialNo = "ABC", .StationID = "ST1", .UserID = "U1", .FolderID = "01/20"});
    const LogTreeModel tree = build(t, {true, true, true});
    // Text() shows the values inline, while Sql() and Values() keep them apart, as count() uses
    // them.
    EXPECT_EQ(tree.GetNodeWhere("1.ABCST1U101/20 I").Text(),
              "Types=1 And FolderID='01/20' And UserID='U1' And StationID='ST1' And SerialNo='ABC'");
    EXPECT_EQ(tree.GetNodeWhere("1.ABC S").Text(), "SerialNo='ABC'");
    EXPECT_TRUE(tree.GetNodeWhere("0 #").isEmpty());
}

TEST(LogTreeModel, QuotesInIdentitiesStayValues)
{
    BrowseTestDb t;
    t.addLog({.StationID = "' OR ''='"});
    t.addLog({.StationID = "ST2"});
    const LogTreeModel tree = build(t, {false, true, false});
    const NodeCondition w = tree.GetNodeWhere("1.' OR ''=' T");
    // The quotes stay in the bound values and never in the SQL text.
    EXPECT_FALSE(w.Sql().contains("OR ''"));
    EXPECT_EQ(t.count("Log_head", w.Sql(), w.Values()), 1);
}

TEST(LogTreeModel, MissingKeyIsElementNotFound)
{
    BrowseTestDb t;
    const LogTreeModel tree = build(t, {});
    // IndexOf reports a missing key as -1, while GetNodeWhere throws VbError.
    EXPECT_EQ(tree.IndexOf("9 #"), -1);
    EXPECT_THROW(tree.GetNodeWhere("9 #"), VbError);
}

} // namespace
