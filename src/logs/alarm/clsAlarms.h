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

    // Logs the last walk left out: a header refused, or a trend folder that could not be made.
    qint32 Skipped() const { return m_skipped; }

private:
    qint32 m_skipped = 0;
};
