#include "logs/PageLogRecord.h"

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

QVariant PageLogRecord::GasBaseInfo(qint32 Types) const
{
    switch (Types) {
    case 0: return m_names;
    case 1: return m_logNo;
    case 2: return m_dates;
    case 6: return DispText(m_userId, DispUserId);
    case 7: return DispText(m_stationId, DispStationId);
    case 8: return DispText(m_serialNo, DispSerialNo);
    case 9: return m_folderId;
    case 10: return m_interval;
    case 11: return QVariant::fromValue(m_sampling);
    case 12: return m_dcount;
    case 13: return QVariant::fromValue(m_lunchBreak);
    default: return Null();
    }
}

void PageLogRecord::setGasBaseInfo(qint32 Types, const QVariant& value)
{
    double d = 0;
    QDateTime dt;
    switch (Types) {
    case 0: m_names = value.toString(); break;
    case 9: m_folderId = value.toString(); break;
    case 1: m_logNo = ToInteger<qint16>(RequireNumber(value)); break;
    case 2:
        if (DateOf(value, dt))
            m_dates = dt;
        break;
    case 6: m_userId = DispText(value.toString(), DispUserId); break;
    case 7: m_stationId = DispText(value.toString(), DispStationId); break;
    case 8: m_serialNo = DispText(value.toString(), DispSerialNo); break;
    case 10:
        if (NumberOf(value, d))
            m_interval = ToInteger<qint32>(d);
        break;
    case 12:
        if (NumberOf(value, d))
            m_dcount = ToInteger<qint32>(d);
        break;
    case 11:
        if (NumberOf(value, d))
            m_sampling = ToInteger<qint16>(d);
        break;
    case 13:
        if (NumberOf(value, d))
            m_lunchBreak = ToInteger<qint16>(d);
        break;
    default: break;
    }
}

QVariant PageLogRecord::GasListInfo(qint16 GasNo, qint32 Types) const
{
    if (GasNo < 0 || GasNo >= ReachableChannels)
        return {};
    if (Types < 0 || Types >= PageLogKind::CodeCount || !(m_kind.ReadableCodes & (1u << Types)))
        return Null();
    const ChannelInfo& c = m_channels[size_t(GasNo)];
    switch (Types) {
    case 0: return c.Name;
    case 1: return c.Full;
    case 2: return c.Desit;
    case 3: return QVariant::fromValue(c.Point);
    case 4: return c.Unit;
    case 5: return c.Avr;
    case 6: return c.Max;
    case 7: return c.Min;
    case 8: return c.MaxDate;
    case 9: return c.MinDate;
    case 10: return c.Enable;
    case 11: return c.Warning;
    case 12: return c.Alarm;
    case 13: return c.AlarmH;
    case 14: return c.Stel;
    case 15: return c.Twa;
    case 17: return QVariant::fromValue(c.LoFlag);
    case 18: return c.Ratio;
    case 19: return c.Full_l;
    case 20: return c.Desit_l;
    case 21: return QVariant::fromValue(c.Point_l);
    case 22: return c.Unit_l;
    case 24: return QVariant::fromValue(c.Pos);
    case 26: return c.LowerLimit;
    default: return Null();
    }
}

namespace {

// The field a GasListInfo code names, by type; null where the code names none of that type.
struct FieldRef
{
    QString* text = nullptr;
    float* single = nullptr;
    qint16* int16 = nullptr;
    QDateTime* date = nullptr;
    bool* flag = nullptr;
};

FieldRef fieldOf(ChannelInfo& c, qint32 code)
{
    switch (code) {
    case 0: return {.text = &c.Name};
    case 1: return {.single = &c.Full};
    case 2: return {.single = &c.Desit};
    case 3: return {.int16 = &c.Point};
    case 4: return {.text = &c.Unit};
    case 5: return {.single = &c.Avr};
    case 6: return {.single = &c.Max};
    case 7: return {.single = &c.Min};
    case 8: return {.date = &c.MaxDate};
    case 9: return {.date = &c.MinDate};
    case 10: return {.flag = &c.Enable};
    case 11: return {.single = &c.Warning};
    case 12: return {.single = &c.Alarm};
    case 13: return {.single = &c.AlarmH};
    case 14: return {.single = &c.Stel};
    case 15: return {.single = &c.Twa};
    case 17: return {.int16 = &c.LoFlag};
    case 18: return {.single = &c.Ratio};
    case 19: return {.single = &c.Full_l};
    case 20: return {.single = &c.Desit_l};
    case 21: return {.int16 = &c.Point_l};
    case 22: return {.text = &c.Unit_l};
    case 24: return {.int16 = &c.Pos};
    case 26: return {.single = &c.LowerLimit};
    default: return {};
    }
}

} // namespace

void PageLogRecord::setGasListInfo(qint16 GasNo, qint32 Types, const QVariant& value)
{
    if (GasNo < 0 || GasNo >= ReachableChannels || Types < 0 || Types >= PageLogKind::CodeCount)
        return;
    const FieldRef f = fieldOf(m_channels[size_t(GasNo)], Types);
    double d = 0;
    QDateTime dt;
    switch (m_kind.Writes[size_t(Types)]) {
    case ChannelWrite::Ignore: break;
    case ChannelWrite::Text:
        if (f.text)
            *f.text = value.toString();
        break;
    case ChannelWrite::Flag:
        if (f.flag)
            *f.flag = ToFlag(value);
        break;
    case ChannelWrite::Int16:
        if (f.int16)
            *f.int16 = ToInteger<qint16>(RequireNumber(value));
        break;
    case ChannelWrite::Int16IfNumber:
        if (f.int16 && NumberOf(value, d))
            *f.int16 = ToInteger<qint16>(d);
        break;
    case ChannelWrite::Single:
        if (f.single)
            *f.single = ValLocale(value);
        break;
    case ChannelWrite::SingleIfNumber:
        if (f.single && NumberOf(value, d))
            *f.single = ValLocale(value);
        break;
    case ChannelWrite::DateIfDate:
        if (f.date && DateOf(value, dt))
            *f.date = dt;
        break;
    }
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
    for (const LogHeaders::HeaderChannel& b : h.Channels) {
        ChannelInfo& c = m_channels[size_t(b.Channel)];
        c.Port = b.Channel;
        c.Name = b.Name;
        c.Point = b.Point;
        c.Unit = b.Unit;
        c.Desit = b.Desit;
        c.Full = b.Full;
        c.Point_l = b.PointL;
        c.Unit_l = b.UnitL;
        c.Desit_l = b.DesitL;
        c.Full_l = b.FullL;
        c.Ratio = b.Ratio;
        c.Pos = b.Pos;
        c.Enable = true;
    }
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
