/*
 * Prints the top of a report page. The calibration certificate gets one centred title; every other
 * kind gets the product name, the title of its log kind and the current date and time.
 * PortraitKind tells which kinds print upright. kindTitle turns a kind number into the bracketed
 * title printed after the product name, and reads some of these titles from resource strings.
 */
#include <QDateTime>

#include "common/ResourceTexts.h"
#include "common/modHelpers.h"
#include "logs/alarm/clsAlarm.h"
#include "print/ReportPages.h"
#include "view/TwipsTarget.h"

namespace {

// The certificate's data type selects both portrait printing and the header with a centred title.
constexpr qint32 kCertificate = 15;

QString kindTitle(qint32 kind, const PrintRequest& request)
{
    auto inBrackets = [](const QString& text) { return QStringLiteral("  (") + text + u')'; };
    switch (kind) {
    case 1: return QStringLiteral("  (Interval Trend)");
    case 2:
        // Alarm trend data whose base info entry 11 is 2 is titled as an interval trend; without
        // alarm data the title stays Alarm Trend.
        if (request.AlarmData && request.AlarmData->GasBaseInfo(11).toInt() == 2)
            return QStringLiteral("  (Interval Trend)");
        return QStringLiteral("  (Alarm Trend)");
    case 3: return QStringLiteral("  (Calibration History)");
    case 4: return QStringLiteral("  (Last Calibration)");
    case 5: return QStringLiteral("  (Alarm Event)");
    case 6: return QStringLiteral("  (Trouble Event)");
    case 7: return QStringLiteral("  (Power Event)");
    case 8: return QStringLiteral("  (Sensor History)");
    case 9: return QStringLiteral("  (Bar Hole)");
    case 10: return QStringLiteral("  (Bump Test)");
    case 11: return inBrackets(GetResString(5679));
    case 12: return QStringLiteral("  (Last Bump Test)");
    case 13: return inBrackets(GetResString(5720));
    case 14: return QStringLiteral("  (Setting Event)");
    case 16: return inBrackets(GetResString(5689));
    // PrintHeader returns before calling this for kind 15, and unknown kinds print no title.
    default: return {};
    }
}

} // namespace

bool PortraitKind(qint32 dataType)
{
    switch (dataType) {
    case 5: case 6: case 7: case 8: case 14: case kCertificate: return true;
    default: return false;
    }
}

void ReportPages::PrintHeader()
{
    TwipsTarget& t = m_target;
    t.setForeColor(0);
    t.setFontSize(12);
    t.setFontBold(true);
    if (m_request.DataType == kCertificate) {
        const QString title = QStringLiteral("CALIBRATION REPORT");
        // The title is centred by half the leftover width: on a 10000-twip page with a 3000-twip
        // title, X is 3500.
        t.setCurrentX((t.ScaleWidth() - t.TextWidth(title)) / 2);
        // The certificate's title sits at a fixed 1200 twips and has no date; the header returns
        // with the font still 12 pt bold.
        t.setCurrentY(1200);
        t.PrintOn(title);
        return;
    }
    // Both margins are 2 % of the scale plus 10 twips, so a width of 15000 gives 0.02 × 15000 + 10
    // = 310.
    t.setCurrentX(0.02f * t.ScaleWidth() + 10);
    t.setCurrentY(0.02f * t.ScaleHeight() + 10);
    t.PrintOn(QStringLiteral("QV-4820 Data Logger"));
    // The kind title starts with two blanks, which set it apart from the product name printed just
    // before it.
    t.PrintOn(kindTitle(m_request.DataType, m_request));
    t.setFontSize(9);
    const QString now = FormatDateTime(QDateTime::currentDateTime(), QStringLiteral("General Date"));
    // The date is measured at 9 pt after the size change and ends 300 twips short of the right
    // edge of the scale.
    t.setCurrentX(t.ScaleWidth() - t.TextWidth(now) - 300);
    t.Print(now);
    // Only bold is reset; the size stays 9 pt for whatever prints next.
    t.setFontBold(false);
}
