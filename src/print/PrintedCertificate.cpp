#include "print/PrintedCertificate.h"

#include <algorithm>

#include "print/FittedText.h"
#include "view/TwipsTarget.h"

namespace PrintedCertificate {

namespace {

constexpr float L = 1200;         // left edge of the frame; the same margin stays on the right
constexpr float PadX = 40;        // a text's distance from the rules left and right of it
constexpr float PadY = 25;        // and from the rules above and below it
constexpr float ThinRule = 1;     // device pixels
constexpr float ThickRule = 10;
constexpr float HeadingSize = 8;  // bold
constexpr float NameSize = 8;     // detector and result row names
constexpr float ValueSize = 9;
constexpr float GasSize = 7;

// A cell of the page between its rules.
struct Cell
{
    float Left, Top, Right, Bottom;
};

// Where a text stands in its cell: its left edge at X, or centred on X; its top at Y, or centred on Y.
struct Anchor
{
    float X;
    bool Centred;
    float Y;
    bool Middle;
};

class Page
{
public:
    Page(TwipsTarget& t, const CertificatePage& p) : t(t), p(p) {}

    void Draw()
    {
        t.setFontSize(8);
        t.setFontBold(false);
        H = t.TextHeight(QStringLiteral("DUMMY")) + 150;
        t.setForeColor(0);
        W = t.ScaleWidth() - L - L;
        T = 1200 + 2 * H;
        CL = L + 0.15f * W;
        XV = L + 0.3f * W;
        XT = XV + 40;
        CR = L + 0.3f * W + 0.7f * W / 2;
        XD = L + 1.5f * (0.3f * W) + 40;
        XR = L + 1.75f * (0.3f * W);
        CW = (0.7f * W - (1.75f * 0.3f * W - 0.3f * W)) / 6;

        const float bottom = T + 33.5f * H;
        t.setDrawWidth(ThickRule);
        t.Box(L, T, L + W, bottom);
        t.Line(XV, T, XV, bottom);

        float Y = T;
        // 1: issue date.
        heading(p.Headings[0], Y, Y + H, {CL, true, Y + 50, false});
        put(p.Date, valueCell(Y, Y + H), ValueSize, false, {CR, true, Y + 50, false});
        Y = rule(Y + H);
        // 2: laboratory name.
        heading(p.Headings[1], Y, Y + 2 * H, {CL, true, Y + H, true});
        aligned(p.Texts[0], Y, Y + 2 * H, Y + H, true);
        Y = rule(Y + 2 * H);
        // 3: laboratory address.
        heading(p.Headings[2], Y, Y + 2 * H, {CL, true, Y + 50 + H / 2, false});
        aligned(p.Texts[1], Y, Y + 2 * H, Y + 50 + H / 2, false);
        Y = rule(Y + 2 * H);
        // 4: report number.
        heading(p.Headings[3], Y, Y + 2 * H, {CL, true, Y + 50 + H / 2, false});
        put(p.Number, valueCell(Y, Y + 2 * H), ValueSize, false, {CR, true, Y + 50 + H / 2, false});
        Y = rule(Y + 2 * H);
        // 5: detector data.
        heading(p.Headings[4], Y, Y + 5 * H, {CL, true, Y + 2.5f * H, true});
        detector(Y);
        Y += 5 * H;
        // 6: standard; its heading breaks after "REGULATION" where the cell allows.
        heading(QStringLiteral("STANDARD OR REGULATION\r\nUSED"), Y, Y + 2 * H, {CL, true, Y + H, true});
        aligned(p.Texts[2], Y, Y + 2 * H, Y + H, true);
        Y = rule(Y + 2 * H);
        // 7: traceability.
        heading(p.Headings[6], Y, Y + 3 * H, {CL, true, Y + 1.5f * H, true});
        aligned(p.Texts[3], Y, Y + 3 * H, Y + 1.5f * H, true);
        Y = rule(Y + 3 * H);
        // 8: calibration result.
        heading(p.Headings[7], Y, Y + 6 * H, {CL, true, Y + 2.5f * H, true});
        results(Y);
        Y += 6 * H;
        // 9: environmental conditions.
        heading(p.Headings[8], Y, Y + 3 * H, {CL, true, Y + 1.5f * H, true});
        aligned(p.Texts[4], Y, Y + 3 * H, Y + 1.5f * H, true);
        Y = rule(Y + 3 * H);
        // 10: observations, closed by a thick rule.
        heading(p.Headings[9], Y, Y + 4.4f * H, {CL, true, Y + 2 * H, true});
        aligned(p.Texts[5], Y, Y + 4.4f * H, Y + 2 * H, true);
        Y += 4.4f * H;
        t.setDrawWidth(ThickRule);
        t.Line(L, Y, L + W, Y);
        t.setDrawWidth(ThinRule);
        // 11: executor, and the page number below the frame.
        executor(T + 30.4f * H, bottom);
    }

private:
    Cell valueCell(float top, float bottom) const { return {XV, top, L + W, bottom}; }

