#pragma once

#include "logs/events/GasEventLogs.h"
#include "logs/events/clsTroubleEvent.h"

// The used pages of the trouble event area (0x70000-0x7FFFF), one record per page.
class clsTroubleEvents : public GasEventLogs<clsTroubleEvent>
{
public:
    static constexpr qint32 AreaStart = 0x70000;

    // Decodes every used page; false only when the image file cannot be read.
    bool ReadBinaryLog(const QString& fpath) override;
};
