/*
 * Keeps the alarm record's model name in step and creates that record lazily.
 */
#include "logs/browse/BrowseDatasType.h"

void BrowseDatasType::setModelName(const QString& value)
{
    m_ModelName = value;
    Alarm().setModelName(value);
}

clsAlarm& BrowseDatasType::Alarm()
{
    if (!m_alarm)
        m_alarm = std::make_unique<clsAlarm>();
    return *m_alarm;
}
