#pragma once

#include <QHash>
#include <QString>

#include <array>
#include <optional>
#include <vector>

// The main window's layout as pure functions: from the window's inner size (twips),
// the page that shows, the language and the grids' column counts to the places,
// visibility and column widths of its controls. Controls are named as the window
// names them ("fraMenu(0)", "cmdDown(3)", "vfgLog"). frmMain applies the result.

struct TwipRect
{
    double Left = 0;
    double Top = 0;
    double Width = 0;
    double Height = 0;
    bool operator==(const TwipRect&) const = default;
};

// Places the controls have before a pass; a pass reads a kept size from here.
using ControlRects = QHash<QString, TwipRect>;

struct ControlPlace
{
    QString Control;
    std::optional<TwipRect> Rect;  // unset: the pass leaves the place alone
    std::optional<bool> Visible;   // unset: the pass leaves the visibility alone
};

struct GridColumnWidth
{
    QString Grid;
    int Col = 0;
    int Width = 0;  // twips
};

// The result of one pass, in the order the steps ran.
class LayoutPass
{
public:
    explicit LayoutPass(const ControlRects& before) : m_before(before) {}

    void place(const QString& control, const TwipRect& rect);
    void setVisible(const QString& control, bool visible);
    void setColWidth(const QString& grid, int col, double width);

    // The control's place as the pass has left it so far.
    TwipRect rect(const QString& control) const;

    const std::vector<ControlPlace>& Places() const { return m_places; }
    const std::vector<GridColumnWidth>& Columns() const { return m_columns; }
    // Last value a pass gave, or none.
    std::optional<TwipRect> placed(const QString& control) const;
    std::optional<bool> visibility(const QString& control) const;
    std::optional<int> colWidth(const QString& grid, int col) const;

    // The places after the pass: `rects` with every place the pass gave written over it.
    void mergeInto(ControlRects& rects) const;

private:
    ControlPlace& entry(const QString& control);

    ControlRects m_before;
    std::vector<ControlPlace> m_places;
    std::vector<GridColumnWidth> m_columns;
};

// A column of vfgBrowse as a pass finds it: its width, whether it is hidden, and the width its
// texts (heading, dates, gas titles, readings) need to be read in full (twips).
struct BrowseColumn
{
    int Width = 0;
    bool Hidden = false;
    int Needs = 0;
};
using BrowseColumns = std::vector<BrowseColumn>;

constexpr int kPageCount = 7;         // fraMenu(0..6)
constexpr int kPageButtonCount = 7;   // cmdInst(0..6)
constexpr double kMinOuterWidth = 11640;
constexpr double kMinOuterHeight = 8250;

struct MainLayoutInput
{
    double ScaleWidth = 0;   // inner width of the window
    double ScaleHeight = 0;  // inner height of the window
    std::array<bool, kPageCount> PageVisible{};
    QString Language;        // "EN" or "JP", text 101 of the loaded table
    int BumpFunction = 1;    // of the current instrument
    int InstCols = 0;        // column counts as the grids report them
    int InstSensorCols = 0;
    int LogCols = 0;
    // Data view page
    int BrowseMode = -1;        // the option that is selected: 0 "Table", 1 "Graph", -1 none
    bool SummaryVisible = false;
    QString IrTag;              // the range frame's remembered visibility ("True" / "False")
    int BrowseCols = 0;         // column counts of vfgBrowse and vfgSummary
    int SummaryCols = 0;
    std::array<int, 2> BrowseColWidths{}; // vfgBrowse's columns 0 and 1 before the pass (twips)
    qint32 BrowseTypes = 0;     // kind code of the opened log
    BrowseColumns BrowseFit;    // vfgBrowse's columns and what their texts need
    std::array<double, 9> SeriesNeeds{}; // the width chkBrowse(0..8) need for their captions, 0 if hidden (twips)
    // Set page
    bool SetStatusVisible = true;  // fraOption(1) shows (else the calibration frame fraOption(2))
    int OptionCols = 0;            // column count of vfgOption
    // Last Calibration page: column counts of vfgHistory and vfgBumpHistory
    int HistoryCols = 0;
    int BumpHistoryCols = 0;
};

// Design places of every control the layout touches or reads.
ControlRects frmMainDesignRects();

// A full pass: page frames, the first visible page, page buttons.
LayoutPass layoutMainWindow(const MainLayoutInput& in, const ControlRects& before = frmMainDesignRects());

void layoutPageFrames(LayoutPass& pass, double scaleWidth, double scaleHeight, float buttonColumn);
void layoutPageButtons(LayoutPass& pass, double scaleWidth, double scaleHeight, float buttonColumn);
void layoutDownloadPage(LayoutPass& pass);
void layoutInstrumentPage(LayoutPass& pass, const QString& language, int bumpFunction, int instCols,
                          int instSensorCols);
void layoutDataPage(LayoutPass& pass, const QString& language, int logCols);
void layoutDataViewPage(LayoutPass& pass, const MainLayoutInput& in);
// The Set page: the display buttons' frame, the settings frame with its command buttons or the
// calibration frame, the alarm point grid; and the design places of its controls.
void layoutSetPage(LayoutPass& pass, const QString& language, bool statusVisible, int optionCols);
void setPageDesignRects(ControlRects& r);
// Last Calibration page (the two due lists) and time summary page, with their design places.
void layoutCalHistoryPage(LayoutPass& pass, int historyCols, int bumpHistoryCols);
void layoutTimeSummaryPage(LayoutPass& pass);
void addCalibrationPagesDesignRects(ControlRects& rects);
// The widths of vfgBrowse's columns by its column count, as fractions of its width; a shown column
// of `fit` whose width is too narrow for its texts widens by what they lack. Returns the divisor of
// the data view summary's value columns. The trend detail window shares it.
int setBrowseColumnWidths(LayoutPass& pass, int browseCols, qint32 browseTypes, const BrowseColumns& fit = {});
// With a trend table (9 columns and `divisor` 7, or 10 and 6) the summary's value column `col`
// lines up with the table's channel column under it; else, and beyond those, it takes `share`.
double summaryValueWidth(const LayoutPass& pass, int browseCols, int divisor, int col, double share);
// The commands Print, Export, Summary and Return right-aligned to vfgBrowse on the top row.
void placeBrowseButtons(LayoutPass& pass);
// The width of a series box under the trend graph whose boxes stand `step` apart: the whole step
// but a gap, so that a long channel title ("CH4(100.0%LEL)") is cut as late as can be. The trend
// detail window shares it.
double seriesBoxWidth(double step);
constexpr double kSeriesBoxGap = 60;

// Control names of the indexed control arrays: indexed("cmdDown", 2) == "cmdDown(2)".
QString indexed(const char* array, int index);
