/*
 * These functions build the calibration and bump-test tables from a history record. Under a title
 * row, each record becomes a block of rows: a name row then before and after readings, and for
 * bump tests a judge row too. finish shades each block's name row and sets the alignments. The
 * bump table then marks the PASS and FAIL cells.
 */
#include "view/HistoryTables.h"

#include "common/ResourceTexts.h"
#include "common/gui/SetGridRow.h"
#include "common/modGasCommon.h"
#include "common/modHelpers.h"
#include "logs/history/HistoryCellText.h"
#include "logs/history/clsHistory.h"

namespace HistoryTables {

namespace {

constexpr int kChannels = 6;
constexpr int kCalibrationCols = 10;
constexpr int kBumpCols = 9;
// The calibration table's hidden tenth column carries each reading row's RealSeqNo.
constexpr int kSeqNoCol = 9;

GridContent start(int rows, int cols)
{
    GridContent t(rows, cols);
    SetGridRow(t, 0, 0, false,
               {GetResString(5620), GetResString(5621), QString(), QStringLiteral("Ch1"), QStringLiteral("Ch2"),
                QStringLiteral("Ch3"), QStringLiteral("Ch4"), QStringLiteral("Ch5"), QStringLiteral("Ch6")});
    return t;
}

QVariantList nameRow(const clsHistory& log, qint16 i, bool lifeMarks)
{
    // The name row holds the record number (from 1), the date, a label and six gas names. With
    // lifeMarks on, a channel whose LifeWarning is 1 gets " !" appended.
    QVariantList row{i + 1, FormatDateTime(log.Dates(i), QStringLiteral("General Date")), GetResString(5631)};
    for (qint16 g = 0; g < kChannels; ++g)
        row << log.gasName(g, i) + (lifeMarks && log.LifeWarning(g, i) == 1 ? QStringLiteral(" !") : QString());
    return row;
}

QVariantList valueRow(const clsHistory& log, qint16 i, qint16 label, HistoryCellText::Reading which)
{
    // Reading rows leave the number and date columns blank, so only the name row shows them.
    QVariantList row{QString(), QString(), GetResString(label)};
    for (qint16 g = 0; g < kChannels; ++g)
        row << HistoryCellText::ReadingText(log, g, i, which);
    return row;
}

// Gas-name rows (every `block`-th from row 1) shaded; the title row and column 0 left alone.
void finish(GridContent& t, int block)
{
    for (int r = 1; r < t.Rows(); ++r)
        if (r % block == 1)
            for (int c = 1; c < t.Cols(); ++c)
                t.setCellBackColor(r, c, NameRowShade);
    t.setColAlignment(-1, GridContent::Centre);
    t.setColAlignment(1, GridContent::Left);
    t.setColAlignment(2, GridContent::Left);
    t.TitleCentred = true;
}

} // namespace

GridContent BuildCalibration(const clsHistory& log)
{
    const qint16 count = log.DataCount();
    // Two records give 3 × 2 + 1 = 7 rows; no records leave just the title row.
    GridContent t = start(3 * count + 1, kCalibrationCols);
    t.setColHidden(kSeqNoCol, true);
    for (qint16 i = 0; i < count; ++i) {
        const int r = 3 * i + 1;
        QVariantList before = valueRow(log, i, 5633, HistoryCellText::BeforeReading);
        QVariantList after = valueRow(log, i, 5634, HistoryCellText::AfterReading);
        // Only the before and after rows get the sequence number in column 9; the name row has
        // none.
        before << log.RealSeqNo(i);
        after << log.RealSeqNo(i);
        SetGridRow(t, r, 0, false, nameRow(log, i, true));
        SetGridRow(t, r + 1, 0, false, before);
        SetGridRow(t, r + 2, 0, false, after);
        // All rows of a record share its date as their row time.
        for (int k = 0; k < 3; ++k)
            t.setRowTime(r + k, log.Dates(i));
    }
    finish(t, 3);
    return t;
}

GridContent BuildBumpTest(const clsHistory& log)
{
    const qint16 count = log.DataCount();
    GridContent t = start(4 * count + 1, kBumpCols);
    for (qint16 i = 0; i < count; ++i) {
        const int r = 4 * i + 1;
        SetGridRow(t, r, 0, false, nameRow(log, i, false));
        SetGridRow(t, r + 1, 0, false, valueRow(log, i, 5682, HistoryCellText::BeforeReading));
        SetGridRow(t, r + 2, 0, false, valueRow(log, i, 5681, HistoryCellText::AfterReading));
        QVariantList judge{QString(), QString(), GetResString(5683)};
        for (qint16 g = 0; g < kChannels; ++g)
            judge << HistoryCellText::JudgeText(log.Judge(g, i));
        SetGridRow(t, r + 3, 0, false, judge);
        for (int k = 0; k < 4; ++k)
            t.setRowTime(r + k, log.Dates(i));
    }
    finish(t, 4);
    for (int r = 1; r < t.Rows(); ++r)
        for (int c = 3; c < t.Cols(); ++c) {
            const QString text = t.TextMatrix(r, c);
            if (text == QLatin1String("PASS") || text == QLatin1String("FAIL"))
                t.setCellMarked(r, c, true);
        }
    return t;
}

} // namespace HistoryTables
