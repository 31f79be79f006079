#include "logs/events/clsTroubleEvent.h"

#include "common/modGasCommon.h"
#include "platform/VbError.h"

const PageLogKind& clsTroubleEvent::Kind()
{
    static const PageLogKind kind = [] {
        PageLogKind k;
        k.Desit = -10000;
        for (int code = 0; code < PageLogKind::CodeCount; ++code)
            if (code != 16 && code != 23 && code != 25)
                k.ReadableCodes |= 1u << code;
        using W = ChannelWrite;
        k.Writes[0] = k.Writes[4] = W::Text;
        k.Writes[10] = W::Flag;
        k.Writes[17] = k.Writes[24] = W::Int16;
        k.Writes[18] = W::Single;
        for (int code : {1, 2, 5, 6, 7, 11, 12, 13, 14, 15})
            k.Writes[size_t(code)] = W::SingleIfNumber;
        k.Writes[3] = W::Int16IfNumber;
        k.Writes[8] = k.Writes[9] = W::DateIfDate;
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
    const QDateTime now = QDateTime::currentDateTime();
    for (int i = 0; i < ReachableEntries; ++i) {
        m_events[size_t(i)].Events = 0;
        m_events[size_t(i)].Dates = now;
    }
}

void clsTroubleEvent::setDataCount(qint16 v)
{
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
    e.GasNo = qint16(quint8(vData[p]) - 0xB0);
    if (p + 1 >= vData.size())
        throw VbError(VbError::SubscriptOutOfRange);
    e.Events = CodeIndex(quint8(vData[p + 1]));
    e.Dates = m_dates;
    ++m_dataCount;
    st = qint16(p + EventRecordSize);
    return true;
}

void clsTroubleEvent::Update(StoreSession* session)
{
    // An event that names neither a channel nor the body (an erased event record) is no trouble event.
    for (qint32 i = 0; i < m_dataCount; ++i)
        if (!NamesChannelOrBody(m_events[size_t(i)].GasNo))
            return;
    StoreEvents({6, QStringLiteral("Trouble Events"), QStringLiteral("Trouble_Event"), false}, session);
}

void clsTroubleEvent::ReLoad()
{
    ReloadHead(ClearedChannels);
}
