#pragma once

#include <QString>

#include "logs/ILogCollection.h"
#include "logs/KeyedLogCollection.h"
#include "logs/alarm/clsAlarm.h"

// The alarm trend logs that one reading of the memory image produces, in recording order, each
// under the key of its sector's offset.
class clsAlarms : public KeyedLogCollection<clsAlarm>, public ILogCollection
{
public:
    // Decodes the alarm trend ring of the image file into records, writing their samples to their
    // trend files. False when the ring is empty, has no erased sector, or the walk failed.
    bool ReadBinaryLog(const QString& fpath) override;
};
