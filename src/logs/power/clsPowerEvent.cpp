/*
 * Collects decoded power events one page at a time: SetData writes the entry at DataCount and
 * advances it, and Update stores the entries in use. The accessors reach entries 0 to 1023 only,
 * while SetData may also fill entry 1024.
 */
#include "logs/power/clsPowerEvent.h"

#include "common/modBinaryDump.h"
#include "platform/VbError.h"

// 1025 entries, so SetData can still write index 1024 after DataCount reaches the cap of 1024.
clsPowerEvent::clsPowerEvent() : m_events(EventEntries, PowerEvent{}) {}

void clsPowerEvent::ClearDatas()
{
    InstrumentEventRecord::ClearDatas();
    m_dataCount = 0;
    // Entry 1024 is not reset here.
    for (int i = 0; i < ReachableEntries; ++i)
        m_events[size_t(i)] = PowerEvent{};
}

void clsPowerEvent::setDataCount(qint16 v)
{
    m_dataCount = v < ReachableEntries ? v : ReachableEntries;
}

qint32 clsPowerEvent::LogCnt(qint16 i) const
{
    return reachable(i) ? m_events[size_t(i)].LogCnt : 0;
}

void clsPowerEvent::setLogCnt(qint16 i, qint32 v)
{
    if (reachable(i))
        m_events[size_t(i)].LogCnt = v;
}

qint16 clsPowerEvent::Flags(qint16 i) const
{
    return reachable(i) ? m_events[size_t(i)].Flags : qint16(0);
}

void clsPowerEvent::setFlags(qint16 i, qint16 v)
{
    if (reachable(i))
        m_events[size_t(i)].Flags = v;
}

QDateTime clsPowerEvent::Dates(qint16 i) const
{
    return reachable(i) ? m_events[size_t(i)].Dates : VbDate::Zero();
}

void clsPowerEvent::setDates(qint16 i, const QDateTime& v)
{
    if (reachable(i))
        m_events[size_t(i)].Dates = v;
}

bool clsPowerEvent::SetData(const QByteArray& vData)
{
    const qint32 n = m_dataCount;
    if (n < 0 || n >= EventEntries || vData.size() < 9)
        throw VbError(VbError::SubscriptOutOfRange);
    PowerEvent& e = m_events[size_t(n)];
    // The counter is big-endian: bytes 0x01 0x02 give 258.
    e.LogCnt = quint8(vData[0]) * 256 + quint8(vData[1]);
    e.Dates = BytesToDate(vData, 2);
    // Only a byte of exactly 1 marks power-on; any other value reads as power-off.
    e.Flags = quint8(vData[8]) == 1 ? -1 : 0;
    m_dataCount = n + 1;
    return true;
}
