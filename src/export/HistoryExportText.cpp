/*
 * Writes a calibration history or bump test log: four identity properties, a blank line and a
 * title line. Then each entry gets a gas name line and its reading lines, with channels 1 to 6
 * side by side. One loop serves both kinds. bumpTest swaps the row labels, adds units to numeric
 * test readings, adds a judgement line and leaves out the life warning mark.
 */
#include "common/NumberText.h"
#include "common/modGasCommon.h"
#include "export/ExportBranches.h"
#include "export/ExportLines.h"
#include "logs/history/HistoryCellText.h"
#include "logs/history/clsHistory.h"

// Calibration history and bump test: the identity, then one block of lines per entry, newest first,
// channels 1 to 6 side by side.

namespace {

using namespace ExportCells;

constexpr qint16 kChannels = 6;

QStringList labelled(qint16 label)
{
    // Leaves the number and date cells empty so that the label falls under the third title.
    return {QString(), QString(), Res(label)};
}

} // namespace

void ExportHistory(const clsHistory& log, bool bumpTest, const ExportLines& out)
{
    out.Property(5608, Text(log.GasBaseInfo(8)));
    out.Property(5609, Text(log.GasBaseInfo(7)));
    out.Property(5610, Text(log.GasBaseInfo(6)));
    out.Property(5668, Date(log.GasBaseInfo(2)));
    out.Empty();
    out.Cells({Res(5620), Res(5621), QString(), QStringLiteral("Ch1"), QStringLiteral("Ch2"), QStringLiteral("Ch3"),
               QStringLiteral("Ch4"), QStringLiteral("Ch5"), QStringLiteral("Ch6")});

    for (qint16 i = 0; i < log.DataCount(); ++i) {
        QStringList gas{QString::number(i + 1), Date(log.Dates(i)), Res(5631)};
        for (qint16 g = 0; g < kChannels; ++g)
            gas << log.gasName(g, i) + (!bumpTest && log.LifeWarning(g, i) == 1 ? QStringLiteral(" !") : QString());
        out.Cells(gas);

        QStringList first = labelled(bumpTest ? 5682 : 5633);   // "Test Result" or "Before"
        QStringList second = labelled(bumpTest ? 5681 : 5634);  // "Concentration" or "After"
        for (qint16 g = 0; g < kChannels; ++g) {
            QString test = HistoryCellText::ReadingText(log, g, i, HistoryCellText::BeforeReading);
            // Only a reading that parses as a number gets a unit suffix, so other cell texts stay
            // as they are.
            if (bumpTest && NumberText::isNumber(test))
                test += UnitSuffix(-10131, log.ratio(g, i), log.Before(g, i), log.FullScale(g, i), QString(),
                                   log.unit(g, i));
            first << test;
            second << HistoryCellText::ReadingText(log, g, i, HistoryCellText::AfterReading);
        }
        out.Cells(first);
        out.Cells(second);
        if (bumpTest) {
            QStringList judge = labelled(5683);
            for (qint16 g = 0; g < kChannels; ++g)
                judge << HistoryCellText::JudgeText(log.Judge(g, i));
            out.Cells(judge);
        }
    }
}
