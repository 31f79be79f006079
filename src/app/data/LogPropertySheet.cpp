/*
 * Builds the Data page's property sheet for one key. Show resets the grid, then build opens one
 * Database on the main data base path and takes the key's last word as its code. That code picks
 * the folder sheet, one of the Builder hooks, or a bump test or event list sheet read here and
 * written through writeRows with its own alignment. A std::exception from building empties the
 * grid again and is reported once. The Form_Resize hook runs after every sheet, whether it was
 * built or failed.
 */
#include "app/data/LogPropertySheet.h"

#include <QPushButton>

#include "common/ResourceTexts.h"
#include "common/gui/SetGridRow.h"
#include "common/modHelpers.h"
#include "common/modMain.h"
#include "logs/browse/BumpTestSheet.h"
#include "logs/browse/EventListSheet.h"
#include "logs/browse/LogHeadQuery.h"
#include "logs/browse/LogKinds.h"
#include "platform/Database.h"
#include "platform/ErrorReport.h"
#include "platform/gui/FlexGrid.h"

namespace {

constexpr Qt::Alignment kLeft = Qt::AlignLeft | Qt::AlignVCenter;
constexpr Qt::Alignment kCentre = Qt::AlignCenter;

// An unset hook is not an error: the sheet stays as Reset left it.
void runBuilder(const LogPropertySheet::Builder& builder, const QString& key, const QString& model, Database& db)
{
    if (builder)
        builder(key, model, db);
}

} // namespace

LogPropertySheet::LogPropertySheet(FlexGrid& grid, QPushButton* cmdDetail, QPushButton* cmdLogInst, Hooks hooks,
                                   QObject* parent)
    : QObject(parent), m_grid(grid), m_detail(cmdDetail), m_logInst(cmdLogInst), m_hooks(std::move(hooks))
{
}

// Sets back everything a sheet may have changed (merged rows, column alignment, size, hidden rows
// and columns), then writes the two heading texts into row 0. Example: a four-column event list of
// 30 rows becomes two columns by two rows.
void LogPropertySheet::Reset(FlexGrid& grid)
{
    grid.Clear();
    grid.clearMergeRows();
    grid.setColAlignment(-1, {});
    grid.setCols(2);
    grid.setRows(2);
    // Summary sheets hide rows, so without this the next sheet would lose those rows too.
    for (int r = 0; r < grid.Rows(); ++r)
        grid.setRowHidden(r, false);
    for (int c = 0; c < grid.Cols(); ++c)
        grid.setColHidden(c, false);
    grid.setTextMatrix(0, 0, GetResString(5105));
    grid.setTextMatrix(0, 1, GetResString(5106));
}

void LogPropertySheet::Show(const QString& key, const QString& model)
{
    // Resetting first means a builder that returns early, such as a key with no log number, leaves
    // an empty sheet rather than the previous one.
    Reset(m_grid);
    try {
        build(key, model);
    } catch (const std::exception& e) {
        // Half a sheet must not pass for a whole one.
        Reset(m_grid);
        ReportError(e);
    }
    // Repaint and relayout run on the success path and the error path alike.
    m_grid.viewport()->update();
    if (m_hooks.Form_Resize)
        m_hooks.Form_Resize();
}

void LogPropertySheet::build(const QString& key, const QString& model)
{
    // db lives only until build returns or throws; builders receive it by reference and must not
    // keep it past their call.
    Database db(gMain().DataBasePath);
    const QString code = LastWord(key);
    // Folder codes are tested before any log code, so a code that is also a folder code gets the
    // folder sheet. A code that matches no branch leaves the reset sheet.
    if (IsGroupCode(code) || KindByFolderCode(code)) {
        ShowFolderSheet(m_grid, m_detail, m_logInst);
    } else if (code == u"G" || code == u"a") {
        runBuilder(m_hooks.ShowIntervalLog, key, model, db);
    } else if (code == u"c") {
        runBuilder(m_hooks.ShowSnapShotLog, key, model, db);
    } else if (code == u"e") {
        runBuilder(m_hooks.ShowBenzeneLog, key, model, db);
    } else if (code == u"d") {
        runBuilder(m_hooks.ShowLeakLog, key, model, db);
    } else if (code == u"K") {
        runBuilder(m_hooks.ShowAlarmTrendLog, key, model, db);
    } else if (code == u"H") {
        runBuilder(m_hooks.ShowHistoryLog, key, model, db);
    } else if (code == u"b" || EventListSheet::HasSheet(code)) {
        // A key whose number is not a log number has no rows to show.
        const std::optional<qint32> number = KeyNumber(key);
        if (!number)
            return;
        // "b" is tested first, so it never reaches EventListSheet even if HasSheet would accept
        // it.
        if (code == u"b") {
            writeRows(BumpTestSheet::Read(db, model, *number));
            formatBumpTest();
        } else {
            writeRows(EventListSheet::Read(db, code, model, *number));
            formatEventList();
        }
    }
}

// Static, so it needs no LogPropertySheet. It sizes the grid to two by two, writes both rows,
// disables both buttons and aligns the cells.
void LogPropertySheet::ShowFolderSheet(FlexGrid& grid, QPushButton* cmdDetail, QPushButton* cmdLogInst)
{
    grid.setCols(2);
    grid.setRows(2);
    SetGridRow(grid, 0, 0, false, {GetResString(5604), GetResString(5605)});
    SetGridRow(grid, 1, 0, false, {GetResString(5622), GetResString(5623)});
    // Nothing in this file turns the buttons back on; that is left to whoever shows the next log.
    cmdDetail->setEnabled(false);
    cmdLogInst->setEnabled(false);
    grid.setColAlignment(-1, kLeft);
    // Runs after the column alignment, so the heading row ends up centred while the other cells
    // stay left.
    grid.setCellAlignment(0, 0, 0, grid.Cols() - 1, kCentre);
}

void LogPropertySheet::writeRows(const SheetRows& sheet)
{
    m_grid.setCols(sheet.Cols);
    // At least two rows are kept, so a sheet with zero or one row still has a heading row and a
    // blank body row.
    m_grid.setRows(qMax(2, static_cast<int>(sheet.Rows.size())));
    for (int r = 0; r < sheet.Rows.size(); ++r) {
        QVariantList values;
        // A row shorter than Cols leaves its remaining cells as Reset left them.
        for (const QString& text : sheet.Rows[r])
            values << text;
        SetGridRow(m_grid, r, 0, false, values);
    }
}

void LogPropertySheet::formatEventList()
{
    m_grid.setColAlignment(-1, kLeft);
    // Only the four-column event list has a column that is centred; any other width keeps every
    // column left.
    if (m_grid.Cols() == 4)
        m_grid.setColAlignment(1, kCentre); // "Ch"
    m_grid.setCellAlignment(0, 0, 0, m_grid.Cols() - 1, kCentre);
    // Merging is turned off so that equal neighbouring texts stay in separate cells.
    m_grid.clearMergeRows();
}

void LogPropertySheet::formatBumpTest()
{
    // First all columns are centred, then the first two are set back to left. With five columns,
    // columns 2 to 4 stay centred.
    m_grid.setColAlignment(-1, kCentre);
    m_grid.setColAlignment(0, kLeft);
    m_grid.setColAlignment(1, kLeft);
    m_grid.setCellAlignment(0, 0, 0, m_grid.Cols() - 1, kCentre);
    m_grid.clearMergeRows();
}
