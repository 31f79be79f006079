/*
 * Holds one snapshot record: a header, nine channel records and up to 273 reading rows. Rows are
 * made only as they are first reached. ClearDatas resets the header, the six gas channels and the
 * rows used so far, but keeps the channel fields that only decoding or reloading sets. The row
 * accessors check the row index (0 to 272) and the channel (0 to 8), then read or write one field.
 * The header and channel fields are read and written by numeric code through PeriodHeader and
 * ChannelFields.
 */
#include "logs/snapshot/clsSnapShot.h"

#include <algorithm>

#include "common/modHelpers.h"
#include "common/modMain.h"
#include "logs/ChannelFields.h"
#include "logs/LogValueConvert.h"
#include "logs/PeriodHeader.h"
#include "platform/VbDate.h"
#include "platform/VbError.h"

using namespace LogValue;

namespace {

// Accepts channels 0 to 8, temperature and the two unused channels included. Anything else throws
// VbError 9.
void requireChannel(qint16 GasNo)
{
    if (GasNo < 0 || GasNo >= SnapShotChannels)
        throw VbError(VbError::SubscriptOutOfRange);
}

// A channel as a new record holds it: every field zero or empty.
ChannelInfo zeroChannel()
{
    // Used only by the constructor, for all nine channels, so temperature and the unused channels
    // also start with these values.
    ChannelInfo c;
    c.Full = c.Desit = c.Avr = c.Max = c.Min = 0;
    c.Point = c.Point_l = c.Port = c.PRange = c.Combi = 0;
    c.MaxDate = c.MinDate = VbDate::Zero();
    c.Warning = c.Alarm = c.AlarmH = c.Stel = c.Twa = 0;
    c.Ratio = c.Full_l = c.Desit_l = c.LowerLimit = 0;
    return c;
}

} // namespace

clsSnapShot::clsSnapShot()
{
    const QDateTime zero = VbDate::Zero();
    m_head.Dates = m_head.Last = m_periodStart = m_periodEnd = m_baseDate = zero;
    // Must come before ClearDatas, because ClearDatas copies the kept fields (LoFlag, Pos,
    // LowerLimit, Port, PRange, Combi) from the current channel. Filling first makes those start
    // at zero.
    m_channels.fill(zeroChannel());
    ClearDatas();
}

// A download makes hundreds of records that each use one row of the 273 a read-back may fill.
SnapShotRow& clsSnapShot::rowAt(qint32 index) const
{
    // Callers must keep the index non-negative; row() limits it to 0 to 272. Growing the vector
    // may move the rows, so a reference taken earlier must not be kept across a call that reaches
    // a higher index.
    if (size_t(index) >= m_rows.size()) {
        const QDateTime zero = VbDate::Zero();
        const size_t first = m_rows.size();
        m_rows.resize(size_t(index) + 1);
        for (size_t i = first; i < m_rows.size(); ++i)
            m_rows[i].GasDate = zero;
    }
    return m_rows[size_t(index)];
}

QVariant clsSnapShot::Null()
{
    return LogValue::Null();
}

void clsSnapShot::setSnapCount(qint32 v)
{
    // Goes through ToInteger<qint16>, so values outside the 16-bit range raise an error instead of
    // wrapping.
    m_snapCount = ToInteger<qint16>(v);
}

void clsSnapShot::ClearDatas()
{
    m_error = false;
    m_failReason.clear();
    m_duplicate = false;
    m_key.clear();
    m_seqNo = 0;
    m_head.Clear();
    // Only gas channels 0 to 5 are reset. The temperature channel and channels 7 and 8 keep what
    // they hold.
    for (int c = 0; c < SnapShotGasChannels; ++c) {
        // Range flags, position bytes, lower limits and ports are only set by decoding or reloading.
        ChannelInfo& ch = m_channels[c];
        const ChannelInfo kept = ch;
        ch = ChannelInfo{};
        ch.Desit = 0;
        ch.Desit_l = 0;
        ch.Unit_l = QStringLiteral("-10000");
        ch.MaxDate = ch.MinDate = VbDate::EmptyDate();
        ch.LoFlag = kept.LoFlag;
        ch.Pos = kept.Pos;
        ch.LowerLimit = kept.LowerLimit;
        ch.Port = kept.Port;
        ch.PRange = kept.PRange;
        ch.Combi = kept.Combi;
    }
    // Clears rows 0 to SnapCount, bounded to 0 to 272, so row 0 is always cleared. For example,
    // SnapCount 0 clears row 0 only, SnapCount 5 clears rows 0 to 5, and 300 clears rows 0 to 272.
    const qint32 last = std::min<qint32>(std::max<qint32>(m_snapCount, 0), SnapShotRowCount - 1);
    const QDateTime empty = VbDate::EmptyDate();
    // Row 0 is always reached here, so a fresh record holds at least one row.
    for (qint32 i = 0; i <= last; ++i) {
        SnapShotRow& r = rowAt(i);
        r.SeqNo = 0;
        r.GasDate = empty;
        r.StationID.clear();
        r.UserID.clear();
        r.LunchBreak = 0;
        r.LoFlag = 0;
        // Only the gas channels are reset; the temperature values of channel 6 stay as they were.
        for (int c = 0; c < SnapShotGasChannels; ++c)
            r.GasValue[c] = r.GasEvent[c] = r.MGasValue[c] = -10000.0f;
    }
    m_snapCount = 0;
    // The database path is read again from the global settings on every clear.
    m_dbPath = gMain().DataBasePath;
}

