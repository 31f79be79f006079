#pragma once

#include <QByteArray>
#include <QString>
#include <exception>
#include <memory>

#include "common/MemoryImage.h"
#include "logs/ILogCollection.h"
#include "logs/KeyedLogCollection.h"
#include "logs/KnownInstruments.h"
#include "logs/LogUnitWalk.h"
#include "logs/StoreSession.h"

// The collection of a page-per-event area (alarm events, trouble events): every page that starts
// with EE EE becomes the record under its offset's key, cleared and decoded anew, in area order; an
// erased page does not end the walk. A page whose header is refused, or whose decoding fails, is not
// kept and is counted; the walk goes on with the next page either way. The records that the loader
// then stores share one data base transaction, a savepoint each.
template <class Record>
class GasEventLogs : public KeyedLogCollection<Record>, public ILogCollection
{
public:
    static constexpr qint32 PageSize = 256;
    static constexpr qint32 AreaPages = 256;

    // Removes every record and forgets the known instruments.
    void Clear()
    {
        m_known.Clear();
        KeyedLogCollection<Record>::Clear();
    }

    // Pages refused or failing to decode in the walks so far: the loader counts them as logs not stored, so
    // the instrument is not cleared of them.
    qint32 Skipped() const { return m_skippedPages; }
    const KnownInstruments& Known() const { return m_known; }

protected:
    // `decodeEvents(record, page, pos)` decodes the events after the header; `pos` stands on the first.
    template <class DecodeEvents>
    bool readArea(const QString& fpath, qint32 areaStart, const QString& kindText, DecodeEvents decodeEvents)
    {
        MemoryImage image;
        if (!MemoryImage::TryLoad(fpath, image))
            return false;
        auto decodePage = [&](qint32 offset, const QByteArray& page) {
            const QString key = LogItemKey(offset);
            auto record = this->ItemOrAdd(key);
            record->ClearDatas();
            bool kept = false;
            try {
                qint16 pos = 0;
                if (record->SetHeaderA(page, pos)) {
                    pos = qint16(pos + 2);
                    decodeEvents(*record, page, pos);
                    kept = true;
                }
            } catch (const std::exception&) {
                // A page that cannot be decoded is left out below and counted so.
            }
            if (!kept) {
                this->Remove(key);
                ++m_skippedPages;
                return true;
            }
            QString message = this->MessageString();
            m_known.Note(record->GasBaseInfo(8).toString(), record->GasBaseInfo(7).toString(),
                         record->GasBaseInfo(6).toString(), kindText, message);
            this->setMessageString(message);
            record->setStoreSession(m_session);
            return true;
        };
        LogUnitWalk::Walk(image, {areaStart, AreaPages, PageSize}, LogUnitWalk::StartsWithMark, decodePage);
        m_session->setExpected(this->Count());
        return true;
    }

    // The transaction the stores of the last walk share; the loader finishes it after the last store.
    StoreSession* Session() const { return m_session.get(); }

private:
    KnownInstruments m_known;
    qint32 m_skippedPages = 0;
    std::shared_ptr<StoreSession> m_session = std::make_shared<StoreSession>();
};
