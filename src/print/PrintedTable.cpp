/*
 * PrintBrowseTable chooses, for each report kind, the slot positions, the alignment codes, a
 * heading printer and a row printer, and keeps the printers as closures. It then prints the
 * heading, a rule and grid rows 1 to n. After any row that starts a new printer page, it prints
 * the heading again. In the preview, kinds 1 and 2 stop at 30 rows when their record holds more
 * than 30 samples, so a long log does not fill the window.
 */
#include <cmath>
#include <functional>

#include "common/ResourceTexts.h"
#include "common/modGasCommon.h"
#include "common/modMain.h"
#include "logs/alarm/clsAlarm.h"
#include "logs/interval/clsInterval.h"
#include "logs/snapshot/clsSnapShot.h"
#include "platform/VbError.h"
#include "platform/gui/FlexGrid.h"
#include "print/ReportPages.h"
#include "view/TwipsTarget.h"

// The data table: the rows of the calling view's table grid as the screen shows them, under a
// heading and a rule, with page breaks on the printer that repeat the header and the heading.

namespace {

// In the default kind, a full-width line is drawn directly under grid row 361 after that row
// prints.
constexpr int kAlarmMomentRow = 361;
// The preview row cap for kinds 1 and 2; it applies only when the record's sample count is above
// it.
constexpr int kPreviewRows = 30;

// Unlike PrintGridRow, this takes hidden columns too, so the slots follow grid columns one to one
// from firstCol to lastCol inclusive.
QStringList cellsOf(const FlexGrid& grid, int row, int firstCol, int lastCol)
{
    QStringList cells;
    for (int c = firstCol; c <= lastCol; ++c)
        cells << grid.TextMatrix(row, c);
    return cells;
}

// Returns the first of channels 0 to 6 whose text differs from the blank pattern; when all seven
// are blank, the result is channel 6's blank text.
QString snapshotGasHeading(const clsSnapShot* snap)
{
    const QString blank = QStringLiteral("----(---)");
    QString text;
    for (qint16 k = 0; k <= 6; ++k) {
        text = GasNameUnitOf(snap, k);
        if (text != blank)
            break;
    }
    return text;
}

} // namespace

