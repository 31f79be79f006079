#pragma once

#include <QString>
#include <memory>

#include "logs/ILogCollection.h"
#include "logs/KeyedLogCollection.h"
#include "logs/StoreSession.h"
#include "logs/history/clsHistory.h"

// The history records of one reading of the memory image: one per used history block, in block
// order, each under the key of its block's offset. The records that the loader then stores share
// one data base transaction, a savepoint each.
class clsHistorys : public KeyedLogCollection<clsHistory>, public ILogCollection
{
public:
    clsHistorys();

    // Decodes the history area of the image file; false when the file cannot be read.
    bool ReadBinaryLog(const QString& fpath) override;

    // Used blocks the last walk left out because their header was refused.
    qint32 Skipped() const { return m_skipped; }

    // The transaction the stores of the last walk share; the loader finishes it after the last store.
    StoreSession* Session() const { return m_session.get(); }

private:
    std::shared_ptr<StoreSession> m_session;
    qint32 m_skipped = 0;
};
