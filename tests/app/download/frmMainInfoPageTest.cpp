/*
 * An instrument record is filled in field by field, ShowInstrumentInfo draws it into the
 * Information page, and the tests read the cells, colours, spans and alignment of the three
 * FlexGrid tables (calibration, bump test, alarm points). The same record is checked in three
 * layouts: connected (comm flags set and link status ready), not connected (the default gas table)
 * and sample mode (the stored record), and each layout has its own column count and column 1
 * visibility. Calibration and bump dates are set relative to a time captured once, so the due-day
 * cells come out the same on every run. A final test covers the identity labels of the Download
 * page.
 */
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include "app/window/MainWindowFixture.h"
#include "common/modHelpers.h"
#include "platform/gui/FlexGrid.h"

namespace {

const QString kNone = QStringLiteral("----------");  // the name of an empty channel slot

// Fixture whose constructor builds the shared instrument: three named channels, of which channels
// 0 and 1 are in use, plus dated calibration and bump records and the alarm points of channel 0.
class InfoPage : public MainWindowTest
{
protected:
    // LimitDays 7 is the colouring window for due cells; calibration and bump tests fall due 30
    // and 10 days after their dates.
    InfoPage()
    {
        gIniSettings().LimitDays = 7;
        inst.setSerialNo("QV0000042");
        inst.setStationID("Station A");
        inst.setUserID("Operator");
        inst.setCalLimit(30);
        inst.setBumpLimit(10);
        // All seven slots are blanked first, so slots 3 to 6 show as empty channels in the tables.
        for (qint16 ch = 0; ch < 7; ++ch) {
            inst.setGasName(ch, kNone);
            inst.setGasEnabled(ch, false);
        }
        channel(0, "CH4", "%LEL", 100, 1, 2, "ppm");
        channel(1, "O2", "vol%", 25, 1, 2, "ppm");
        channel(2, "H2S", "ppm", 30, 1, 1, "ppm");
        inst.setGasEnabled(0, true);
        inst.setGasEnabled(1, true);
        // Only channel 0 has this set, and only its calibration row carries the " !" after the gas
        // name.
        inst.setGasLifeWarning(0, 1);
        // Channel 0: calibration due in 24.96 days, bump test overdue by a minute.
        inst.setSO_Hi_Date(0, now.addDays(-30 + 25).addSecs(-3600));
        // With one decimal the digits 0500 read as 50.0 and 1000 as 100.0, which the table shows
        // with the unit %LEL.
        inst.setSO_Hi_Before(0, "H  0500");
        inst.setSO_Hi_After(0, "H  1000");
        // Date plus the 10-day bump limit is one minute ago, so the due cell reads "Now" and is
        // coloured.
        inst.setBO_Hi_Date(0, now.addDays(-10).addSecs(-60));
        inst.setBO_Hi_Result(0, "H  0480");
        inst.setBO_Hi_Conc(0, "********");
        // Channel 1: calibration due in 3 days and 13 hours, no bump test date.
        inst.setSO_Hi_Date(1, now.addDays(-30 + 3).addSecs(13 * 3600));
        // The "L" prefix selects the second range: two decimals give 1.23 in ppm, while an
        // unreadable "X" leaves After and A.Cal. empty.
        inst.setSO_Hi_Before(1, "L 0123");
        inst.setSO_Hi_After(1, "X");
        // A 1990 date leaves the bump date and due cells of channel 1 empty, while its result and
        // concentration are still shown.
        inst.setBO_Hi_Date(1, QDateTime(QDate(1990, 1, 1), QTime(0, 0)));
        inst.setBO_Hi_Result(1, "H 0200");
        inst.setBO_Hi_Conc(1, "H 0500");
        // Alarm points of channel 0.
        point(0, 0, "0100", "H");
        point(0, 1, "********", "H");
        point(0, 2, "--------", "H");
        point(0, 3, "0050", "L");
        point(0, 4, "  0200 ", "H");
    }

