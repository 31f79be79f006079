#pragma once

#include <QDateTime>
#include <QFrame>
#include <QImage>
#include <QPixmap>
#include <optional>

#include "view/CursorLine.h"
#include "view/TrendGraphCursor.h"
#include "view/TrendGraphDrawing.h"
#include "view/TrendGraphModel.h"

class QLabel;
class QMenu;
class QScrollBar;
class TrendGraphCanvas;
class TwipsTarget;

// The trend graph control: series of values on one time axis with marks per series and a common
// set of marks, drawn with frame, titles, time labels, grids and value label columns on its own
// canvas or on any other twips drawing target (DrawObj). The canvas keeps the drawing as an image
// (Picture); the cursor line and its readout lie over it and are never part of it.
//
// Members follow the original control's interface order. Indexes outside a table raise VbError 9;
// where a member compares a series index with the series count it ignores or defaults an index at
// or beyond it instead. Events go to the container before the control acts on them, with their
// arguments by reference (connect directly).
class uclTrendGraph : public QFrame
{
    Q_OBJECT
public:
    explicit uclTrendGraph(QWidget* parent = nullptr);
    ~uclTrendGraph() override;

    qint16 AddSample(const QString& names, qint32 Colors, const QString& unit, const QString& Formats,
                     float FullScale, const QString& Formats_l, float FullScale_l);
    qint16 Appearance() const { return m_appearance; }
    void setAppearance(qint16 value);
    bool AutoRedraw() const { return m_autoRedraw; }
    void setAutoRedraw(bool value) { m_autoRedraw = value; }
    qint32 BackColor() const;
    void setBackColor(qint32 color);
    qint16 BorderStyle() const { return m_borderStyle; }
    void setBorderStyle(qint16 value);
    void Clear() { m_model.Clear(); }
    qint32 CursorColor() const { return m_cursorColor; }
    void setCursorColor(qint32 color);
    bool CursorVisible() const;
    void setCursorVisible(bool visible);
    float DrawLineWidth() const { return m_model.DrawLineWidth; }
    void setDrawLineWidth(float value) { m_model.DrawLineWidth = value; }
    // The target the next paint draws on; set nullptr to draw on the canvas again. A target set here
    // is not owned, must outlive its use, and is left open after a paint: its owner ends the drawing.
    TwipsTarget* DrawObj();
    void setDrawObj(TwipsTarget* target) { m_drawObj = target; }
    bool Enabled() const { return isEnabled(); }
    void setEnabled(bool value);
    QString EventFlag(qint16 SampleNum, qint16 Number) const { return m_model.EventFlag(SampleNum, Number); }
    void setEventFlag(qint16 SampleNum, qint16 Number, const QString& text)
    {
        m_model.setEventFlag(SampleNum, Number, text);
    }
    static qint32 MaxSamples() { return TrendGraphModel::LastSample; }
    static qint32 MaxEvents() { return TrendGraphModel::LastEvent; }
    bool EventVisible(qint16 SampleNum) const { return m_model.EventVisible(SampleNum); }
    void setEventVisible(qint16 SampleNum, bool visible) { m_model.setEventVisible(SampleNum, visible); }
    void setFormatX(const QString& format) { m_model.XLabelFormat = format; }
    QString FormatX() const { return m_model.XLabelFormat; }
    void setFormatY(qint16 SampleNum, const QString& format) { m_model.series(SampleNum).FormatY = format; }
    QString FormatY(qint16 SampleNum) const { return m_model.series(SampleNum).FormatY; }
    float MinX() const { return m_model.MinX; }
    float MinY(qint16 SampleNum) const { return m_model.MinY(SampleNum); }
    float MaxX() const { return m_model.MaxX; }
    float MaxY(qint16 SampleNum) const { return m_model.MaxY(SampleNum); }
    void setMinX(float value) { m_model.MinX = value; }
    void setMinY(qint16 SampleNum, float value) { m_model.setMinY(SampleNum, value); }
    void setMaxX(float value) { m_model.MaxX = value; }
    void setMaxY(qint16 SampleNum, float value) { m_model.setMaxY(SampleNum, value); }
    float ScaleLineWidth() const { return m_model.ScaleLineWidth; }
    void setScaleLineWidth(float value) { m_model.ScaleLineWidth = value; }
    float SetDrawHeight() const { return m_model.SetDrawHeight; }
    void setSetDrawHeight(float value) { m_model.SetDrawHeight = value; }
    float SetDrawWidth() const { return m_model.SetDrawWidth; }
    void setSetDrawWidth(float value) { m_model.SetDrawWidth = value; }
    // The canvas's drawing, for the clipboard and bitmap commands.
    const QImage& Picture() const;
    // Shows `menu` at X, Y (twips on the canvas), or at the pointer without them.
    void PopupMenu(QMenu* menu, qint16 Flags = 0, std::optional<float> X = std::nullopt,
                   std::optional<float> Y = std::nullopt, QAction* DefaultMenu = nullptr);
    qint32 SampleDataCount() const { return m_model.SeriesCount(); }
    void setSampleDataCount(qint32) {}
    bool SampleVisible(qint16 SampleNum) const { return m_model.SampleVisible(SampleNum); }
    void setSampleVisible(qint16 SampleNum, bool visible) { m_model.setSampleVisible(SampleNum, visible); }
    qint32 ScaleColor() const { return m_model.ScaleColor; }
    void setScaleColor(qint32 color) { m_model.ScaleColor = color; }
    float SetDrawLeft() const { return m_model.SetDrawLeft; }
    void setSetDrawLeft(float value) { m_model.SetDrawLeft = value; }
    float SetDrawTop() const { return m_model.SetDrawTop; }
    void setSetDrawTop(float value) { m_model.SetDrawTop = value; }
    bool TestDisp() const { return false; }
    void setTestDisp(bool) {}
    QString ValueName(qint32 SampleNum) const { return m_model.ValueName(SampleNum); }
    void setValueName(qint32 SampleNum, const QString& name) { m_model.setValueName(SampleNum, name); }
    qint32 ValueColor(qint32 SampleNum) const { return m_model.ValueColor(SampleNum); }
    void setValueColor(qint32 SampleNum, qint32 color) { m_model.setValueColor(SampleNum, color); }
    QDateTime valueX(qint16 Number) const { return m_model.valueX(Number); }
    void setvalueX(qint16 Number, const QDateTime& date) { m_model.setValueX(Number, date); }
    QDateTime DataX(qint16 Number) const { return m_model.valueX(Number); }
    void setDataX(qint16 Number, const QDateTime& date) { m_model.setDataX(Number, date); }
    QDateTime EventX(qint16 GasNo, qint16 Number) const { return m_model.EventX(GasNo, Number); }
    void setEventX(qint16 GasNo, qint16 Number, const QDateTime& date) { m_model.setEventX(GasNo, Number, date); }
    float valueY(qint16 SampleNum, qint16 Number) const { return m_model.valueY(SampleNum, Number); }
    void setvalueY(qint16 SampleNum, qint16 Number, float value) { m_model.setValueY(SampleNum, Number, value); }
    qint16 Zoom() const { return m_model.Zoom; }
    // Shows the first 1 / factor of the samples and the scroll bar to move that window; repaints
    // nothing. Ignored with fewer than two samples or a factor below 1.
    void setZoom(qint16 factor);
    // The mark with a text nearest to valueX (seconds) and valueY (canvas twips): its date and text,
    // or the date value 0 and an empty text when none is near enough.
    void SearchEvent(float valueX, qint32 valueY, QDateTime& EvtDate, QString& EvtName) const;
    float CurrentX();
    float CurrentY();
    QFont Font() const;
    void setFont(const QFont& font);
    // Paints now, also while AutoRedraw is False.
    void Refresh();
    void Cls();
    float TextWidth(const QString& s);
    float xPos(float vals) const { return m_model.xPos(vals); }
    float yPos(float vals, qint16 SampleNum) const { return m_model.yPos(vals, SampleNum); }
    QString TitleTop() const { return m_model.TitleTop; }
    void setTitleTop(const QString& text) { m_model.TitleTop = text; }
    void setTitleBottom(const QString& text) { m_model.TitleBottom = text; }
    QString TitleBottom() const { return m_model.TitleBottom; }
    float PosXStp() const { return m_model.XStep; }
    void setPosXStp(float) {}
    float PosYStp(qint16 SampleNum) const { return m_model.series(SampleNum).YStep; }
    void setPosYStp(qint16, float) {}
    QString ScaleXFormat() const { return m_model.XLabelFormat; }
    void setScaleXFormat(const QString& format) { m_model.XLabelFormat = format; }
    qint16 SampleCount() const { return m_model.SampleCount(); }
    void setSampleCount(qint16 count) { m_model.setSampleCount(count); }
    qint16 EventCount(qint16 GasNo) const { return m_model.EventCount(GasNo); }
    void setEventCount(qint16 GasNo, qint16 count) { m_model.setEventCount(GasNo, count); }
    float xData(float vals) const { return m_model.xData(vals); }
    float yData(float vals, qint16 SampleNum) const { return m_model.yData(vals, SampleNum); }
    float TextHeight(const QString& s);
    void setMousePointer(qint16 pointer);
    qint16 MousePointer() const { return m_mousePointer; }
    void setMouseIcon(const QPixmap& icon);
    QPixmap MouseIcon() const { return m_mouseIcon; }

