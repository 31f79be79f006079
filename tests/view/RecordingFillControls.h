/*
 * Lets a TrendFillControls filling run in tests without a window. Each setter stores its arguments
 * in public fields, and each query answers from fields the test sets beforehand. Series and
 * channels index the fixed arrays directly, so callers must keep series below 7 and channels below
 * 6.
 */
#pragma once

#include <array>
#include <optional>

#include "view/TrendFillControls.h"

// The controls around a graph as plain state, for the filling's tests.
class RecordingFillControls : public TrendFillControls
{
public:
    // The recorded state of one series' check box; Color stays -1 until setSeriesBox writes a
    // colour.
    struct Box
    {
        QString Caption;
        qint32 Color = -1;
        bool Ticked = false;
        bool Visible = true;
    };

    void setSeriesBox(int series, const QString& caption, qint32 color) override
    {
        Boxes[size_t(series)].Caption = caption;
        Boxes[size_t(series)].Color = color;
    }
    bool SeriesTicked(int series) const override { return Boxes[size_t(series)].Ticked; }
    void setSeriesTick(int series, bool ticked, bool visible) override
    {
        Boxes[size_t(series)].Ticked = ticked;
        Boxes[size_t(series)].Visible = visible;
    }
    bool EventsTicked() const override { return Events; }
    bool CursorTicked() const override { return Cursor; }
    // The mark and cursor boxes count as shown only while the test leaves GraphShowing true.
    void showMarkAndCursorBoxes() override { MarkBoxesShown = GraphShowing; }
    void setRangeChoice(bool offered) override { RangeOffered = offered; }
    void setRangePatch(int channel, std::optional<qint32> color) override { Patches[size_t(channel)] = color; }
    void setZoomFactors(const QStringList& factors) override { Zoom = factors; }
    void selectRange(bool volPercent) override { VolSelected = volPercent; }

    std::array<Box, 7> Boxes{};
    bool Events = true;
    bool Cursor = true;
    bool GraphShowing = true;
    bool MarkBoxesShown = false;
    bool RangeOffered = false;
    std::array<std::optional<qint32>, 6> Patches{};
    QStringList Zoom;
    std::optional<bool> VolSelected;
};
