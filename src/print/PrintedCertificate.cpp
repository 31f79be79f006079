#include "print/PrintedCertificate.h"

#include "view/TwipsTarget.h"

namespace PrintedCertificate {

namespace {

const QString Crlf = QStringLiteral("\r\n");
constexpr int LineChars = 59;

bool oneLine(const QString& text)
{
    return !text.contains(Crlf) && text.size() <= LineChars;
}

// A two-line text's line: up to its first line break however long, else 59 characters.
QString cutTwoLineText(QString& rest)
{
    const qsizetype p = rest.indexOf(Crlf);
    QString line;
    if (p >= 0) {
        line = rest.left(p);
        rest = rest.mid(p + 2);
    } else {
        line = rest.left(LineChars);
        rest = rest.mid(LineChars);
    }
    return line;
}

// A multi-line text's line: up to a line break within its first 61 characters, else 59
// characters with a later line break kept in the rest.
QString cutManyLineText(QString& rest)
{
    const qsizetype p = rest.indexOf(Crlf);
    QString line;
    if (p >= 0 && p <= 60) {
        line = rest.left(p);
        rest = rest.mid(p + 2);
    } else {
        line = rest.left(LineChars);
        rest = rest.mid(LineChars);
    }
    return line;
}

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
        t.setDrawWidth(10);
        W = t.ScaleWidth() - 1200 - 1200;
        T = 1200 + 2 * H;
        CL = L + 0.15f * W;
        XT = L + 0.3f * W + 40;
        CR = L + 0.3f * W + 0.7f * W / 2;
        XD = L + 1.5f * (0.3f * W) + 40;
        XR = L + 1.75f * (0.3f * W);
        CW = (0.7f * W - (1.75f * 0.3f * W - 0.3f * W)) / 6;

        const float bottom = T + 33.5f * H;
        t.Box(L, T, L + W, bottom);
        t.Line(L + 0.3f * W, T, L + 0.3f * W, bottom);

