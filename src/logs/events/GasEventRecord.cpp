/*
 * The accessors keep to entries 0 to 1023 and fall back outside that range: a getter returns the
 * current time or zero, and a setter writes nothing. appendEvent fills slots in order from
 * m_dataCount and stamps each with the page header's date.
 */
#include "logs/events/GasEventRecord.h"

#include "platform/VbError.h"

// One cleared entry copied into every slot: a date is costly to make, cheap to copy.
GasEventRecord::GasEventRecord(const PageLogKind& kind) : PageLogRecord(kind), m_events(EventEntries, GasEvent{}) {}

QDateTime GasEventRecord::Dates(qint16 i) const
{
    return reachable(i) ? m_events[size_t(i)].Dates : QDateTime::currentDateTime();
}

void GasEventRecord::setDates(qint16 i, const QDateTime& v)
{
    if (reachable(i))
        m_events[size_t(i)].Dates = v;
}

qint16 GasEventRecord::Events(qint16 i) const
{
    return reachable(i) ? m_events[size_t(i)].Events : qint16(0);
}

void GasEventRecord::setEvents(qint16 i, qint16 v)
{
    if (reachable(i))
        m_events[size_t(i)].Events = v;
}

qint16 GasEventRecord::GasNo(qint16 i) const
{
    return reachable(i) ? m_events[size_t(i)].GasNo : qint16(0);
}

void GasEventRecord::setGasNo(qint16 i, qint16 v)
{
    if (reachable(i))
        m_events[size_t(i)].GasNo = v;
}

GasEventRecord::GasEvent& GasEventRecord::appendEvent()
{
    // Up to EventEntries (1025) slots can be filled, one more than the accessors reach; a full
    // list or a negative count throws SubscriptOutOfRange.
    if (m_dataCount < 0 || m_dataCount >= EventEntries)
        throw VbError(VbError::SubscriptOutOfRange);
    GasEvent& e = m_events[size_t(m_dataCount)];
    e.Dates = m_header.Dates;
    ++m_dataCount;
    return e;
}
