/*
 * Checks the factory record CSV that the save command (cmdDown[5]) writes into the fixture's
 * folder against the simulator. The fixture reads the file back raw with bytes() and as lines with
 * lines(), which decodes through the program's code page and splits on CR LF. The first test
 * compares the header and each column of a record with the instrument's values, then checks that a
 * second save adds only one line. The other tests check that a plain read writes no file and that
 * an unwritable folder is reported in the message log.
 */
#include <QFile>
#include <QRegularExpression>

#include "app/download/DefaultImageSimFixture.h"
#include "common/IniSettings.h"
#include "instrument/FactoryRecord.h"
#include "platform/CodePage.h"

// "Instrument Information Get & Save" against the simulator appends one line of the instrument's
// settings to the factory record file: a header only when the file is new.

namespace {

class FactoryRecordOnSim : public DefaultImageSimTest
{
protected:
    QString path() const { return dir.filePath(QStringLiteral("QV-4820_Setting-A1.csv")); }
    QByteArray bytes() const
    {
        QFile f(path());
        // A file that cannot be opened reads as empty bytes, so lines() then gives an empty list
        // and the size checks fail plainly.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    QStringList lines() const
    {
        QStringList out = CodePage::AnsiToText(bytes()).split(QStringLiteral("\r\n"));
        // Splitting "H\r\nR\r\n" gives H, R and an empty piece; taking that last piece off leaves
        // only the real lines.
        EXPECT_EQ(out.takeLast(), QString()); // every line ends with CR LF
        return out;
    }
};

} // namespace

TEST_F(FactoryRecordOnSim, EachReadAppendsOneLineAfterASingleHeader)
{
    // The suffix must be set before the save so that the file name matches the "-A1" in path().
    gIniSettings().FactoryRecordSuffix = QStringLiteral("-A1");
    connect();
    w->cmdDown[5]->click();

    QStringList l = lines();
    ASSERT_EQ(l.size(), 2) << bytes().toStdString();
    // In the program's 8-bit code page: a caption character outside it comes back as "?".
    EXPECT_EQ(l[0], CodePage::AnsiToText(CodePage::TextToAnsi(FactoryRecord::JoinLine(FactoryRecord::Header()))));
    EXPECT_TRUE(l[0].startsWith(QStringLiteral("PC Date/Time,QV-4820 Date/Time,Serial No.,Manufacture number,ROM,SUM,")));
    // No blank line may stand between the header and a record.
    EXPECT_FALSE(bytes().contains("\n\n"));

    const clsInstrument& m = w->CurrentInstrument();
    const QStringList f = l[1].split(u',');
    // Fields are split on bare commas, so any comma inside a value would raise the count and fail
    // here.
    ASSERT_EQ(f.size(), FactoryRecord::Columns) << l[1].toStdString();
    const QRegularExpression date(QStringLiteral("^\\d{4}/\\d{2}/\\d{2} \\d{2}:\\d{2}:\\d{2}$"));
    EXPECT_TRUE(date.match(f[0]).hasMatch()) << f[0].toStdString();
    EXPECT_TRUE(date.match(f[1]).hasMatch()) << f[1].toStdString();
    EXPECT_EQ(f[2], m.SerialNo());
    EXPECT_EQ(f[3], m.DummySerial());
    EXPECT_EQ(f[4], QString::number(m.RomNumber()).rightJustified(5, u'0'));
    EXPECT_EQ(f[5], m.SUM());
    EXPECT_EQ(f[6], m.StationID());
    EXPECT_EQ(f[7], m.UserID());
    EXPECT_EQ(f[8], m.AlarmMode() == 1 ? QStringLiteral("Latch") : QStringLiteral("Reset"));
    EXPECT_EQ(f[9], QString::number(m.CalLimit()));
    EXPECT_EQ(f[12], QString::number(m.Intervals()));
    EXPECT_EQ(f[14], m.SpecType() == u"0" ? QStringLiteral("Domestic") : QStringLiteral("Foreign"));
    EXPECT_EQ(f[16], QString::number(m.LcdBackLight()));
    EXPECT_EQ(f[20], QString::number(m.FlowLevel()));
    // These columns hold switch settings that must be written only as ON or OFF.
    for (int i : {10, 13, 17, 18, 19, 21, 22, 26, 27, 29})
        EXPECT_TRUE(f[i] == u"ON" || f[i] == u"OFF") << i << " " << f[i].toStdString();
    int enabled = 0;
    for (int ch = 0; ch < 6; ++ch) {
        // Each of the six channels has a block of nine columns from column 30: channel 2 starts at
        // 48 and ends at 56, with the gas name first and the five points after it.
        const int b = 30 + 9 * ch;
        if (!m.GasEnabled(ch)) {
            for (int i = 0; i < 9; ++i)
                EXPECT_EQ(f[b + i], QStringLiteral("-----"));
            continue;
        }
        ++enabled;
        EXPECT_EQ(f[b], m.gasName(ch));
        for (int i = 1; i <= 5; ++i)
            EXPECT_GE(f[b + i].size(), 5) << ch << "/" << i;
        const float points[] = {m.Warning(ch), m.Alarm(ch), m.Stel(ch), m.Twa(ch), m.AutoCalib(ch)};
        for (int i = 1; i <= 5; ++i) {
            // A negative point is written as five asterisks; any other point must parse back to
            // the instrument's float once its padding is trimmed.
            if (points[i - 1] < 0)
                EXPECT_EQ(f[b + i], QStringLiteral("*****")) << ch << "/" << i;
            else
                EXPECT_FLOAT_EQ(f[b + i].trimmed().toFloat(), points[i - 1]) << ch << "/" << i;
        }
    }
    // With no enabled channel the loop above would check only dashes.
    EXPECT_GT(enabled, 0);

    // A second save must keep the header and the first record as they were and append exactly one
    // line.
    w->cmdDown[5]->click();
    const QStringList again = lines();
    ASSERT_EQ(again.size(), 3);
    EXPECT_EQ(again[0], l[0]);
    EXPECT_EQ(again[1], l[1]);
    EXPECT_EQ(again[2].split(u',').size(), FactoryRecord::Columns);
}

TEST_F(FactoryRecordOnSim, OnlyTheSaveCommandWritesARecord)
{
    gIniSettings().FactoryRecordSuffix = QStringLiteral("-A1");
    connect();
    // The read fills the instrument and enables the save command but must not create the file.
    w->cmdDown[1]->click();  // Instrument Information: a read without a record
    ASSERT_TRUE(w->cmdDown[5]->isEnabled());
    EXPECT_FALSE(QFile::exists(path()));

    w->cmdDown[5]->click();
    w->cmdDown[1]->click();
    EXPECT_EQ(lines().size(), 2);  // the header and the one line of the save
}

TEST_F(FactoryRecordOnSim, AnUnwritableFolderIsReportedInTheMessageLog)
{
    connect();
    // The folder is changed after connect, so the read succeeds and only the write fails.
    gMain().StartFolder = dir.filePath(QStringLiteral("missing"));
    w->cmdDown[5]->click();
    EXPECT_TRUE(logLines().join(u'|').contains(QStringLiteral("factory record file")))
        << logLines().join(u'|').toStdString();
}
