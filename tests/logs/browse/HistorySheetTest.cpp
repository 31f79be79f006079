/*
 * These tests cover the calibration history sheet of a type-3 log, which has four columns:
 * DateTime, Gas, Before and After. addHistory adds a head row with a lower limit of 5 on channel
 * 1, then one cHistory row per Record. show opens the sheet directly. recordRows builds the seven
 * rows one record is expected to fill. The two newest records are shown, and a Total row follows
 * when there are more.
 */
#include "logs/browse/SummarySheetFixture.h"

namespace {

class HistorySheetTest : public SummarySheetFixture
{
protected:
    // One calibration record: channel 1 named "CO" in ppm, channel 2 "O2" in % unless `named2` is
    // false; `unit` is the record's own unit of channel 1.
    struct Record
    {
        QDateTime Dates;
        bool Named2 = true;
        QString Unit = QStringLiteral("ppm");
        // Bit 2 puts After in the second range, and 3 puts both readings there.
        QVariant LoFlag = 0;
        // 1 adds " !" after the channel caption; 2 and null add nothing.
        QVariant LifeWarning = 0;
        QVariant Before = 49.6, After = 50.2;
    };
    qint32 addHistory(const QList<Record>& records)
    {
        HeadGas ch1;
        // The lower limit that makes a Before of -6 show "-OVER".
        ch1.LowerLimit = 5.0;
        const qint32 seq = addHead(3, {ch1}, {}, {}, 7);
        for (const Record& r : records) {
            QVariantMap row{{"RelNo", seq}, {"Dates", r.Dates}};
            const auto gas = [&](int n, const char* field, const QVariant& v) {
                row[QStringLiteral("Gas%1%2").arg(n).arg(QLatin1String(field))] = v;
            };
            gas(1, "Name", "CO");
            gas(1, "Unit", r.Unit);
            gas(1, "Full", 500.0);
            gas(1, "Point", 1);
            gas(1, "Full_l", 5.0);
            gas(1, "Point_l", 2);
            gas(1, "Unit_l", "vol%");
            gas(1, "Before", r.Before);
            gas(1, "After", r.After);
            gas(1, "LoFlag", r.LoFlag);
            gas(1, "LifeWarning", r.LifeWarning);
            // An empty name makes channel 2 unused in this record.
            gas(2, "Name", r.Named2 ? QVariant("O2") : QVariant(QString()));
            gas(2, "Unit", "%");
            gas(2, "Full", 25.0);
            gas(2, "Point", 1);
            gas(2, "Before", 20.9);
            // Shows as "*****".
            gas(2, "After", -10253.0);
            gas(2, "LoFlag", 0);
            // Only channel 3 gets a LifeWarning of 1, so its unused caption alone carries " !".
            for (int n = 3; n <= 7; ++n)
                gas(n, "LifeWarning", n == 3 ? QVariant(1) : QVariant());
            t.addRow("cHistory", row);
        }
        return seq;
    }
    void show(qint32 seq) { browser->ShowLogProperty(QString::number(seq) + " H", "QV-4820"); }

    // The date appears only in the two channel rows, and channels 3 to 7 are unused.
    static QList<QStringList> recordRows(const QString& date, const QStringList& ch1, const QStringList& ch2)
    {
        return {QStringList{date} + ch1,
                QStringList{date} + ch2,
                {"", "----(---) !", "-----", "-----"},
                {"", "----(---)", "-----", "-----"},
                {"", "----(---)", "-----", "-----"},
                {"", "----(---)", "-----", "-----"},
                {"", "----(---)", "-----", "-----"}};
    }
    // The sheet merges no rows and hides no columns; the header row and the two reading columns
    // are centred, and the rest are left-aligned.
    void expectRecordLook()
    {
        for (int r = 0; r < grid().Rows(); ++r) {
            EXPECT_FALSE(grid().MergeRow(r)) << r;
            for (int c = 0; c < 4; ++c)
                EXPECT_EQ(grid().ShownAlignment(r, c), r == 0 || c >= 2 ? Centre : Left) << r << "," << c;
        }
        for (int c = 0; c < 4; ++c)
            EXPECT_FALSE(grid().ColHidden(c)) << c;
    }

