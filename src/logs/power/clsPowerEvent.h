#pragma once

#include <QByteArray>
#include <QDateTime>
#include <memory>
#include <vector>

#include "logs/InstrumentEventRecord.h"

// One used page of the power event area: a power-on or power-off of the instrument. The page
// carries no identity and no channel data; the store takes the identity from the connected
// instrument. Entries 0 to 1023 are reachable from outside; DataCount are in use.
class clsPowerEvent : public InstrumentEventRecord
{
public:
    static constexpr int EventEntries = 1025;
    static constexpr int ReachableEntries = 1024;
    static constexpr int PageSize = 256;

    struct PowerEvent
    {
        qint32 LogCnt = 0;
        QDateTime Dates = VbDate::EmptyDate();
        qint16 Flags = 0; // -1 power on, 0 power off
    };

    clsPowerEvent();

    // Header, channel records 0 to 5, Error, SeqNo, DataCount and entries 0 to 1023.
    void ClearDatas() override;

    qint16 DataCount() const { return qint16(m_dataCount); }
    // 1024 or more is taken as 1024.
    void setDataCount(qint16 v);

    // Entry i (0 to 1023); outside, 0 or the date of day 0, and nothing is set.
    qint32 LogCnt(qint16 i) const;
    void setLogCnt(qint16 i, qint32 v);
    qint16 Flags(qint16 i) const;
    void setFlags(qint16 i, qint16 v);
    QDateTime Dates(qint16 i) const;
    void setDates(qint16 i, const QDateTime& v);
    // The header's date (GasBaseInfo 2).
    using PageLogRecord::Dates;

    // The entries in use, for the store.
    const PowerEvent& Event(qint32 i) const { return m_events[size_t(i)]; }

    // Decodes a power page (counter, date, on byte) into entry DataCount; VbError 9 when the entries
    // are full or the page is shorter than its nine bytes.
    bool SetData(const QByteArray& vData);

    // Stores the events under the connected instrument's Power Events head row, skipping the times
    // stored already: under a savepoint of the store session, or in a transaction of its own. A
    // failed head row step sets Error; nothing of the record is written and the failure is raised.
    void Update();
    // Reads a stored head row (SeqNo and ModelName) back into the header and channel records 0 to 5;
    // LogNo, the high alarm points and the events stay.
    void ReLoad();

private:
    static bool reachable(qint16 i) { return i >= 0 && i < ReachableEntries; }
    void storeEvents(StoreSession::Record& record);

    qint32 m_dataCount = 0;
    std::vector<PowerEvent> m_events;
};
