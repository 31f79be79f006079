// Reading the head row of a stored alarm or trouble event log back into the record.
#include <QFileInfo>

#include "common/modHelpers.h"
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
    m_names = row.text(QStringLiteral("Names"), QStringLiteral("Name None"));
    m_dates = row.date(QStringLiteral("Dates"), QDateTime::currentDateTime());
    m_userId = DispText(row.text(QStringLiteral("UserID"), QStringLiteral(" ")), DispUserId);
    m_stationId = DispText(row.text(QStringLiteral("StationID"), QStringLiteral(" ")), DispStationId);
    m_serialNo = DispText(row.text(QStringLiteral("SerialNo"), QStringLiteral(" ")), DispSerialNo);
    m_interval = row.integer(QStringLiteral("Interval"), 0);
    m_folderId = row.text(QStringLiteral("FolderID"), QStringLiteral("00/00"));

    // Every field the store writes back, but the high alarm point; gases 1 to 4 as well as the others
    // take their unit, STEL, TWA and ratio.
    using F = HeadRowReader::ChannelField;
    constexpr HeadRowReader::ChannelFields fields = HeadRowReader::TrendFields & ~(F::AlarmH | F::LowerLimit);
    for (int gas = 1; gas <= lastGas; ++gas)
        row.ReadChannel(gas, m_channels[size_t(gas - 1)], fields);
    db.Close();
}
