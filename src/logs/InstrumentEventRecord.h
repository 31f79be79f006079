#pragma once

#include <QString>
#include <QVariant>
#include <functional>
#include <memory>

#include "logs/LogStore.h"
#include "logs/PageLogRecord.h"
#include "logs/StoreSession.h"

class Database;

// A page log record of an area whose pages carry no identity (power events, setting changes): all
// such events of one instrument live under one head row of its identity, taken from the connected
// instrument. Only channel records 0 to 5 are read, written and stored, and the log number takes a
// 16-bit value.
class InstrumentEventRecord : public PageLogRecord
{
public:
    static constexpr int EventChannels = 6;

    InstrumentEventRecord();

    // Header, channel records 0 to 5, Error and SeqNo.
    void ClearDatas() override;

    void setGasBaseInfo(qint32 Types, const QVariant& value) override;
    // Channels 0 to 5 only (Empty, nothing written for others); codes 0 to 15, 17 and 18.
    QVariant GasListInfo(qint16 GasNo, qint32 Types) const override;
    void setGasListInfo(qint16 GasNo, qint32 Types, const QVariant& value);

    // The session the collection's records share while the loader stores them.
    void setStoreSession(const std::weak_ptr<StoreSession>& v) { m_session = v; }

    static const PageLogKind& Kind();

protected:
    // Stores `count` entries through `store`: under a savepoint of the store session, or in a
    // transaction of its own; with no entry nothing is opened (and the session counts the record).
    void storeEntries(qint32 count, const std::function<void(StoreSession::Record&)>& store);
    // The connected instrument's head row of kind `types`, found (its Dates refreshed) or inserted
    // under `names`. Without an instrument, or when the step fails, Error is set and the failure
    // raised.
    qint32 storeHead(StoreSession::Record& record, qint32 types, const QString& names);
    // Reads the head row of SeqNo and ModelName back: the header and the stored fields of channel
    // records 0 to 5; false, and nothing changed, when there is no such row.
    bool reloadHead(Database& db);

    std::weak_ptr<StoreSession> m_session;
};
