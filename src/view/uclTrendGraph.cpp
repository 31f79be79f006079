/*
 * Hosts a drawing canvas, a horizontal scroll bar, a cursor line and a readout label inside one
 * frame, and routes property calls either to a TrendGraphModel or to the current twips drawing
 * target. A paint (paintGraph, reached from a resize or from Refresh) sizes the canvas, computes
 * the scale, draws the scale, samples and marks through TrendGraphDrawing, and then places the
 * cursor. Key and mouse events from the canvas go to the container first and then move the model's
 * CursorIndex, after which ShowCursor moves the line and the label. setZoom and the scroll bar
 * share the model's MinX/MaxX window, and m_scroll keeps the numbers the zoom computed.
 */
#include "view/uclTrendGraph.h"

#include <QCursor>
#include <QLabel>
#include <QMenu>
#include <QScrollBar>

#include "platform/gui/QtDialogService.h"
#include "platform/gui/ScreenTwips.h"
#include "platform/gui/VbInput.h"
#include "view/CursorLine.h"
#include "view/TrendGraphCanvas.h"
#include "view/TrendGraphLayout.h"

uclTrendGraph::uclTrendGraph(QWidget* parent)
    : QFrame(parent),
      m_picGraph(new TrendGraphCanvas(this)),
      m_hslWidth(new QScrollBar(Qt::Horizontal, this)),
      m_linCursor(new CursorLine(m_picGraph)),
      m_lblMsg(new QLabel(QStringLiteral("ALARM"), m_picGraph))
{
    // The frame is set first because its line width changes contentsRect, which the canvas
    // geometry takes on the next line.
    applyFrame();
    m_picGraph->setGeometry(contentsRect());
    // The container's focus goes to the canvas, which takes the cursor keys.
    setFocusProxy(m_picGraph);
    // The scroll bar stays hidden until a zoom above 1, and the line and label until
    // setCursorVisible shows them.
    m_hslWidth->hide();
    m_linCursor->hide();
    m_lblMsg->hide();
    // Applies the default colour 0 to the line's palette, so the line has a colour before any
    // setCursorColor call.
    setCursorColor(m_cursorColor);

    connect(m_picGraph, &TrendGraphCanvas::Click, this, &uclTrendGraph::Click);
    connect(m_picGraph, &TrendGraphCanvas::DblClick, this, &uclTrendGraph::DblClick);
    // KeyDown and MouseDown go through local handlers that raise the event and then move the
    // cursor; the other canvas events are forwarded unchanged.
    connect(m_picGraph, &TrendGraphCanvas::KeyDown, this, &uclTrendGraph::picGraph_KeyDown);
    connect(m_picGraph, &TrendGraphCanvas::KeyPress, this, &uclTrendGraph::KeyPress);
    connect(m_picGraph, &TrendGraphCanvas::KeyUp, this, &uclTrendGraph::KeyUp);
    connect(m_picGraph, &TrendGraphCanvas::MouseDown, this, &uclTrendGraph::picGraph_MouseDown);
    CursorLine* line = m_linCursor;
    // The line is the context object, so these two connections belong to the line and are not
    // removed by the destructor's disconnects; style 1 while the canvas has the focus, 3 without
    // it.
    connect(m_picGraph, &TrendGraphCanvas::GotFocus, line, [line] { line->setLineStyle(1); });
    connect(m_picGraph, &TrendGraphCanvas::LostFocus, line, [line] { line->setLineStyle(3); });
    // Each value change scrolls the window and repaints; hslWidth_Change ignores it while the bar
    // is hidden.
    connect(m_hslWidth, &QScrollBar::valueChanged, this, &uclTrendGraph::hslWidth_Change);
    connect(m_picGraph, &TrendGraphCanvas::MouseMove, this, &uclTrendGraph::MouseMove);
    connect(m_picGraph, &TrendGraphCanvas::MouseUp, this, &uclTrendGraph::MouseUp);
}

