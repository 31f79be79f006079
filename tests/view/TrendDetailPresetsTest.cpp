/*
 * Runs one interval trend record through the graph filling, the sample and event table and the
 * text export, under both the data view's and the detail window's presets, and checks where the
 * results agree and differ. The fixture loads English resource texts, holds a US English locale,
 * and builds five samples with three events that each test reads or changes. Table-driven tests
 * loop over preset rows with SCOPED_TRACE naming the row, so a failure shows which window's preset
 * broke.
 */
#include <gtest/gtest.h>

#include <QLocale>

#include "RecordingFillControls.h"
#include "SyntheticInterval.h"
#include "common/ResourceTexts.h"
#include "logs/interval/clsInterval.h"
#include "support/LocaleScope.h"
#include "logs/alarm/clsAlarm.h"
#include "view/TrendDetailExportText.h"
#include "view/TrendGraphFiller.h"
#include "view/TrendTables.h"
#include "view/uclTrendGraph.h"

// One interval trend through the data view's and the trend detail window's presets of the graph
// filling and the sample and event table: what the two windows share and where they differ.

namespace {

// Handed to the filler as the series colours, one per series box.
constexpr std::array<qint32, 7> kColors = {0xFF0000, 0x0080FF, 0x0000FF, 0x00FF00, 0xFF00FF, 0x00F7F7, 0x123456};
// Red in the low-byte packing the status colours use; the alarm cell's background is checked
// against it.
constexpr qint32 kRed = 0x0000FF;

class TrendDetailPresets : public ::testing::Test
{
protected:
    void SetUp() override
    {
        LoadResStrings("en");
        graph.resize(900, 600);
        // Channel 0 measures in vol% and %LEL; its first sample lies above the vol% full scale.
        // The temperature changes with every sample, the gas readings do not.
        fillSynthetic(log, 5, [](int) { return 120.0f; });
        log.setGasListInfo(0, 4, QStringLiteral("vol%"));
        log.setGasListInfo(0, 22, QStringLiteral("%LEL"));
        log.setGasListInfo(0, 19, 1000);
        log.setGasListInfo(0, 18, 50000);
        // Leaves channel 5 without a name, which the table test expects to see as a "----(---)"
        // column, hidden only in the data view.
        log.setGasListInfo(5, 0, QString());
        for (int i = 0; i < 5; ++i)
            log.setGasValue(6, i, 20.0f + float(i));
        const QDateTime start = VbDate::Make(QDate(2024, 5, 6), QTime(8, 0, 0));
        // The station text is padded, and the tables print it trimmed as ST-01. The second event
        // is on series 1 ten seconds in, and the third is on series 0 twenty seconds in.
        log.AddEvents(0, start, -10140, start, QStringLiteral("  ST-01   "));
        log.AddEvents(1, start.addSecs(10), -10002, start, {});
        log.AddEvents(0, start.addSecs(20), -10131, start, {});
    }

    // Declared first, so it is constructed before the other members and destroyed after them.
    LocaleScope locale{QLocale(QLocale::English, QLocale::UnitedStates)};
    clsInterval log;
    uclTrendGraph graph;
    RecordingFillControls controls;
};

// One row of GraphFillingOfBothWindows: a preset, and the series count, thinned point count and
// range it must produce.
struct GraphPreset
{
    const char* name;
    const TrendFillPreset* preset;
    int series;        // series of the graph
    int points;        // points drawn after thinning
    qint16 unitIR;     // the range the filling chose
};

// The data view keeps the temperature as a seventh series and ends on %LEL. The detail window
// draws six gas series and picks vol%, because the first sample, 120, lies above the vol% full
// scale.
const GraphPreset kGraphPresets[] = {
    {"data view: the temperature series, thinning over eight channels, no range probe", &DataViewFill, 7, 5, RangeLel},
    {"detail window: gas series only, thinning over six, the first sample decides", &DetailFill, 6, 2, RangeVol},
};

} // namespace

TEST_F(TrendDetailPresets, GraphFillingOfBothWindows)
{
    for (const GraphPreset& p : kGraphPresets) {
        SCOPED_TRACE(p.name);
        // Each preset starts at RangeLel, so the detail window's RangeVol result shows that the
        // filler wrote the range back through this variable.
        qint16 unitIR = RangeLel;
        // Reset on every pass because the data view's seven-series filling overwrites box 6; the
        // caption survives only when the preset fills six series.
        controls.Boxes[6].Caption = "untouched";
        TrendGraphFiller(graph, controls, *p.preset, unitIR, false, kColors).FillInterval(log, false);
        EXPECT_EQ(graph.SampleDataCount(), p.series);
        EXPECT_EQ(graph.SampleCount(), p.points);
        EXPECT_EQ(unitIR, p.unitIR);
        EXPECT_EQ(controls.VolSelected, std::optional<bool>(p.unitIR == RangeVol));
        EXPECT_EQ(controls.Boxes[6].Caption == "untouched", p.series == 6);
        EXPECT_EQ(graph.EventFlag(1, 0), "ALARM");
        EXPECT_EQ(controls.Zoom, QStringList{"1"});
    }
}

