#pragma once

#include <memory>

#include "logs/ILogCollection.h"
#include "logs/KeyedLogCollection.h"
#include "logs/StoreSession.h"
#include "logs/setting/clsSettingEvent.h"

// The used pages of the setting-change area (0x10000-0x1FFFF, 128 pages of 512 bytes), one record
// per page in page order, keyed by the page's offset.
class clsSettingEvents : public KeyedLogCollection<clsSettingEvent>, public ILogCollection
{
public:
    static constexpr qint32 AreaStart = 0x10000;
    static constexpr qint32 AreaPages = 128;
    static constexpr qint32 PageSize = 512;

    // Decodes every used page into the record under its key (made when missing); false, with the
    // records made so far kept, when the image cannot be read or a page cannot be taken.
    bool ReadBinaryLog(const QString& fpath) override;

    // The transaction the stores of the last walk share; the loader finishes it after the last store.
    StoreSession* Session() const { return m_session.get(); }

private:
    std::shared_ptr<StoreSession> m_session = std::make_shared<StoreSession>();
};
