/*
 * Decodes one page of the trouble event area into a GasEventRecord that lists its events. Kind
 * builds the shared field description once, the constructor and ClearDatas empty the list, and
 * SetData appends one 2-byte event per call, dated by the page header. Update and ReLoad pass
 * storage to StoreEvents and ReloadHead.
 */
#include "logs/events/clsTroubleEvent.h"

#include "common/modGasCommon.h"
#include "platform/VbError.h"

const PageLogKind& clsTroubleEvent::Kind()
{
    static const PageLogKind kind = [] {
        PageLogKind k;
        k.Desit = -10000;
        // Readable: every code below CodeCount except 16, 23 and 25.
        for (int code = 0; code < PageLogKind::CodeCount; ++code)
            if (code != 16 && code != 23 && code != 25)
                k.ReadableCodes |= 1u << code;
        // The second range, the lower limit and A1H are not written.
        for (int code = 0; code <= 18; ++code)
            if (code != 16)
                k.WritableCodes |= 1u << code;
        // Code 24 is writable although it lies outside 0 to 18.
        k.WritableCodes |= 1u << 24;
        return k;
    }();
    return kind;
}

clsTroubleEvent::clsTroubleEvent() : GasEventRecord(Kind())
{
    clearEvents();
}

void clsTroubleEvent::ClearDatas()
{
    GasEventRecord::ClearDatas();
    clearEvents();
}

void clsTroubleEvent::clearEvents()
{
    m_dataCount = 0;
    // One clock read gives every reset entry the same date.
    const QDateTime now = QDateTime::currentDateTime();
    for (int i = 0; i < ReachableEntries; ++i) {
        m_events[size_t(i)].Events = 0;
        m_events[size_t(i)].Dates = now;
    }
}

void clsTroubleEvent::setDataCount(qint16 v)
{
    // Only the upper end is clamped: 2000 becomes ReachableEntries, and a negative value stays as
    // it is.
    m_dataCount = v < ReachableEntries ? v : ReachableEntries;
}

QDateTime clsTroubleEvent::DateTimes(qint16 i) const
{
    return reachable(i) ? m_events[size_t(i)].Dates : VbDate::Zero();
}

bool clsTroubleEvent::SetData(const QByteArray& vData, qint16& st)
{
    const int p = st;
    if (m_dataCount < 0 || m_dataCount >= EventEntries || p < 0 || p >= vData.size())
        throw VbError(VbError::SubscriptOutOfRange);
    GasEvent& e = m_events[size_t(m_dataCount)];
    // The gas byte counts from 0xB0: 0xB3 gives 3, and a byte below 0xB0 gives a negative number.
    e.GasNo = qint16(quint8(vData[p]) - 0xB0);
    if (p + 1 >= vData.size())
        throw VbError(VbError::SubscriptOutOfRange);
    e.Events = CodeIndex(quint8(vData[p + 1]));
    // The event takes the header's date, not a date of its own.
    e.Dates = m_header.Dates;
    ++m_dataCount;
    st = qint16(p + EventRecordSize);
    return true;
}

void clsTroubleEvent::Update()
{
    // An event that names neither a channel nor the body (an erased event record) is no trouble event.
    StoreEvents({6, QStringLiteral("Trouble Events"), QStringLiteral("Trouble_Event"), false, true});
}

void clsTroubleEvent::ReLoad()
{
    ReloadHead(ClearedChannels);
}