    // Sets one channel's name, unit and full scale and the two decimal counts, point for the first
    // range and pointLo (with unitLo) for the second; full scale 100 with point 1 is shown as
    // "100.0".
    void channel(qint16 ch, const char* name, const char* unit, float fullScale, qint16 point, qint16 pointLo,
                 const char* unitLo)
    {
        inst.setGasName(ch, name);
        inst.setGasUnit(ch, unit);
        inst.setGasFullScale(ch, fullScale);
        inst.setGasPoint(ch, point);
        inst.setGasPoint_l(ch, pointLo);
        inst.setGasUnit_l(ch, unitLo);
    }
    // Index 0 to 3 picks the warning, alarm, alarm-high or STEL point; any other value writes TWA.
    void point(qint16 ch, int which, const char* data, const char* range)
    {
        switch (which) {
        case 0: inst.setA7_1st_Data(ch, data); inst.setA7_1st_Rng(ch, range); break;
        case 1: inst.setA7_2nd_Data(ch, data); inst.setA7_2nd_Rng(ch, range); break;
        case 2: inst.setA7_3rd_Data(ch, data); inst.setA7_3rd_Rng(ch, range); break;
        case 3: inst.setA7_Stel_Data(ch, data); inst.setA7_Stel_Rng(ch, range); break;
        default: inst.setA7_Twa_Data(ch, data); inst.setA7_Twa_Rng(ch, range); break;
        }
    }
    // The connected layout needs both of these: the instrument's comm flags and a ready link
    // status.
    void connected()
    {
        inst.setCommFlags(true);
        w->uclQV1750->setStatus(uclQvif::kReady);
    }
    // Text of every column in row r, so one comparison checks a whole row.
    static QStringList row(const FlexGrid* g, int r)
    {
        QStringList out;
        for (int c = 0; c < g->Cols(); ++c)
            out << g->TextMatrix(r, c);
        return out;
    }
    static QList<qint32> colours(const FlexGrid* g, int r)
    {
        QList<qint32> out;
        for (int c = 0; c < g->Cols(); ++c)
            out << g->CellBackColor(r, c);
        return out;
    }
    // Formats a date the same way the expected grid cells are written.
    static QString date(const QDateTime& d) { return FormatDateTime(d, "General Date"); }

    // Captured once, so the dates in the constructor and the due days in the checks refer to the
    // same moment.
    const QDateTime now = QDateTime::currentDateTime();
    clsInstrument inst;
};

}  // namespace