TEST_F(TrendDetailPresets, TheDetailWindowCountsDrawableSamplesOnItsFirstFourChannels)
{
    // Disables channel 0 and enables channel 4. Counted over the default channels, all five
    // samples count; over the first four channels, none do.
    log.setGasListInfo(0, 10, false);
    log.setGasListInfo(4, 10, true);
    for (int i = 0; i < 5; ++i)
        log.setGasValue(4, i, 1.0f);
    EXPECT_EQ(CountGraphSamples(log), 5);
    EXPECT_EQ(CountGraphSamples(log, 4), 0);
    log.setGasListInfo(3, 10, true);
    // Sample 2 of channel 3 gets an over-range code and sample 3 the no-data value, so exactly one
    // sample counts.
    log.setGasValue(3, 2, -10007.0f);
    log.setGasValue(3, 3, -10000.0f);
    EXPECT_EQ(CountGraphSamples(log, 4), 1) << "an over-range code counts, no data does not";
}

TEST_F(TrendDetailPresets, IntervalTableOfBothWindows)
{
    struct TablePreset
    {
        const char* name;
        TrendTables::IntervalOptions options;
        int cols;
        QString station;
        bool unnamedHidden;
    };
    // The data view uses default options and shows ten columns; the detail window's options give
    // eight columns and a different station-change label.
    const TablePreset presets[] = {
        {"data view", {}, 10, "SID:ST-01", true},
        {"detail window", TrendTables::DetailIntervalOptions(false, false), 8, "S ID Change:ST-01", false},
    };
    for (const TablePreset& p : presets) {
        SCOPED_TRACE(p.name);
        const TrendTables::IntervalTable built = TrendTables::BuildInterval(log, p.options);
        const GridContent& t = built.Table;
        ASSERT_EQ(t.Cols(), p.cols);
        // Five samples, the station change after the first, the alarm after the second; the range
        // change alone is left out.
        ASSERT_EQ(t.Rows(), 5 + 3 - 1 + 1);
        // The single event left out of the rows is reported in HiddenEvents instead.
        EXPECT_EQ(built.HiddenEvents, 1);
        // Rows run in time order: 0 header, 1 sample 0, 2 station change, 3 sample 1, 4 alarm.
        EXPECT_EQ(t.TextMatrix(2, 2), p.station);
        EXPECT_EQ(t.TextMatrix(4, 3), "ALARM");
        EXPECT_EQ(t.CellBackColor(4, 3), kRed);
        EXPECT_EQ(t.TextMatrix(0, 7), "----(---)");
        EXPECT_EQ(t.ColHidden(7), p.unnamedHidden);
        EXPECT_FALSE(t.ColHidden(2));
    }
    // With the first detail option true nothing is hidden, so the third event adds a ninth row.
    const auto debug = TrendTables::BuildInterval(log, TrendTables::DetailIntervalOptions(true, false));
    EXPECT_EQ(debug.HiddenEvents, 0);
    EXPECT_EQ(debug.Table.Rows(), 5 + 3 + 1);
}

TEST_F(TrendDetailPresets, IntervalExportLinesCarryTheSixGasChannels)
{
    const clsAlarm alarm;
    for (bool unitColumns : {false, true}) {
        SCOPED_TRACE(unitColumns);
        QStringList lines;
        TrendDetailExportText::Make(1, log, alarm, {QStringLiteral(","), unitColumns, false},
                                    [&](const QString& line) { lines << line; });
        ASSERT_EQ(lines.size(), 10 + 6 + 1 + 1 + 7);
        EXPECT_EQ(lines[0], "QV-4820 Data Sample (Interval Trend)");
        EXPECT_EQ(lines[7], "Data Count,8");
        EXPECT_EQ(lines[16], "");
        const int fields = unitColumns ? 14 : 8;
        for (int i = 17; i < lines.size(); ++i)
            EXPECT_EQ(lines[i].count(',') + 1, fields) << lines[i].toStdString();
        EXPECT_TRUE(lines[18].startsWith("1,2024/05/06 08:00:00,")) << lines[18].toStdString();
        EXPECT_TRUE(lines[19].startsWith("2,")) << "the station change follows the first sample";
        EXPECT_TRUE(lines.back().startsWith("7,"));
    }

    QStringList barHole;
    // A first argument of 9 gives a fixed fourteen-line layout ending in two blank lines; 3 writes
    // nothing for this record.
    TrendDetailExportText::Make(9, log, alarm, {}, [&](const QString& line) { barHole << line; });
    ASSERT_EQ(barHole.size(), 10 + 2 + 2);
    EXPECT_EQ(barHole[0], "QV-4820 Data Sample (Bar Hole)");
    EXPECT_EQ(barHole[7], "-----,-----");
    EXPECT_EQ(barHole.mid(12), (QStringList{"", ""}));

    QStringList none;
    TrendDetailExportText::Make(3, log, alarm, {}, [&](const QString& line) { none << line; });
    EXPECT_TRUE(none.isEmpty());
}
