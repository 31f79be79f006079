/*
 * Tests HeadRowReader, which loads one Log_Head row chosen by SeqNo and model and reads its
 * columns with fallbacks. SetUp stores row 3 with only a few Gas1 columns set, so every other
 * column is NULL. The tests show what a NULL or missing column yields for text, integer and
 * channel reads. They also show how a field mask and ChannelDefaults change which fields are
 * written and what they fall back to.
 */
#include <gtest/gtest.h>

#include "logs/HeadRowReader.h"
#include "logs/LogStore.h"
#include "platform/Database.h"
#include "platform/VbDate.h"
#include "support/NewDatabaseTest.h"

namespace {

class HeadRowReaderTest : public NewDatabaseTest
{
protected:
    void SetUp() override
    {
        NewDatabaseTest::SetUp();
        Database db(gMain().DataBasePath);
        // Interval 2.5 exercises rounding, and Gas1MaxDate is the only date set, so MinDate shows
        // the unset value.
        LogStore::InsertRow(db, "Log_Head",
                            {{"SeqNo", 3}, {"Model", "QV-4820"}, {"Names", "al1"}, {"Interval", 2.5},
                             {"Gas1Name", "CO"}, {"Gas1Full", 500.0}, {"Gas1Point", 1}, {"Gas1Enable", false},
                             {"Gas1Unit_l", "ppm"}, {"Gas1MaxDate", QDateTime(QDate(2024, 2, 3), QTime(4, 5, 6))}});
    }
};

TEST_F(HeadRowReaderTest, ColumnsAndTheirNullDefaults)
{
    Database db(gMain().DataBasePath);
    HeadRowReader r;
    ASSERT_TRUE(r.Load(db, 3, "QV-4820"));
    EXPECT_EQ(r.text("Names", "x"), "al1");
    EXPECT_EQ(r.text("FolderID", "00/00"), "00/00");
    EXPECT_EQ(r.integer("Interval", 0), 2); // half to even
    // A column absent from the row falls back to the given default just as a NULL one does.
    EXPECT_EQ(r.integer("NoSuchColumn", 17), 17);

    // ReadChannel(1, c) reads the Gas1 columns. NULL numeric fields become -10000, a NULL Unit
    // becomes empty, and a NULL date becomes VbDate::UnsetDate().
    ChannelInfo c;
    c.Pos = 4;
    r.ReadChannel(1, c);
    EXPECT_EQ(c.Name, "CO");
    EXPECT_EQ(c.Full, 500.0f);
    EXPECT_EQ(c.Desit, -10000.0f);
    EXPECT_EQ(c.Point, 1);
    EXPECT_FALSE(c.Enable);
    EXPECT_EQ(c.Unit, "");
    EXPECT_EQ(c.Unit_l, "ppm");
    EXPECT_EQ(c.MaxDate, QDateTime(QDate(2024, 2, 3), QTime(4, 5, 6)));
    EXPECT_EQ(c.MinDate, VbDate::UnsetDate());
    EXPECT_EQ(c.Pos, 4); // not a read field

    ChannelInfo g2;
    g2.Name = "kept";
    // Only the masked fields are written, so Name keeps "kept". With no Gas2 columns set, a NULL
    // Unit_l reads as the text "-10000", unlike Unit in the first channel.
    r.ReadChannel(2, g2, HeadRowReader::Full | HeadRowReader::Enable | HeadRowReader::Unit_l | HeadRowReader::LoFlag);
    EXPECT_EQ(g2.Name, "kept");
    EXPECT_EQ(g2.Full, -10000.0f);
    EXPECT_EQ(g2.Unit_l, "-10000");
    EXPECT_EQ(g2.LoFlag, -10000);

    // ChannelDefaults replace the fallbacks: numbers become 0, texts become a space, and Enable
    // becomes false.
    HeadRowReader::ChannelDefaults d;
    d.Single = 0;
    d.Text = " ";
    d.Enable = false;
    ChannelInfo g3;
    r.ReadChannel(3, g3, HeadRowReader::TrendFields, d);
    EXPECT_EQ(g3.Full, 0.0f);
    EXPECT_EQ(g3.Name, " ");
    EXPECT_FALSE(g3.Enable);
}

TEST_F(HeadRowReaderTest, ModelAndSeqNoSelectTheRow)
{
    Database db(gMain().DataBasePath);
    HeadRowReader r;
    // An empty model matches the row whatever its model.
    EXPECT_TRUE(r.Load(db, 3, ""));
    // A failed Load leaves Found false, and text reads then return the caller's default.
    EXPECT_FALSE(r.Load(db, 3, "QV-4821"));
    EXPECT_FALSE(r.Found());
    EXPECT_EQ(r.text("Names", "Name None"), "Name None");
    EXPECT_FALSE(r.Load(db, 4, ""));
}

} // namespace
