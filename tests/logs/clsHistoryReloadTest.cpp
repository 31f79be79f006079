/*
 * Writes head rows and detail rows straight into the data base, then reloads them through
 * clsHistory. It checks that entries come newest first, which columns each kind of log reads, the
 * defaults for null columns, how gas names are built, and what a load gives when nothing matches.
 * load() clears the shared record, sets the sequence number and model, and then calls ReLoad, in
 * that order. The last test reaches the same record through BrowseDatasType after a real download.
 */
#include "HistoryLogFixture.h"

#include <QFile>

#include "logs/browse/BrowseDatasType.h"
#include "platform/VbDate.h"
#include "support/LocaleScope.h"

namespace {

const QDateTime When(QDate(2021, 1, 5), QTime(8, 0, 0));

// Head rows and detail rows written straight into the data base.
class HistoryReloadTest : public HistoryLogFixture
{
protected:
    // Inserts one Log_Head row with the given Types. In these tests Types 3 pairs with cHistory
    // detail rows and Types 10 with Bump rows.
    void headRow(int seqNo, int types, const QVariantList& identity = {"USER", "ST", "SN1"},
                 const QString& model = "QV-4820", const QVariant& folder = "-----")
    {
        Database db(gMain().DataBasePath);
        db.Execute("Insert Into Log_Head(SeqNo,Types,UserID,StationID,SerialNo,Model,FolderID,Dates) "
                   "Values (?,?,?,?,?,?,?,?);",
                   QVariantList{seqNo, types} + identity + QVariantList{model, folder, When});
    }
    // A detail row with every gas column filled, gas n with full scale 100 n and n decimals.
    void detailRow(const QString& table, int seqNo, int relNo, const QVariant& dates)
    {
        QStringList cols = {"SeqNo", "RelNo", "Dates", "LunchBreak"};
        QVariantList values = {seqNo, relNo, dates, 4};
        for (int n = 1; n <= 8; ++n) {
            const QString p = QString("Gas%1").arg(n);
            cols << p + "Name" << p + "Full" << p + "Desit" << p + "Point" << p + "Unit" << p + "Ratio"
                 << p + "Full_l" << p + "Desit_l" << p + "Point_l" << p + "Unit_l" << p + "Before" << p + "After"
                 << p + "Judge" << p + "LoFlag";
            // For gas n the values are: full scale 100 n, n % 4 decimal places, ratio 10 n, Before
            // 1.5 n plus the row's SeqNo, After 2.5 n, Judge 1 and LoFlag 3. For example, gas 2 in
            // SeqNo 1 has full scale 200, 2 places and Before 4.
            values << QString("G%1").arg(n) << 100.0 * n << 0.5 << (n % 4) << "ppm" << 10.0 * n << 20.0 << 0.25 << 2
                   << "%" << 1.5 * n + seqNo << 2.5 * n << 1 << 3;
            // Only cHistory rows get a LifeWarning value.
            if (table == "cHistory") {
                cols << p + "LifeWarning";
                values << 1;
            }
        }
        QStringList marks;
        for (qsizetype i = 0; i < cols.size(); ++i)
            marks << "?";
        Database db(gMain().DataBasePath);
        db.Execute("Insert Into " + table + "(" + cols.join(',') + ") Values (" + marks.join(',') + ");", values);
    }
    void execute(const QString& sql, const QVariantList& values = {})
    {
        Database db(gMain().DataBasePath);
        db.Execute(sql, values);
    }
    clsHistory& load(int seqNo, const QString& model = "QV-4820")
    {
        // Clearing first is what lets a missing log show a count of zero. The missing data base
        // check below skips this step and keeps the old count.
        record.ClearDatas();
        record.setSeqNo(seqNo);
        record.setModelName(model);
        record.ReLoad();
        return record;
    }

