/*
 * The preview window lays out its Print button and its hidden trend graph in twips converted to
 * pixels. ShowRequest copies the request and, for graph pages of kinds 1 and 2, fills the graph.
 * Each paint builds a fresh PainterTarget and redraws the whole page through ReportPages; a
 * preview target never breaks pages. Print hides the window and passes the stored request to the
 * run callback.
 */
#include "print/frmPrint.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPushButton>
#include <QResizeEvent>

#include "common/gui/ProgramFont.h"
#include "platform/ErrorReport.h"
#include "platform/gui/ScreenTwips.h"
#include "print/PrintService.h"
#include "print/PrintedGraph.h"
#include "print/ReportPages.h"
#include "view/PainterTarget.h"
#include "view/uclTrendGraph.h"

frmPrint::frmPrint(PrintRun run, QWidget* parent)
    : QWidget(parent, Qt::Window), cmdPrint(new QPushButton(QStringLiteral("Print"), this)),
      trendPrint(new uclTrendGraph(this)), m_run(std::move(run))
{
    setObjectName(QStringLiteral("frmPrint"));
    setWindowTitle(QStringLiteral("Print Preview"));
    ApplyProgramFont(this);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
    // The graph stays hidden; its picture reaches the page only through PrintedGraph::Draw.
    trendPrint->setGeometry(ScreenTwips::ToPixelsX(120, this), ScreenTwips::ToPixelsY(240, this),
                            ScreenTwips::ToPixelsX(8172, this), ScreenTwips::ToPixelsY(5052, this));
    trendPrint->setVisible(false);
    cmdPrint->setGeometry(ScreenTwips::ToPixelsX(5640, this), 0, ScreenTwips::ToPixelsX(1452, this),
                          ScreenTwips::ToPixelsY(492, this));
    resize(ScreenTwips::ToPixelsX(8565, this), ScreenTwips::ToPixelsY(5520, this));
    // The click runs inside ReportErrors, so a failing print is reported there.
    connect(cmdPrint, &QPushButton::clicked, this, [this] { ReportErrors([this] { cmdPrint_Click(); }); });
}

frmPrint::~frmPrint() = default;

void frmPrint::ShowRequest(const PrintRequest& request)
{
    // The copy keeps the request's pointers, which still point at the caller's records and grids.
    m_request = request;
    trendPrint->setVisible(false);
    // This matches drawPage, which draws the graph only for kinds 1 and 2 with a nonzero
    // PrintType.
    if (m_request.PrintType != 0 && (m_request.DataType == 1 || m_request.DataType == 2))
        PrintedGraph::Fill(*trendPrint, m_request);
    show();
    raise();
    activateWindow();
    update();
}

void frmPrint::cmdPrint_Click()
{
    hide();
    // An empty run callback leaves the click with nothing to do beyond hiding the window.
    if (m_run)
        m_run(m_request);
}

// The page's proportions follow the window's width; the Print button keeps to the top right.
void frmPrint::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // resize inside this handler triggers it again, and the flag stops that repeat. A maximised or
    // minimised window keeps its size.
    if (m_resizing || windowState() != Qt::WindowNoState)
        return;
    m_resizing = true;
    const QPageLayout::Orientation orientation =
        PortraitKind(m_request.DataType) ? QPageLayout::Portrait : QPageLayout::Landscape;
    const QSizeF page = QPageLayout(QPageSize(QPageSize::A4), orientation, QMarginsF()).fullRect().size();
    // Height follows width at A4's ratio. A width of 600 gives int(600 × 297 / 210) = 848 in
    // portrait and 424 in landscape.
    const int h = int(width() * page.height() / page.width());
    if (h != height())
        resize(width(), h);
    // The button sits at three quarters of the width and is a fifth of the width wide.
    cmdPrint->setGeometry(width() * 3 / 4, 0, width() / 5, ScreenTwips::ToPixelsY(360, this));
    m_resizing = false;
    update();
}

void frmPrint::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    // A page that cannot be drawn stays partly drawn here; its Print shows the error.
    try {
        drawPage();
    } catch (const std::exception&) {
    }
}

void frmPrint::drawPage()
{
    PainterTarget target(this);
    target.setFont(font());
    ReportPages pages(target, m_request);
    pages.PrintHeader();
    const float w = target.ScaleWidth();
    const float h = target.ScaleHeight();
    // Kinds not listed get only the header.
    switch (m_request.DataType) {
    case 1:
    case 2:
        pages.PrintSummary();
        // The graph fills a box from 2 % of the width and 40 % of the height, 95 % wide and 45 %
        // high.
        if (m_request.PrintType != 0)
            PrintedGraph::Draw(*trendPrint, target, 0.02f * w, 0.4f * h, 0.95f * w, 0.45f * h);
        else
            pages.PrintBrowseTable();
        break;
    case 3:
        pages.PrintCalHistory();
        break;
    case 5:
    case 6:
    case 7:
    case 14:
        pages.PrintEventList();
        break;
    default:
        break;
    }
    target.EndDrawing();
}
