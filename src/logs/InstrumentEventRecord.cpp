/*
 * Specializes the page log record for events kept under one identity head row per instrument. Kind
 * supplies a PageLogKind that is built once and shared. The channel accessors clip requests to
 * channels 0 to 5 before deferring to PageLogRecord. storeEntries wraps a subclass's writes in a
 * StoreSession record, storeHead obtains the SeqNo those writes hang under, and reloadHead fills
 * the header and channels back from that row.
 */
#include "logs/InstrumentEventRecord.h"

#include "common/modHelpers.h"
#include "instrument/clsInstrument.h"
#include "logs/HeadRowReader.h"
#include "logs/IdentityHeadRow.h"
#include "logs/LogValueConvert.h"
#include "platform/VbError.h"

const PageLogKind& InstrumentEventRecord::Kind()
{
    // Built on the first call, then shared by every instance through the reference Kind returns.
    static const PageLogKind kind = [] {
        PageLogKind k;
        k.Desit = -10000;
        k.AlarmH = -10000;
        // Codes 0 to 15, 17 and 18: no A1H flag, nothing past the ratio.
        k.ReadableCodes = ((1u << 19) - 1) & ~(1u << 16);
        // Bits 0 to 18 give 0x7FFFF; clearing bit 16 leaves 0x6FFFF, and writing allows the same
        // codes.
        k.WritableCodes = k.ReadableCodes;
        return k;
    }();
    return kind;
}

InstrumentEventRecord::InstrumentEventRecord() : PageLogRecord(Kind()) {}

void InstrumentEventRecord::ClearDatas()
{
    PageLogRecord::ClearDatas();
    m_error = false;
}

void InstrumentEventRecord::setGasBaseInfo(qint32 Types, const QVariant& value)
{
    // The header's own rule: the log number as a 16-bit value.
    if (Types == 1)
        m_header.Set(Types, value, false);
    else
        PageLogRecord::setGasBaseInfo(Types, value);
}

QVariant InstrumentEventRecord::GasListInfo(qint16 GasNo, qint32 Types) const
{
    // A channel outside 0 to 5 answers an invalid QVariant without reaching the base.
    if (GasNo < 0 || GasNo >= EventChannels)
        return {};
    return PageLogRecord::GasListInfo(GasNo, Types);
}

void InstrumentEventRecord::setGasListInfo(qint16 GasNo, qint32 Types, const QVariant& value)
{
    if (GasNo >= 0 && GasNo < EventChannels)
        PageLogRecord::setGasListInfo(GasNo, Types, value);
}

void InstrumentEventRecord::storeEntries(qint32 count, const std::function<void(StoreSession::Record&)>& store)
{
    const std::shared_ptr<StoreSession> session = m_session.lock();
    // With no entries no Record is opened; a live session is still told through Skip, so it counts
    // this record.
    if (count < 1) {
        if (session)
            session->Skip();
        return;
    }
    // An expired session gives a null pointer here; Commit runs only after `store` returns without
    // throwing.
    StoreSession::Record record(session.get(), m_dbPath);
    store(record);
    record.Commit();
}

qint32 InstrumentEventRecord::storeHead(StoreSession::Record& record, qint32 types, const QString& names)
{
    try {
        if (!m_instrument)
            throw VbError(VbError::ObjectNotSet);
        const IdentityHeadRow::Identity id{m_instrument->UserID(), m_instrument->StationID(),
                                           m_instrument->SerialNo(), m_modelName, types};
        // The lambda runs only when no head row exists; it gives the new row its kind's columns
        // and gas groups 1 to 6 from channels 0 to 5.
        return IdentityHeadRow::FindOrInsertOnce(record, id, [&] {
            LogStore::Columns c = {{QStringLiteral("Names"), names},
                                   {QStringLiteral("RomNum"), m_instrument->RomNumber()},
                                   {QStringLiteral("Interval"), 0},
                                   {QStringLiteral("Sampling"), 0},
                                   {QStringLiteral("FolderID"), QStringLiteral("-----")},
                                   {QStringLiteral("Dcount"), 0},
                                   {QStringLiteral("LunchBreak"), 0}};
            for (int g = 0; g < EventChannels; ++g)
                c << IdentityHeadRow::GasColumns(m_channels[size_t(g)], g + 1);
            return c;
        });
    } catch (...) {
        // Without its head row nothing of the record is stored.
        m_error = true;
        throw;
    }
}

bool InstrumentEventRecord::reloadHead(Database& db)
{
    HeadRowReader row;
    if (!row.Load(db, m_seqNo, m_modelName))
        return false;
    m_header.Load(row);
    // Dcount and LunchBreak are read again with 0 as the Null default, over whatever m_header.Load
    // left.
    m_header.Dcount = row.integer(QStringLiteral("Dcount"), 0);
    m_header.LunchBreak = row.integer16(QStringLiteral("LunchBreak"), 0);
    // The seventeen columns of gases 1 to 6 that are read back; the high alarm point stays.
    using F = HeadRowReader::ChannelField;
    // Full_l, Desit_l, Point_l, Unit_l and LowerLimit also keep their current values.
    constexpr HeadRowReader::ChannelFields fields = F::Name | F::Full | F::Desit | F::Point | F::Unit | F::Avr
        | F::Max | F::Min | F::MaxDate | F::MinDate | F::Enable | F::Warning | F::Alarm | F::Stel | F::Twa
        | F::Ratio | F::LoFlag;
    for (int gas = 1; gas <= EventChannels; ++gas)
        row.ReadChannel(gas, m_channels[size_t(gas - 1)], fields);
    return true;
}
