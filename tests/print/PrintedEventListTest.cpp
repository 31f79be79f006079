/*
 * Tests the printed event list of one stored log on a recording target. SetUp stores a Log_head
 * row with SeqNo 7 and Types 7 in the fresh database and points the request at it. addPowerEvents
 * adds Power_Event rows tied to that log through RelNo 7. Each test then calls PrintEventList and
 * reads the recorded texts, positions and page-break ops. Positions are twips on the target's
 * 12000-wide page.
 */
#include <gtest/gtest.h>

#include "platform/Database.h"
#include "platform/DbError.h"
#include "platform/VbError.h"
#include "print/ReportPages.h"
#include "support/LocaleScope.h"
#include "support/NewDatabaseTest.h"
#include "view/RecordingTarget.h"

// The event list: the identity block, the numbered list newest first, and its page breaks.

namespace {

using Kind = RecordingTarget::Kind;

class PrintedEventList : public NewDatabaseTest
{
protected:
    void SetUp() override
    {
        NewDatabaseTest::SetUp();
        Database db(gMain().DataBasePath);
        // This is the Log_head row that request.SeqNo 7 selects; its SerialNo 'SN-7' is the
        // identity value the tests look for.
        db.Execute("Insert Into Log_head (SeqNo, Model, Types, SerialNo, StationID, UserID, Dates) "
                   "Values (7, 'QV-4820', 7, 'SN-7', 'ST', 'US', ?);",
                   {QDateTime(QDate(2024, 5, 6), QTime(9, 0))});
        request.DataType = 7;
        request.SeqNo = 7;
        request.ModelName = "QV-4820";
    }
    void addPowerEvents(int count)
    {
        Database db(gMain().DataBasePath);
        DbTransaction trans(db);
        // Event i is i minutes after 2024-05-01 00:00 and is on when i is even. Of three events,
        // indices 0 and 2 are on and 1 is off, so the newest (index 2) is on.
        for (int i = 0; i < count; ++i)
            db.Execute("Insert Into Power_Event (RelNo, Dates, Power_Type) Values (7, ?, ?);",
                       {QDateTime(QDate(2024, 5, 1), QTime(0, 0)).addSecs(60LL * i), i % 2 == 0});
        trans.Commit();
    }
    const RecordingTarget::Op* text(const QString& t) const { return target.firstText(t); }

    LocaleScope locale{QLocale(QLocale::English, QLocale::UnitedStates)};
    RecordingTarget target;
    PrintRequest request;
};

TEST_F(PrintedEventList, ThreePowerEventsFollowTheIdentityNewestFirst)
{
    addPowerEvents(3);
    ReportPages(target, request).PrintEventList();
    ASSERT_NE(text("SN-7"), nullptr);
    EXPECT_FLOAT_EQ(text("SN-7")->x1, 0.25f * 12000) << "the value in slot 2, left";
    ASSERT_NE(text("Power"), nullptr);
    const auto* third = text("3");
    ASSERT_NE(third, nullptr);
    const auto* first = text("1");
    ASSERT_NE(first, nullptr);
    // The newest-first list puts row 1 above row 3, at a smaller y.
    EXPECT_LT(first->y1, third->y1);
    // Row 1 is the newest event, the third of the three: power on (even index).
    const auto on = target.texts("ON");
    const auto off = target.texts("OFF");
    ASSERT_EQ(on.size() + off.size(), 3u);
    EXPECT_EQ(on.size(), 2u);
    EXPECT_FLOAT_EQ(on[0].y1, first->y1);
    // Slot 2 starts at 0.25 x 12000 = 3000 and is 0.30 x 12000 = 3600 wide. 'ON' is 200 twips, so
    // it starts at 3000 + (3600 - 200) / 2 = 4700.
    EXPECT_FLOAT_EQ(on[0].x1, 0.25f * 12000 + (0.30f * 12000 - 200) / 2) << "centred in slot 2";
    EXPECT_TRUE(target.of(Kind::NewPage).empty());
}

TEST_F(PrintedEventList, ALongListBreaksWithHeaderAndHeadingAndNumbersGoOn)
{
    addPowerEvents(200);
    target.Printer = true;
    ReportPages(target, request).PrintEventList();
    std::vector<size_t> breaks;
    for (size_t i = 0; i < target.Ops.size(); ++i)
        if (target.Ops[i].kind == Kind::NewPage)
            breaks.push_back(i);
    ASSERT_GE(breaks.size(), 4u);
    for (size_t b : breaks) {
        EXPECT_EQ(target.Ops[b + 1].text, "QV-4820 Data Logger");
        EXPECT_EQ(target.Ops[b + 4].text, "No");
        EXPECT_FLOAT_EQ(target.Ops[b + 4].y1, 1200);
        // The number after the heading follows the one before the break.
        const int before = target.Ops[b - 3].text.toInt();
        int after = 0;
        // Headings and dates give 0 from toInt, so the loop passes over them until it reaches the
        // first row number on the new page.
        for (size_t i = b + 5; i < target.Ops.size() && after == 0; ++i)
            if (target.Ops[i].kind == Kind::Text)
                after = target.Ops[i].text.toInt();
        EXPECT_EQ(after, before + 1);
    }
    // With 200 events the last row is the oldest, index 0, which is even, hence ON.
    EXPECT_EQ(target.Ops.back().text, "ON") << "the list ends with its last row, never with a header";
    EXPECT_NE(text("200"), nullptr);
}

TEST_F(PrintedEventList, ALogGoneFromTheDataBaseFailsAfterTheIdentityHeading)
{
    request.SeqNo = 8;
    // No Log_head row has SeqNo 8. The throw comes after the 'Property' heading is recorded and
    // before the 'Serial No.' row.
    EXPECT_THROW(ReportPages(target, request).PrintEventList(), VbError);
    EXPECT_NE(text("Property"), nullptr);
    EXPECT_EQ(text("Serial No."), nullptr);
}

TEST_F(PrintedEventList, WithoutEventsThePageEndsAfterTheIdentity)
{
    // No power events are stored and DataType changes to 8; the identity block still prints.
    request.DataType = 8;
    ReportPages(target, request).PrintEventList();
    EXPECT_NE(text("SN-7"), nullptr);
    EXPECT_EQ(text("No"), nullptr) << "no heading without rows";
}

} // namespace
