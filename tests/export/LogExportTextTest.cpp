/*
 * Checks the log export on an interval trend filled in place. MakeLogExportLines hands each line
 * to a callback, and MakeLogExportText must equal those lines, each ended by CRLF. Kinds 1 and 9
 * produce text, while the other kinds tried and an empty argument give nothing. The fixture fixes
 * an en-US locale, so dates read like "5/6/2024 8:00:00 AM". It loads English resource strings and
 * resets the main globals before and after each test, which also undoes DebugMode.
 */
#include <gtest/gtest.h>

#include "common/ResourceTexts.h"
#include "common/modMain.h"
#include "export/LogExportText.h"
#include "logs/browse/BrowseDatasType.h"
#include "logs/interval/clsInterval.h"
#include "platform/VbDate.h"
#include "support/LocaleScope.h"

// The export text as one text and line by line, on records filled in place.

namespace {

// Samples follow every 10 seconds from here; the events fall at 15 and 25 seconds, between them.
const QDateTime kStart = VbDate::Make(QDate(2024, 5, 6), QTime(8, 0, 0));

class LogExportText : public ::testing::Test
{
protected:
    void SetUp() override
    {
        resetMainGlobals();
        LoadResStrings(QStringLiteral("en"));
    }
    void TearDown() override { resetMainGlobals(); }

    // Two channels, four samples and two events, one of them a range change alone.
    void fillInterval()
    {
        clsInterval& log = opened.Interval();
        log.setGasBaseInfo(0, QStringLiteral("trend,1"));
        log.setGasBaseInfo(2, kStart);
        for (qint16 c : {0, 1}) {
            log.setGasListInfo(c, 0, c == 0 ? QStringLiteral("CH4") : QStringLiteral("O2"));
            log.setGasListInfo(c, 1, 100);
            log.setGasListInfo(c, 3, 1);
            log.setGasListInfo(c, 4, QStringLiteral("ppm"));
            log.setGasListInfo(c, 22, QStringLiteral("ppm"));
            log.setGasListInfo(c, 10, true);
        }
        // Four samples at 0, 10, 20 and 30 seconds; O2's third sample of -10000 exports as "-----
        // ".
        log.setDataCount(4);
        for (int i = 0; i < 4; ++i) {
            log.setDateTimes(i, kStart.addSecs(10LL * i));
            log.setGasValue(0, i, 1.5f * i);
            log.setGasValue(1, i, i == 2 ? -10000.0f : 20.9f);
        }
        // The event at 15 seconds is exported only in DebugMode. The one at 25 seconds gets a line
        // of its own, numbered with the samples. Data Count reports 6, samples and events
        // together.
        log.AddEvents(0, kStart.addSecs(15), -10131, kStart, QString());
        log.AddEvents(1, kStart.addSecs(25), -10002, kStart, QString());
    }

    QStringList lines(const QString& separator, bool unitColumns)
    {
        QStringList out;
        MakeLogExportLines({&opened, separator, unitColumns, {}}, [&](const QString& l) { out << l; });
        return out;
    }

    // Constructed before opened and kept for the fixture's life, so every test formats under
    // en-US.
    LocaleScope locale{QLocale(QLocale::English, QLocale::UnitedStates)};
    BrowseDatasType opened;
};

TEST_F(LogExportText, KindsWithoutAnExportGiveNoLine)
{
    for (qint32 kind : {0, 4, 12, 15, 99}) {
        SCOPED_TRACE(kind);
        opened.Types = kind;
        EXPECT_TRUE(lines(",", false).isEmpty());
        EXPECT_TRUE(MakeLogExportText({&opened, ",", false, {}}).isEmpty());
    }
    // A default-constructed argument, with no log opened, also gives an empty text.
    EXPECT_TRUE(MakeLogExportText({}).isEmpty()) << "nothing opened";
}

TEST_F(LogExportText, TheWholeTextIsTheLinesEachEndedByCrLf)
{
    fillInterval();
    for (qint32 kind : {1, 9}) {
        opened.Types = kind;
        for (const QString& separator : {QStringLiteral("\t"), QStringLiteral(","), QStringLiteral(";")})
            for (bool units : {false, true}) {
                SCOPED_TRACE(separator.toStdString() + (units ? " units" : "") + " kind " + std::to_string(kind));
                const QStringList l = lines(separator, units);
                ASSERT_FALSE(l.isEmpty());
                // Joined by CRLF plus a final CRLF, so the last line is ended too.
                EXPECT_EQ(MakeLogExportText({&opened, separator, units, {}}), l.join("\r\n") + "\r\n");
            }
    }
}

TEST_F(LogExportText, AnIntervalTrendNumbersSamplesAndEventsTogether)
{
    fillInterval();
    opened.Types = 1;
    const QStringList l = lines(",", false);
    EXPECT_EQ(l[2], "Name,trend,1") << "a stored text keeps the separator it holds";
    EXPECT_EQ(l[3], "Sampling Date/Time,5/6/2024 8:00:00 AM to ") << "no end time";
    EXPECT_TRUE(l.contains("Data Count,6"));
    // A positive index: title lines come before the column header.
    const qsizetype header = l.indexOf("No,Date/Time,CH4(100.0ppm),O2(100.0ppm),Temperature");
    ASSERT_GT(header, 0);
    const QStringList data = l.mid(header + 1);
    ASSERT_EQ(data.size(), 5) << l.join("\n").toStdString();
    // The temperature has no name here, so the last cell keeps the separator that would lead to it.
    EXPECT_EQ(data[0], "1,5/6/2024 8:00:00 AM,0.0 ppm,20.9 ppm,");
    EXPECT_EQ(data[2], "3,5/6/2024 8:00:20 AM,3.0 ppm,----- ,");
    EXPECT_EQ(data[3], "4,5/6/2024 8:00:25 AM,-----,ALARM");
    EXPECT_EQ(data[4], "5,5/6/2024 8:00:30 AM,4.5 ppm,20.9 ppm,");

    gMain().DebugMode = true;
    const QStringList debug = lines(",", false);
    // DebugMode adds exactly one line, the 15-second event, numbered 3 in its place.
    EXPECT_EQ(debug.size(), l.size() + 1);
    EXPECT_TRUE(debug.contains("3,5/6/2024 8:00:15 AM,LEL,-----"));
}

} // namespace
