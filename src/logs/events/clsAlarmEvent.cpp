/*
 * Decodes alarm event pages. Kind fixes the value scaling and the event codes this kind reads and
 * writes. SetData turns each 4-byte record into an event; for the WARNING to TWA events it also
 * sets that alarm point on the event's channel. Update and ReLoad hand the alarm kind's parameters
 * to the shared store and read-back of GasEventRecord.
 */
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
        // Every code below CodeCount is readable except 13, 16, 23 and 25; the writable set is the
        // same.
        for (int code = 0; code < PageLogKind::CodeCount; ++code)
            if (code != 13 && code != 16 && code != 23 && code != 25)
                k.ReadableCodes |= 1u << code;
        k.WritableCodes = k.ReadableCodes;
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
    // Only the reachable entries are reset, and their dates are left as they are, because
    // appendEvent overwrites the date of each slot it hands out.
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
    // st moves past the record before the gas check, so a dropped event still uses up its 4 bytes.
    st = qint16(q + EventRecordSize);
    // The gas byte is 0xB0 plus the gas number: 0xB3 gives channel 3, 0xBF gives 15 (the body),
    // and a byte below 0xB0 gives a negative number that is dropped.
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
    // Event -10002, for example, stores the scaled value as Alarm and, in the second range, ORs
    // bit 2 into LoFlag; nothing here ever clears a bit.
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

void clsAlarmEvent::Update()
{
    // Head rows of kind 5, named "Alarm Events", take the log number. Because unnamed events are
    // not skipped, such an event makes the store throw.
    StoreEvents({5, QStringLiteral("Alarm Events"), QStringLiteral("Alarm_Event"), true, false});
}

void clsAlarmEvent::ReLoad()
{
    ReloadHead(StoredChannels);
}