// The request must carry a table grid; without one, VbError 91 is thrown before anything is drawn.
void ReportPages::PrintBrowseTable()
{
    TwipsTarget& t = m_target;
    const qint32 kind = m_request.DataType;
    if (!m_request.Table)
        throw VbError(91, QStringLiteral("The table of the log to print was not handed over."));
    const FlexGrid& grid = *m_request.Table;
    const float sw = t.ScaleWidth();

    // These are fractions of the scale width. With sw = 10000, slot 0 spans 200 to 300 and slot 1
    // spans 300 to 2000.
    const float defaults[11] = {0.02f, 0.03f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 0.8f, 0.9f, 1.0f};
    for (int i = 0; i < 11; ++i)
        ColumnPos[size_t(i)] = defaults[i] * sw;
    // Every slot starts centred (code 1) until a kind's codes override it.
    setAlign(0, 11, 1);
    t.setForeColor(0);
    // Two empty rows move the position down before the heading.
    blankRow();
    blankRow();

    // Overwrites only as many leading slots as fractions are given; later slots keep the default
    // positions above.
    auto setPositions = [&](std::initializer_list<float> fractions, float width) {
        int i = 0;
        for (float f : fractions)
            ColumnPos[size_t(i++)] = f * width;
    };
    // Resets all slots to centred first, so codes left from an earlier heading do not leak into
    // the leading slots.
    auto setCodes = [&](std::initializer_list<qint32> codes) {
        setAlign(0, 11, 1);
        int i = 0;
        for (qint32 c : codes)
            ColumnAlign[size_t(i++)] = c;
    };

    // Per kind: the heading row, the codes of the heading and of the data rows, and a data row.
    std::function<void()> heading;
    std::function<void()> headingCodes = [&] { setAlign(0, 11, 1); };
    std::function<void()> rowCodes = [] {};
    std::function<void(int)> printRow;
    switch (kind) {
    case 1: {
        // The last printed column is 9 with ModelSwitch set and 8 without it.
        const int last = gMain().ModelSwitch ? 9 : 8;
        heading = [&, last] { PrintGridRow(grid, 0, 0, last); };
        printRow = [&, last](int r) {
            // Alignment is chosen per row: a cell with a nonzero back colour prints left-aligned,
            // any other cell centred. At most 12 columns are checked.
            for (int c = 0; c < grid.Cols() && c < 12; ++c)
                ColumnAlign[size_t(c)] = grid.CellBackColor(r, c) != 0 ? 0 : 1;
            PrintGridRow(grid, r, 0, last);
        };
        break;
    }
    case 3:
    case 10: {
        // Here the positions use the rounded scale width, unlike the other kinds.
        const float w = std::round(sw);
        setPositions({0.01f, 0.04f, 0.16f, 0.22f, 0.33f, 0.44f, 0.55f, 0.66f, 0.77f, 0.88f, 1.0f}, w);
        heading = [&] {
            PrintCells({GetResString(5620), GetResString(5621), QString(), QStringLiteral("Ch1"), QStringLiteral("Ch2"),
                        QStringLiteral("Ch3"), QStringLiteral("Ch4"), QStringLiteral("Ch5"), QStringLiteral("Ch6")});
        };
        // In the data rows slot 0 is centred and slots 1 and 2 are left-aligned; the rest stay
        // centred.
        rowCodes = [&] { setCodes({1, 0, 0}); };
        printRow = [&](int r) { PrintCells(cellsOf(grid, r, 0, 8)); };
        break;
    }
    case 11:
        setPositions({0.02f, 0.05f, 0.15f, 0.26f, 0.37f, 0.46f, 0.55f, 0.64f, 0.73f, 0.82f, 0.91f, 1.0f}, sw);
        heading = [&] { PrintGridRow(grid, 0, 0, 10); };
        rowCodes = [&] { setCodes({1, 1, 1, 0}); };
        printRow = [&](int r) { PrintGridRow(grid, r, 0, 10); };
        break;
    case 13: {
        // Read at each call, so a grid of exactly 7 columns prints columns 0 to 6 and any other
        // grid prints 0 to 5.
        auto lastCol = [&] { return grid.Cols() == 7 ? 6 : 5; };
        heading = [&, lastCol] { PrintCells(cellsOf(grid, 0, 0, lastCol())); };
        rowCodes = [&] { setCodes({1, 0, 0, 1, 0}); };
        printRow = [&, lastCol](int r) { PrintCells(cellsOf(grid, r, 0, lastCol())); };
        break;
    }
    case 14:
        // Only the first four slots move; slots 4 on keep the defaults.
        ColumnPos[0] = 0.02f * sw;
        ColumnPos[1] = 0.06f * sw;
        ColumnPos[2] = 0.2f * sw;
        ColumnPos[3] = 0.6f * sw;
        // Slot 0 is right-aligned and slots 1 to 3 are left-aligned, for the heading and the rows
        // alike.
        headingCodes = [&] { setCodes({2, 0, 0, 0}); };
        rowCodes = headingCodes;
        heading = [&] { PrintCells(cellsOf(grid, 0, 0, 3)); };
        printRow = [&](int r) { PrintCells(cellsOf(grid, r, 0, 3)); };
        break;
    case 16: {
        setPositions({0.02f, 0.05f, 0.2f, 0.4f, 0.6f, 0.7f, 0.9f, 1.0f}, sw);
        // The gas text is computed once, before any page, and captured by value into the heading.
        const QString gas = snapshotGasHeading(m_request.SnapData);
        heading = [&, gas] {
            PrintCells({GetResString(5620), GetResString(5610), GetResString(5609), GetResString(5621), GetResString(5690),
                        gas});
        };
        rowCodes = [&] { setCodes({1, 1, 1, 0}); };
        printRow = [&](int r) { PrintCells(cellsOf(grid, r, 0, 5)); };
        break;
    }
    default: // 2, and any kind without a table of its own
        heading = [&] { PrintGridRow(grid, 0, 0, 8); };
        printRow = [&](int r) {
            PrintGridRow(grid, r, 0, 8);
            // The line is drawn at the position reached after the row, so it lies under row 361
            // across the full width.
            if (r == kAlarmMomentRow) {
                t.setCurrentX(0);
                t.setForeColor(0);
                t.DrawLine(0, t.CurrentY(), sw, t.CurrentY());
            }
        };
        break;
    }
    // The heading codes apply before the heading, and the row codes are restored after the rule.
    // Because of that, rows printed after a repeated heading keep their own alignment.
    auto printHeading = [&] {
        headingCodes();
        heading();
        Rule();
        rowCodes();
    };

    // Row 0 is the title, so n counts the data rows. A grid with only its title row gives n = 0
    // and prints just the heading.
    int n = grid.Rows() - 1;
    // Example: 500 samples in a 501-row grid draw 30 rows in the preview. A record holding 30 or
    // fewer samples, or no record at all (count 0), is not capped.
    if (!t.IsPrinter() && (kind == 1 || kind == 2)) {
        const qint32 samples = kind == 1 ? (m_request.IntervalData ? m_request.IntervalData->DataCount() : 0)
                                         : (m_request.AlarmData ? m_request.AlarmData->DataCount() : 0);
        if (samples > kPreviewRows)
            n = std::min(n, kPreviewRows);
    }
    printHeading();
    for (int r = 1; r <= n; ++r) {
        printRow(r);
        // The last row passes false, so no page is started only to repeat the heading.
        if (pageBreak(r < n))
            printHeading();
    }
}
