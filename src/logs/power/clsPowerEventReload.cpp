// Reading the head row of a stored power event log back into the record.
#include <QFileInfo>

#include "logs/HeadRowReader.h"
#include "logs/power/clsPowerEvent.h"
#include "platform/Database.h"

void clsPowerEvent::ReLoad()
{
    if (!QFileInfo(m_dbPath).isFile())
        return;
    Database db(m_dbPath);
    HeadRowReader row;
    if (!row.Load(db, m_seqNo, m_modelName))
        return;
    m_header.Load(row);
    m_header.Dcount = row.integer(QStringLiteral("Dcount"), 0);
    m_header.LunchBreak = row.integer16(QStringLiteral("LunchBreak"), 0);

    // The seventeen columns of gases 1 to 6 the store writes; the high alarm point stays.
    using F = HeadRowReader::ChannelField;
    constexpr HeadRowReader::ChannelFields fields = F::Name | F::Full | F::Desit | F::Point | F::Unit | F::Avr
        | F::Max | F::Min | F::MaxDate | F::MinDate | F::Enable | F::Warning | F::Alarm | F::Stel | F::Twa
        | F::Ratio | F::LoFlag;
    for (int gas = 1; gas <= PowerChannels; ++gas)
        row.ReadChannel(gas, m_channels[size_t(gas - 1)], fields);
}
