/*
 * Keeps one history record: header fields, channel records 0 to 7, and a list of dated entries
 * with eight gas slots each. Entry reads and writes go through gas and entry, which check GasNo
 * and Index first. A write grows m_entries up to the index with copies of a shared template, while
 * a read of an entry past the list returns the template itself and never grows it. ClearDatas
 * resets the header and the results but leaves the list's length, so touched entries stay
 * allocated. GasBaseInfo and GasListInfo map selector codes onto the header and channel fields.
 */
#include "logs/history/clsHistory.h"

#include "common/modHelpers.h"
#include "common/modMain.h"
#include "logs/ChannelFields.h"
#include "logs/LogValueConvert.h"
#include "platform/VbDate.h"
#include "platform/VbError.h"

using namespace LogValue;

namespace {

void requireIndex(qint16 Index)
{
    // Index 0 to 512 is valid, one more entry than ClearDatas resets.
    if (Index < 0 || Index >= HistoryEntries)
        throw VbError(VbError::SubscriptOutOfRange);
}

void requireSlot(qint16 GasNo, qint16 Index)
{
    if (GasNo < 0 || GasNo >= HistoryGasSlots)
        throw VbError(VbError::SubscriptOutOfRange);
    requireIndex(Index);
}

// Dates are day 0 in both templates; with cleared set, slots 0 to 6 get the cleared results and
// slot 7 keeps the zero defaults.
HistoryEntry makeEntry(bool cleared)
{
    HistoryEntry e;
    e.Dates = VbDate::Zero();
    if (cleared)
        for (int g = 0; g < HistoryClearedSlots; ++g)
            e.Gas[g].clearResults();
    return e;
}

} // namespace

clsHistory::clsHistory()
{
    ClearDatas();
}

qint16 clsHistory::DataCount() const
{
    return ToInteger<qint16>(m_dataCount);
}

void clsHistory::ClearDatas()
{
    // The database path is taken again from the global settings at each clear.
    m_dbPath = gMain().DataBasePath;
    m_instrument = nullptr;
    m_error = 0;
    m_failReason.clear();

    m_names.clear();
    m_dates = VbDate::EmptyDate();
    // Identity texts are kept in their DispText form, as setGasBaseInfo stores them.
    m_userId = DispText(QString(), DispUserId);
    m_stationId = DispText(QString(), DispStationId);
    m_serialNo = DispText(QString(), DispSerialNo);
    m_headerBText = DispText(QString(), DispSerialNo);
    m_folderId.clear();
    m_interval = 0;
    m_sampling = 0;
    m_headerDcount = 0;
    m_lunchBreak = 0;
    m_h2Full = 0;
    m_h2Desit = 0;
    m_h2Point = 0;
    m_h2Unit = QStringLiteral("0");

    // Channel record 7 and each record's Pos and LowerLimit are left as they were.
    for (int c = 0; c < HistoryClearedSlots; ++c) {
        ChannelInfo& ch = m_channels[c];
        const qint16 pos = ch.Pos;
        const float lowerLimit = ch.LowerLimit;
        ch = ChannelInfo{};
        // A cleared second-range unit reads "-10000", the same marker the cleared numbers use.
        ch.Unit_l = QStringLiteral("-10000");
        ch.MaxDate = ch.MinDate = VbDate::EmptyDate();
        ch.Pos = pos;
        ch.LowerLimit = lowerLimit;
        ch.LoFlag = 0;
    }

    // Entry 512 and gas slot 7 keep their results, as every field but the results does.
    for (size_t i = 0; i < m_entries.size() && i < size_t(HistoryClearedEntries); ++i)
        for (int g = 0; g < HistoryClearedSlots; ++g)
            m_entries[i].Gas[g].clearResults();
    // Only entry 0's date is reset; the dates of the other touched entries survive a clear.
    if (!m_entries.empty())
        m_entries[0].Dates = VbDate::Zero();
    m_dcount = 0;
}

const HistoryEntry& clsHistory::untouchedEntry(qint16 Index)
{
    // Both templates are built once and shared: indexes below 512 match what ClearDatas leaves,
    // and index 512 matches an entry ClearDatas does not reset.
    static const HistoryEntry cleared = makeEntry(true);
    static const HistoryEntry blank = makeEntry(false);
    return Index < HistoryClearedEntries ? cleared : blank;
}