    // The inner controls, for the containers' tests.
    TrendGraphCanvas* picGraph() const { return m_picGraph; }
    QScrollBar* hslWidth() const { return m_hslWidth; }
    QFrame* linCursor() const { return m_linCursor; }
    QLabel* lblMsg() const { return m_lblMsg; }
    const TrendGraphModel& Model() const { return m_model; }
    // The scroll bar's numbers as the zoom set them (maximum -1 at factor 1), whatever range the
    // bar itself needs, and its value (the window's first sample).
    int ScrollMaximum() const { return m_scroll.Maximum; }
    int ScrollLargeChange() const { return m_scroll.LargeChange; }
    int ScrollValue() const;
    float CursorIndex() const { return m_model.CursorIndex; }
    float ReadoutOffset() const { return m_model.ReadoutOffset; }
    // The readout as last built, lines ending in CR LF.
    const QString& Readout() const { return m_readout; }
    // 1 solid (the canvas has the focus), 3 dotted.
    int CursorLineStyle() const;
    // Drawings of the graph since the control was made, for the containers' tests.
    int PaintCount() const { return m_paintCount; }

signals:
    void Click();
    void DblClick();
    void KeyDown(qint16& KeyCode, qint16& Shift);
    void KeyPress(qint16& KeyAscii);
    void KeyUp(qint16& KeyCode, qint16& Shift);
    void MouseDown(qint16& Button, qint16& Shift, float& X, float& Y);
    void MouseMove(qint16& Button, qint16& Shift, float& X, float& Y);
    void MouseUp(qint16& Button, qint16& Shift, float& X, float& Y);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void paintGraph();
    void sizeCanvas();
    void placeScrollBar();
    void applyFrame();
    void applyMousePointer();
    // The cursor line and readout over the drawing, pulled into the shown range.
    void ShowCursor();
    void picGraph_KeyDown(qint16& KeyCode, qint16& Shift);
    void picGraph_MouseDown(qint16& Button, qint16& Shift, float& X, float& Y);
    void hslWidth_Change(int value);
    TwipsTarget& currentTarget();
    TrendGraphDrawing::Screen screen() const;
    float innerWidth() const;
    float innerHeight() const;

    TrendGraphModel m_model;
    TrendGraphCanvas* m_picGraph;
    QScrollBar* m_hslWidth;
    CursorLine* m_linCursor;
    QLabel* m_lblMsg;
    TwipsTarget* m_drawObj = nullptr;
    bool m_autoRedraw = true;
    bool m_forcePaint = false;
    qint16 m_appearance = 1;
    qint16 m_borderStyle = 1;
    qint32 m_cursorColor = 0;
    qint16 m_mousePointer = 0;
    QPixmap m_mouseIcon;
    TrendGraphCursor::ScrollNumbers m_scroll;
    QString m_readout;
    int m_paintCount = 0;
};