    const QStringList heading{"DateTime", "Gas", "Before", "After"};
    const QDateTime day{QDate(2021, 3, 1), QTime(9, 0)};
};

TEST_F(HistorySheetTest, NewestTwoRecordsAndTheTotal)
{
    const QString d0 = "3/5/2021 9:00:00 AM", d1 = "3/4/2021 9:00:00 AM";
    const QStringList ch2 = {"O2(25.0%)", "20.9 %", "*****"};
    struct Case
    {
        int Records;
        QList<QStringList> Want;
    };
    QList<QStringList> one{heading};
    one += recordRows(d0, {"CO(500.0ppm)", "49.6 ppm", "50.2 ppm"}, ch2);
    QList<QStringList> two = one;
    two += recordRows(d1, {"CO(500.0ppm)", "49.6 ppm", "50.2 ppm"}, ch2);
    QList<QStringList> five = two;
    five << QStringList{"...", "Total", "5", "Datas"};
    // No record gives the header and one empty row; five records give two shown records plus
    // "Total 5".
    const QList<Case> cases = {{0, {heading, {"", "", "", ""}}}, {1, one}, {2, two}, {5, five}};
    for (const Case& c : cases) {
        QList<Record> records;
        // Record i is dated day + 4 - i, so the newest is 3/5, then 3/4.
        for (int i = 0; i < c.Records; ++i)
            records << Record{.Dates = day.addDays(4 - i)};
        const qint32 seq = addHistory(records);
        show(seq);
        SCOPED_TRACE(c.Records);
        ASSERT_EQ(grid().Cols(), 4);
        expectRows(c.Want);
        expectRecordLook();
    }
}

TEST_F(HistorySheetTest, MarksRangesAndTheNewestRecordsScales)
{
    // Newest: a LifeWarning of 1 marks the caption, and an After of 50.2 in the second range
    // exceeds 5.0, so it shows "over". Older: Before -6 is below the lower limit, giving "-OVER",
    // and 4.5 shows as "4.50 vol%"; its "ppb" never appears.
    const qint32 seq = addHistory({
        Record{.Dates = day.addDays(1), .Named2 = false, .LoFlag = 2, .LifeWarning = 1},
        // Older: its own unit, both readings in the second range, and channel 2 named only here.
        Record{.Dates = day, .Unit = QStringLiteral("ppb"), .LoFlag = 3, .LifeWarning = 2, .Before = -6.0,
               .After = 4.5},
    });
    show(seq);
    QList<QStringList> want{heading};
    want += recordRows("3/2/2021 9:00:00 AM", {"CO(500.0ppm) !", "49.6 ppm", "over"}, {"----(---)", "-----", "-----"});
    want += recordRows("3/1/2021 9:00:00 AM", {"CO(500.0ppm)", "-OVER", "4.50 vol%"}, {"----(---)", "-----", "-----"});
    // Rows 2 and 9 hold channel 2, which is unused because the newest record leaves it unnamed,
    // and these rows show no date.
    want[9][0] = "";
    want[2][0] = "";
    expectRows(want);
    expectRecordLook();
}

TEST_F(HistorySheetTest, NullsAndAMissingHeadRow)
{
    const qint32 seq = addHistory({Record{.Dates = day, .LoFlag = QVariant(), .LifeWarning = QVariant(),
                                          .Before = QVariant()}});
    // Empties the second range of channel 1 before the null LoFlag, Before and LifeWarning are
    // read.
    t.db().Execute("UPDATE cHistory SET Gas1Full_l = NULL, Gas1Unit_l = NULL, Gas1Point_l = NULL");
    show(seq);
    EXPECT_EQ(row(1), (QStringList{"3/1/2021 9:00:00 AM", "CO(500.0ppm)", "-----", "-----"}));
    // With an empty second range, bit 2 still shows After as "over".
    t.db().Execute("UPDATE cHistory SET Gas1LoFlag = 2");
    show(seq);
    EXPECT_EQ(row(1), (QStringList{"3/1/2021 9:00:00 AM", "CO(500.0ppm)", "-----", "over"}));
    // Without the head row the records of log 0 would be read: there are none.
    t.db().Execute("DELETE FROM Log_head");
    show(seq);
    expectRows({heading, {"", "", "", ""}});
    EXPECT_TRUE(dialogs.asked().isEmpty());
}

TEST_F(HistorySheetTest, ClickedInTheBrowserAfterASheetThatHidEveryColumn)
{
    // The sheet must unhide every row and column left hidden earlier, and the click must record
    // type 3.
    showSheetThatHidesEveryColumn();
    const qint32 seq = addHistory({Record{.Dates = day}});
    clickLog(seq, "H");
    EXPECT_EQ(browser->BrowseDatas.Types, 3);
    // Header, seven channel rows for the one record, and no Total row.
    ASSERT_EQ(grid().Rows(), 8);
    EXPECT_EQ(row(0), heading);
    expectRecordLook();
    for (int r = 0; r < grid().Rows(); ++r)
        EXPECT_FALSE(grid().RowHidden(r));
}

} // namespace
