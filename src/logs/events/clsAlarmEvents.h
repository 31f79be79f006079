#pragma once

#include "logs/events/GasEventLogs.h"
#include "logs/events/clsAlarmEvent.h"

// The used pages of the alarm event area (0x60000-0x6FFFF), one record per page.
class clsAlarmEvents : public GasEventLogs<clsAlarmEvent>
{
public:
    static constexpr qint32 AreaStart = 0x60000;

    // Decodes every used page; false only when the image file cannot be read.
    bool ReadBinaryLog(const QString& fpath) override;
};