// The canvas may still raise events (a focus lost) while the window system takes the control down.
uclTrendGraph::~uclTrendGraph()
{
    disconnect(m_picGraph, nullptr, this, nullptr);
    disconnect(m_hslWidth, nullptr, this, nullptr);
}

qint16 uclTrendGraph::AddSample(const QString& names, qint32 Colors, const QString& unit, const QString& Formats,
                                float FullScale, const QString& Formats_l, float FullScale_l)
{
    return m_model.AddSample(names, Colors, unit, Formats, FullScale, Formats_l, FullScale_l);
}

// Appearance 1 (3D) draws a sunken panel, 0 a flat line; BorderStyle 0 none.
void uclTrendGraph::applyFrame()
{
    // BorderStyle 0 takes precedence: no frame is drawn whatever Appearance holds.
    if (m_borderStyle == 0) {
        setFrameStyle(QFrame::NoFrame);
    } else if (m_appearance == 0) {
        setFrameStyle(QFrame::Box | QFrame::Plain);
        setLineWidth(1);
    } else {
        setFrameStyle(QFrame::Panel | QFrame::Sunken);
        setLineWidth(2);
    }
}

void uclTrendGraph::setAppearance(qint16 value)
{
    m_appearance = value;
    applyFrame();
}

void uclTrendGraph::setBorderStyle(qint16 value)
{
    m_borderStyle = value;
    applyFrame();
}

qint32 uclTrendGraph::BackColor() const
{
    // Colour and font always belong to the canvas target, even while a DrawObj is set, whereas
    // CurrentX, CurrentY, TextWidth and TextHeight read the current target.
    return m_picGraph->Target().BackColor();
}

void uclTrendGraph::setBackColor(qint32 color)
{
    m_picGraph->Target().setBackColor(color);
    // update only schedules a repaint of the canvas widget.
    m_picGraph->update();
}

void uclTrendGraph::setCursorColor(qint32 color)
{
    m_cursorColor = color;
    QPalette palette = m_linCursor->palette();
    palette.setColor(QPalette::WindowText, QtDialogService::ToQColor(static_cast<quint32>(color)));
    m_linCursor->setPalette(palette);
}

bool uclTrendGraph::CursorVisible() const
{
    // Only the line's own hidden flag is read, so this stays true while the control itself is not
    // shown; the label is shown and hidden together with the line.
    return !m_linCursor->isHidden();
}

void uclTrendGraph::setCursorVisible(bool visible)
{
    m_linCursor->setVisible(visible);
    m_lblMsg->setVisible(visible);
}

TwipsTarget* uclTrendGraph::DrawObj()
{
    return &currentTarget();
}

TwipsTarget& uclTrendGraph::currentTarget()
{
    // A DrawObj set by the caller takes precedence; nullptr falls back to the canvas's own target.
    return m_drawObj ? *m_drawObj : m_picGraph->Target();
}

void uclTrendGraph::setEnabled(bool value)
{
    QFrame::setEnabled(value);
    m_picGraph->setEnabled(value);
}

const QImage& uclTrendGraph::Picture() const
{
    return m_picGraph->Image();
}

void uclTrendGraph::PopupMenu(QMenu* menu, qint16, std::optional<float> X, std::optional<float> Y,
                              QAction* DefaultMenu)
{
    // A null menu shows nothing; the Flags argument is not used.
    if (!menu)
        return;
    if (DefaultMenu)
        menu->setDefaultAction(DefaultMenu);
    QPoint at = QCursor::pos();
    // X and Y must both be given, otherwise the menu opens at the pointer. They are twips from the
    // canvas's top left, turned into canvas pixels and then into screen coordinates.
    if (X && Y)
        at = m_picGraph->mapToGlobal(QPoint(ScreenTwips::ToPixelsX(*X, this), ScreenTwips::ToPixelsY(*Y, this)));
    // exec blocks until the menu closes.
    menu->exec(at);
}

float uclTrendGraph::CurrentX()
{
    return currentTarget().CurrentX();
}

float uclTrendGraph::CurrentY()
{
    return currentTarget().CurrentY();
}

