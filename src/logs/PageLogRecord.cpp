/*
 * Holds the shared record of the page log kinds. The constructor zeroes all nine channel records
 * and then runs ClearDatas, which puts the -10000 empty marks on channels 0 to 5 as the
 * PageLogKind says. Header values go through TrendHeader by code, limited to the codes a page
 * shares with the trend records. Channel values go through ChannelFields, gated by the kind's
 * readable and writable bit masks. SetHeaderA decodes into a local HeaderA and copies its identity
 * before it checks whether the rest of the header is taken.
 */
#include "logs/PageLogRecord.h"

#include <limits>

#include "common/modHelpers.h"
#include "common/modMain.h"
#include "logs/ChannelFields.h"
#include "logs/LogHeaders.h"
#include "logs/LogValueConvert.h"
#include "logs/TrendHeaderFill.h"

using namespace LogValue;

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
    // Channels 6 to 8, which ClearDatas never touches, keep this zero record; the kind's values
    // are laid over 0 to 5 only.
    m_channels.fill(zeroChannel());
    // The qualified call runs this class's ClearDatas, not an override.
    PageLogRecord::ClearDatas();
}

QVariant PageLogRecord::Null()
{
    return LogValue::Null();
}

void PageLogRecord::ClearDatas()
{
    m_seqNo = 0;
    m_header.Clear();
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
        // A kind without AlarmH leaves the field as it was, which is zero for a new record.
        if (m_kind.AlarmH)
            c.AlarmH = *m_kind.AlarmH;
        if (m_kind.ClearSecondRange) {
            c.Full_l = -10000;
            c.Desit_l = m_kind.Desit_l;
            c.Point_l = -10000;
            c.Unit_l = QStringLiteral("-10000");
        }
    }
    // The path is read again from the global settings on every clear, so a record that is cleared
    // picks up the current data base.
    m_dbPath = gMain().DataBasePath;
}

namespace {

// The header codes a page record shares with the trend records: all but the end time and H2.
bool sharedHeaderCode(qint32 Types)
{
    // Codes 3 to 5 and 14 and above are refused, so GasBaseInfo(4) answers Null and
    // setGasBaseInfo(4, x) does nothing.
    return (Types >= 0 && Types <= 2) || (Types >= 6 && Types <= 13);
}

} // namespace

QVariant PageLogRecord::GasBaseInfo(qint32 Types) const
{
    return sharedHeaderCode(Types) ? m_header.Get(Types, false) : Null();
}

void PageLogRecord::setGasBaseInfo(qint32 Types, const QVariant& value)
{
    if (!sharedHeaderCode(Types))
        return;
    if (Types != 1) {
        m_header.Set(Types, value, false);
        return;
    }
    // Any log number of a header (0 to 65535) is taken.
    const qint32 n = ToInteger<qint32>(RequireNumber(value));
    if (n < std::numeric_limits<qint16>::min() || n > 65535)
        throw VbError(VbError::Overflow);
    m_header.LogNo = n;
}

QVariant PageLogRecord::GasListInfo(qint16 GasNo, qint32 Types) const
{
    // A channel out of reach gives an invalid QVariant (Empty), which is not the Null that an
    // unread code gives; channel 8 is stored but never reached here.
    if (GasNo < 0 || GasNo >= ReachableChannels)
        return {};
    // The range test comes before the shift so the shift count stays below 32; a code whose bit is
    // clear in ReadableCodes answers Null.
    if (Types < 0 || Types >= PageLogKind::CodeCount || !(m_kind.ReadableCodes & (1u << Types)))
        return Null();
    return ChannelFields::Get(m_channels[size_t(GasNo)], Types);
}

void PageLogRecord::setGasListInfo(qint16 GasNo, qint32 Types, const QVariant& value)
{
    if (GasNo < 0 || GasNo >= ReachableChannels || Types < 0 || Types >= PageLogKind::CodeCount)
        return;
    // A write to a channel or code out of range, or to a code the kind does not mark writable, is
    // dropped without an error.
    if (m_kind.WritableCodes & (1u << Types))
        ChannelFields::Set(m_channels[size_t(GasNo)], Types, value);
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
    m_header.LogNo = h.LogNo;
    // A Null text from the decode leaves the held identity field unchanged.
    if (!h.UserID.isNull())
        m_header.UserID = h.UserID;
    if (!h.StationID.isNull())
        m_header.StationID = h.StationID;
    if (!h.SerialNo.isNull())
        m_header.SerialNo = h.SerialNo;
    // The channel blocks fill their records before acceptance is known, so a rejected header still
    // changes them.
    for (const LogHeaders::HeaderChannel& b : h.Channels)
        TrendHeaderFill::Channel(m_channels[size_t(b.Channel)], b);
    // A negative Sampling from the decode leaves the held value.
    if (h.Sampling >= 0)
        m_header.Sampling = h.Sampling;
    if (!accepted)
        return false;
    // Dates, LunchBreak and Interval come only from an accepted header.
    m_header.Dates = h.Dates;
    m_header.LunchBreak = h.LunchBreak;
    m_header.Interval = h.Interval;
    return true;
}

qint32 PageLogRecord::Port2Ch(qint16 Port) const
{
    // All nine records are searched, including channel 8; when two records share a port, the lower
    // index is returned.
    for (int i = 0; i < ChannelCount; ++i)
        if (m_channels[size_t(i)].Port == Port)
            return i;
    return -1;
}
