#pragma once

#include <memory>

#include "logs/ILogCollection.h"
#include "logs/KeyedLogCollection.h"
#include "logs/KnownInstruments.h"
#include "logs/StoreSession.h"
#include "logs/power/clsPowerEvent.h"

// The used pages of the power event area (0x00000-0x0FFFF), one record per page in page order. The
// records that the loader then stores share one data base transaction, a savepoint each.
class clsPowerEvents : public KeyedLogCollection<clsPowerEvent>, public ILogCollection
{
public:
    static constexpr qint32 AreaStart = 0x00000;
    static constexpr qint32 AreaPages = 256;

    // Forgets the known instruments and removes every record.
    void Clear();

    // Decodes every used page; false when the image cannot be read or a page cannot be taken.
    bool ReadBinaryLog(const QString& fpath) override;

    const KnownInstruments& Known() const { return m_known; }

    // The transaction the stores of the last walk share; the loader finishes it after the last store.
    StoreSession* Session() const { return m_session.get(); }

private:
    KnownInstruments m_known;
    std::shared_ptr<StoreSession> m_session = std::make_shared<StoreSession>();
};