    // The text fitted into the cell (inside its padding) and placed by the anchor: a single line as
    // the anchor says, several lines centred in the cell; either is kept inside it.
    void put(const QString& s, const Cell& cell, float size, bool bold, const Anchor& at)
    {
        const float left = cell.Left + PadX;
        const float right = cell.Right - PadX;
        const float top = cell.Top + PadY;
        const float bottom = cell.Bottom - PadY;
        const FittedText fitted = TextFit::Fit(t, s, right - left, bottom - top, size, bold);
        float y = fitted.Lines.size() == 1 ? (at.Middle ? at.Y - fitted.LineHeight / 2 : at.Y)
                                           : (top + bottom) / 2 - fitted.Height() / 2;
        y = std::max(top, std::min(y, bottom - fitted.Height()));
        for (const QString& line : fitted.Lines) {
            const float w = t.TextWidth(line);
            float x = at.Centred ? at.X - w / 2 : at.X;
            x = std::max(left, std::min(x, right - w));
            t.setCurrentX(x);
            t.setCurrentY(y);
            t.Print(line);
            y += fitted.LineHeight;
        }
    }
    void heading(const QString& s, float top, float bottom, const Anchor& at)
    {
        put(s, {L, top, XV, bottom}, HeadingSize, true, at);
    }
    // A laboratory text in the value column, left-aligned or centred as chosen on the form; a single
    // line stands at `y` (its top, or its middle when `middle`).
    void aligned(const QString& s, float top, float bottom, float y, bool middle)
    {
        put(s, valueCell(top, bottom), ValueSize, false, {p.Left ? XT : CR, !p.Left, y, middle});
    }
    float rule(float y)
    {
        t.setDrawWidth(ThinRule);
        t.Line(L, y, L + W, y);
        return y;
    }
    void partialRule(float y)
    {
        t.setDrawWidth(ThinRule);
        t.Line(XV, y, L + W, y);
    }
    void detector(float Y)
    {
        const float divider = L + 0.45f * W;
        t.setDrawWidth(ThinRule);
        t.Line(divider, Y, divider, Y + 5 * H);
        for (int r = 0; r < 5; ++r) {
            const float R = Y + r * H;
            put(p.DetectorNames[size_t(r)], {XV, R, divider, R + H}, NameSize, false, {XT, false, R + 50, false});
            put(p.Detector[size_t(r)], {divider, R, L + W, R + H}, ValueSize, false, {XD, false, R + 50, false});
            if (r < 4)
                partialRule(R + H);
            else
                rule(R + H);
        }
    }
    void results(float Y)
    {
        t.setDrawWidth(ThinRule);
        for (int i = 0; i < 6; ++i)
            t.Line(XR + i * CW, Y, XR + i * CW, Y + 6 * H);
        put(p.ResultNames[0], {XV, Y, XR, Y + H}, NameSize, false, {XV + (XR - XV) / 2, true, Y + 50, false});
        for (int k = 1; k <= 5; ++k) {
            partialRule(Y + k * H);
            const float top = Y + k * H;
            put(p.ResultNames[size_t(k)], {XV, top, XR, top + H}, NameSize, false, {XT, false, top + 50, false});
        }
        rule(Y + 6 * H);
        for (int i = 0; i < 6; ++i) {
            QString name = p.Gas[0][size_t(i)];
            const qsizetype open = name.indexOf(QLatin1Char('('));
            if (open >= 1)
                name = name.left(open);
            const float left = XR + i * CW;
            put(name, {left, Y, left + CW, Y + H}, GasSize, false, {left + CW / 2, true, Y + 50, false});
            for (int k = 1; k <= 5; ++k) {
                const float top = Y + k * H;
                put(p.Gas[size_t(k)][size_t(i)], {left, top, left + CW, top + H}, GasSize, false,
                    {left + 40, false, top + 50, false});
            }
        }
    }
    // The executor's block runs to the frame's bottom; its thick divider meets the frame there.
    void executor(float Y, float bottom)
    {
        heading(p.Headings[10], Y, bottom, {CL, true, Y + H + 50, false});
        const float line = XR + CW;
        t.setDrawWidth(ThickRule);
        t.Line(line, Y, line, bottom);
        t.setDrawWidth(ThinRule);
        t.Line(line, Y + 2 * H, L + W, Y + 2 * H);
        put(p.Texts[6], {line, Y + 2 * H, L + W, bottom}, ValueSize, false,
            {p.Left ? line + 40 : XR + 3.5f * CW, !p.Left, Y + 2 * H + 50, false});
        // The page number stands below the frame, clear of its bottom edge.
        t.setFontSize(ValueSize);
        t.setFontBold(false);
        const QString number = QStringLiteral("1/1");
        t.setCurrentX(L + W / 2 - t.TextWidth(number) / 2);
        t.setCurrentY(bottom + 60);
        t.Print(number);
    }

    TwipsTarget& t;
    const CertificatePage& p;
    // The row height, the frame's width and top, the heading column's centre, the value column's
    // left edge, text start and centre, the detector values' start, the gas columns' start and width.
    float H = 0, W = 0, T = 0, CL = 0, XV = 0, XT = 0, CR = 0, XD = 0, XR = 0, CW = 0;
};

} // namespace

void Draw(TwipsTarget& target, const CertificatePage& page)
{
    Page(target, page).Draw();
}

} // namespace PrintedCertificate
