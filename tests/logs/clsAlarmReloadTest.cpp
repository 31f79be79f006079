/*
 * Tests how clsAlarm::ReLoad rebuilds a stored alarm log. It finds the Log_Head row by SeqNo and
 * model, then opens the trend file named by the row's Names under the row's FolderID. It reads
 * that file's 42-byte records into times, eight cell values and a flag word. Each test rewrites
 * the single head row with headRow, writes the trend file with trendFile, and calls reload, which
 * clears earlier samples first. The cases cover Null defaults, the stored-zero and true-zero
 * codes, unit conversion, read limits and the raw data CSV.
 */
#include "AlarmLogFixture.h"

#include <QtEndian>

#include "common/VbDateFormat.h"
#include "logs/LogStore.h"
#include "platform/VbError.h"
#include "support/LocaleScope.h"

namespace {

// One 42-byte trend record with the cells exactly as given (0 unwritten, -20000 a true zero).
QByteArray trendRecord(const QDateTime& t, const std::array<float, 8>& cells, quint16 flags)
{
    QByteArray b(42, '\0');
    // The time goes first as a day number, and the cells start at byte 8.
    qToLittleEndian(VbDate::ToDayNumber(t), b.data());
    for (int c = 0; c < 8; ++c)
        qToLittleEndian(cells[size_t(c)], b.data() + 8 + 4 * c);
    // The flag word takes the last two bytes, 40 and 41.
    qToLittleEndian(flags, b.data() + 40);
    return b;
}

class AlarmReloadTest : public AlarmLogFixture
{
protected:
    // A head row: SeqNo 1, model QV-4820, the columns given (everything else Null).
    void headRow(const LogStore::Columns& columns)
    {
        // Every call deletes all head rows first, so each reload sees only SeqNo 1 of Types 2 with
        // the given columns.
        Database db(gMain().DataBasePath);
        db.Execute("Delete From Log_Head;");
        LogStore::Columns all = {{"SeqNo", 1}, {"Model", "QV-4820"}, {"Types", 2}};
        all << columns;
        LogStore::InsertRow(db, "Log_Head", all);
    }
    void trendFile(const QString& yy, const QString& mm, const QString& name, const QByteArray& bytes)
    {
        QDir().mkpath(QDir(gMain().TrendDataFolder).filePath(yy + "/" + mm));
        QFile f(trendPath(yy, mm, name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }
    void reload(const QString& model = "QV-4820")
    {
        // Samples are cleared first, so a reload that reads nothing shows zero rows.
        record.ClearDatas();
        record.setSeqNo(1);
        record.setModelName(model);
        record.ReLoad();
    }
    clsAlarm record;
};

// Names is the trend file name. FolderID "03/16" leads to the folder 16/03, matching the trendFile
// calls below.
const LogStore::Columns Named = {{"Names", "al05140709_ABC123"}, {"FolderID", "03/16"}};

TEST_F(AlarmReloadTest, NullColumnsTakeTheirDefaults)
{
    headRow({});
    // With Names and FolderID Null, their defaults form the path: folder 00/00, file "Name None".
    trendFile("00", "00", "Name None", trendRecord(Alarm, {1, 2, 3, 4, 5, 6, 7, 0}, 0));
    const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
    reload();
    EXPECT_EQ(record.GasBaseInfo(0).toString(), "Name None");
    EXPECT_GE(record.GasBaseInfo(2).toDateTime(), before);
    EXPECT_EQ(record.GasBaseInfo(6).toString(), QString(16, '-'));
    EXPECT_EQ(record.GasBaseInfo(8).toString(), QString(20, '-'));
    EXPECT_EQ(record.GasBaseInfo(9).toString(), "00/00");
    EXPECT_EQ(record.GasBaseInfo(10).toInt(), 0);
    for (qint16 g = 0; g < 7; ++g) {
        EXPECT_EQ(record.GasListInfo(g, 0).toString(), "");
        // Null gas columns read back as -10000, as the text "-10000", or as UnsetDate for the
        // date.
        EXPECT_EQ(record.GasListInfo(g, 1).toFloat(), -10000.0f);
        EXPECT_EQ(record.GasListInfo(g, 3).toInt(), -10000);
        EXPECT_EQ(record.GasListInfo(g, 8).toDateTime(), VbDate::UnsetDate());
        EXPECT_EQ(record.GasListInfo(g, 22).toString(), "-10000");
        EXPECT_EQ(record.GasListInfo(g, 17).toInt(), -10000);
    }
    ASSERT_EQ(record.DataCount(), 1);
    // Cell 6 carries the 7, and the 0 in cell 7 counts as no data.
    EXPECT_EQ(record.Value(6, 0), 7.0f);
    EXPECT_EQ(record.DateTimes(0), Alarm);
}

TEST_F(AlarmReloadTest, SamplesAndConversions)
{
    const QString degC = QString(QChar(0xB0)) + "C";
    struct Case
    {
        const char* name;
        LogStore::Columns gas; // columns of gas 1 (channel 0)
        float cell;
        quint16 flags;
        float value;
    } cases[] = {
        {"a stored 0 is no data", {}, 0, 0, -10000},
        {"a true zero", {}, -20000, 0, 0},
        {"%LEL to vol% on 0.01",
         {{"Gas1Unit", "%LEL"}, {"Gas1Unit_l", "vol%"}, {"Gas1Ratio", 50000}, {"Gas1Desit_l", 0.01}}, 20, 0, 1},
        {"second-range reading stays",
         {{"Gas1Unit", "%LEL"}, {"Gas1Unit_l", "vol%"}, {"Gas1Ratio", 50000}, {"Gas1Desit_l", 0.01}}, 20, 1, 20},
        {"no data stays",
         {{"Gas1Unit", "%LEL"}, {"Gas1Unit_l", "vol%"}, {"Gas1Ratio", 50000}, {"Gas1Desit_l", 0.01}}, -10000, 0,
         -10000},
        {"equal units", {{"Gas1Unit", "ppm"}, {"Gas1Unit_l", "ppm"}, {"Gas1Desit_l", 5}}, 12, 0, 12},
        {"vol% to ppm past 16 bits", {{"Gas1Unit", "vol%"}, {"Gas1Unit_l", "ppm"}, {"Gas1Desit_l", 1}}, 5, 0, 50000},
        {"half to even on the step", {{"Gas1Unit", "ppm"}, {"Gas1Unit_l", "ppb"}, {"Gas1Desit_l", 1000}}, 2.5, 0,
         2000},
        {"% and vol% are one unit", {{"Gas1Unit", "%"}, {"Gas1Unit_l", "vol%"}, {"Gas1Desit_l", 0.1}}, 20.9f, 0,
         20.9f},
        {"odd unit", {{"Gas1Unit", "%LEL"}, {"Gas1Unit_l", " "}, {"Gas1Desit_l", 0.01}}, 20, 0, 20},
        {"null second unit", {{"Gas1Unit", "%LEL"}, {"Gas1Desit_l", 0.01}}, 20, 0, 20},
        {"zero resolution", {{"Gas1Unit", "%LEL"}, {"Gas1Unit_l", "vol%"}, {"Gas1Ratio", 50000}, {"Gas1Desit_l", 0}},
         20, 0, 20},
        {"no ratio into %LEL", {{"Gas1Unit", "ppm"}, {"Gas1Unit_l", "%LEL"}, {"Gas1Ratio", 0}, {"Gas1Desit_l", 1}},
         20, 0, 20},
        {"ppm into %LEL", {{"Gas1Unit", "ppm"}, {"Gas1Unit_l", "%LEL"}, {"Gas1Ratio", 50000}, {"Gas1Desit_l", 1}},
         5000, 0, 10},
        {"temperature untouched", {{"Gas7Unit", degC}, {"Gas7Unit_l", degC}}, 21.5f, 0, 21.5f},
    };
    // Worked cases: 2.5 ppm is 2500 ppb, or 2.5 steps of 1000, and rounding half to even gives 2
    // steps, so 2000. Also 5 vol% is 50000 ppm, above the signed 16-bit limit. And 5000 ppm
    // against a ratio of 50000 gives 10 %LEL.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LogStore::Columns cols = Named;
        cols << c.gas;
        headRow(cols);
        const bool temperature = QString(c.name) == "temperature untouched";
        std::array<float, 8> cells{};
        // Only the case's channel is written. Cell 1 stays 0 and must read back as -10000.
        cells[temperature ? 6 : 0] = c.cell;
        trendFile("16", "03", "al05140709_ABC123", trendRecord(Alarm, cells, c.flags));
        reload();
        ASSERT_EQ(record.DataCount(), 1);
        EXPECT_FLOAT_EQ(record.Value(temperature ? 6 : 0, 0), c.value);
        // The flag word is kept as the record's LoFlag. A flag of 1 leaves the reading in its own
        // range.
        EXPECT_EQ(record.LoFlag(0), c.flags);
        EXPECT_EQ(record.Value(1, 0), -10000.0f);
    }
}

TEST_F(AlarmReloadTest, WhatIsReadStaysInsideTheTrendFolderAndTheRows)
{
    // Never more than 720 rows.
    headRow(Named);
    // 800 records go in, but only the first 720 are read, the last one at Alarm + 719 s.
    QByteArray many;
    for (int i = 0; i < 800; ++i)
        many += trendRecord(Alarm.addSecs(i), {1, 0, 0, 0, 0, 0, 0, 0}, 0);
    trendFile("16", "03", "al05140709_ABC123", many);
    reload();
    EXPECT_EQ(record.DataCount(), 720);
    EXPECT_EQ(record.DateTimes(719), Alarm.addSecs(719));

    // A folder that leads out of the trend root is not read.
    headRow({{"Names", "x"}, {"FolderID", "../.."}});
    QFile outside(QDir(gMain().TrendDataFolder).filePath("../../x.Das"));
    ASSERT_TRUE(outside.open(QIODevice::WriteOnly));
    outside.write(trendRecord(Alarm, {1, 0, 0, 0, 0, 0, 0, 0}, 0));
    outside.close();
    reload();
    EXPECT_EQ(record.GasBaseInfo(9).toString(), "../..");
    EXPECT_EQ(record.DataCount(), 0);
    outside.remove();

    // A missing file, another model, no data base: no rows, no error.
    headRow({{"Names", "gone"}, {"FolderID", "01/20"}});
    reload();
    EXPECT_EQ(record.DataCount(), 0);
    reload("QV-4821");
    EXPECT_EQ(record.GasBaseInfo(0).toString(), "");
    // Removing the data base file leaves ReLoad with nothing to read, and it raises no error.
    QFile::remove(gMain().DataBasePath);
    reload();
    EXPECT_EQ(record.GasBaseInfo(0).toString(), "");
}

TEST_F(AlarmReloadTest, RawDataFileByteForByte)
{
    struct Case
    {
        QLocale locale;
        QByteArray expected;
    } cases[] = {
        {QLocale(QLocale::English, QLocale::UnitedStates),
         "3/5/2016 2:07 PM,20.9,0,-10000,0.5,1234567,-10000,21.5,-10000\r\n"
         "3/6/2016,-10000,-10000,-10000,-10000,-10000,-10000,-10000,-10000\r\n"},
        {QLocale(QLocale::German, QLocale::Germany),
         "05.03.2016 14:07,20,9,0,-10000,0,5,1234567,-10000,21,5,-10000\r\n"
         "06.03.2016,-10000,-10000,-10000,-10000,-10000,-10000,-10000,-10000\r\n"},
    };
    // ExportRawData makes ReLoad also write the samples as CSV into StartFolder.
    gMain().ExportRawData = true;
    // The '*' in Names becomes '_' in both the trend file name and the CSV name.
    headRow({{"Names", "al05140709_ABC*1"}, {"FolderID", "03/16"}});
    trendFile("16", "03", "al05140709_ABC_1",
              trendRecord(Alarm, {20.9f, -20000, 0, 0.5f, 1234567, 0, 21.5f, 0}, 0)
                  + trendRecord(QDateTime(QDate(2016, 3, 6), QTime(0, 0)), {}, 0));
    for (const Case& c : cases) {
        const LocaleScope locale(c.locale);
        reload();
        QFile f(QDir(gMain().StartFolder).filePath("al05140709_ABC_1.csv"));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray got = f.readAll();
        // The date and time follow the locale's own formats.
        const QByteArray time = VbDateFormat::Format(Alarm, "General Date").toLocal8Bit();
        EXPECT_TRUE(got.startsWith(time + ',')) << got.constData();
        // Only the text after the first comma is compared, because the time text follows the
        // locale. Cells print -20000 as 0 and 0 as -10000, decimals use the locale's separator
        // without quoting, a midnight time prints only the date, and lines end in CR LF.
        EXPECT_EQ(got.mid(got.indexOf(',')), c.expected.mid(c.expected.indexOf(',')));
    }
}

} // namespace