HistoryEntry& clsHistory::entry(qint16 Index)
{
    requireIndex(Index);
    // Growth fills every gap: entry(5) on an empty list appends six copies, for indexes 0 to 5.
    // Growing can reallocate the vector, so a reference from an earlier call may not outlive a
    // later call that grows it.
    while (m_entries.size() <= size_t(Index))
        m_entries.push_back(untouchedEntry(qint16(m_entries.size())));
    return m_entries[size_t(Index)];
}

const HistoryGas& clsHistory::gas(qint16 GasNo, qint16 Index) const
{
    requireSlot(GasNo, Index);
    // The const read returns the shared template for an untouched entry instead of growing the
    // list.
    const HistoryEntry& e = size_t(Index) < m_entries.size() ? m_entries[size_t(Index)] : untouchedEntry(Index);
    return e.Gas[GasNo];
}

HistoryGas& clsHistory::gas(qint16 GasNo, qint16 Index)
{
    requireSlot(GasNo, Index);
    return entry(Index).Gas[GasNo];
}

QDateTime clsHistory::Dates(qint16 Index) const
{
    requireIndex(Index);
    return size_t(Index) < m_entries.size() ? m_entries[size_t(Index)].Dates : untouchedEntry(Index).Dates;
}

void clsHistory::setDates(qint16 Index, const QDateTime& v)
{
    entry(Index).Dates = v;
}

qint32 clsHistory::RealSeqNo(qint16 Index) const
{
    // The sequence number is read from gas slot 0 only.
    return gas(0, Index).RealSeqNo;
}

float clsHistory::Judge(qint16 GasNo, qint16 Index) const
{
    return gas(GasNo, Index).Judge;
}

void clsHistory::setJudge(qint16 GasNo, qint16 Index, float v)
{
    // The slot is checked before the conversion, so a bad index reports VbError 9 even when the
    // value is also out of range.
    requireSlot(GasNo, Index);
    const qint16 judge = ToInteger<qint16>(v);
    gas(GasNo, Index).Judge = judge;
}

float clsHistory::LoFlag(qint16 GasNo, qint16 Index) const
{
    return gas(GasNo, Index).LoFlag;
}

void clsHistory::setLoFlag(qint16 GasNo, qint16 Index, float v)
{
    requireSlot(GasNo, Index);
    const qint16 flag = ToInteger<qint16>(v);
    gas(GasNo, Index).LoFlag = flag;
}

// The plain per-gas fields: a reader and a writer each.
#define HISTORY_GAS_FIELD(Type, Name, Setter)                                                                     \
    Type clsHistory::Name(qint16 GasNo, qint16 Index) const { return gas(GasNo, Index).Name; }                   \
    void clsHistory::Setter(qint16 GasNo, qint16 Index, Type v) { gas(GasNo, Index).Name = v; }

// Each pair goes through gas(), so both throw VbError 9 on a bad slot, and the writer grows the
// list.
HISTORY_GAS_FIELD(float, Before, setBefore)
HISTORY_GAS_FIELD(float, After, setAfter)
HISTORY_GAS_FIELD(qint16, LifeWarning, setLifeWarning)
HISTORY_GAS_FIELD(qint16, Points, setPoints)
HISTORY_GAS_FIELD(qint16, LunchBreak, setLunchBreak)
HISTORY_GAS_FIELD(qint16, Point_l, setPoint_l)
HISTORY_GAS_FIELD(float, FullScale, setFullScale)
HISTORY_GAS_FIELD(float, ratio, setratio)
HISTORY_GAS_FIELD(float, Digit, setDigit)
HISTORY_GAS_FIELD(float, Degit_l, setDegit_l)
HISTORY_GAS_FIELD(float, FullScale_l, setFullScale_l)
HISTORY_GAS_FIELD(float, LowerLimit, setLowerLimit)
#undef HISTORY_GAS_FIELD

#define HISTORY_GAS_TEXT(Name, Setter)                                                                            \
    QString clsHistory::Name(qint16 GasNo, qint16 Index) const { return gas(GasNo, Index).Name; }                \
    void clsHistory::Setter(qint16 GasNo, qint16 Index, const QString& v) { gas(GasNo, Index).Name = v; }

HISTORY_GAS_TEXT(gasName, setgasName)
HISTORY_GAS_TEXT(unit, setunit)
HISTORY_GAS_TEXT(unit_l, setunit_l)
#undef HISTORY_GAS_TEXT

