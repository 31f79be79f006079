// Reading the head row of a stored alarm or trouble event log back into the record.
#include <QFileInfo>

#include "logs/HeadRowReader.h"
#include "logs/events/GasEventRecord.h"
#include "platform/Database.h"

void GasEventRecord::ReloadHead(int lastGas)
{
    if (!QFileInfo(m_dbPath).isFile())
        return;
    Database db(m_dbPath);
    HeadRowReader row;
    if (!row.Load(db, m_seqNo, m_modelName))
        return;
    // The sampling flag stays the page's: an event log's read-back does not take it.
    const qint16 sampling = m_header.Sampling;
    m_header.Load(row);
    m_header.Sampling = sampling;

    // Every field the store writes back, but the high alarm point; gases 1 to 4 as well as the others
    // take their unit, STEL, TWA and ratio.
    using F = HeadRowReader::ChannelField;
    constexpr HeadRowReader::ChannelFields fields = HeadRowReader::TrendFields & ~(F::AlarmH | F::LowerLimit);
    for (int gas = 1; gas <= lastGas; ++gas)
        row.ReadChannel(gas, m_channels[size_t(gas - 1)], fields);
    db.Close();
}
