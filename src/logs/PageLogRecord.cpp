#include "logs/PageLogRecord.h"

#include <limits>

#include "common/modHelpers.h"
#include "common/modMain.h"
#include "logs/LogHeaders.h"
#include "logs/RecordValues.h"

using namespace RecordValues;

namespace {

// A channel record as a new page record starts: every field zero, empty, false or day 0.
ChannelInfo zeroChannel()
{
    ChannelInfo c;
    c.Full = c.Desit = c.Avr = c.Max = c.Min = 0;
    c.Point = c.Point_l = c.Port = c.Pos = c.PRange = c.Combi = 0;
    c.MaxDate = c.MinDate = VbDate::Zero();
    c.Warning = c.Alarm = c.AlarmH = c.Stel = c.Twa = c.Ratio = 0;
    c.Full_l = c.Desit_l = c.LowerLimit = 0;
    return c;
}

} // namespace

PageLogRecord::PageLogRecord(const PageLogKind& kind) : m_kind(kind)
{
    m_channels.fill(zeroChannel());
    PageLogRecord::ClearDatas();
}

QVariant PageLogRecord::Null()
{
    return QVariant::fromValue(nullptr);
}

void PageLogRecord::ClearDatas()
{
    m_seqNo = 0;
    m_names.clear();
    m_dates = VbDate::EmptyDate();
    m_userId = DispText(QStringLiteral(" "), DispUserId);
    m_stationId = DispText(QStringLiteral(" "), DispStationId);
    m_serialNo = DispText(QStringLiteral(" "), DispSerialNo);
    m_folderId.clear();
    m_interval = 0;
    m_sampling = 0;
    m_dcount = 0;
    m_lunchBreak = 0;
    for (int i = 0; i < ClearedChannels; ++i) {
        ChannelInfo& c = m_channels[size_t(i)];
        c.Name.clear();
        c.Unit.clear();
        c.Full = c.Avr = c.Max = c.Min = -10000;
        c.Warning = c.Alarm = c.Stel = c.Twa = c.Ratio = -10000;
        c.Point = -10000;
        c.Desit = m_kind.Desit;
        c.MaxDate = c.MinDate = VbDate::EmptyDate();
        c.Enable = false;
        if (m_kind.AlarmH)
            c.AlarmH = *m_kind.AlarmH;
        if (m_kind.ClearSecondRange) {
            c.Full_l = -10000;
            c.Desit_l = m_kind.Desit_l;
            c.Point_l = -10000;
            c.Unit_l = QStringLiteral("-10000");
        }
    }
    m_dbPath = gMain().DataBasePath;
}

HeaderFields PageLogRecord::headerFields()
{
    return {m_names,    m_logNo,    m_dates,    m_userId, m_stationId, m_serialNo,
            m_folderId, m_interval, m_sampling, m_dcount, m_lunchBreak};
}

QVariant PageLogRecord::GasBaseInfo(qint32 Types) const
{
    const QVariant v = const_cast<PageLogRecord*>(this)->headerFields().Get(Types);
    return v.isValid() ? v : Null();
}

void PageLogRecord::setGasBaseInfo(qint32 Types, const QVariant& value)
{
    if (Types != 1) {
        headerFields().Set(Types, value);
        return;
    }
    // Any log number of a header (0 to 65535) is taken.
    const qint32 n = ToInteger<qint32>(RequireNumber(value));
    if (n < std::numeric_limits<qint16>::min() || n > 65535)
        throw VbError(VbError::Overflow);
    m_logNo = n;
}

QVariant PageLogRecord::GasListInfo(qint16 GasNo, qint32 Types) const
{
    if (GasNo < 0 || GasNo >= ReachableChannels)
        return {};
    if (Types < 0 || Types >= PageLogKind::CodeCount || !(m_kind.ReadableCodes & (1u << Types)))
        return Null();
    return ChannelFields::Get(m_channels[size_t(GasNo)], Types);
}

void PageLogRecord::setGasListInfo(qint16 GasNo, qint32 Types, const QVariant& value)
{
    if (GasNo < 0 || GasNo >= ReachableChannels || Types < 0 || Types >= PageLogKind::CodeCount)
        return;
    ChannelFields::Set(m_channels[size_t(GasNo)], Types, value, m_kind.Writes[size_t(Types)]);
}

void PageLogRecord::PointUnit(quint8 dat, qint16& pt, QString& unit)
{
    LogHeaders::PointUnit(dat, pt, unit);
}

bool PageLogRecord::SetHeaderA(const QByteArray& vData, qint16& st)
{
    LogHeaders::HeaderA h;
    const bool accepted = LogHeaders::ReadHeaderA(vData, st, h);
    // A rejected header still leaves the identity it read, as the page's identity.
    m_logNo = h.LogNo;
    if (!h.UserID.isNull())
        m_userId = h.UserID;
    if (!h.StationID.isNull())
        m_stationId = h.StationID;
    if (!h.SerialNo.isNull())
        m_serialNo = h.SerialNo;
    for (const LogHeaders::HeaderChannel& b : h.Channels)
        ChannelFields::FromHeader(m_channels[size_t(b.Channel)], b);
    if (h.Sampling >= 0)
        m_sampling = h.Sampling;
    if (!accepted)
        return false;
    m_dates = h.Dates;
    m_lunchBreak = h.LunchBreak;
    m_interval = h.Interval;
    return true;
}

qint32 PageLogRecord::Port2Ch(qint16 Port) const
{
    for (int i = 0; i < ChannelCount; ++i)
        if (m_channels[size_t(i)].Port == Port)
            return i;
    return -1;
}
