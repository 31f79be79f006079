#pragma once

#include <QString>
#include <memory>

#include "logs/ILogCollection.h"
#include "logs/KeyedLogCollection.h"
#include "logs/StoreSession.h"
#include "logs/interval/clsInterval.h"

// The interval trend records that one reading of the memory image produces, in the order of their
// first headers in the ring (oldest first), each under the key of its first header's offset.
class clsIntervals : public KeyedLogCollection<clsInterval>, public ILogCollection
{
public:
    // Decodes the interval trend area of the image file into records, writing their samples to
    // their trend files. False when the area is empty or absent or the walk failed.
    bool ReadBinaryLog(const QString& fpath) override;

    // Logs the last walk left out: a header refused, or a trend folder that could not be made.
    qint32 Skipped() const { return m_skipped; }

    // The transaction the stores of the last walk share; the loader finishes it after the last store.
    StoreSession* Session() const { return m_session.get(); }

private:
    qint32 m_skipped = 0;
    std::shared_ptr<StoreSession> m_session;
};
