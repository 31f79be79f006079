#pragma once

#include <QByteArray>

#include "logs/events/GasEventRecord.h"

// One used page of the alarm event area: header A and a list of 4-byte alarm events (gas byte,
// event code, value code), all at the page's date. A WARNING to TWA event sets that alarm point of
// its channel; a point in the second range sets its LoFlag bit for good.
class clsAlarmEvent : public GasEventRecord
{
public:
    static constexpr int EventRecordSize = 4;

    clsAlarmEvent();

    // Header, channel records 0 to 5 and the gas and event numbers of entries 0 to 1023.
    void ClearDatas() override;

    // Decodes the event record at st and moves st 4 on. An event whose gas byte names neither a
    // channel nor the body is dropped (false); a record beyond the page is VbError 9.
    bool SetData(const QByteArray& vData, qint16& st);

    // Stores the page's events under the identity's Alarm Events head row, skipping stored ones.
    // In its collection's store session the record stores under a savepoint, else in a transaction
    // of its own.
    void Update();
    // Reads a stored head row (SeqNo and ModelName) back into the header and channel records.
    void ReLoad();

    static const PageLogKind& Kind();

private:
    void clearEvents();
};