        float Y = T;
        // 1: issue date.
        heading(p.Headings[0], Y + 50);
        value(p.Date, CR, Y + 50, true);
        Y = rule(Y + H);
        // 2: laboratory name.
        heading(p.Headings[1], mid(p.Headings[1], Y + H, true));
        twoLines(p.Texts[0], Y, Y + H, true);
        Y = rule(Y + 2 * H);
        // 3: laboratory address.
        heading(p.Headings[2], Y + 50 + H / 2);
        twoLines(p.Texts[1], Y, Y + 50 + H / 2, false);
        Y = rule(Y + 2 * H);
        // 4: report number.
        heading(p.Headings[3], Y + 50 + H / 2);
        value(p.Number, CR, Y + 50 + H / 2, true);
        Y = rule(Y + 2 * H);
        // 5: detector data.
        heading(p.Headings[4], mid(p.Headings[4], Y + 2.5f * H, true));
        detector(Y);
        Y += 5 * H;
        // 6: standard, its heading in two fixed lines.
        heading(QStringLiteral("STANDARD OR REGULATION"), Y + 100);
        heading(QStringLiteral("USED"), Y + H + 50);
        twoLines(p.Texts[2], Y, Y + H, true);
        Y = rule(Y + 2 * H);
        // 7: traceability.
        heading(p.Headings[6], mid(p.Headings[6], Y + 1.5f * H, true));
        manyLines(p.Texts[3], 3, Y, Y + 1.5f * H);
        Y = rule(Y + 3 * H);
        // 8: calibration result.
        heading(p.Headings[7], mid(p.Headings[7], Y + 2.5f * H, true));
        results(Y);
        Y += 6 * H;
        // 9: environmental conditions.
        heading(p.Headings[8], mid(p.Headings[8], Y + 1.5f * H, true));
        manyLines(p.Texts[4], 3, Y, Y + 1.5f * H);
        Y = rule(Y + 3 * H);
        // 10: observations, closed by a thick rule.
        heading(p.Headings[9], mid(p.Headings[9], Y + 2 * H, true));
        manyLines(p.Texts[5], 7, Y, Y + 2 * H);
        Y += 4.4f * H;
        t.setDrawWidth(10);
        t.Line(L, Y, L + W, Y);
        t.setDrawWidth(1);
        // 11: executor and page number.
        executor(T + 30.4f * H);
    }

private:
    void font(float size, bool bold)
    {
        t.setFontSize(size);
        t.setFontBold(bold);
    }
    void text(float x, float y, const QString& s)
    {
        t.setCurrentX(x);
        t.setCurrentY(y);
        t.Print(s);
    }
    void centred(float c, float y, const QString& s) { text(c - t.TextWidth(s) / 2, y, s); }
    // The top of a text vertically centred on m, in the font of `heading` (bold) or of a value.
    float mid(const QString& s, float m, bool bold)
    {
        font(bold ? 8 : 9, bold);
        return m - t.TextHeight(s) / 2;
    }
    void heading(const QString& s, float top)
    {
        font(8, true);
        centred(CL, top, s);
    }
    void value(const QString& s, float c, float top, bool alwaysCentred)
    {
        font(9, false);
        if (alwaysCentred || !p.Left)
            centred(c, top, s);
        else
            text(XT, top, s);
    }
    void aligned(const QString& s, float top) { value(s, CR, top, false); }
    float rule(float y)
    {
        t.setDrawWidth(1);
        t.Line(L, y, L + W, y);
        return y;
    }
    void partialRule(float y)
    {
        t.setDrawWidth(1);
        t.Line(L + 0.3f * W, y, L + W, y);
    }
    // A two-line text; one line at `single` (centred on it when `centredOn`, else its top).
    void twoLines(const QString& s, float Y, float single, bool centredOn)
    {
        const QStringList lines = TwoLines(s);
        if (lines.size() == 1) {
            aligned(lines[0], centredOn ? mid(lines[0], single, false) : single);
            return;
        }
        aligned(lines[0], Y + 100);
        aligned(lines[1], Y + H);
    }
    void manyLines(const QString& s, int n, float Y, float single)
    {
        const QStringList lines = ManyLines(s, n);
        if (oneLine(s)) {
            aligned(lines[0], mid(lines[0], single, false));
            return;
        }
        for (int k = 0; k < lines.size(); ++k)
            aligned(lines[k], Y + 150 + k * (H - 100));
    }
    void detector(float Y)
    {
        t.setDrawWidth(1);
        t.Line(L + 0.45f * W, Y, L + 0.45f * W, Y + 5 * H);
        for (int r = 0; r < 5; ++r) {
            const float R = Y + r * H;
            font(8, false);
            text(XT, R + 50, p.DetectorNames[size_t(r)]);
            font(9, false);
            text(XD, R + 50, p.Detector[size_t(r)]);
            if (r < 4)
                partialRule(R + H);
            else
                rule(R + H);
        }
    }
    void results(float Y)
    {
        t.setDrawWidth(1);
        for (int i = 0; i < 6; ++i)
            t.Line(XR + i * CW, Y, XR + i * CW, Y + 6 * H);
        font(8, false);
        const float nameColumn = L + 0.3f * W;
        centred(nameColumn + (XR - nameColumn) / 2, Y + 50, p.ResultNames[0]);
        for (int k = 1; k <= 5; ++k) {
            partialRule(Y + k * H);
            font(8, false);
            text(XT, Y + k * H + 50, p.ResultNames[size_t(k)]);
        }
        rule(Y + 6 * H);
        font(7, false);
        for (int i = 0; i < 6; ++i) {
            QString name = p.Gas[0][size_t(i)];
            const qsizetype open = name.indexOf(QLatin1Char('('));
            if (open >= 1)
                name = name.left(open);
            centred(XR + i * CW + CW / 2, Y + 50, name);
            for (int k = 1; k <= 5; ++k)
                text(XR + i * CW + 40, Y + k * H + 50, p.Gas[size_t(k)][size_t(i)]);
        }
    }
    void executor(float Y)
    {
        heading(p.Headings[10], Y + H + 50);
        t.setDrawWidth(10);
        t.Line(XR + CW, Y, XR + CW, Y + 3 * H);
        t.setDrawWidth(1);
        t.Line(XR + CW, Y + 2 * H, L + W, Y + 2 * H);
        font(9, false);
        if (p.Left)
            text(XR + CW + 40, Y + 2 * H + 50, p.Texts[6]);
        else
            centred(XR + 3.5f * CW, Y + 2 * H + 50, p.Texts[6]);
        centred(L + W / 2, Y + 3 * H + 50, QStringLiteral("1/1"));
    }

    TwipsTarget& t;
    const CertificatePage& p;
    float H = 0, W = 0, T = 0, CL = 0, XT = 0, CR = 0, XD = 0, XR = 0, CW = 0;
    static constexpr float L = 1200;
};

} // namespace

QStringList TwoLines(const QString& text)
{
    if (oneLine(text))
        return {text};
    QString rest = text;
    const QString first = cutTwoLineText(rest);
    return {first, cutTwoLineText(rest)};
}

QStringList ManyLines(const QString& text, int maxLines)
{
    if (oneLine(text))
        return {text};
    QString rest = text;
    QStringList lines;
    lines << cutManyLineText(rest);
    while (lines.size() != maxLines - 1 && (rest.contains(Crlf) || rest.size() > LineChars))
        lines << cutManyLineText(rest);
    lines << cutManyLineText(rest);
    return lines;
}

void Draw(TwipsTarget& target, const CertificatePage& page)
{
    Page(target, page).Draw();
}

} // namespace PrintedCertificate
