#pragma once

#include <QDateTime>
#include <memory>
#include <vector>

#include "logs/LogStore.h"
#include "logs/PageLogRecord.h"

class Database;
class StoreSession;

// A page log record with a list of gas events (alarm events, trouble events): per entry the gas
// number (0 to 8 a channel, 15 the instrument body), the event's date and its event number
// (-(10000 + code)). Entries 0 to 1023 are reachable from outside; DataCount are in use.
class GasEventRecord : public PageLogRecord
{
public:
    static constexpr qint16 BodyGas = 15;
    static constexpr int EventEntries = 1025;
    static constexpr int ReachableEntries = 1024;

    struct GasEvent
    {
        qint16 GasNo = 0;
        QDateTime Dates = VbDate::Zero();
        qint16 Events = 0;
    };

    explicit GasEventRecord(const PageLogKind& kind);

    qint16 DataCount() const { return qint16(m_dataCount); }

    // Entry i's date; the current date and time for an index out of reach.
    QDateTime Dates(qint16 i) const;
    void setDates(qint16 i, const QDateTime& v);
    qint16 Events(qint16 i) const;
    void setEvents(qint16 i, qint16 v);
    qint16 GasNo(qint16 i) const;
    void setGasNo(qint16 i, qint16 v);

    // The events in use.
    const GasEvent& Event(qint32 i) const { return m_events[size_t(i)]; }

    // The session the collection's records share while the loader stores them.
    void setStoreSession(const std::weak_ptr<StoreSession>& v) { m_session = v; }

    // Whether a gas number names a channel record or the body.
    static bool NamesChannelOrBody(qint16 gasNo) { return (gasNo >= 0 && gasNo < ChannelCount) || gasNo == BodyGas; }

    // The page header's date (GasBaseInfo 2).
    using PageLogRecord::Dates;

protected:
    // What the store of a kind writes: the head row's kind and name, the event table, whether the
    // head row takes the log number, and whether a record with an event that names neither a channel
    // nor the body stores nothing (else that event fails the record).
    struct StoreKind
    {
        qint32 Types;
        QString Names;
        QString Table;
        bool WritesLogNo;
        bool SkipsUnnamedEvents;
    };
    // Stores the events under the identity's head row (found and refreshed, or inserted), skipping
    // events stored already: under a savepoint of the store session, or in a transaction of its own.
    // A failed head row step sets Error; nothing of the record is written and the failure is raised.
    void StoreEvents(const StoreKind& kind);
    // The head row's columns after the identity.
    LogStore::Columns headColumns(const StoreKind& kind) const;
    // Reads the head row of SeqNo and ModelName: header fields and gases 1 to lastGas. Nothing
    // changes when the data base file or the row is missing.
    void ReloadHead(int lastGas);


    static bool reachable(qint16 i) { return i >= 0 && i < ReachableEntries; }
    // Appends an event at the page's date; VbError 9 when the list is full.
    GasEvent& appendEvent();

    qint32 m_dataCount = 0;
    std::vector<GasEvent> m_events;
    std::weak_ptr<StoreSession> m_session;
};
