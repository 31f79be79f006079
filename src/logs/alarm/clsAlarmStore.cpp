// Store of a decoded alarm trend log: one Log_head row of kind 2. The samples stay in the trend file.
#include <QFile>

#include "common/RoundHalfEven.h"
#include "common/modHelpers.h"
#include "common/modTrendFile.h"
#include "instrument/clsInstrument.h"
#include "logs/LogStore.h"
#include "logs/StoreSession.h"
#include "logs/alarm/clsAlarm.h"
#include "platform/Database.h"
#include "platform/Recordset.h"
#include "platform/ErrorReason.h"
#include "platform/VbError.h"

using namespace LogStore;

namespace {

// Head rows get columns Gas1 to Gas7 from m_channels, whatever number of channels the record
// reads.
constexpr int StoredChannels = 7;

} // namespace

void clsAlarm::Update()
{
    SaveLog();
}

// Returns true when Log_Head already has a row with this log's date, identity texts and kind, and
// with its model when one is set. Errors are recorded in m_error and m_failReason and are not
// thrown. A trend file the log names but that cannot be opened is one such error, even after a
// match was found.
bool clsAlarm::CheckDuplicate(Database& db)
{
    bool found = false;
    try {
        QString sql = QStringLiteral("Select SeqNo From Log_Head Where Dates=?");
        QVariantList values = {m_head.Dates};
        // With an empty model name there is no model filter, so rows of any model match.
        if (!m_modelName.isEmpty()) {
            sql += QStringLiteral(" And Model=?");
            values << m_modelName;
        }
        sql += QStringLiteral(" And UserID=? And StationID=? And SerialNo=? And Types=? Limit 1;");
        // The identity values go through the same IdentityText and DispText conversions as the
        // insert below, so they compare against the stored form.
        values << IdentityText(m_head.UserID, 0) << IdentityText(m_head.StationID, 1) << DispText(m_head.SerialNo, DispSerialNo)
               << Kind;
        found = db.OpenRecordset(sql, values).RecordCount() > 0;
        if (!m_head.Names.isEmpty()) {
            QFile trend(TrendFilePath());
            if (!trend.open(QIODevice::ReadOnly))
                throw VbError(VbError::FileNotFound, trend.fileName() + QStringLiteral(": ") + trend.errorString());
        }
    } catch (const VbError& e) {
        m_error = true;
        m_failReason = ErrorReason(e);
    }
    return found;
}

void clsAlarm::SaveLog()
{
    // Opened first, so a record that stores nothing still counts as done in its session.
    const std::shared_ptr<StoreSession> session = m_session.lock();
    StoreSession::Record record(session.get(), m_dbPath);
    Database& db = record.db();
    // A log is never counted stored without its samples: the instrument would be cleared of them.
    if (!m_trendFailure.isEmpty())
        throw VbError(VbError::DeviceIoError, m_trendFailure);
    // A duplicate, or an error recorded by CheckDuplicate, leaves without inserting or committing.
    if (CheckDuplicate(db) || m_error)
        return;
    if (!m_instrument)
        throw VbError(VbError::ObjectNotSet);

    m_head.Dcount = 0;
    if (!m_head.Names.isEmpty()) {
        QFile trend(TrendFilePath());
        if (!trend.open(QIODevice::ReadOnly))
            throw VbError(VbError::PathFileAccessError, trend.errorString());
        // Whole records are counted by rounding half to even. A size of 10.5 records gives 10 and
        // 11.5 gives 12.
        m_head.Dcount = qint32(roundHalfEven(double(trend.size()) / double(TrendFile::RecordSize)));
    }

    // SeqNo is the next number NextSeqNo gives for Log_Head. Empty Names and FolderID are stored
    // blank.
    Columns row = {{QStringLiteral("SeqNo"), NextSeqNo(db, QStringLiteral("Log_Head"))},
                   {QStringLiteral("Names"), BlankIfEmpty(m_head.Names)},
                   {QStringLiteral("Dates"), m_head.Dates},
                   {QStringLiteral("LogNo"), m_head.LogNo},
                   {QStringLiteral("UserID"), IdentityText(m_head.UserID, 0)},
                   {QStringLiteral("StationID"), IdentityText(m_head.StationID, 1)},
                   {QStringLiteral("SerialNo"), DispText(m_head.SerialNo, DispSerialNo)},
                   {QStringLiteral("Types"), Kind},
                   {QStringLiteral("RomNum"), m_instrument->RomNumber()},
                   {QStringLiteral("Interval"), m_head.Interval},
                   {QStringLiteral("Sampling"), m_head.Sampling},
                   {QStringLiteral("FolderID"), BlankIfEmpty(m_head.FolderID)},
                   {QStringLiteral("Dcount"), m_head.Dcount},
                   {QStringLiteral("LunchBreak"), m_head.LunchBreak}};
    for (int g = 0; g < StoredChannels; ++g) {
        const ChannelInfo& c = m_channels[size_t(g)];
        const QString p = QStringLiteral("Gas%1").arg(g + 1);
        // Each column is named "Gas" plus the channel number plus the field; channel index 0 with
        // "Full" gives "Gas1Full".
        auto add = [&](const char* field, const QVariant& v) { row.append({p + QLatin1String(field), v}); };
        add("Name", BlankIfEmpty(c.Name));
        add("Full", StoredSingle(c.Full));
        add("Desit", StoredSingle(c.Desit));
        add("Enable", c.Enable);
        add("Point", c.Point);
        add("Unit", BlankIfEmpty(c.Unit));
        add("Max", StoredSingle(c.Max));
        add("Avr", StoredSingle(c.Avr));
        add("Min", StoredSingle(c.Min));
        add("MaxDate", c.MaxDate);
        add("MinDate", c.MinDate);
        add("Warning", StoredSingle(c.Warning));
        add("Alarm", StoredSingle(c.Alarm));
        add("Stel", StoredSingle(c.Stel));
        add("Twa", StoredSingle(c.Twa));
        add("Ratio", StoredSingle(c.Ratio));
        add("Full_l", StoredSingle(c.Full_l));
        add("Desit_l", StoredSingle(c.Desit_l));
        add("Point_l", c.Point_l);
        add("Unit_l", BlankIfEmpty(c.Unit_l));
        add("LoFlag", c.LoFlag);
        add("AlarmH", StoredSingle(c.AlarmH));
        add("LowerLimit", StoredSingle(c.LowerLimit));
        add("A1H", c.A1H);
        add("PRange", c.PRange);
        add("Combi", c.Combi);
        add("Pos", c.Pos);
        // Name10 takes the same Name as Gas<n>Name.
        add("Name10", BlankIfEmpty(c.Name));
    }
    row.append({QStringLiteral("Model"), m_modelName});
    InsertRow(db, QStringLiteral("Log_Head"), row);
    // Reached only after the insert succeeds. Any throw above leaves the session record
    // uncommitted.
    record.Commit();
}
