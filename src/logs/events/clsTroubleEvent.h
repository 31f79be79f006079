#pragma once

#include <QByteArray>

#include "logs/events/GasEventRecord.h"

// One used page of the trouble event area: header A and one 2-byte trouble event (gas byte, event
// code) at the page's date. No channel record changes with the event.
class clsTroubleEvent : public GasEventRecord
{
public:
    static constexpr int EventRecordSize = 2;

    clsTroubleEvent();

    // Header, channel records 0 to 5, and the event numbers and dates of entries 0 to 1023.
    void ClearDatas() override;

    // Entries in use: a value of 1024 or more is taken as 1024.
    void setDataCount(qint16 v);
    // Entry i's date; day 0 for an index out of reach.
    QDateTime DateTimes(qint16 i) const;
    void setDateTimes(qint16 i, const QDateTime& v) { setDates(i, v); }

    // Decodes the event record at st and moves st 2 on; VbError 9 beyond the page or a full list.
    bool SetData(const QByteArray& vData, qint16& st);

    // Stores the page's event under the identity's Trouble Events head row, unless it is stored; a
    // page whose event names neither a channel nor the body stores nothing.
    // In its collection's store session the record stores under a savepoint, else in a transaction
    // of its own.
    void Update();
    // Reads a stored head row (SeqNo and ModelName) back into the header and channel records 0 to 5.
    void ReLoad();

    static const PageLogKind& Kind();

private:
    void clearEvents();
};