QVariant clsSnapShot::GasBaseInfo(qint32 Types) const
{
    return PeriodHeader::Get(m_head, m_periodStart, m_periodEnd, Types);
}

void clsSnapShot::setGasBaseInfo(qint32 Types, const QVariant& value)
{
    PeriodHeader::Set(m_head, m_periodStart, m_periodEnd, Types, value, false);
}

// A snapshot's channels have no A1H flag (code 16).
constexpr qint32 NoA1H = 16;

QVariant clsSnapShot::GasListInfo(qint16 GasNo, qint32 Types) const
{
    // Only the eight stored channel groups answer. Any other GasNo gives an invalid QVariant,
    // which is Empty.
    if (GasNo < 0 || GasNo >= SnapShotStoredChannels)
        return {};
    return Types == NoA1H ? Null() : ChannelFields::Get(m_channels[GasNo], Types);
}

void clsSnapShot::setGasListInfo(qint16 GasNo, qint32 Types, const QVariant& value)
{
    if (GasNo >= 0 && GasNo < SnapShotStoredChannels && Types != NoA1H)
        ChannelFields::Set(m_channels[GasNo], Types, value);
}

// The range is checked before rowAt, so a valid index may still grow the row vector up to row 272.
const SnapShotRow& clsSnapShot::row(qint32 Index) const
{
    if (Index < 0 || Index >= SnapShotRowCount)
        throw VbError(VbError::SubscriptOutOfRange);
    return rowAt(Index);
}

SnapShotRow& clsSnapShot::row(qint32 Index)
{
    if (Index < 0 || Index >= SnapShotRowCount)
        throw VbError(VbError::SubscriptOutOfRange);
    return rowAt(Index);
}

QVariant clsSnapShot::GasEvent(qint16 GasNo, qint32 Index) const
{
    const SnapShotRow& r = row(Index);
    requireChannel(GasNo);
    return r.GasEvent[GasNo];
}

void clsSnapShot::setGasEvent(qint16 GasNo, qint32 Index, const QVariant& v)
{
    SnapShotRow& r = row(Index);
    requireChannel(GasNo);
    // The value is narrowed to float, like the rows' other event values.
    r.GasEvent[GasNo] = float(RequireNumber(v));
}

qint16 clsSnapShot::LunchBreak(qint32 Index) const
{
    // Goes through ToInteger<qint16>, which raises an error when the stored LunchBreak is outside
    // the 16-bit range.
    return ToInteger<qint16>(row(Index).LunchBreak);
}

QString clsSnapShot::StationID(qint32 Index) const
{
    return row(Index).StationID;
}

QString clsSnapShot::UserID(qint32 Index) const
{
    return row(Index).UserID;
}

QDateTime clsSnapShot::GasDate(qint32 Index) const
{
    return row(Index).GasDate;
}

float clsSnapShot::GasValue(qint16 GasNo, qint32 Index) const
{
    const SnapShotRow& r = row(Index);
    requireChannel(GasNo);
    return r.GasValue[GasNo];
}

float clsSnapShot::MGasValue(qint16 GasNo, qint32 Index) const
{
    const SnapShotRow& r = row(Index);
    requireChannel(GasNo);
    return r.MGasValue[GasNo];
}

qint16 clsSnapShot::LoFlag(qint32 Index) const
{
    return row(Index).LoFlag;
}
