#include "logs/events/clsAlarmEvent.h"

#include "common/modGasCommon.h"
#include "logs/LogHeaders.h"
#include "platform/VbError.h"

const PageLogKind& clsAlarmEvent::Kind()
{
    static const PageLogKind kind = [] {
        PageLogKind k;
        k.Desit = -10000;
        k.ClearSecondRange = true;
        k.Desit_l = -10000;
        for (int code = 0; code < PageLogKind::CodeCount; ++code)
            if (code != 13 && code != 16 && code != 23 && code != 25)
                k.ReadableCodes |= 1u << code;
        using W = ChannelWrite;
        for (int code : {1, 2, 5, 6, 7, 11, 12, 14, 15})
            k.Writes[size_t(code)] = W::SingleIfNumber;
        k.Writes[3] = W::Int16IfNumber;
        k.Writes[8] = k.Writes[9] = W::DateIfDate;
        k.Writes[0] = k.Writes[4] = k.Writes[22] = W::Text;
        k.Writes[10] = W::Flag;
        k.Writes[17] = k.Writes[24] = k.Writes[21] = W::Int16;
        k.Writes[18] = k.Writes[19] = k.Writes[20] = k.Writes[26] = W::Single;
        return k;
    }();
    return kind;
}

clsAlarmEvent::clsAlarmEvent() : GasEventRecord(Kind())
{
    clearEvents();
}

void clsAlarmEvent::ClearDatas()
{
    m_dataCount = 0;
    GasEventRecord::ClearDatas();
    clearEvents();
}

void clsAlarmEvent::clearEvents()
{
    m_dataCount = 0;
    for (int i = 0; i < ReachableEntries; ++i) {
        m_events[size_t(i)].GasNo = 0;
        m_events[size_t(i)].Events = 0;
    }
}

bool clsAlarmEvent::SetData(const QByteArray& vData, qint16& st)
{
    const int q = st;
    if (q < 0 || q + EventRecordSize > vData.size())
        throw VbError(VbError::SubscriptOutOfRange);
    auto at = [&](int k) { return quint8(vData[q + k]); };
    st = qint16(q + EventRecordSize);
    const qint16 gasNo = qint16(at(0) - 0xB0);
    if (!NamesChannelOrBody(gasNo))
        return false;
    GasEvent& e = appendEvent();
    e.GasNo = gasNo;
    e.Events = CodeIndex(at(1));
    if (gasNo == BodyGas)
        return true;

    struct PointOfEvent
    {
        qint16 event;
        float ChannelInfo::*point;
        qint16 bit;
    };
    static constexpr PointOfEvent points[] = {{-10001, &ChannelInfo::Warning, 1},
                                              {-10002, &ChannelInfo::Alarm, 2},
                                              {-10003, &ChannelInfo::AlarmH, 4},
                                              {-10004, &ChannelInfo::Stel, 8},
                                              {-10005, &ChannelInfo::Twa, 16}};
    ChannelInfo& c = m_channels[size_t(gasNo)];
    for (const PointOfEvent& p : points) {
        if (p.event != e.Events)
            continue;
        const LogHeaders::ScaledValue v = LogHeaders::ScaleValueCode(at(2), at(3), c.Desit, c.Desit_l);
        c.*p.point = v.Value;
        if (v.SecondRange)
            c.LoFlag = qint16(c.LoFlag | p.bit);
    }
    return true;
}

void clsAlarmEvent::Update(StoreSession* session)
{
    StoreEvents({5, QStringLiteral("Alarm Events"), QStringLiteral("Alarm_Event"), true}, session);
}

void clsAlarmEvent::ReLoad()
{
    ReloadHead(StoredChannels);
}
