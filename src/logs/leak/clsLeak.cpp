/*
 * Holds one leak check log for display: a fixed block of 273 reading rows, nine channel records
 * and the head row. Construction sizes and blanks everything, and ClearDatas then resets the
 * header, channels 0 to 5 and only the rows in use. Every row accessor goes through row() and
 * gas(), which raise VbError instead of reading past the block. The channel accessors return an
 * empty QVariant for numbers outside 0 to 7 and Null() for the two codes a leak channel lacks.
 */
#include "logs/leak/clsLeak.h"

#include <algorithm>

#include "common/modMain.h"
#include "logs/ChannelFields.h"
#include "logs/LogValueConvert.h"
#include "logs/PeriodHeader.h"
#include "platform/VbDate.h"
#include "platform/VbError.h"

namespace {

// A channel as a new record holds it: every field zero or empty.
ChannelInfo zeroChannel()
{
    ChannelInfo c;
    c.Full = c.Desit = c.Avr = c.Max = c.Min = 0;
    c.Point = c.Point_l = c.Port = c.PRange = c.Combi = 0;
    c.MaxDate = c.MinDate = VbDate::Zero();
    c.Warning = c.Alarm = c.AlarmH = c.Stel = c.Twa = 0;
    c.Ratio = c.Full_l = c.Desit_l = c.LowerLimit = 0;
    return c;
}

// Only channels 0 to 5 of a row are blanked; channels 6 to 8 keep their defaults.
void clearRow(LeakRow& r)
{
    r.SeqNo = 0;
    r.Dates = VbDate::EmptyDate();
    r.Mode.clear();
    r.StationID.clear();
    r.UserID.clear();
    r.LoFlag = 0;
    for (int c = 0; c < LeakClearedChannels; ++c) {
        LeakRowGas& g = r.Gas[size_t(c)];
        g.Name.clear();
        g.Unit.clear();
        // -10000 is also what readPeriodRows falls back to for a missing Desit, Point or sts, so a
        // blank and a missing column read alike.
        g.Full = -10000;
        g.Desit = -10000;
        g.Point = -10000;
        g.Enable = false;
        g.val = -10000;
        g.sts = -10000;
    }
}

// Channel codes without a field in a leak check channel: the high alarm and the A1H flag.
bool notLeakChannelCode(qint32 Types)
{
    return Types == 13 || Types == 16;
}

} // namespace

// The 273 rows are allocated once here, so row() can index the vector without a size check of its
// own.
clsLeak::clsLeak() : m_rows(size_t(LeakRowCount))
{
    const QDateTime zero = VbDate::Zero();
    m_head.Dates = m_head.Last = m_periodStart = m_periodEnd = m_baseDate = zero;
    // All nine records start at zero; ClearDatas resets only 0 to 5, so records 6 to 8 keep these
    // zeros.
    m_channels.fill(zeroChannel());
    // m_leakCount is 0 at this point, so ClearDatas clears no rows and this loop blanks all 273.
    for (LeakRow& r : m_rows)
        clearRow(r);
    ClearDatas();
}

QVariant clsLeak::Null()
{
    return LogValue::Null();
}

void clsLeak::ClearDatas()
{
    m_error = 0;
    m_duplicate = 0;
    m_key.clear();
    m_seqNo = 0;
    m_head.Clear();
    for (int c = 0; c < LeakClearedChannels; ++c) {
        // The range flags, the spare integer and the lower limit are only set from outside.
        ChannelInfo& ch = m_channels[size_t(c)];
        // The old record is copied before the reset so that the fields listed below survive it.
        const ChannelInfo kept = ch;
        ch = ChannelInfo{};
        ch.Unit_l = QStringLiteral("-10000");
        ch.MaxDate = ch.MinDate = VbDate::EmptyDate();
        ch.LoFlag = kept.LoFlag;
        ch.Pos = kept.Pos;
        ch.LowerLimit = kept.LowerLimit;
        ch.AlarmH = kept.AlarmH;
        ch.A1H = kept.A1H;
        ch.Port = kept.Port;
        ch.PRange = kept.PRange;
        ch.Combi = kept.Combi;
    }
    // The cap keeps an oversized setLeakCount from indexing past the block: a count of 300 clears
    // 273 rows.
    const qint32 used = std::min(m_leakCount, LeakRowCount);
    for (qint32 i = 0; i < used; ++i)
        clearRow(m_rows[size_t(i)]);
    m_leakCount = 0;
    // The path is read again on every clear, so the next ReLoad opens the current data base.
    m_dbPath = gMain().DataBasePath;
}