QFont uclTrendGraph::Font() const
{
    return m_picGraph->Target().Font();
}

void uclTrendGraph::setFont(const QFont& font)
{
    m_picGraph->Target().setFont(font);
}

void uclTrendGraph::Refresh()
{
    // m_forcePaint lets paintGraph run while AutoRedraw is False; it is reset afterward so that
    // later resizes follow AutoRedraw again.
    m_forcePaint = true;
    paintGraph();
    m_forcePaint = false;
}

void uclTrendGraph::Cls()
{
    // Clears the canvas even while a DrawObj is set.
    m_picGraph->Cls();
}

float uclTrendGraph::TextWidth(const QString& s)
{
    return currentTarget().TextWidth(s);
}

float uclTrendGraph::TextHeight(const QString& s)
{
    return currentTarget().TextHeight(s);
}

void uclTrendGraph::setMousePointer(qint16 pointer)
{
    m_mousePointer = pointer;
    applyMousePointer();
}

void uclTrendGraph::setMouseIcon(const QPixmap& icon)
{
    m_mouseIcon = icon;
    applyMousePointer();
}

void uclTrendGraph::applyMousePointer()
{
    // The pointer is applied to the canvas, not to the frame around it.
    VbInput::ApplyMousePointer(*m_picGraph, m_mousePointer, m_mouseIcon);
}

float uclTrendGraph::innerWidth() const
{
    // contentsRect lies inside the frame lines, so the border width is not counted; converted to
    // twips.
    return static_cast<float>(ScreenTwips::FromPixelsX(contentsRect().width(), this));
}

float uclTrendGraph::innerHeight() const
{
    return static_cast<float>(ScreenTwips::FromPixelsY(contentsRect().height(), this));
}

TrendGraphDrawing::Screen uclTrendGraph::screen() const
{
    // The size of one pixel in twips on each axis, passed to the drawing of the scale and the
    // marks.
    return {static_cast<float>(ScreenTwips::TwipsPerPixelX(this)),
            static_cast<float>(ScreenTwips::TwipsPerPixelY(this))};
}

// The canvas takes the control's inner size, less the scroll bar and 60 twips while zoomed.
void uclTrendGraph::sizeCanvas()
{
    float height = innerHeight();
    // While zoomed, for example with an inner height of 3000 twips and a 17 pixel bar at 15 twips
    // per pixel, the canvas gets 3000 - 255 - 60 = 2685 twips.
    if (m_model.Zoom > 1)
        height -= static_cast<float>(ScreenTwips::FromPixelsY(m_hslWidth->height(), this)) + 60;
    m_picGraph->setImageSize(innerWidth(), height);
    const QRect inner = contentsRect();
    // The pixel height is clamped at 0 when the control is smaller than the bar plus 60 twips.
    m_picGraph->setGeometry(inner.x(), inner.y(), inner.width(), std::max(0, ScreenTwips::ToPixelsY(height, this)));
}

void uclTrendGraph::placeScrollBar()
{
    const QRect inner = contentsRect();
    const double barHeight = ScreenTwips::FromPixelsY(m_hslWidth->height(), this);
    // The same sum sizeCanvas subtracts: in its example the bar's top lies at 2685 twips, right
    // under the canvas, with 60 twips left below the bar.
    const int top = ScreenTwips::ToPixelsY(innerHeight() - barHeight - 60, this);
    m_hslWidth->setGeometry(inner.x(), inner.y() + top, inner.width(), m_hslWidth->height());
}

