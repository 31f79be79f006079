/*
 * Formats a history entry's gas readings and judgements as display text.
 */
#include "logs/history/HistoryCellText.h"

#include "common/modGasCommon.h"
#include "logs/history/clsHistory.h"

namespace HistoryCellText {

QString ReadingText(const clsHistory& log, qint16 gas, qint16 entry, Reading which)
{
    const qint32 flags = static_cast<qint32>(log.LoFlag(gas, entry));
    // Bit 1 of LoFlag marks the before reading as second range and bit 2 the after reading; a flag
    // of 3 marks both.
    const bool secondRange = (flags & (which == BeforeReading ? 1 : 2)) != 0;
    const float value = which == BeforeReading ? log.Before(gas, entry) : log.After(gas, entry);
    // FormatGasValue fills unitOut, which is not used.
    QString unitOut;
    return FormatGasValue(value, log.Points(gas, entry), log.LowerLimit(gas, entry), log.FullScale(gas, entry),
                          log.Point_l(gas, entry), log.FullScale_l(gas, entry), secondRange, log.unit(gas, entry),
                          log.unit_l(gas, entry), unitOut);
}

QString JudgeText(float judge)
{
    // A cleared judgement of -10000 falls through to "-----".
    if (judge == 0.0f)
        return QStringLiteral("PASS");
    if (judge == 1.0f)
        return QStringLiteral("FAIL");
    return QStringLiteral("-----");
}

}  // namespace HistoryCellText
