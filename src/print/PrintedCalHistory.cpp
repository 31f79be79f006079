/*
 * Reloads the history log named by the request's SeqNo and ModelName and sets eleven column edges
 * from fractions of the page width. It prints the identity block, then the six gas headers and one
 * group of rows per entry. The shared ColumnPos and ColumnAlign are reset here, and the table head
 * is repeated after each page break.
 */
#include "common/ResourceTexts.h"
#include "common/modGasCommon.h"
#include "common/modHelpers.h"
#include "logs/history/clsHistory.h"
#include "print/ReportPages.h"
#include "view/TwipsTarget.h"

// The calibration history or bump test page the preview draws: the log read afresh, a ruled table
// of its entries with the readings before and after (and the judgement of a bump test).

namespace {

// The number of gas columns; the headers list and each entry's rows hold one cell per gas, indexed
// 0 to 5.
constexpr qint16 kGases = 6;

QString reading(const clsHistory& log, qint16 gas, float value, const QString& header)
{
    // A column whose header is the dashes pattern prints dashes in place of any value, and its
    // value is never formatted.
    if (header == QStringLiteral("----(---)"))
        return QStringLiteral("-----");
    const QString text = FormatOver(FormatValueOrStatus(value, qint16(log.GasListInfo(gas, 3).toInt())),
                                     log.GasListInfo(gas, 1).toFloat());
    // The unit from GasListInfo(gas, 4) is appended only when the formatted text parses as a
    // number: "12.5" becomes "12.5" plus a blank and the unit, while a non-numeric status text
    // stays bare.
    bool number = false;
    text.toDouble(&number);
    return number ? text + u' ' + log.GasListInfo(gas, 4).toString() : text;
}

} // namespace

void ReportPages::PrintCalHistory()
{
    TwipsTarget& t = m_target;
    // The model name and sequence number must be set before ReLoad, which reads the log using
    // them.
    clsHistory log;
    log.setSeqNo(m_request.SeqNo);
    log.setModelName(m_request.ModelName);
    log.ReLoad();
    // This picks the row captions: 5633/5634 for a calibration, 5682/5681 for anything else.
    const bool calibration = m_request.DataType == clsHistory::CalibrationKind;

    const float w = t.ScaleWidth();
    // With a width of 10000 twips the edges fall at 200, 500, 2000 and onward to 9100; edge 10
    // closes at the full width.
    const float fractions[10] = {0.02f, 0.05f, 0.2f, 0.25f, 0.36f, 0.47f, 0.58f, 0.69f, 0.8f, 0.91f};
    for (int i = 0; i < 10; ++i)
        ColumnPos[size_t(i)] = fractions[i] * w;
    ColumnPos[10] = w;
    setAlign(0, 11, 0);
    t.setForeColor(0);
    // The table starts a twentieth of the page height from the top.
    t.setCurrentY(t.ScaleHeight() / 20);

    PrintCells({GetResString(5604), QString(), GetResString(5605)});
    Rule();
    blankRow();
    PrintCells({GetResString(5608), QString(), log.GasBaseInfo(8).toString()});
    PrintCells({GetResString(5609), QString(), log.GasBaseInfo(7).toString()});
    PrintCells({GetResString(5610), QString(), log.GasBaseInfo(6).toString()});
    PrintCells({GetResString(5668), QString(),
                FormatDateTime(log.GasBaseInfo(2).toDateTime(), QStringLiteral("General Date"))});
    blankRow();
    blankRow();

    QStringList headers;
    for (qint16 g = 0; g < kGases; ++g)
        headers << GasNameUnitOf(&log, g);
    // The head row is printed with alignment code 1 on every column; columns 1 and 2 then go back
    // to code 0 for the entry rows.
    auto tableHead = [&] {
        setAlign(0, 11, 1);
        PrintCells(QStringList{GetResString(5620), GetResString(5621), QString()} + headers);
        setAlign(1, 2, 0);
        Rule();
        blankRow();
    };
    tableHead();
    // With no entries, only the table head and the closing thick rule are printed.
    const qint16 n = log.DataCount();
    for (qint16 i = 0; i < n; ++i) {
        QStringList before{QString::number(i + 1), FormatDateTime(log.Dates(i), QStringLiteral("General Date")),
                           GetResString(calibration ? 5633 : 5682)};
        QStringList after{QString(), QString(), GetResString(calibration ? 5634 : 5681)};
        QStringList judge{QString(), QString(), GetResString(5683)};
        for (qint16 g = 0; g < kGases; ++g) {
            before << reading(log, g, log.Before(g, i), headers[g]);
            after << reading(log, g, log.After(g, i), headers[g]);
            const float j = log.Judge(g, i);
            // A judgement of 2 is PASS and 1 is FAIL; any other value prints dashes. The judgement
            // row appears only for bump tests.
            judge << (j == 2 ? QStringLiteral("PASS") : j == 1 ? QStringLiteral("FAIL") : QStringLiteral("-----"));
        }
        PrintCells(before);
        PrintCells(after);
        if (m_request.DataType == clsHistory::BumpTestKind)
            PrintCells(judge);
        // The argument says whether more entries follow; when pageBreak returns true, the head is
        // printed again on the new page.
        if (pageBreak(i < n - 1))
            tableHead();
    }
    Rule(4);
}
