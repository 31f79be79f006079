/*
 * Checks the kind table that ties each types number to a folder code, an item code and a record
 * member. It also checks the icon chosen for tree items, the helpers that split keys, and the
 * starting state of BrowseDatasType.
 */
#include <gtest/gtest.h>

#include "support/BrowseTestDb.h"
#include "common/modHelpers.h"
#include "logs/browse/BrowseDatasType.h"
#include "logs/browse/LogKinds.h"

namespace {

TEST(LogKinds, CodesTieKindsTogetherCaseSensitively)
{
    struct Case
    {
        qint32 types;
        const char* folder;
        const char* item;
        RecordMember member;
    };
    const Case cases[] = {
        {1, "I", "G", RecordMember::Interval}, {9, "J", "a", RecordMember::Interval},
        {10, "N", "b", RecordMember::History}, {11, "O", "c", RecordMember::Snap},
        {16, "f", "e", RecordMember::Benzene}, {13, "Y", "d", RecordMember::Leak},
        {2, "A", "K", RecordMember::Alarm},    {3, "D", "H", RecordMember::History},
        {8, "X", "Q", RecordMember::None},     {14, "Z", "z", RecordMember::Setting},
    };
    // Codes are case-sensitive: folder f and item e are the benzene kind, while folder F and item
    // S match no kind.
    for (const Case& c : cases) {
        ASSERT_NE(KindByFolderCode(c.folder), nullptr) << c.folder;
        EXPECT_EQ(KindByFolderCode(c.folder)->Types, c.types);
        EXPECT_EQ(KindByItemCode(c.item)->Types, c.types);
        EXPECT_EQ(KindByTypes(c.types)->Member, c.member);
    }
    // Types 4, 12 and 15 have no kind entry.
    for (int none : {4, 12, 15})
        EXPECT_EQ(KindByTypes(none), nullptr);
    EXPECT_EQ(KindByFolderCode("F"), nullptr);
    EXPECT_EQ(KindByItemCode("S"), nullptr);
}

TEST(LogKinds, ItemIconsFollowSamplingAndDebugMode)
{
    const LogKind& interval = *KindByTypes(1);
    const LogKind& alarm = *KindByTypes(2);
    struct Case
    {
        const LogKind* kind;
        QVariant sampling;
        bool debug;
        QString icon;
    };
    // Interval icons follow sampling 0 to 2, and 3 or null gives no icon. Alarm gives Alarm0 for
    // sampling 0. In debug mode, alarm sampling 2 gives Interval0 and null gives Alarm0.
    const Case cases[] = {
        {&interval, 0, false, "Interval0"}, {&interval, 1, false, "Interval1"}, {&interval, 2, false, "Interval2"},
        {&interval, 3, true, ""},           {&interval, QVariant(), true, ""},  {&alarm, 0, false, "Alarm0"},
        {&alarm, 2, false, ""},             {&alarm, QVariant(), false, ""},    {&alarm, 2, true, "Interval0"},
        {&alarm, QVariant(), true, "Alarm0"}, {KindByTypes(6), 5, false, "TEvent"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ItemIcon(*c.kind, c.sampling, c.debug), c.icon) << c.kind->Types << " " << c.sampling.toInt();
}

TEST(LogKinds, KeysComeApartIntoCodeValueAndNumber)
{
    // LastWord takes the code after the last space, and CutTail2 keeps what comes before it, which
    // may itself contain spaces.
    EXPECT_EQ(LastWord("0 #"), "#");
    EXPECT_EQ(CutTail2("0 #"), "0");
    EXPECT_EQ(LastWord("125 G"), "G");
    EXPECT_EQ(LeadingNumber("125 G"), 125);
    EXPECT_EQ(LastWord("1.MY ID T"), "T");
    EXPECT_EQ(CutTail2("1.MY ID T"), "1.MY ID");
}

TEST(BrowseDatasType, StartsEmptyAndPassesTheModelToTheAlarmRecord)
{
    BrowseDatasType b;
    EXPECT_EQ(b.Types, 0);
    EXPECT_EQ(b.SeqNo, 0);
    EXPECT_EQ(b.ModelName(), "");
    EXPECT_FALSE(b.HasAlarm());
    b.setModelName("QV-4820");
    // Setting a model name creates the alarm record, which takes the same name.
    EXPECT_TRUE(b.HasAlarm());
    EXPECT_EQ(b.Alarm().ModelName(), "QV-4820");
}

} // namespace