QVariant clsLeak::GasBaseInfo(qint32 Types) const
{
    return PeriodHeader::Get(m_head, m_periodStart, m_periodEnd, Types);
}

void clsLeak::setGasBaseInfo(qint32 Types, const QVariant& value)
{
    // Texts and the log number fail on what does not convert.
    PeriodHeader::Set(m_head, m_periodStart, m_periodEnd, Types, value, true);
}

QVariant clsLeak::GasListInfo(qint16 GasNo, qint32 Types) const
{
    // Channel record 8 exists but is unreachable here; GasNo 8 gives an empty QVariant.
    if (GasNo < 0 || GasNo >= LeakStoredChannels)
        return {};
    return notLeakChannelCode(Types) ? Null() : ChannelFields::Get(m_channels[size_t(GasNo)], Types);
}

void clsLeak::setGasListInfo(qint16 GasNo, qint32 Types, const QVariant& value)
{
    // An out-of-range channel or an excluded code is ignored without an error.
    if (GasNo >= 0 && GasNo < LeakStoredChannels && !notLeakChannelCode(Types))
        ChannelFields::Set(m_channels[size_t(GasNo)], Types, value);
}

const LeakRow& clsLeak::row(qint32 Row) const
{
    if (Row < 0 || Row >= LeakRowCount)
        throw VbError(VbError::SubscriptOutOfRange);
    return m_rows[size_t(Row)];
}

const LeakRowGas& clsLeak::gas(qint32 Row, qint16 GasNo) const
{
    // The row is checked first, so a bad row raises even when GasNo is also bad.
    const LeakRow& r = row(Row);
    if (GasNo < 0 || GasNo >= LeakChannels)
        throw VbError(VbError::SubscriptOutOfRange);
    return r.Gas[size_t(GasNo)];
}

QString clsLeak::StationID(qint32 Row) const
{
    return row(Row).StationID;
}

QString clsLeak::UserID(qint32 Row) const
{
    return row(Row).UserID;
}

QString clsLeak::GasLoFlag(qint32 Row) const
{
    // The bit mask as decimal text; a LoFlag of 5 (channels 0 and 2 in the second range) gives
    // "5".
    return QString::number(row(Row).LoFlag);
}

QDateTime clsLeak::GasDate(qint32 Row) const
{
    return row(Row).Dates;
}

QString clsLeak::GasMode(qint32 Row) const
{
    return row(Row).Mode;
}

// Channels 6 to 8 of a row are never loaded, so they read the default 0.
float clsLeak::GasValue(qint32 Row, qint16 GasNo) const
{
    return gas(Row, GasNo).val;
}

qint16 clsLeak::GasEvent(qint32 Row, qint16 GasNo) const
{
    return gas(Row, GasNo).sts;
}

QString clsLeak::GasUnit(qint32 Row, qint16 GasNo) const
{
    return gas(Row, GasNo).Unit;
}

qint16 clsLeak::GasPoint(qint32 Row, qint16 GasNo) const
{
    return gas(Row, GasNo).Point;
}

qint16 clsLeak::GasDesit(qint32 Row, qint16 GasNo) const
{
    return gas(Row, GasNo).Desit;
}

float clsLeak::GasFullScale(qint32 Row, qint16 GasNo) const
{
    return gas(Row, GasNo).Full;
}
