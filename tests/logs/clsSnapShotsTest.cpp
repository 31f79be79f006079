/*
 * Checks how clsSnapShots walks the snapshot area of a binary image that the fixture fills with
 * put and Write and then reads through read. Each used block becomes one record, in block order,
 * keyed by its byte offset followed by " L". Blocks outside the area and erased blocks give no
 * record, while refused or undecodable blocks are left out and counted by Skipped. A second read
 * on the same object keeps the records it already holds, and Clear empties both the records and
 * the Known list.
 */
#include "SnapShotLogFixture.h"

#include "common/ResourceTexts.h"

using namespace SnapshotBlocks;

namespace {

const QDateTime Taken(QDate(2024, 3, 15), QTime(14, 5, 9));

class SnapShotsRead : public SnapShotLogFixture
{
};

TEST_F(SnapShotsRead, ErasedAreaGivesNoRecord)
{
    clsSnapShots logs;
    EXPECT_TRUE(read(logs));
    EXPECT_EQ(logs.Count(), 0);
    EXPECT_EQ(logs.Skipped(), 0);
}

TEST_F(SnapShotsRead, MissingImageIsAFailedRead)
{
    clsSnapShots logs;
    EXPECT_FALSE(logs.ReadBinaryLog(dir.filePath("none.DAT")));
    EXPECT_EQ(logs.Count(), 0);
}

TEST_F(SnapShotsRead, EveryUsedBlockOfTheAreaInBlockOrder)
{
    // Block 0, block 5 and the last block, each stamped with its own time, so both order and
    // contents can be checked.
    put(0, Taken);
    put(5, Taken.addSecs(5));
    put(Count - 1, Taken.addSecs(271));
    // The alarm event area starts right after the last block; a block before the area is not read.
    Snapshot outside = Sample(1);
    image.bytes(First + Count * 256, Block(outside));
    image.bytes(First - 256, Block(outside));
    clsSnapShots logs;
    ASSERT_TRUE(read(logs));
    ASSERT_EQ(logs.Count(), 3);
    // Item is 1-based and item 1 comes from block 0, so its key is First itself, 323584; the last
    // block, Count - 1 = 271, sits at 323584 + 271 * 256 = 0x5FF00.
    EXPECT_EQ(logs.Item(1)->Key(), "323584 L");
    EXPECT_EQ(logs.Item(2)->Key(), QString::number(First + 5 * 256) + " L");
    EXPECT_EQ(logs.Item(3)->Key(), QString::number(0x5FF00) + " L");
    // GasBaseInfo(2) holds the time the block was taken.
    EXPECT_EQ(logs.Item(3)->GasBaseInfo(2).toDateTime(), Taken.addSecs(271));
    // Item also looks a record up by its key text.
    EXPECT_EQ(logs.Item("323584 L")->ModelName(), "QV-4820");
}

TEST_F(SnapShotsRead, TenBlocksOfOneInstrumentAreTenRecords)
{
    for (int b = 0; b < 10; ++b)
        put(b, Taken.addSecs(b));
    clsSnapShots logs;
    ASSERT_TRUE(read(logs));
    // Blocks of one instrument are not merged: ten blocks give ten records.
    EXPECT_EQ(logs.Count(), 10);
    for (int b = 0; b < 10; ++b)
        EXPECT_EQ(logs.Item(b + 1)->GasBaseInfo(2).toDateTime(), Taken.addSecs(b)) << b;
}

TEST_F(SnapShotsRead, RefusedAndUndecodableBlocksAreLeftOutAndCounted)
{
    put(0, Taken);
    Snapshot refused = Sample(1);
    // A serial number with '#' makes the block refused.
    refused.Header.SerialNo = "BAD#SERIAL";
    Write(image, 1, refused);
    // Seven channel blocks (one code twice): six groups no longer fit behind the header.
    Snapshot tooLong = Sample(6);
    tooLong.Header.Channels << tooLong.Header.Channels.first();
    // The header, two zero bytes and the data record come to more than 256 bytes, so only the
    // first 256 are written and the block is cut short.
    const QByteArray bytes = IntervalPages::HeaderA(tooLong.Header) + QByteArray(2, '\0') + DataRecord(tooLong);
    ASSERT_GT(bytes.size(), 256);
    image.bytes(First + 2 * 256, bytes.left(256));
    put(3, Taken.addSecs(3));
    clsSnapShots logs;
    ASSERT_TRUE(read(logs));
    ASSERT_EQ(logs.Count(), 2);
    // Both bad blocks count as skipped, and the good ones keep their order around them.
    EXPECT_EQ(logs.Skipped(), 2);
    EXPECT_EQ(logs.Item(1)->GasBaseInfo(2).toDateTime(), Taken);
    EXPECT_EQ(logs.Item(2)->GasBaseInfo(2).toDateTime(), Taken.addSecs(3));
}

TEST_F(SnapShotsRead, ASecondWalkReusesTheRecords)
{
    put(0, Taken);
    clsSnapShots logs;
    ASSERT_TRUE(read(logs));
    const auto first = logs.Item(1);
    put(1, Taken.addSecs(1));
    ASSERT_TRUE(read(logs));
    ASSERT_EQ(logs.Count(), 2);
    // The same pointer comes back, so the first record is kept rather than built again.
    EXPECT_EQ(logs.Item(1), first);
}

TEST_F(SnapShotsRead, DebugModeAnnouncesEachNewInstrumentOnce)
{
    put(0, Taken);
    put(1, Taken.addSecs(1));
    Snapshot other = Sample(1);
    other.Header.SerialNo = "XYZ999";
    Write(image, 2, other);
    {
        clsSnapShots logs;
        ASSERT_TRUE(read(logs));
        // Without debug mode no message is set.
        EXPECT_EQ(logs.MessageString(), "");
    }
    // DebugMode is a global flag read during the walk.
    gMain().DebugMode = true;
    clsSnapShots logs;
    ASSERT_TRUE(read(logs));
    // One message for the area, although two instruments are known.
    EXPECT_EQ(logs.MessageString(), GetResString(2001, QStringLiteral("SnapShot")));
    // Three blocks from two serial numbers give two known instruments.
    EXPECT_EQ(logs.Known().Count(), 2);
    logs.Clear();
    EXPECT_EQ(logs.Count(), 0);
    EXPECT_EQ(logs.Known().Count(), 0);
}

} // namespace
