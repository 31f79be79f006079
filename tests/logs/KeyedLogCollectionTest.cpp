/*
 * Tests KeyedLogCollection, which holds records reachable by a 1-based index or by a string key
 * and tracks a selected record. Rec has the optional seq-no and model setters that Add fills in;
 * Bare shows that a type without them is still accepted.
 */
#include <gtest/gtest.h>

#include "logs/KeyedLogCollection.h"
#include "support/ErrorNumber.h"

namespace {

struct Rec
{
    const QString& Key() const { return key; }
    void setKey(const QString& v) { key = v; }
    void setSeqNo(qint32 v) { seqNo = v; }
    void setModelName(const QString& v) { model = v; }
    QString key, model;
    qint32 seqNo = -1;
};

// A record type without the optional setters still goes in.
struct Bare
{
    const QString& Key() const { return key; }
    void setKey(const QString& v) { key = v; }
    QString key;
};

TEST(KeyedLogCollection, KeysIndexesAndTheRecordsSettings)
{
    KeyedLogCollection<Rec> c;
    c.setModelName("QV-4820");
    // LogItemKey(0x60000) becomes the decimal 393216 followed by " L"; the second argument becomes
    // the seq no.
    auto a = c.Add(LogItemKey(0x60000), 4);
    auto b = c.Add(LogItemKey(0x60100));
    EXPECT_EQ(a->Key(), "393216 L");
    EXPECT_EQ(a->seqNo, 4);
    EXPECT_EQ(a->model, "QV-4820");
    EXPECT_EQ(c.Count(), 2);
    EXPECT_EQ(c.Item(1), a);
    EXPECT_EQ(c.Item(2), b);
    EXPECT_EQ(c.Item(QStringLiteral("393472 L")), b);
    // Index 0, an index past Count and an unknown key all give null; a duplicate key and a bad
    // index raise the errors below instead.
    EXPECT_EQ(c.Item(0), nullptr);
    EXPECT_EQ(c.Item(3), nullptr);
    EXPECT_EQ(c.Item(QStringLiteral("1 L")), nullptr);
    EXPECT_EQ(ErrorNumber([&] { c.Add(LogItemKey(0x60000)); }), VbError::KeyAlreadyAssociated);
    EXPECT_EQ(ErrorNumber([&] { c.Remove(9); }), VbError::InvalidProcedureCall);
    EXPECT_EQ(c.Items(), (std::vector<KeyedLogCollection<Rec>::Record>{a, b}));

    c.setSelectedItem(b);
    EXPECT_EQ(c.SelectedItem(), b);
    c.Remove(QStringLiteral("393472 L"));
    // Once the selected record is removed, SelectedItem raises until a selection is set again.
    EXPECT_EQ(ErrorNumber([&] { c.SelectedItem(); }), VbError::InvalidProcedureCall);
    c.setSelectedItem(nullptr);
    EXPECT_EQ(c.SelectedItem(), nullptr);

    KeyedLogCollection<Bare> bare;
    EXPECT_EQ(bare.Add("1 L")->Key(), "1 L");
}

TEST(KeyedLogCollection, ClearLeavesRecordsWhoseKeyWasCleared)
{
    KeyedLogCollection<Rec> c;
    c.Add("1 L");
    // Clearing its key through the record leaves the collection's own entry "2 L" in place, so
    // Clear does not remove it.
    c.Add("2 L")->setKey(QString());
    c.Add("3 L");
    c.Clear();
    ASSERT_EQ(c.Count(), 1);
    EXPECT_EQ(c.Item(QStringLiteral("2 L")), c.Item(1));
    EXPECT_EQ(c.Keys(), QStringList{"2 L"});
}

} // namespace