QVariant clsHistory::GasBaseInfo(qint32 Types) const
{
    // Codes 3 to 5 fall to default and read as Null.
    switch (Types) {
    case 0: return m_names;
    case 1: return m_logNo;
    case 2: return m_dates;
    // Identity texts pass through DispText again on the way out.
    case 6: return DispText(m_userId, DispUserId);
    case 7: return DispText(m_stationId, DispStationId);
    case 8: return DispText(m_serialNo, DispSerialNo);
    case 9: return m_folderId;
    case 10: return m_interval;
    case 11: return QVariant::fromValue(m_sampling);
    case 12: return m_headerDcount;
    case 13: return QVariant::fromValue(m_lunchBreak);
    case 14: return m_h2Full;
    case 15: return m_h2Desit;
    case 16: return QVariant::fromValue(m_h2Point);
    case 17: return m_h2Unit;
    case 18: return DispText(m_headerBText, DispSerialNo);
    default: return Null();
    }
}

void clsHistory::setGasBaseInfo(qint32 Types, const QVariant& value)
{
    // Numeric codes keep the old value when NumberOf rejects the input; unknown codes change
    // nothing.
    double d = 0;
    QDateTime dt;
    switch (Types) {
    case 0: m_names = value.toString(); break;
    case 1: m_logNo = ToInteger<qint16>(RequireNumber(value)); break;
    case 2:
        if (DateOf(value, dt))
            m_dates = dt;
        break;
    case 6: m_userId = DispText(value.toString(), DispUserId); break;
    case 7: m_stationId = DispText(value.toString(), DispStationId); break;
    case 8: m_serialNo = DispText(value.toString(), DispSerialNo); break;
    case 9: m_folderId = value.toString(); break;
    case 10:
        if (NumberOf(value, d))
            m_interval = ToInteger<qint32>(d);
        break;
    case 11:
        // Sampling is converted to 32 bits first and then narrowed to 16.
        if (NumberOf(value, d))
            m_sampling = ToInteger<qint16>(ToInteger<qint32>(d));
        break;
    case 12:
        if (NumberOf(value, d))
            m_headerDcount = ToInteger<qint32>(d);
        break;
    case 13:
        // The value stored comes from ValLocale(value), not from d; d only decides whether
        // anything is stored.
        if (NumberOf(value, d))
            m_lunchBreak = ToInteger<qint16>(ValLocale(value));
        break;
    case 14:
        if (NumberOf(value, d))
            m_h2Full = float(d);
        break;
    case 15:
        if (NumberOf(value, d))
            m_h2Desit = float(d);
        break;
    case 16:
        if (NumberOf(value, d))
            m_h2Point = ToInteger<qint16>(d);
        break;
    case 17:
        // H2Unit keeps the text itself, but only when that text reads as a number.
        if (NumberOf(value, d))
            m_h2Unit = value.toString();
        break;
    case 18: m_headerBText = DispText(value.toString(), DispSerialNo); break;
    default: break;
    }
}

QVariant clsHistory::GasListInfo(qint16 GasNo, qint32 Types) const
{
    // Channel 7 and negative numbers get an empty QVariant, and writes to them are dropped below.
    if (GasNo < 0 || GasNo >= HistoryClearedSlots)
        return {};
    // The range code of the last result record is a field of this record's channels only.
    if (Types == 25)
        return QVariant::fromValue(m_channels[GasNo].PRange);
    return ChannelFields::Get(m_channels[GasNo], Types);
}

void clsHistory::setGasListInfo(qint16 GasNo, qint32 Types, const QVariant& value)
{
    if (GasNo < 0 || GasNo >= HistoryClearedSlots)
        return;
    ChannelInfo& c = m_channels[GasNo];
    double d = 0;
    switch (Types) {
    // Full, Desit, Ratio and PRange are set here; every other code goes to ChannelFields::Set.
    case 1:
        if (NumberOf(value, d))
            c.Full = float(d);
        break;
    case 2:
        if (NumberOf(value, d))
            c.Desit = float(d);
        break;
    case 18: c.Ratio = float(RequireNumber(value)); break;
    case 25: c.PRange = ToInteger<qint16>(RequireNumber(value)); break;
    default: ChannelFields::Set(c, Types, value); break;
    }
}
