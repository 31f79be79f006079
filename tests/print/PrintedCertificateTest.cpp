#include <gtest/gtest.h>

#include <QProcess>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>

#include "print/PrintService.h"
#include "print/PrintedCertificate.h"
#include "support/LocaleScope.h"
#include "support/NewDatabaseTest.h"
#include "support/PdfDrawing.h"
#include "support/ScriptedDialogService.h"
#include "view/RecordingTarget.h"

// The printed calibration certificate: its frame and rules, the placement of its texts, every text
// whole and inside its cell whatever the form let the operator type, and the page in a real PDF.

namespace {

using Op = RecordingTarget::Op;
using Kind = RecordingTarget::Kind;

constexpr float TwipsPerPrinterPixel = 1440.0f / 600;  // a 600 dpi printer

QString chars(int n, QChar c = u'x')
{
    return QString(n, c);
}

// Words of `length` characters with a blank after each, cut to `total` characters.
QString words(int total, int length)
{
    QString s;
    while (s.size() < total)
        s += chars(length, u'w') + u' ';
    return s.left(total);
}

CertificatePage samplePage(bool left)
{
    CertificatePage p;
    p.Headings = {"ISSUE DATE",   "LABORATORY NAME",    "LABORATORY ADDRESS", "REPORT NUMBER",
                  "GAS DETECTOR DATA", "STANDARD OR REGULATION USED", "TRACEABILITY", "CALIBRATION RESULT",
                  "ENVIRONMENTAL CONDITIONS", "OBSERVATIONS", "EXECUTOR"};
    p.DetectorNames = {"Serial", "Manufacturer", "Model", "Station ID", "User ID"};
    p.ResultNames = {"GAS", "Range", "Gas concentration", "Reading before calibration", "Reading after calibration",
                     "Result"};
    p.Date = "2021/03/01";
    p.Number = "ABC-7";
    p.Detector = {"ABC123", "VOREL DANTH", "QV-4820", "ST1", "U1"};
    p.Gas[0][0] = "CH4";
    p.Gas[1][0] = "0-100%LEL";
    p.Gas[4][2] = "20.9";
    p.Gas[5][0] = "PASS";
    p.Texts = {"Lab", "Road 1\r\nTown", "ISO", "NIST", "20 C", words(120, 9), "J. Doe"};
    p.Left = left;
    return p;
}

// A page as full as the certificate form lets it be: the longest texts it accepts, the widest gas
// columns, a three-line address.
CertificatePage fullPage(bool left, bool blanks)
{
    CertificatePage p = samplePage(left);
    auto text = [blanks](int n) { return blanks ? words(n, 7) : chars(n, u'W'); };
    p.Date = "12 Jun 2024";
    p.Number = "0A1B2C3D-4E5F-6A7B-8C9D-0E1F2A3B4C5D-32767";
    p.Detector = {"SERIAL-0123456789", "VOREL DANTH", "QV-4820", "STATION-0123456789", "USER-0123456789"};
    for (int i = 0; i < 6; ++i) {
        p.Gas[0][size_t(i)] = "Hydrogen Sulfide";
        for (int k = 1; k < 5; ++k)
            p.Gas[size_t(k)][size_t(i)] = "0-100.0%LEL";
        p.Gas[5][size_t(i)] = "PASS";
    }
    p.Texts = {text(116), "Laboratory Road 1\r\nIndustrial Park West\r\n12345 Town", text(116), text(174),
               text(174), text(291), text(26)};
    return p;
}

// Observations of 97 lines, the most line breaks the form accepts (each counts twice).
CertificatePage manyLinesPage()
{
    CertificatePage p = samplePage(true);
    QString many;
    for (int i = 0; i < 97; ++i)
        many += QStringLiteral("a\r\n");
    p.Texts[5] = many.left(291);
    p.Texts[3] = QStringLiteral("1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8");
    return p;
}

// Every character the page is to show, blanks and line breaks left out, in order of its code.
QString printable(const CertificatePage& p)
{
    QString all;
    for (size_t i = 0; i < p.Headings.size(); ++i)
        all += i == 5 ? QStringLiteral("STANDARD OR REGULATION USED") : p.Headings[i];
    for (const QString& s : p.DetectorNames)
        all += s;
    for (const QString& s : p.ResultNames)
        all += s;
    all += p.Date + p.Number;
    for (const QString& s : p.Detector)
        all += s;
    for (const auto& row : p.Gas)
        for (const QString& s : row)
            all += s;
    for (const QString& s : p.Texts)
        all += s;
    all += QStringLiteral("1/1");
    all.remove(QRegularExpression(QStringLiteral("\\s")));
    std::sort(all.begin(), all.end());
    return all;
}

QString printed(const RecordingTarget& t)
{
    QString all;
    for (const Op& op : t.of(Kind::Text))
        all += op.text;
    all.remove(QRegularExpression(QStringLiteral("\\s")));
    std::sort(all.begin(), all.end());
    return all;
}

struct Area
{
    float left, top, right, bottom;
    bool overlaps(const Area& o) const
    {
        return left < o.right && o.left < right && top < o.bottom && o.top < bottom;
    }
    bool inside(const Area& o) const
    {
        return left >= o.left && right <= o.right && top >= o.top && bottom <= o.bottom;
    }
};

// The paper a line covers on a 600 dpi printer.
Area stroke(const Op& line)
{
    const float half = line.width * TwipsPerPrinterPixel / 2;
    return {std::min(line.x1, line.x2) - half, std::min(line.y1, line.y2) - half, std::max(line.x1, line.x2) + half,
            std::max(line.y1, line.y2) + half};
}

// Metrics of a common face: 9 points are 210 twips high and about 105 wide a character.
RecordingTarget a4Target()
{
    RecordingTarget t;
    t.Width = 11000;
    t.MetricsSize = 9;
    t.CharWidth = 105;
    t.LineHeight = 210;
    return t;
}

TEST(PrintedCertificate, EveryTextIsWholeAndInsideItsCell)
{
    struct Case
    {
        const char* name;
        CertificatePage page;
    };
    const std::vector<Case> cases = {
        {"sample, left", samplePage(true)},
        {"sample, centred", samplePage(false)},
        {"longest texts with blanks, left", fullPage(true, true)},
        {"longest texts with blanks, centred", fullPage(false, true)},
        {"longest texts without a blank", fullPage(true, false)},
        {"most line breaks", manyLinesPage()},
        {"empty texts", [] {
             CertificatePage p = samplePage(true);
             p.Texts = {};
             return p;
         }()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingTarget t = a4Target();
        PrintedCertificate::Draw(t, c.page);
        EXPECT_EQ(printed(t), printable(c.page)) << "every character once";

        const auto boxes = t.of(Kind::Box);
        ASSERT_EQ(boxes.size(), 1u);
        const Op& frame = boxes[0];
        const float edge = frame.width * TwipsPerPrinterPixel / 2;
        const Area inner{frame.x1 + edge, frame.y1 + edge, frame.x2 - edge, frame.y2 - edge};
        const auto lines = t.of(Kind::Line);
        for (const Op& text : t.of(Kind::Text)) {
            SCOPED_TRACE(text.text.toStdString());
            const Area area{text.x1, text.y1, text.x1 + t.TextWidthAt(text), text.y1 + t.TextHeightAt(text)};
            if (text.text == "1/1") {
                EXPECT_GE(area.top, frame.y2 + edge) << "the page number below the frame";
                continue;
            }
            EXPECT_TRUE(area.inside(inner)) << area.left << "," << area.top << " - " << area.right << ","
                                            << area.bottom;
            for (const Op& line : lines)
                EXPECT_FALSE(area.overlaps(stroke(line)))
                    << "crosses the rule " << line.x1 << "," << line.y1 << " - " << line.x2 << "," << line.y2;
            EXPECT_GE(text.size, 5.0f);
        }
    }
}

TEST(PrintedCertificate, FrameRulesAndPlacement)
{
    for (bool left : {true, false}) {
        SCOPED_TRACE(left);
        RecordingTarget t;
        t.Width = 11900;
        t.LineHeight = 200;
        t.CharWidth = 100;
        PrintedCertificate::Draw(t, samplePage(left));
        const float H = 350, L = 1200, W = 11900 - 2400, T = 1200 + 2 * H;
        const auto boxes = t.of(Kind::Box);
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_FLOAT_EQ(boxes[0].x1, L);
        EXPECT_FLOAT_EQ(boxes[0].y1, T);
        EXPECT_FLOAT_EQ(boxes[0].x2, L + W);
        EXPECT_FLOAT_EQ(boxes[0].y2, T + 33.5f * H);
        // Ten of the printer's pixels: 0.4 mm at 600 dpi.
        EXPECT_EQ(boxes[0].width, 10);
        EXPECT_NEAR(boxes[0].width * TwipsPerPrinterPixel, 24, 0.01);

        // Full-width rules: below blocks 1 to 10, the one below the observations thick.
        std::vector<std::pair<float, float>> full;
        for (const auto& op : t.of(Kind::Line))
            if (op.x1 == L && op.x2 == L + W && op.y1 == op.y2)
                full.push_back({op.y1, op.width});
        const std::vector<float> tops = {1, 3, 5, 7, 12, 14, 17, 23, 26, 30.4f};
        ASSERT_EQ(full.size(), tops.size());
        for (size_t i = 0; i < tops.size(); ++i) {
            EXPECT_NEAR(full[i].first, T + tops[i] * H, 0.01) << i;
            EXPECT_EQ(full[i].second, i + 1 == tops.size() ? 10 : 1) << i;
        }
        // The executor's thick divider meets the frame's bottom.
        const float XR = L + 0.525f * W, CW = 0.475f * W / 6, Y = T + 30.4f * H;
        bool divider = false;
        for (const auto& op : t.of(Kind::Line))
            if (std::abs(op.x1 - (XR + CW)) < 0.1f && op.x2 == op.x1 && op.width == 10) {
                divider = true;
                EXPECT_NEAR(op.y1, Y, 0.1);
                EXPECT_NEAR(op.y2, T + 33.5f * H, 0.1);
            }
        EXPECT_TRUE(divider);

        // The name follows the alignment, the date and the detector values do not.
        const float XT = L + 0.3f * W + 40, CR = L + 0.65f * W;
        const auto* name = t.firstText("Lab");
        ASSERT_NE(name, nullptr);
        EXPECT_FLOAT_EQ(name->x1, left ? XT : CR - 150);
        EXPECT_FLOAT_EQ(name->y1, T + H + H - 100);  // centred on the block's middle
        EXPECT_FLOAT_EQ(name->size, 9);
        // The address's own two lines, centred in their block, each aligned on its own.
        const auto* road = t.firstText("Road 1");
        const auto* town = t.firstText("Town");
        ASSERT_NE(road, nullptr);
        ASSERT_NE(town, nullptr);
        EXPECT_FLOAT_EQ(town->x1, left ? XT : CR - 200);
        EXPECT_FLOAT_EQ(road->y1, T + 3 * H + H - 200);
        EXPECT_FLOAT_EQ(town->y1, T + 3 * H + H);
        EXPECT_FLOAT_EQ(t.firstText("2021/03/01")->x1, CR - 500);
        EXPECT_FLOAT_EQ(t.firstText("2021/03/01")->y1, T + 50);
        EXPECT_FLOAT_EQ(t.firstText("ABC123")->x1, L + 0.45f * W + 40);
        // The executor and the page number, which stands below the frame.
        EXPECT_FLOAT_EQ(t.firstText("J. Doe")->x1, left ? XR + CW + 40 : XR + 3.5f * CW - 300);
        EXPECT_FLOAT_EQ(t.firstText("J. Doe")->y1, Y + 2 * H + 50);
        const auto* page = t.firstText("1/1");
        ASSERT_NE(page, nullptr);
        EXPECT_FLOAT_EQ(page->x1, L + W / 2 - 150);
        EXPECT_GT(page->y1, T + 33.5f * H);
        EXPECT_EQ(page->size, 9);
        EXPECT_NE(t.firstText("STANDARD OR REGULATION"), nullptr);
        EXPECT_NE(t.firstText("USED"), nullptr);
        EXPECT_FLOAT_EQ(t.Size, 9);
        EXPECT_FLOAT_EQ(t.DrawWidth(), 1);
    }
}

// Where the page's size does not fit, a text wraps at blanks in its cell or takes a smaller size.
TEST(PrintedCertificate, TooWideTextsWrapOrShrink)
{
    CertificatePage p = samplePage(true);
    p.Texts[1] = "Laboratory Road 1\r\nIndustrial Park West\r\n12345 Town";
    p.Gas[1][0] = "0-100.0%LEL";
    {
        // A wide face.
        RecordingTarget t = a4Target();
        t.CharWidth = 125;
        PrintedCertificate::Draw(t, p);
        // A three-line address shows its three lines, in a smaller size.
        for (const char* line : {"Laboratory Road 1", "Industrial Park West", "12345 Town"}) {
            ASSERT_NE(t.firstText(line), nullptr) << line;
            EXPECT_LT(t.firstText(line)->size, 9);
        }
        // A heading wider than its column wraps between its words in the heading's size.
        const auto* environmental = t.firstText("ENVIRONMENTAL");
        ASSERT_NE(environmental, nullptr);
        EXPECT_FLOAT_EQ(environmental->size, 8);
        EXPECT_TRUE(environmental->bold);
        ASSERT_NE(t.firstText("CONDITIONS"), nullptr);
        EXPECT_FLOAT_EQ(t.firstText("CONDITIONS")->y1, environmental->y1 + t.TextHeightAt(*environmental));
    }
    {
        // A wider page: the range fits its gas column on one line in a size below 7 points.
        RecordingTarget t = a4Target();
        t.Width = 13000;
        PrintedCertificate::Draw(t, p);
        const auto* range = t.firstText("0-100.0%LEL");
        ASSERT_NE(range, nullptr);
        EXPECT_LT(range->size, 7);
        EXPECT_GE(range->size, 5);
        EXPECT_FLOAT_EQ(t.firstText("Gas concentration")->size, 8);
    }
}

class PrintedCertificatePdf : public NewDatabaseTest
{
protected:
    QString print(const CertificatePage& page)
    {
        PrintService service;
        service.Printers = [] { return PrinterList{}; };
        const QString path = dir.filePath("certificate.pdf");
        dialogs.answerPrinter(0);
        dialogs.answerSaveFile(path);
        service.PrintCertificate(page);
        return path;
    }
    static QString text(const QString& path)
    {
        QProcess p;
        p.start("pdftotext", {"-layout", path, "-"});
        p.waitForFinished(30000);
        return QString::fromUtf8(p.readAllStandardOutput());
    }

    LocaleScope locale{QLocale(QLocale::English, QLocale::UnitedStates)};
    ScriptedDialogService dialogs;
};

TEST_F(PrintedCertificatePdf, PageReadsBackWithWholeWordsAndThinRules)
{
    CertificatePage page = samplePage(true);
    page.Texts[6] = "J. Technician";
    page.Gas[1][0] = "0-100.0%LEL";
    page.Gas[1][1] = "0-25.0%";
    const QString path = print(page);
    const QString all = text(path);
    for (const QString& s : page.Headings)
        for (const QString& word : s.split(' '))
            EXPECT_TRUE(all.contains(QRegularExpression("(^|\\s)" + QRegularExpression::escape(word) + "(\\s|$)")))
                << word.toStdString() << "\n" << all.toStdString();
    // The range too wide for its gas column wraps there (the recording target above checks how).
    for (const char* expected : {"CALIBRATION REPORT", "ABC-7", "2021/03/01", "Road 1", "Town", "VOREL DANTH", "CH4",
                                 "0-100.0%", "LEL", "0-25.0%", "PASS", "J. Technician", "1/1", "Reading before calibration",
                                 "Reading after calibration", "Gas concentration", "Manufacturer"})
        EXPECT_TRUE(all.contains(expected)) << expected << "\n" << all.toStdString();
    QProcess info;
    info.start("pdfinfo", {path});
    info.waitForFinished(30000);
    EXPECT_TRUE(QString::fromUtf8(info.readAllStandardOutput()).contains("595 x 842"));

    // The thick rules are ten pixels of 600 dpi (1.2 points), the others thinner still.
    const std::vector<double> widths = PdfLineWidths(path);
    ASSERT_FALSE(widths.empty());
    EXPECT_NEAR(*std::max_element(widths.begin(), widths.end()), 10 * 72.0 / 600, 0.01);
    EXPECT_LE(*std::min_element(widths.begin(), widths.end()), 72.0 / 600 + 0.01);
}

} // namespace