TEST_F(InfoPage, ConnectedLayoutCellByCell)
{
    connected();
    w->ShowInstrumentInfo(inst);
    EXPECT_EQ(w->fraMenu[1]->title(), "Instrument Information [Connected]");
    EXPECT_EQ(w->lblInst[3]->text(), "QV0000042");
    EXPECT_EQ(w->lblInst[4]->text(), "Station A");
    EXPECT_EQ(w->lblInst[5]->text(), "Operator");
    for (int i = 6; i <= 9; ++i)
        EXPECT_TRUE(w->lblInst[static_cast<size_t>(i)]->isHidden()) << i;

    const FlexGrid* g = w->vfgInst;
    ASSERT_EQ(g->Rows(), 9);
    ASSERT_EQ(g->Cols(), 7);
    // Column 1 holds the "(Hi)" range labels and is hidden in the connected layout.
    EXPECT_TRUE(g->ColHidden(1));
    const QString cal = "Calibration History";
    EXPECT_EQ(row(g, 0), QStringList({"", cal, cal, cal, cal, cal, cal}));
    EXPECT_EQ(g->columnSpan(0, 2), 5);
    EXPECT_EQ(row(g, 1), QStringList({"Gas", "", "Calib.Date", "Before", "After", "A.Cal.", "Cal.Due(Days)"}));
    EXPECT_EQ(row(g, 2), QStringList({"CH4(100.0%LEL) !", "(Hi)", date(inst.SO_Hi_Date(0)), "50.0 %LEL",
                                      "100.0 %LEL", "100.0 %LEL", "25"}));
    EXPECT_EQ(row(g, 3), QStringList({"O2(25.0vol%)", "(Hi)", date(inst.SO_Hi_Date(1)), "1.23 ppm", "", "",
                                      "Remaining 4 Day"}));
    // H2S is named but not in use, so every data cell shows dashes.
    EXPECT_EQ(row(g, 4), QStringList({"H2S(30.0ppm)", "", "-----", "-----", "-----", "-----", "-----"}));
    for (int r = 5; r <= 8; ++r)
        EXPECT_EQ(row(g, r), QStringList({"", "", "", "", "", "", ""})) << r;
    EXPECT_EQ(colours(g, 2), QList<qint32>({0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(colours(g, 3), QList<qint32>({0, 0, 0, 0, 0, 0, 0x0080FF}));

    const FlexGrid* b = w->vfgBump;
    ASSERT_EQ(b->Cols(), 6);
    EXPECT_TRUE(b->ColHidden(1));
    const QString bump = "Last Bump Test";
    EXPECT_EQ(row(b, 0), QStringList({"", bump, bump, bump, bump, bump}));
    EXPECT_EQ(row(b, 1), QStringList({"Gas", "", "Bump Test Date", "Test Result", "Concentration", "Bump Test Due(Days)"}));
    EXPECT_EQ(row(b, 2), QStringList({"CH4(100.0%LEL)", "(Hi)", date(inst.BO_Hi_Date(0)), "48.0 %LEL", "*******", "Now"}));
    EXPECT_EQ(colours(b, 2), QList<qint32>({0, 0, 0, 0, 0, 0x0000FF}));
    EXPECT_EQ(row(b, 3), QStringList({"O2(25.0vol%)", "(Hi)", "", "20.0 vol%", "50.0 vol%", ""}));
    EXPECT_EQ(row(b, 4), QStringList({"H2S(30.0ppm)", "", "-----", "-----", "-----", "-----"}));
    EXPECT_EQ(row(b, 5), QStringList({"", "", "", "", "", ""}));

    const FlexGrid* s = w->vfgInstSensor;
    // TWA is followed by the spare narrow end column, so it keeps a column's width.
    ASSERT_EQ(s->Cols(), 7);
    EXPECT_FALSE(s->ColHidden(1));
    const QString ap = "Warning and Alarm point";
    EXPECT_EQ(row(s, 0), QStringList({"", ap, ap, ap, ap, ap, ""}));
    EXPECT_EQ(s->columnSpan(0, 1), 5);
    EXPECT_EQ(row(s, 1), QStringList({"Gas", "Warning", "Alarm", "Alarm H", "STEL", "TWA", ""}));
    EXPECT_EQ(row(s, 2), QStringList({"CH4(100.0%LEL)", "10.0 %LEL", "", "--------", "0.50 ppm", "20.0 %LEL", ""}));
    EXPECT_EQ(row(s, 3)[0], "O2(25.0vol%)");  // channels not in use show their points too
    EXPECT_EQ(row(s, 4)[0], "H2S(30.0ppm)");
    EXPECT_EQ(row(s, 5), QStringList({"", "", "", "", "", "", ""}));

    // Headings and values centred, gas names not.
    EXPECT_EQ(g->CellAlignment(1, 0), Qt::AlignCenter);
    EXPECT_EQ(g->CellAlignment(2, 2), Qt::AlignCenter);
    EXPECT_EQ(g->CellAlignment(8, 6), Qt::AlignCenter);
    EXPECT_NE(g->CellAlignment(2, 0), Qt::AlignCenter);
    EXPECT_NE(g->CellAlignment(2, 1), Qt::AlignCenter);
    EXPECT_EQ(s->CellAlignment(0, 1), Qt::AlignCenter);
    EXPECT_EQ(s->CellAlignment(1, 0), Qt::AlignCenter);
    EXPECT_EQ(s->CellAlignment(3, 5), Qt::AlignCenter);
    EXPECT_NE(s->CellAlignment(2, 0), Qt::AlignCenter);
}

// After a connected layout, three link statuses are tried, one of them (2) without comm flags; all
// must give the not-connected layout built from InstrumentDefaults with no trace of the record.
TEST_F(InfoPage, NotConnectedLayoutShowsTheDefaultGasTable)
{
    clsInstrument& d = InstrumentDefaults();
    d.setGasName(0, "Methane");
    d.setGasUnit(0, "%LEL");
    d.setGasFullScale(0, 100);
    d.setGasPoint(0, 0);
    // A connected layout first: nothing of it may survive.
    connected();
    w->ShowInstrumentInfo(inst);
    for (qint32 status : {0, 1, 2}) {
        w->uclQV1750->setStatus(status);
        inst.setCommFlags(status == 2 ? false : true);
        w->ShowInstrumentInfo(inst);
        SCOPED_TRACE(status);
        EXPECT_EQ(w->fraMenu[1]->title(), "Instrument Information [No connected]");
        EXPECT_EQ(w->lblInst[3]->text(), "");
        EXPECT_EQ(w->lblInst[5]->text(), "");
        const FlexGrid* g = w->vfgInst;
        ASSERT_EQ(g->Cols(), 6);
        EXPECT_FALSE(g->ColHidden(1));
        EXPECT_EQ(g->columnSpan(0, 1), 5);
        EXPECT_EQ(row(g, 1), QStringList({"Gas", "Calib.Date", "Before", "After", "A.Cal.", "Cal.Due(Days)"}));
        // Full scale with point 0 has no decimals, hence "100", and unnamed slots show
        // "----(---)".
        EXPECT_EQ(row(g, 2), QStringList({"Methane(100%LEL)", "", "-----", "-----", "-----", ""}));
        for (int r = 3; r <= 8; ++r)
            EXPECT_EQ(row(g, r), QStringList({"----(---)", "", "-----", "-----", "-----", ""})) << r;
        for (int r = 2; r <= 8; ++r)
            EXPECT_EQ(colours(g, r), QList<qint32>({0, 0, 0, 0, 0, 0})) << r;
        const FlexGrid* b = w->vfgBump;
        ASSERT_EQ(b->Cols(), 5);
        EXPECT_FALSE(b->ColHidden(1));
        EXPECT_EQ(row(b, 1), QStringList({"Gas", "Bump Test Date", "Test Result", "Concentration", "Bump Test Due(Days)"}));
        EXPECT_EQ(row(b, 2), QStringList({"Methane(100%LEL)", "", "-----", "-----", ""}));
        const FlexGrid* s = w->vfgInstSensor;
        EXPECT_EQ(row(s, 2), QStringList({"Methane(100%LEL)", "-----", "-----", "-----", "-----", "", ""}));
        EXPECT_EQ(row(s, 8), QStringList({"----(---)", "-----", "-----", "-----", "-----", "", ""}));
        EXPECT_NE(s->CellAlignment(1, 0), Qt::AlignCenter);
        EXPECT_EQ(s->CellAlignment(1, 1), Qt::AlignCenter);
    }
}

TEST_F(InfoPage, SampleLayoutShowsTheStoredRecordWhateverTheLink)
{
    inst.setCommFlags(false);
    w->uclQV1750->setStatus(0);
    const QDateTime calibrated(QDate(2025, 5, 1), QTime(8, 0));
    const QDateTime bumped(QDate(2025, 5, 2), QTime(0, 0));
    inst.setCalibDate(0, calibrated);
    inst.setCalibBefore(0, 0.0f);
    inst.setCalibAfter(0, 50.0f);
    inst.setAutoCalib(0, -10000.0f);
    inst.setBumpDates(0, bumped);
    inst.setBumpResult(0, 48.0f);
    inst.setBumpConcentration(0, 50.0f);
    channel(4, "CO", "ppm", 500, 0, 2, "vol%");
    inst.setCalibDate(4, QDateTime(QDate(1900, 1, 1), QTime(0, 0)));
    inst.setCalibBefore(4, 1.5f);
    inst.setCalibAfter(4, 1.5f);
    inst.setAfterIsLo(4, true);
    inst.setAutoCalib(4, 2.0f);
    inst.setAutoCalIsLo(4, true);
    inst.setBeforeIsLo(1, true);  // only channels 4 and 5 use the second range's decimals
    inst.setCalibBefore(1, 2.5f);

    // Sample mode is on only during this call, so later tests see the normal flag.
    w->SampleMode = true;
    w->ShowInstrumentInfo(inst);
    w->SampleMode = false;
    EXPECT_EQ(w->fraMenu[1]->title(), "Instrument Information [Sample data]");
    EXPECT_EQ(w->lblInst[3]->text(), "QV0000042");
    const FlexGrid* g = w->vfgInst;
    ASSERT_EQ(g->Cols(), 5);
    EXPECT_FALSE(g->ColHidden(1));
    EXPECT_EQ(row(g, 1), QStringList({"Gas", "Calib.Date", "Before", "After", "A.Cal."}));
    EXPECT_EQ(row(g, 2), QStringList({"CH4(100.0%LEL)", date(calibrated), "0.0", "50.0", "-----"}));
    EXPECT_EQ(row(g, 3)[2], "2.5");
    EXPECT_EQ(row(g, 6), QStringList({"CO(500ppm)", "", "2", "1.50", "2.00"}));  // 1.5 with no decimals: half to even
    EXPECT_EQ(row(g, 8)[0], "");  // an empty slot still gets its values
    const FlexGrid* b = w->vfgBump;
    ASSERT_EQ(b->Cols(), 5);
    EXPECT_EQ(row(b, 2), QStringList({"CH4(100.0%LEL)", date(bumped), "48.0", "50.0", ""}));
    EXPECT_NE(date(bumped).size(), FormatDateTime(bumped, "Short Date").size());  // midnight written out
    const FlexGrid* s = w->vfgInstSensor;
    EXPECT_EQ(row(s, 2), QStringList({"CH4(100.0%LEL)", "10.0 %LEL", "", "--------", "0.50 ppm", "20.0 %LEL", ""}));
    EXPECT_EQ(s->CellAlignment(1, 0), Qt::AlignCenter);
}

// ShowInstrumentInfo must leave the page frame hidden or shown as it found it.
TEST_F(InfoPage, PageVisibilityIsKept)
{
    connected();
    w->fraMenu[1]->setVisible(false);
    w->ShowInstrumentInfo(inst);
    EXPECT_TRUE(w->fraMenu[1]->isHidden());
    w->fraMenu[1]->setVisible(true);
    w->ShowInstrumentInfo(inst);
    EXPECT_FALSE(w->fraMenu[1]->isHidden());
}

// With a zero warning window, the same 3 days 13 hours show as a plain "4" with no colour.
TEST_F(InfoPage, DueCellWithoutAWarningWindow)
{
    gIniSettings().LimitDays = 0;
    connected();
    w->ShowInstrumentInfo(inst);
    EXPECT_EQ(w->vfgInst->TextMatrix(3, 6), "4");
    EXPECT_EQ(w->vfgInst->CellBackColor(3, 6), 0);
}

// Identity labels are filled only in sample mode or when the link status is neither 0 nor 1 and
// the comm flags are set; the suffix box and the status frame do not depend on the case.
TEST_F(InfoPage, DownloadPageIdentity)
{
    clsInstrument& cur = w->CurrentInstrument();
    cur.setSerialNo("QV0000042");
    cur.setStationID("Station A");
    cur.setUserID("Operator");
    gIniSettings().FactoryRecordSuffix = "_line2";
    const struct {
        bool sample;
        qint32 status;
        bool commFlags;
        bool shown;
    } cases[] = {
        {false, 0, true, false}, {false, 1, true, false}, {false, 2, false, false},
        {false, 2, true, true},  {false, 7, true, true},  {true, 0, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.sample << " " << c.status << " " << c.commFlags);
        w->SampleMode = c.sample;
        w->uclQV1750->setStatus(c.status);
        cur.setCommFlags(c.commFlags);
        w->ShowStatusIds();
        EXPECT_EQ(w->lblStatus[5]->text(), c.shown ? "QV0000042" : "");
        EXPECT_EQ(w->lblStatus[6]->text(), c.shown ? "Station A" : "");
        EXPECT_EQ(w->lblStatus[7]->text(), c.shown ? "Operator" : "");
        EXPECT_EQ(w->txtSuffix->text(), "_line2");
        EXPECT_FALSE(w->fraMenu[0]->isHidden());
    }
}
