#include <gtest/gtest.h>

#include <QProcess>

#include "print/PrintService.h"
#include "print/PrintedCertificate.h"
#include "support/LocaleScope.h"
#include "support/NewDatabaseTest.h"
#include "support/ScriptedDialogService.h"
#include "view/RecordingTarget.h"

// The printed calibration certificate: the cuts of its texts, its frame and rules, the placement of
// its texts, and the page in a real PDF.

namespace {

using PrintedCertificate::ManyLines;
using PrintedCertificate::TwoLines;

QString chars(int n, QChar c = u'x')
{
    return QString(n, c);
}

TEST(PrintedCertificate, TextCuts)
{
    struct Case
    {
        QString text;
        int maxLines;  // 0: two-line text
        QStringList lines;
    };
    const QString crlf = "\r\n";
    const std::vector<Case> cases = {
        {chars(59), 0, {chars(59)}},
        {chars(60), 0, {chars(59), "x"}},
        {chars(61), 0, {chars(59), "xx"}},
        {chars(116), 0, {chars(59), chars(57)}},
        {"a" + crlf + "b" + crlf + "c", 0, {"a", "b"}},
        {chars(80) + crlf + "b", 0, {chars(80), "b"}},
        {crlf, 0, {"", ""}},
        {"it's", 0, {"it's"}},
        {chars(174), 3, {chars(59), chars(59), chars(56)}},
        {chars(300), 3, {chars(59), chars(59), chars(59)}},
        {chars(291), 7, {chars(59), chars(59), chars(59), chars(59), chars(55)}},
        {chars(60) + crlf + "b", 3, {chars(60), "b"}},
        {chars(61) + crlf + "b", 3, {chars(59), "xx", "b"}},
        {"a" + crlf + crlf + crlf + crlf, 3, {"a", "", ""}},
        {QString("l") + crlf + "2" + crlf + "3" + crlf + "4" + crlf + "5" + crlf + "6" + crlf + "7" + crlf + "8", 7,
         {"l", "2", "3", "4", "5", "6", "7"}},
        {chars(10) + crlf, 3, {chars(10), ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(c.maxLines == 0 ? TwoLines(c.text) : ManyLines(c.text, c.maxLines), c.lines);
    }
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
    p.Number = "abc-7";
    p.Detector = {"ABC123", "VOREL DANTH", "QV-4820", "ST1", "U1"};
    p.Gas[0][0] = "CH4";
    p.Gas[1][0] = "0-100%LEL";
    p.Gas[4][2] = "20.9";
    p.Gas[5][0] = "PASS";
    p.Texts = {"Lab", "Road 1\r\nTown", "ISO", "NIST", "20 C", chars(120), "J. Doe"};
    p.Left = left;
    return p;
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
        const auto boxes = t.of(RecordingTarget::Kind::Box);
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_FLOAT_EQ(boxes[0].x1, L);
        EXPECT_FLOAT_EQ(boxes[0].y1, T);
        EXPECT_FLOAT_EQ(boxes[0].x2, L + W);
        EXPECT_FLOAT_EQ(boxes[0].y2, T + 33.5f * H);
        EXPECT_EQ(boxes[0].width, 10);

        // Full-width rules: below blocks 1 to 10, the one below the observations thick.
        std::vector<std::pair<float, float>> full;
        for (const auto& op : t.of(RecordingTarget::Kind::Line))
            if (op.x1 == L && op.x2 == L + W && op.y1 == op.y2)
                full.push_back({op.y1, op.width});
        const std::vector<float> tops = {1, 3, 5, 7, 12, 14, 17, 23, 26, 30.4f};
        ASSERT_EQ(full.size(), tops.size());
        for (size_t i = 0; i < tops.size(); ++i) {
            EXPECT_NEAR(full[i].first, T + tops[i] * H, 0.01) << i;
            EXPECT_EQ(full[i].second, i + 1 == tops.size() ? 10 : 1) << i;
        }

        // The name follows the alignment, the date and the detector values do not.
        const float XT = L + 0.3f * W + 40, CR = L + 0.65f * W;
        const auto* name = t.firstText("Lab");
        ASSERT_NE(name, nullptr);
        EXPECT_FLOAT_EQ(name->x1, left ? XT : CR - 150);
        EXPECT_FLOAT_EQ(name->y1, T + H + H - 100);  // centred on the block's middle
        const auto* town = t.firstText("Town");
        ASSERT_NE(town, nullptr);
        EXPECT_FLOAT_EQ(town->x1, left ? XT : CR - 200);
        EXPECT_FLOAT_EQ(town->y1, T + 3 * H + H);
        EXPECT_FLOAT_EQ(t.firstText("2021/03/01")->x1, CR - 500);
        EXPECT_FLOAT_EQ(t.firstText("ABC123")->x1, L + 0.45f * W + 40);
        // Observations of 120 characters: lines of 59, 59 and 2.
        const auto* third = t.firstText("xx");
        ASSERT_NE(third, nullptr);
        EXPECT_FLOAT_EQ(third->y1, T + 26 * H + 150 + 2 * (H - 100));
        // The executor and the page number.
        const float XR = L + 0.525f * W, CW = 0.475f * W / 6, Y = T + 30.4f * H;
        EXPECT_FLOAT_EQ(t.firstText("J. Doe")->x1, left ? XR + CW + 40 : XR + 3.5f * CW - 300);
        const auto* page = t.firstText("1/1");
        ASSERT_NE(page, nullptr);
        EXPECT_FLOAT_EQ(page->x1, L + W / 2 - 150);
        EXPECT_FLOAT_EQ(page->y1, Y + 3 * H + 50);
        EXPECT_EQ(page->size, 9);
        EXPECT_NE(t.firstText("STANDARD OR REGULATION"), nullptr);
        EXPECT_EQ(t.firstText("STANDARD OR REGULATION USED"), nullptr);
    }
}

class PrintedCertificatePdf : public NewDatabaseTest
{
protected:
    LocaleScope locale{QLocale(QLocale::English, QLocale::UnitedStates)};
    ScriptedDialogService dialogs;
};

TEST_F(PrintedCertificatePdf, PageReadsBackFromThePdf)
{
    PrintService service;
    service.Printers = [] { return PrinterList{}; };
    const QString path = dir.filePath("certificate.pdf");
    dialogs.answerPrinter(0);
    dialogs.answerSaveFile(path);
    service.PrintCertificate(samplePage(true));
    QProcess p;
    p.start("pdftotext", {"-layout", path, "-"});
    p.waitForFinished(30000);
    const QString text = QString::fromUtf8(p.readAllStandardOutput());
    for (const char* expected : {"CALIBRATION REPORT", "ISSUE DATE", "REPORT NUMBER", "abc-7", "2021/03/01", "Road 1",
                                 "Town", "VOREL DANTH", "CH4", "0-100%LEL", "PASS", "J. Doe", "1/1", "USED"})
        EXPECT_TRUE(text.contains(expected)) << expected << "\n" << text.toStdString();
    QProcess info;
    info.start("pdfinfo", {path});
    info.waitForFinished(30000);
    EXPECT_TRUE(QString::fromUtf8(info.readAllStandardOutput()).contains("595 x 842"));
}

} // namespace
