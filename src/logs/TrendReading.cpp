#include "logs/TrendReading.h"

#include "common/IGasListInfo.h"
#include "common/modGasCommon.h"

QString TrendReadingText(const IGasListInfo& log, qint16 channel, float value, qint16 rangeFlags, QString& unitOut)
{
    const QString unit = log.GasListInfo(channel, 4).toString();
    const QString unitLo = log.GasListInfo(channel, 22).toString();
    const bool secondRange = (rangeFlags & (1 << channel)) != 0;
    if (value != -10253.0f && value != -10254.0f && value != -10000.0f && unit != unitLo && !secondRange)
        value = ConvertUnitRev(value, unitLo, log.GasListInfo(channel, 18).toInt(), unit);
    return FormatGasValue(value, static_cast<qint16>(log.GasListInfo(channel, 3).toInt()),
                          log.GasListInfo(channel, 26).toFloat(), log.GasListInfo(channel, 1).toFloat(),
                          static_cast<qint16>(log.GasListInfo(channel, 21).toInt()),
                          log.GasListInfo(channel, 19).toFloat(), secondRange, unit, unitLo, unitOut);
}