void uclTrendGraph::paintGraph()
{
    // Unless Refresh forces it, no paint happens while AutoRedraw is False.
    if (!m_autoRedraw && !m_forcePaint)
        return;
    const bool onCanvas = m_drawObj == nullptr;
    TwipsTarget& target = currentTarget();
    // A zero SetDrawWidth or SetDrawHeight is taken from the canvas's current pixel size in twips
    // and kept from then on; this happens even when the early return below stops the paint.
    if (m_model.SetDrawWidth == 0)
        m_model.SetDrawWidth = static_cast<float>(ScreenTwips::FromPixelsX(m_picGraph->width(), this));
    if (m_model.SetDrawHeight == 0)
        m_model.SetDrawHeight = static_cast<float>(ScreenTwips::FromPixelsY(m_picGraph->height(), this));
    // Without a series and a sample nothing is cleared or drawn, so the last drawing stays.
    if (m_model.SeriesCount() < 1 || m_model.SampleCount() < 1)
        return;

    m_picGraph->Cls();
    // The canvas is resized only when it is the target; a DrawObj keeps its own size.
    if (onCanvas)
        sizeCanvas();
    // The scale is computed before the scroll bar is placed and before anything is drawn, from the
    // control's inner size in twips and whether the canvas is the target.
    TrendGraphLayout::CalcScale(m_model, target, {onCanvas, innerWidth(), innerHeight()});
    if (!m_hslWidth->isHidden())
        placeScrollBar();
    // With XFactor not above 0 nothing is drawn and the cursor is not moved; the cleared canvas is
    // still ended and shown.
    if (m_model.XFactor > 0) {
        const TrendGraphDrawing::Screen pixels = screen();
        TrendGraphDrawing::DrawScale(m_model, target, pixels);
        TrendGraphDrawing::DrawSamples(m_model, target);
        TrendGraphDrawing::DrawEvents(m_model, target, pixels);
        // Counts only paints that drew.
        ++m_paintCount;
        ShowCursor();
    }
    // Ends the canvas target's drawing in every case, never the DrawObj's.
    m_picGraph->Target().EndDrawing();
    m_picGraph->update();
}

void uclTrendGraph::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    // The canvas first takes the whole inner area; paintGraph then shrinks it for the scroll bar
    // if it paints.
    m_picGraph->setGeometry(contentsRect());
    paintGraph();
}

void uclTrendGraph::setZoom(qint16 factor)
{
    if (m_model.SampleCount() < 2 || factor < 1)
        return;
    m_model.Zoom = factor;
    // The bar is hidden before its value is set, so at factor 1 the setValue(0) below is ignored
    // by hslWidth_Change.
    m_hslWidth->setVisible(factor > 1);
    TrendGraphCursor::ScrollNumbers numbers;
    TrendGraphCursor::ApplyZoom(m_model, factor, numbers);
    // m_scroll keeps ApplyZoom's numbers as they are (Maximum -1 at factor 1), while the bar gets
    // a range of at least 0..0 and a page step of at least 1.
    m_scroll = numbers;
    // Moving the bar back to 0 shows its own window first; the first window is set after it.
    const float minX = m_model.MinX;
    const float maxX = m_model.MaxX;
    m_hslWidth->setRange(0, std::max(0, numbers.Maximum));
    m_hslWidth->setPageStep(std::max(1, numbers.LargeChange));
    m_hslWidth->setSingleStep(1);
    // setValue emits only when the value changes, so a bar already at 0 neither scrolls nor
    // repaints here.
    m_hslWidth->setValue(0);
    m_model.MinX = minX;
    m_model.MaxX = maxX;
}

int uclTrendGraph::ScrollValue() const
{
    return m_hslWidth->value();
}

void uclTrendGraph::hslWidth_Change(int value)
{
    // Ignored while the bar is hidden, that is at zoom 1.
    if (m_hslWidth->isHidden())
        return;
    TrendGraphCursor::ScrollTo(m_model, value);
    // Refresh, so the scrolled window is drawn even while AutoRedraw is False.
    Refresh();
}

void uclTrendGraph::SearchEvent(float valueX, qint32 valueY, QDateTime& EvtDate, QString& EvtName) const
{
    const TrendGraphCursor::FoundEvent found = TrendGraphCursor::SearchEvent(m_model, valueX, valueY);
    EvtDate = found.Date;
    EvtName = found.Name;
}

int uclTrendGraph::CursorLineStyle() const
{
    return m_linCursor->LineStyle();
}

