#include "common/NumberText.h"
#include "common/modGasCommon.h"
#include "export/ExportBranches.h"
#include "export/ExportLines.h"
#include "logs/history/clsHistory.h"

// Calibration history and bump test: the identity, then one block of lines per entry, newest first,
// channels 1 to 6 side by side.

namespace {

using namespace ExportCells;

constexpr qint16 kChannels = 6;

enum Reading { BeforeReading, AfterReading };

QString readingCell(const clsHistory& log, qint16 g, qint16 i, Reading which)
{
    const qint32 flags = qint32(log.LoFlag(g, i));
    const bool secondRange = (flags & (which == BeforeReading ? 1 : 2)) != 0;
    const float value = which == BeforeReading ? log.Before(g, i) : log.After(g, i);
    QString unitOut;
    return FormatGasValue(value, log.Points(g, i), log.LowerLimit(g, i), log.FullScale(g, i), log.Point_l(g, i),
                          log.FullScale_l(g, i), secondRange, log.unit(g, i), log.unit_l(g, i), unitOut);
}

QString judgeCell(float judge)
{
    if (judge == 0.0f)
        return QStringLiteral("PASS");
    if (judge == 1.0f)
        return QStringLiteral("FAIL");
    return kNoData;
}

QStringList labelled(qint16 label)
{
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
            QString test = readingCell(log, g, i, BeforeReading);
            if (bumpTest && NumberText::isNumber(test))
                test += UnitSuffix(-10131, log.ratio(g, i), log.Before(g, i), log.FullScale(g, i), QString(),
                                   log.unit(g, i));
            first << test;
            second << readingCell(log, g, i, AfterReading);
        }
        out.Cells(first);
        out.Cells(second);
        if (bumpTest) {
            QStringList judge = labelled(5683);
            for (qint16 g = 0; g < kChannels; ++g)
                judge << judgeCell(log.Judge(g, i));
            out.Cells(judge);
        }
    }
}
