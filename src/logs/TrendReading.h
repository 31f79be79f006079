#pragma once

#include <QString>

class IGasListInfo;

// The text of one reading of a trend channel, as the sample tables and the export write it: a
// first-range reading of a channel whose two ranges have different units is taken from the second
// range's unit into the main unit, then formatted for the range its bit of `rangeFlags` selects.
// With an empty `unitOut` the unit follows the number ("12.5 ppm"); with a text in `unitOut` the
// number stands bare and `unitOut` receives the unit (empty for the texts that are no number).
QString TrendReadingText(const IGasListInfo& log, qint16 channel, float value, qint16 rangeFlags, QString& unitOut);

// The same for many readings of one channel: its scale read once.
class TrendChannelScale
{
public:
    TrendChannelScale(const IGasListInfo& log, qint16 channel);
    QString Text(float value, qint16 rangeFlags, QString& unitOut) const;

private:
    qint16 m_channel;
    QString m_unit, m_unitLo;
    qint32 m_ratio;
    qint16 m_point, m_pointLo;
    float m_lowerLimit, m_full, m_fullLo;
};
