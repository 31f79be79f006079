/*
 * Reads one channel's units, unit ratio, decimals, lower limit and full scales for both ranges
 * once from its GasListInfo codes, then formats each reading with them through ConvertUnitRev and
 * FormatGasValue.
 */
#include "logs/TrendReading.h"

#include "common/IGasListInfo.h"
#include "common/modGasCommon.h"

TrendChannelScale::TrendChannelScale(const IGasListInfo& log, qint16 channel)
    : m_channel(channel),
      m_unit(log.GasListInfo(channel, 4).toString()),
      m_unitLo(log.GasListInfo(channel, 22).toString()),
      m_ratio(log.GasListInfo(channel, 18).toInt()),
      m_point(static_cast<qint16>(log.GasListInfo(channel, 3).toInt())),
      m_pointLo(static_cast<qint16>(log.GasListInfo(channel, 21).toInt())),
      m_lowerLimit(log.GasListInfo(channel, 26).toFloat()),
      m_full(log.GasListInfo(channel, 1).toFloat()),
      m_fullLo(log.GasListInfo(channel, 19).toFloat())
{
}

QString TrendChannelScale::Text(float value, qint16 rangeFlags, QString& unitOut) const
{
    // The channel's own bit of rangeFlags selects the range: channel 2 tests bit value 4.
    const bool secondRange = (rangeFlags & (1 << m_channel)) != 0;
    // The three mark values pass unchanged; only a first-range reading of a channel whose two
    // units differ is converted.
    if (value != -10253.0f && value != -10254.0f && value != -10000.0f && m_unit != m_unitLo && !secondRange)
        value = ConvertUnitRev(value, m_unitLo, m_ratio, m_unit);
    return FormatGasValue(value, m_point, m_lowerLimit, m_full, m_pointLo, m_fullLo, secondRange, m_unit, m_unitLo,
                          unitOut);
}

QString TrendReadingText(const IGasListInfo& log, qint16 channel, float value, qint16 rangeFlags, QString& unitOut)
{
    return TrendChannelScale(log, channel).Text(value, rangeFlags, unitOut);
}
