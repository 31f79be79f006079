/*
 * Feeds the data view's log export. Both MakeExportText overloads build a LogExportRequest from
 * the window's opened browse data, the separator, the unit choice and a callback that copies the
 * summary and browse grid texts. The whole text comes from MakeLogExportText, and the line-by-line
 * form comes from MakeLogExportLines.
 */
#include "app/data/BrowseExportText.h"

#include "app/data/LogBrowser.h"
#include "app/window/frmMain.h"
#include "export/LogExportText.h"
#include "platform/VbError.h"
#include "platform/gui/FlexGrid.h"

namespace {

// Copies every cell as text, row by row; a grid without rows gives an empty list.
QList<QStringList> gridTexts(const FlexGrid& grid)
{
    QList<QStringList> rows;
    rows.reserve(grid.Rows());
    for (int r = 0; r < grid.Rows(); ++r) {
        QStringList cells;
        for (int c = 0; c < grid.Cols(); ++c)
            cells << grid.TextMatrix(r, c);
        rows << cells;
    }
    return rows;
}

// Any failure reaches the commands as VbError, whose description they show.
template <typename Make>
auto reported(Make make)
{
    // A VbError passes unchanged, and a std::exception becomes InvalidProcedureCall with its
    // what() decoded as local 8-bit text. Any other throw passes untouched.
    try {
        return make();
    } catch (const VbError&) {
        throw;
    } catch (const std::exception& e) {
        throw VbError(VbError::InvalidProcedureCall, QString::fromLocal8Bit(e.what()));
    }
}

LogExportRequest requestOf(frmMain& w, const QString& separator, bool unitColumns)
{
    LogExportRequest request;
    request.Opened = &w.Browser().BrowseDatas;
    request.Separator = separator;
    request.UnitColumns = unitColumns;
    // The callback captures the window and reads both grids only when it is called, so it gets
    // their texts as they are then.
    request.Tables = [&w] { return ShownTables{gridTexts(*w.vfgSummary), gridTexts(*w.vfgBrowse)}; };
    return request;
}

} // namespace

// Parented to the window, so Qt deletes it with the window.
BrowseExportText::BrowseExportText(frmMain& window) : QObject(&window), m_window(window) {}

QString BrowseExportText::MakeExportText(const QString& separator, bool unitColumns)
{
    return reported([&] { return MakeLogExportText(requestOf(m_window, separator, unitColumns)); });
}

void BrowseExportText::MakeExportText(const QString& separator, bool unitColumns,
                                      const std::function<void(const QString&)>& line)
{
    reported([&] { MakeLogExportLines(requestOf(m_window, separator, unitColumns), line); });
}