    clsHistory record;
};

TEST_F(HistoryReloadTest, EntriesComeNewestFirst)
{
    headRow(12, 3);
    // The RelNo 13 row belongs to another head row, so three entries load, newest date first:
    // SeqNo 2, then 3, then 1.
    detailRow("cHistory", 1, 12, QDateTime(QDate(2021, 1, 5), QTime(0, 0)));
    detailRow("cHistory", 2, 12, QDateTime(QDate(2021, 3, 1), QTime(0, 0)));
    detailRow("cHistory", 3, 12, QDateTime(QDate(2021, 2, 10), QTime(0, 0)));
    detailRow("cHistory", 4, 13, QDateTime(QDate(2021, 4, 1), QTime(0, 0)));
    const clsHistory& r = load(12);
    ASSERT_EQ(r.DataCount(), 3);
    const int seqNos[] = {2, 3, 1};
    const QDate dates[] = {QDate(2021, 3, 1), QDate(2021, 2, 10), QDate(2021, 1, 5)};
    for (qint16 i = 0; i < 3; ++i) {
        EXPECT_EQ(r.Dates(i).date(), dates[i]);
        EXPECT_EQ(r.RealSeqNo(i), seqNos[i]);
        // Gas 1's Before is 1.5 + SeqNo, which shows that each entry kept its own row.
        EXPECT_FLOAT_EQ(r.Before(0, i), 1.5f + float(seqNos[i]));
    }
    EXPECT_EQ(r.GasBaseInfo(6).toString(), "USER");
    EXPECT_EQ(r.GasBaseInfo(7).toString(), "ST");
    EXPECT_EQ(r.GasBaseInfo(8).toString(), "SN1");
    EXPECT_EQ(r.GasBaseInfo(9).toString(), "-----");
    EXPECT_EQ(r.GasBaseInfo(2).toDateTime(), When);
}

TEST_F(HistoryReloadTest, EachKindReadsItsOwnGasesAndColumns)
{
    // The C locale fixes the decimal point in the expected names.
    LocaleScope locale(QLocale::c());
    headRow(1, 3);
    detailRow("cHistory", 1, 1, When);
    headRow(2, 10);
    detailRow("Bump", 1, 2, When);

    struct Case
    {
        int seqNo;
        int gases;
        bool calibration;
    } cases[] = {{2, 6, false}, {1, 7, true}}; // fields a bump test leaves keep what a load before gave
    // The bump log reads six gases and the calibration reads seven. A gas that is not read shows
    // -10000 for gases 1 to 7 and zero for gas 8.
    for (const Case& c : cases) {
        const clsHistory& r = load(c.seqNo);
        ASSERT_EQ(r.DataCount(), 1) << c.seqNo;
        for (qint16 g = 0; g < 8; ++g) {
            const bool read = g < c.gases;
            const int n = g + 1;
            EXPECT_EQ(r.RealSeqNo(0), 1);
            // Worked: gas 1 has one decimal place and shows G1(100.0ppm). Gas 4 has 4 % 4 = 0
            // places and shows G4(400ppm).
            EXPECT_EQ(r.gasName(g, 0), read ? QString("G%1(%2ppm)").arg(n).arg(QString::number(100.0 * n, 'f', n % 4))
                                            : QString())
                << c.seqNo << " gas " << g;
            // With SeqNo 1, gas n reads Before 1.5 n + 1, so gas 2 reads 4.
            EXPECT_FLOAT_EQ(r.Before(g, 0), read ? 1.5f * float(n) + 1 : (g == 7 ? 0.0f : -10000.0f));
            EXPECT_FLOAT_EQ(r.FullScale(g, 0), read ? 100.0f * float(n) : 0.0f);
            EXPECT_FLOAT_EQ(r.ratio(g, 0), read ? 10.0f * float(n) : 0.0f);
            EXPECT_EQ(r.Points(g, 0), read ? n % 4 : 0);
            EXPECT_EQ(r.unit_l(g, 0), read ? "%" : "");
            EXPECT_EQ(r.LunchBreak(g, 0), read ? 4 : 0);
            EXPECT_FLOAT_EQ(r.LoFlag(g, 0), read ? 3.0f : 0.0f);
            // Judge is read for bump tests only, LifeWarning for calibrations only.
            EXPECT_FLOAT_EQ(r.Judge(g, 0), read && !c.calibration ? 1.0f : (g == 7 ? 0.0f : -10000.0f));
            EXPECT_EQ(r.LifeWarning(g, 0), read && c.calibration ? 1 : (g == 7 ? 0 : -10000));
        }
    }
}

TEST_F(HistoryReloadTest, NullColumnsTakeTheirDefaults)
{
    // The user is null, the station empty, the serial a single blank, and the folder null.
    headRow(1, 3, {QVariant(), "", " "}, "QV-4820", QVariant());
    // Dates is null. Only gases 1 to 3 have names, and gas 3 has one decimal place.
    execute("Insert Into cHistory(SeqNo,RelNo,Dates,Gas1Name,Gas2Name,Gas3Name,Gas3Point) "
            "Values (5,1,Null,'CO','','X',1);");
    const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
    const clsHistory& r = load(1);
    ASSERT_EQ(r.DataCount(), 1);
    // Null, empty and blank identity fields all read as dashes: 16 for the first two and 20 for
    // the third. The null folder reads 00/00.
    EXPECT_EQ(r.GasBaseInfo(6).toString(), QString(16, '-'));
    EXPECT_EQ(r.GasBaseInfo(7).toString(), QString(16, '-'));
    EXPECT_EQ(r.GasBaseInfo(8).toString(), QString(20, '-'));
    EXPECT_EQ(r.GasBaseInfo(9).toString(), "00/00");
    // A null Dates reads as the time of the load.
    EXPECT_GE(r.Dates(0), before);
    EXPECT_EQ(r.RealSeqNo(0), 5);
    EXPECT_EQ(r.unit(0, 0), "");
    // A null Unit_l reads as the text -10000, a null Unit reads as empty, and a null ratio reads
    // -1.
    EXPECT_EQ(r.unit_l(0, 0), "-10000");
    EXPECT_FLOAT_EQ(r.ratio(0, 0), -1.0f);
    EXPECT_FLOAT_EQ(r.FullScale(0, 0), -10000.0f);
    EXPECT_FLOAT_EQ(r.Digit(0, 0), -10000.0f);
    EXPECT_FLOAT_EQ(r.Degit_l(0, 0), -10000.0f);
    EXPECT_FLOAT_EQ(r.FullScale_l(0, 0), -10000.0f);
    EXPECT_EQ(r.Points(0, 0), -10000);
    EXPECT_EQ(r.Point_l(0, 0), -10000);
    EXPECT_FLOAT_EQ(r.Before(0, 0), -10000.0f);
    EXPECT_FLOAT_EQ(r.After(0, 0), -10000.0f);
    EXPECT_FLOAT_EQ(r.LoFlag(0, 0), -10000.0f);
    EXPECT_EQ(r.LifeWarning(0, 0), -10000);
    for (qint16 g = 0; g < 7; ++g)
        EXPECT_EQ(r.LunchBreak(g, 0), 0);
    // Names: a null full scale and unit add nothing; an empty or null name gives dashes.
    EXPECT_EQ(r.gasName(0, 0), "CO()");
    EXPECT_EQ(r.gasName(1, 0), "---(---)");
    EXPECT_EQ(r.gasName(2, 0), "X()");
    EXPECT_EQ(r.gasName(3, 0), "---(---)");
}

TEST_F(HistoryReloadTest, GasNamesFollowTheDecimalPlacesAndTheLocale)
{
    struct Case
    {
        QVariant point;
        QLocale locale;
        QString name;
    } cases[] = {
        {0, QLocale::c(), "CO(500ppm)"},
        {1, QLocale::c(), "CO(500.0ppm)"},
        {2, QLocale(QLocale::German, QLocale::Germany), "CO(500,00ppm)"},
        {12, QLocale::c(), "CO(500ppm)"},
        {QVariant(), QLocale::c(), "CO(500ppm)"},
    };
    headRow(1, 10);
    // A point of 12 and a null point both give a whole number. The German locale writes a decimal
    // comma.
    for (const Case& c : cases) {
        LocaleScope locale(c.locale);
        // Bump is emptied on each pass, so head row 1 has exactly one entry.
        execute("Delete From Bump;");
        execute("Insert Into Bump(SeqNo,RelNo,Dates,Gas1Name,Gas1Full,Gas1Point,Gas1Unit) Values (1,1,?,'CO',500,?,'ppm');",
                {When, c.point});
        EXPECT_EQ(load(1).gasName(0, 0), c.name) << c.point.toInt();
    }
}

TEST_F(HistoryReloadTest, WhatIsNotFoundLoadsNothing)
{
    headRow(1, 3);
    detailRow("cHistory", 1, 1, When);
    headRow(2, 10, {"U", "S", "N"}, "QV-OTHER");
    detailRow("Bump", 1, 2, When);
    ASSERT_EQ(load(1).DataCount(), 1);

    // Another model's log: nothing, not even its bump tests; the previous entries are not shown.
    EXPECT_EQ(load(2).DataCount(), 0);
    // The base info is reset as well: field 8 reads 20 dashes, not N.
    EXPECT_EQ(record.GasBaseInfo(8).toString(), QString(20, '-'));
    // A head row without detail rows.
    headRow(3, 3);
    ASSERT_EQ(load(1).DataCount(), 1);
    EXPECT_EQ(load(3).DataCount(), 0);

    // No data base file: nothing changes, no error.
    ASSERT_EQ(load(1).DataCount(), 1);
    // There is no ClearDatas here, and the path leads to no file, so ReLoad keeps the entry loaded
    // for SeqNo 1.
    record.setDbPath(dir.filePath("missing.mdb"));
    record.setSeqNo(3);
    record.ReLoad();
    EXPECT_EQ(record.DataCount(), 1);
}

TEST_F(HistoryReloadTest, ALongHistoryKeepsTheNewestEntries)
{
    headRow(1, 3);
    {
        Database db(gMain().DataBasePath);
        DbTransaction t(db);
        // Inserts 600 entries, one day apart, in one transaction.
        for (int i = 1; i <= 600; ++i)
            db.Execute("Insert Into cHistory(SeqNo,RelNo,Dates) Values (?,1,?);", {i, When.addDays(i)});
        t.Commit();
    }
    const clsHistory& r = load(1);
    // Only the newest 513 entries load: entry 0 is SeqNo 600 and entry 512 is 600 - 512 = 88.
    ASSERT_EQ(r.DataCount(), 513);
    EXPECT_EQ(r.RealSeqNo(0), 600);
    EXPECT_EQ(r.RealSeqNo(512), 88);
    EXPECT_EQ(r.Dates(512), When.addDays(88));
}

TEST_F(HistoryReloadTest, TheSelectionRecordReloadsAStoredDownload)
{
    HistoryBlocks::Write(image, 0, HistoryBlocks::Calibration("ABC123", QDateTime(QDate(2021, 3, 1), QTime(9, 0))));
    HistoryBlocks::Write(image, 1, HistoryBlocks::Calibration("ABC123", QDateTime(QDate(2021, 4, 1), QTime(9, 0))));
    // Two calibration blocks of one instrument are downloaded and stored under head row 1.
    ASSERT_EQ(download(), 2);

    BrowseDatasType browse;
    browse.SeqNo = 1;
    browse.setModelName("QV-4820");
    clsHistory& r = browse.History();
    r.ClearDatas();
    r.setSeqNo(browse.SeqNo);
    r.setModelName(browse.ModelName());
    r.ReLoad();
    ASSERT_EQ(r.DataCount(), 2);
    // The April entry is newer, so it comes first.
    EXPECT_EQ(r.Dates(0), QDateTime(QDate(2021, 4, 1), QTime(9, 0)));
    EXPECT_EQ(r.gasName(0, 0), "CH4(100.0%LEL)");
    EXPECT_FLOAT_EQ(r.Before(0, 1), 50.0f);
    EXPECT_FLOAT_EQ(r.After(0, 1), 49.5f);
    EXPECT_EQ(r.LifeWarning(0, 1), 0);
    EXPECT_EQ(r.Points(0, 0), 1);
    EXPECT_EQ(r.unit(0, 0), "%LEL");
    EXPECT_FLOAT_EQ(r.ratio(0, 0), -1.0f);
    EXPECT_EQ(r.gasName(1, 0), "---(---)");
    EXPECT_EQ(r.GasBaseInfo(8).toString(), "ABC123");
    // History() returns the same record each time, so the reload above filled the browse record
    // itself.
    EXPECT_EQ(&browse.History(), &r);
}

} // namespace
