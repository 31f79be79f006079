// Store of a decoded history block: the head row of the instrument's identity and kind, replaced
// under its SeqNo, and a cHistory or Bump row for each calibration or bump test not yet stored.
#include <QStringList>
#include <limits>

#include "common/modHelpers.h"
#include "instrument/clsInstrument.h"
#include "logs/IdentityHeadRow.h"
#include "logs/LogStore.h"
#include "logs/StoreSession.h"
#include "logs/history/clsHistory.h"
#include "platform/Database.h"
#include "platform/Recordset.h"
#include "platform/VbError.h"

using LogStore::StoredSingle;

namespace {

constexpr int StoredGases = 7;
const QString HeadTable = QStringLiteral("Log_Head");

// The detail row columns of one gas group, as both tables hold them.
const QStringList& detailGasColumns()
{
    static const QStringList s = {"Name",   "Full",    "Desit",   "Point",   "Unit",   "Enable", "Before",
                                  "After",  "Judge",   "Full_l",  "Desit_l", "Point_l", "Unit_l", "LoFlag"};
    return s;
}

// "Insert Into <table>(...)" of a detail row; the calibration table also takes the range code and
// the life warning of each gas.
QString detailInsert(bool calibration)
{
    QStringList cols = {"SeqNo", "RelNo", "UserID", "StationID", "SerialNo", "WriteDates", "Dates", "LunchBreak"};
    for (int g = 1; g <= StoredGases; ++g) {
        QStringList suffixes = detailGasColumns();
        if (calibration)
            suffixes << "Range" << "LifeWarning";
        for (const QString& s : suffixes)
            cols << QStringLiteral("Gas%1%2").arg(g).arg(s);
    }
    return LogStore::InsertStatement(calibration ? QStringLiteral("cHistory") : QStringLiteral("Bump"), cols);
}

const QString& insertStatement(bool calibration)
{
    static const QString calibrationInsert = detailInsert(true);
    static const QString bumpInsert = detailInsert(false);
    return calibration ? calibrationInsert : bumpInsert;
}

// A text as the detail rows hold it: an empty text stays empty (and is not Null).
QString textOf(const QString& text)
{
    return text.isNull() ? QStringLiteral("") : text;
}

} // namespace

void clsHistory::HistoryUpdate()
{
    if (!m_instrument)
        throw VbError(VbError::ObjectNotSet);
    const bool calibration = m_sampling == 0;
    const qint32 kind = calibration ? CalibrationKind : BumpTestKind;
    const std::shared_ptr<StoreSession> session = m_session.lock();
    StoreSession::Record record(session.get(), m_dbPath);
    Database& db = record.db();

    const IdentityHeadRow::Identity identity{m_userId, m_stationId, m_serialNo, m_modelName, kind};
    qint32 s = 0;
    try {
        s = IdentityHeadRow::Find(db, identity);
    } catch (const VbError&) {
        // Nothing is stored under an identity that could not be looked up.
        m_error = -1;
        return;
    }
    if (s > 0)
        db.Execute(QStringLiteral("Delete From Log_Head Where SeqNo=? And Model=?;"), {s, m_modelName});
    else
        s = LogStore::NextSeqNo(db, HeadTable);

    const QDateTime now = QDateTime::currentDateTime();
    LogStore::Columns head = {{"SeqNo", s},
                              {"Names", calibration ? QStringLiteral("Calibration Histories") : QStringLiteral("Bump Test")},
                              {"Dates", now},
                              {"LogNo", m_logNo},
                              {"RomNum", m_instrument->RomNumber()},
                              {"Interval", m_interval},
                              {"Sampling", m_sampling},
                              {"FolderID", QStringLiteral("-----")},
                              {"Dcount", m_headerDcount},
                              {"LunchBreak", m_lunchBreak}};
    head << IdentityHeadRow::StoredIdentity(identity);
    for (int k = 0; k < StoredGases; ++k) {
        const ChannelInfo& c = m_channels[k];
        const QString p = QStringLiteral("Gas%1").arg(k + 1);
        const QString name = LogStore::BlankIfEmpty(c.Name);
        head << std::pair{p + "Name", QVariant(name)} << std::pair{p + "Full", QVariant(StoredSingle(c.Full))}
             << std::pair{p + "Desit", QVariant(StoredSingle(c.Desit))} << std::pair{p + "Enable", QVariant(c.Enable)}
             << std::pair{p + "Point", QVariant(c.Point)}
             << std::pair{p + "Unit", QVariant(LogStore::BlankIfEmpty(c.Unit))}
             << std::pair{p + "Max", QVariant(StoredSingle(c.Max))} << std::pair{p + "Avr", QVariant(StoredSingle(c.Avr))}
             << std::pair{p + "Min", QVariant(StoredSingle(c.Min))} << std::pair{p + "MaxDate", QVariant(c.MaxDate)}
             << std::pair{p + "MinDate", QVariant(c.MinDate)}
             << std::pair{p + "Warning", QVariant(StoredSingle(c.Warning))}
             << std::pair{p + "Alarm", QVariant(StoredSingle(c.Alarm))}
             << std::pair{p + "Stel", QVariant(StoredSingle(c.Stel))}
             << std::pair{p + "Twa", QVariant(StoredSingle(c.Twa))}
             << std::pair{p + "Ratio", QVariant(StoredSingle(c.Ratio))} << std::pair{p + "LoFlag", QVariant(c.LoFlag)}
             << std::pair{p + "AlarmH", QVariant(StoredSingle(c.AlarmH))} << std::pair{p + "Name10", QVariant(name)};
    }
    LogStore::InsertRow(db, HeadTable, head);

    if (m_dcount >= 1) {
        const QString table = calibration ? QStringLiteral("cHistory") : QStringLiteral("Bump");
        const QString exists = QStringLiteral("Select SeqNo From %1 Where RelNo=? And Dates=? Limit 1;").arg(table);
        qint32 t = LogStore::NextSeqNo(db, table);
        for (qint16 l = 0; l < m_dcount; ++l) {
            const QDateTime when = Dates(l);
            if (db.OpenRecordset(exists, {s, when}).RecordCount() > 0)
                continue;
            QVariantList v = {t,
                              s,
                              LogStore::IdentityText(m_userId, 16),
                              LogStore::IdentityText(m_stationId, 16),
                              DispText(m_serialNo, DispSerialNo),
                              now,
                              when,
                              m_lunchBreak};
            for (qint16 k = 0; k < StoredGases; ++k) {
                const ChannelInfo& c = m_channels[k];
                const HistoryGas& e = gas(k, l);
                v << textOf(c.Name) << StoredSingle(c.Full) << StoredSingle(c.Desit) << c.Point << textOf(c.Unit)
                  << c.Enable << StoredSingle(e.Before) << StoredSingle(e.After) << e.Judge << StoredSingle(c.Full_l)
                  << StoredSingle(c.Desit_l) << c.Point_l << textOf(c.Unit_l) << e.LoFlag;
                if (calibration)
                    v << c.PRange << e.LifeWarning;
            }
            db.Execute(insertStatement(calibration), v);
            if (t == std::numeric_limits<qint32>::max())
                throw VbError(VbError::Overflow);
            ++t;
        }
    }
    record.Commit();
}
