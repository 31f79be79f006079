/*
 * Reads a saved memory image of calibration blocks into a history collection. Each accepted block
 * becomes one record keyed by its offset, and a block the reader refuses is counted in Skipped.
 * The collection answers lookups both by 1-based position and by key. The fixture supplies the
 * image, its save path, a scratch folder and an instrument.
 */
#include "HistoryLogFixture.h"

namespace {

const QDateTime When(QDate(2021, 3, 15), QTime(14, 5, 9));

class HistoryCollection : public HistoryLogFixture
{
};

TEST_F(HistoryCollection, OneRecordPerUsedBlockUnderItsOffset)
{
    HistoryBlocks::Write(image, 0, HistoryBlocks::Calibration("ABC123", When));
    HistoryBlocks::Block refused = HistoryBlocks::Calibration("AB#123", When);
    HistoryBlocks::Write(image, 1, refused);
    // Blocks 0 and 255 give keys 524288 and 654848, which are 255 × 512 apart. The refused block 1
    // would sit at 524288 + 512 = 524800, and the lookup below finds that key missing.
    HistoryBlocks::Write(image, 255, HistoryBlocks::Calibration("XYZ9", When, true));
    ASSERT_TRUE(image.save(imagePath()));

    clsHistorys logs;
    logs.setModelName("QV-4820");
    logs.setInstruments(&instrument);
    ASSERT_TRUE(logs.ReadBinaryLog(imagePath()));
    ASSERT_EQ(logs.Count(), 2);
    EXPECT_EQ(logs.Skipped(), 1);
    EXPECT_EQ(logs.Item(1)->Key(), "524288 L");
    EXPECT_EQ(logs.Item(2)->Key(), "654848 L");
    EXPECT_EQ(logs.Item("654848 L"), logs.Item(2));
    EXPECT_EQ(logs.Item("524800 L"), nullptr);
    // The true flag given to the last block reads back as header field 11 = 1.
    EXPECT_EQ(logs.Item(2)->GasBaseInfo(11).toInt(), 1);
    // The block's reading clears the record, and with it the instrument the collection gave it.
    EXPECT_EQ(logs.Item(1)->Instrument(), nullptr);

    // A second reading of the same collection reuses its records.
    const auto first = logs.Item(1);
    ASSERT_TRUE(logs.ReadBinaryLog(imagePath()));
    EXPECT_EQ(logs.Count(), 2);
    EXPECT_EQ(logs.Skipped(), 1);
    EXPECT_EQ(logs.Item(1), first);
}

TEST_F(HistoryCollection, ErasedAreaAndMissingFile)
{
    ASSERT_TRUE(image.save(imagePath()));
    clsHistorys logs;
    EXPECT_TRUE(logs.ReadBinaryLog(imagePath()));
    EXPECT_EQ(logs.Count(), 0);
    EXPECT_FALSE(logs.ReadBinaryLog(dir.filePath("missing.DAT")));
    EXPECT_EQ(logs.Count(), 0);
}

} // namespace
