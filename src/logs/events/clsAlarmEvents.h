#pragma once

#include "logs/ILogCollection.h"
#include "logs/KeyedLogCollection.h"
#include "logs/KnownInstruments.h"
#include "logs/events/clsAlarmEvent.h"

// The used pages of the alarm event area (0x60000-0x6FFFF), one record per page under the key of
// its offset, in area order. An erased page does not end the walk.
class clsAlarmEvents : public KeyedLogCollection<clsAlarmEvent>, public ILogCollection
{
public:
    static constexpr qint32 AreaStart = 0x60000;

    // Removes every record and forgets the known instruments.
    void Clear();

    // Decodes every used page; false only when the image file cannot be read.
    bool ReadBinaryLog(const QString& fpath) override;

    // Pages refused or failing to decode in the walks so far.
    qint32 SkippedPages() const { return m_skippedPages; }
    const KnownInstruments& Known() const { return m_known; }

private:
    KnownInstruments m_known;
    qint32 m_skippedPages = 0;
};
