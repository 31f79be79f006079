/*
 * Records one layout pass of the main window as places, visibilities and grid column widths keyed
 * by control name, where a later setting for the same control replaces the earlier one. Steps read
 * places back through rect, which gives the pass's own value or else the place the control had
 * before the pass, so each step builds on what earlier steps left. layoutMainWindow runs the page
 * frames, then the first visible page's layout, then the page buttons. mergeInto writes the result
 * over a map of places.
 */
#include "app/window/frmMainLayout.h"

#include "common/RoundHalfEven.h"

namespace {
// Control places are single-precision values in the original; keep them so, so that
// later steps read exactly what earlier steps stored.
double single(double v) { return static_cast<float>(v); }
}

QString indexed(const char* array, int index)
{
    return QStringLiteral("%1(%2)").arg(QLatin1String(array)).arg(index);
}

// A linear search keeps one entry per control, in the order each was first touched; a new entry
// has nothing set.
ControlPlace& LayoutPass::entry(const QString& control)
{
    for (auto& p : m_places)
        if (p.Control == control)
            return p;
    m_places.push_back(ControlPlace{control, std::nullopt, std::nullopt});
    return m_places.back();
}

void LayoutPass::place(const QString& control, const TwipRect& rect)
{
    // Every coordinate passes through single(), so a later rect call reads back exactly the stored
    // value.
    entry(control).Rect = TwipRect{single(rect.Left), single(rect.Top), single(rect.Width), single(rect.Height)};
}

void LayoutPass::setVisible(const QString& control, bool visible)
{
    entry(control).Visible = visible;
}

void LayoutPass::setColWidth(const QString& grid, int col, double width)
{
    if (col < 0)
        return;  // a grid without columns has no last column to set
    // Widths are rounded half to even to whole twips: 1234.5 becomes 1234.
    const int w = static_cast<int>(roundHalfEven(width));
    for (auto& c : m_columns)
        if (c.Grid == grid && c.Col == col) {
            c.Width = w;
            return;
        }
    m_columns.push_back(GridColumnWidth{grid, col, w});
}

TwipRect LayoutPass::rect(const QString& control) const
{
    if (auto r = placed(control))
        return *r;
    // A control that is neither placed nor in the before map reads as an all-zero rect.
    return m_before.value(control);
}

std::optional<TwipRect> LayoutPass::placed(const QString& control) const
{
    // An entry made only by setVisible has no Rect, so this also yields none.
    for (const auto& p : m_places)
        if (p.Control == control)
            return p.Rect;
    return std::nullopt;
}

std::optional<bool> LayoutPass::visibility(const QString& control) const
{
    for (const auto& p : m_places)
        if (p.Control == control)
            return p.Visible;
    return std::nullopt;
}

std::optional<int> LayoutPass::colWidth(const QString& grid, int col) const
{
    for (const auto& c : m_columns)
        if (c.Grid == grid && c.Col == col)
            return c.Width;
    return std::nullopt;
}

void LayoutPass::mergeInto(ControlRects& rects) const
{
    // Controls given only a visibility leave `rects` unchanged.
    for (const auto& p : m_places)
        if (p.Rect)
            rects[p.Control] = *p.Rect;
}

void layoutPageFrames(LayoutPass& pass, double scaleWidth, double scaleHeight, float buttonColumn)
{
    // All seven frames get the same place: with width 12000 and a button column of 1440, each is
    // 12000 - 1440 - 240 = 10320 wide.
    for (int i = 0; i < kPageCount; ++i)
        pass.place(indexed("fraMenu", i), {0, 120, scaleWidth - buttonColumn - 240, scaleHeight - 180});
}

void layoutPageButtons(LayoutPass& pass, double scaleWidth, double scaleHeight, float buttonColumn)
{
    // Every button counts, the hidden "Time" one too, so the column has seven slots.
    pass.place(indexed("cmdInst", 0),
               {scaleWidth - buttonColumn - 120, 180, buttonColumn, (scaleHeight - 840) / kPageButtonCount});
    // Each later button keeps the first one's left, width and height and sits 120 twips under the
    // previous one; with an inner height of 8000, each is (8000 - 840) / 7 ≈ 1022.86 high.
    for (int k = 1; k < kPageButtonCount; ++k) {
        const TwipRect first = pass.rect(indexed("cmdInst", 0));
        const TwipRect prev = pass.rect(indexed("cmdInst", k - 1));
        pass.place(indexed("cmdInst", k), {first.Left, prev.Top + prev.Height + 120, first.Width, first.Height});
    }
}

LayoutPass layoutMainWindow(const MainLayoutInput& in, const ControlRects& before)
{
    LayoutPass pass(before);
    // The button column is 12% of the inner width, held as a float: 12000 gives 1440.
    const float b = static_cast<float>(in.ScaleWidth * 0.12);
    layoutPageFrames(pass, in.ScaleWidth, in.ScaleHeight, b);

    int page = -1;
    // The lowest-numbered visible page is chosen; if none is visible, page stays -1 and only the
    // frames and buttons are placed.
    for (int i = 0; i < kPageCount && page < 0; ++i)
        if (in.PageVisible[static_cast<size_t>(i)])
            page = i;
    switch (page) {
    case 0: layoutDownloadPage(pass); break;
    case 1: layoutInstrumentPage(pass, in.Language, in.BumpFunction, in.InstCols, in.InstSensorCols); break;
    case 2: layoutDataPage(pass, in.Language, in.LogCols); break;
    case 3: layoutDataViewPage(pass, in); break;
    case 5: layoutSetPage(pass, in.Language, in.SetStatusVisible, in.OptionCols); break;
    case 4: layoutCalHistoryPage(pass, in.HistoryCols, in.BumpHistoryCols); break;
    case 6: layoutTimeSummaryPage(pass); break;
    default: break;  // the other pages are laid out by their own blocks
    }

    layoutPageButtons(pass, in.ScaleWidth, in.ScaleHeight, b);
    return pass;
}