void uclTrendGraph::ShowCursor()
{
    // No cursor without samples, or before a paint has set a positive XFactor.
    if (m_model.SampleCount() < 1 || m_model.XFactor <= 0)
        return;
    // c is the sample index that the line and the readout use from here on.
    const int c = TrendGraphCursor::PullIntoView(m_model);
    const float pixelX = static_cast<float>(ScreenTwips::TwipsPerPixelX(this));
    const float pixelY = static_cast<float>(ScreenTwips::TwipsPerPixelY(this));

    const float x = m_model.xPos(static_cast<float>(m_model.Seconds(c)));
    const float top = m_model.PlotTop + pixelY;
    // Top and bottom lie one pixel inside the plot's top and bottom edges.
    const float bottom = m_model.PlotTop + m_model.PlotHeight - pixelY;
    const int linePixel = ScreenTwips::ToPixelsX(x, this);
    const int topPixel = ScreenTwips::ToPixelsY(top, this);
    // The line is 3 pixels wide, centred on the sample's pixel with one pixel on either side, and
    // at least 1 pixel tall; its coordinates are on the canvas, which is its parent.
    m_linCursor->setGeometry(linePixel - 1, topPixel, 3, std::max(1, ScreenTwips::ToPixelsY(bottom, this) - topPixel));

    m_readout = TrendGraphCursor::ReadoutText(m_model, c);
    // m_readout keeps the CR LF text for Readout(); the label gets it without CRs and without the
    // final line end, so it shows no empty last line.
    QString caption = m_readout;
    caption.remove(u'\r');
    if (caption.endsWith(u'\n'))
        caption.chop(1);
    m_lblMsg->setText(caption);
    m_lblMsg->adjustSize();

    // The label's adjusted size in twips places it: its bottom sits at the lowest point of sample
    // c, moved down by ReadoutOffset pixels.
    const float labelHeight = static_cast<float>(ScreenTwips::FromPixelsY(m_lblMsg->height(), this));
    const float labelWidth = static_cast<float>(ScreenTwips::FromPixelsX(m_lblMsg->width(), this));
    const float labelTop =
        TrendGraphCursor::LowestPoint(m_model, c) - labelHeight + m_model.ReadoutOffset * pixelY;
    // The label goes left of the line when the sample lies past the middle of the window, and
    // right of it otherwise, 2 pixels away. With MinX 0 and MaxX 3600, a sample at 2000 s lies
    // past 1800, so the label ends 2 pixels left of the line.
    const float labelLeft = m_model.MinX + (m_model.MaxX - m_model.MinX) / 2 < static_cast<float>(m_model.Seconds(c))
                                ? x - labelWidth - 2 * pixelX
                                : x + 2 * pixelX;
    m_lblMsg->move(ScreenTwips::ToPixelsX(labelLeft, this), ScreenTwips::ToPixelsY(labelTop, this));
}

void uclTrendGraph::picGraph_KeyDown(qint16& KeyCode, qint16& Shift)
{
    // Raised first, so with direct connections the container can change KeyCode and Shift by
    // reference before the cursor acts on them.
    emit KeyDown(KeyCode, Shift);
    const float height = static_cast<float>(m_picGraph->height());
    // The canvas height in pixels goes to MoveByKey; the cursor is redrawn only when MoveByKey
    // reports a move.
    if (TrendGraphCursor::MoveByKey(m_model, KeyCode, Shift, height))
        ShowCursor();
}

void uclTrendGraph::picGraph_MouseDown(qint16& Button, qint16& Shift, float& X, float& Y)
{
    // Raised first; the X the container may have changed then picks the sample. xData turns the
    // twips into an axis value, FindSampleIndex turns that into an index, and the index is stored
    // as a float in CursorIndex.
    emit MouseDown(Button, Shift, X, Y);
    m_model.CursorIndex = static_cast<float>(TrendGraphCursor::FindSampleIndex(m_model, m_model.xData(X)));
    ShowCursor();
}
