// Reading a stored leak check log back: its head row, then every leak check reading of the same
// instrument in the power-on period around the log's date.
#include <QFileInfo>

#include "common/modLogPeriod.h"
#include "logs/HeadRowReader.h"
#include "logs/LogValueConvert.h"
#include "logs/RowValues.h"
#include "logs/leak/clsLeak.h"
#include "platform/Database.h"
#include "platform/Recordset.h"
#include "platform/VbDate.h"

namespace {

// The gas columns a leak check head row gives back (it has no high alarm; the lower limit stays).
constexpr HeadRowReader::ChannelFields HeadFields =
    HeadRowReader::TrendFields & ~(HeadRowReader::AlarmH | HeadRowReader::LowerLimit);

} // namespace

void clsLeak::ReLoad(const NodeCondition& where)
{
    if (!QFileInfo(m_dbPath).isFile())
        return;
    Database db(m_dbPath);
    // By SeqNo, or the first row (by SeqNo) that the condition picks; the model holds for either.
    QString condition = QStringLiteral("SeqNo = ?");
    QVariantList values = {m_seqNo};
    if (!where.isEmpty()) {
        condition = QLatin1Char('(') + where.Sql() + QLatin1Char(')');
        values = where.Values();
    }
    if (!m_modelName.isEmpty()) {
        condition += QStringLiteral(" AND Model = ?");
        values << m_modelName;
    }
    {
        const Recordset rs = db.OpenRecordset(
            QStringLiteral("SELECT * FROM Log_Head WHERE %1 ORDER BY SeqNo LIMIT 1;").arg(condition), values);
        const RowValues head(rs);
        if (rs.RecordCount() > 0) {
            m_head.Load(head);
            m_head.Last = head.date(QStringLiteral("Last"), VbDate::EmptyDate());
            m_head.LunchBreak = head.integer16(QStringLiteral("LunchBreak"), 0);
            for (int g = 0; g < LeakStoredChannels; ++g)
                HeadRowReader::ReadChannel(head, g + 1, m_channels[size_t(g)], HeadFields, {});
        }
    }
    readPeriodRows(db);
}

void clsLeak::readPeriodRows(Database& db)
{
    GetLogPeriod(m_modelName, m_head.SerialNo, m_head.Dates, m_periodStart, m_periodEnd, true);

    // By instrument and time only: every reading of the period, whichever log it was stored with.
    Recordset rs = db.OpenRecordset(
        QStringLiteral("SELECT * FROM Leak WHERE SerialNo = ? AND Dates >= ? AND Dates <= ?"
                       " ORDER BY Dates, SeqNo LIMIT %1;")
            .arg(LeakRowCount),
        {m_head.SerialNo, m_periodStart, m_periodEnd});
    const qint32 count = rs.RecordCount();
    if (count == 0)
        return;
    m_leakCount = count;
    const RowValues v(rs);
    for (qint32 i = 0; i < count; ++i, rs.MoveNext()) {
        LeakRow& r = m_rows[size_t(i)];
        r.SeqNo = v.integer(QStringLiteral("SeqNo"), 0);
        r.Dates = v.date(QStringLiteral("Dates"), VbDate::EmptyDate());
        r.UserID = v.text(QStringLiteral("UserID"), QString());
        r.StationID = v.text(QStringLiteral("StationID"), QString());
        r.Mode = v.text(QStringLiteral("Mode"), QString());
        r.LoFlag = LogValue::ToInteger<qint16>(v.integer(QStringLiteral("LoFlag"), 0));
        for (int c = 0; c < LeakClearedChannels; ++c) {
            const QString p = QStringLiteral("Gas%1").arg(c + 1);
            LeakRowGas& g = r.Gas[size_t(c)];
            g.Full = v.single(p + QStringLiteral("Full"));
            const QVariant desit = v.value(p + QStringLiteral("Desit"));
            g.Desit = desit.isValid() ? LogValue::ToInteger<qint16>(desit.toDouble()) : qint16(-10000);
            g.Point = LogValue::ToInteger<qint16>(v.integer(p + QStringLiteral("Point"), -10000));
            g.Unit = v.text(p + QStringLiteral("Unit"), QString());
            g.val = v.single(p + QStringLiteral("val"));
            g.sts = LogValue::ToInteger<qint16>(v.integer(p + QStringLiteral("sts"), -10000));
        }
    }
}
