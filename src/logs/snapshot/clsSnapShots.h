#pragma once

#include <QString>
#include <memory>

#include "logs/ILogCollection.h"
#include "logs/KeyedLogCollection.h"
#include "logs/StoreSession.h"
#include "logs/KnownInstruments.h"
#include "logs/snapshot/clsSnapShot.h"

// The snapshots of the memory image's snapshot area (272 blocks of 256 bytes), one record per used
// block in block order, each under the key of its block's offset.
class clsSnapShots : public KeyedLogCollection<clsSnapShot>, public ILogCollection
{
public:
    // Decodes every used block. A block whose header is refused or whose data record cannot be
    // decoded is left out and counted; the walk goes on. False when the image cannot be read.
    bool ReadBinaryLog(const QString& fpath) override;

    // Empties the known-instrument list, then removes the records.
    void Clear();
    const KnownInstruments& Known() const { return m_known; }

    // Used blocks left out by the last walk.
    qint32 Skipped() const { return m_skipped; }

    // The transaction the stores of the last walk share; the loader finishes it after the last store.
    StoreSession* Session() const { return m_session.get(); }

private:
    KnownInstruments m_known;
    qint32 m_skipped = 0;
    std::shared_ptr<StoreSession> m_session;
};
