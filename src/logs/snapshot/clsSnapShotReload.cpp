// Reading a stored normal or benzene snapshot back: the opened log's head row, then every stored
// snapshot of the same instrument and mode group in its measuring period.
#include <QFileInfo>

#include "common/modHelpers.h"
#include "common/modLogPeriod.h"
#include "logs/HeadRowReader.h"
#include "logs/RowValues.h"
#include "logs/snapshot/clsSnapShot.h"
#include "platform/Database.h"
#include "platform/Recordset.h"
#include "platform/VbDate.h"

namespace {

// The gas columns a snapshot's head row gives back (its alarm H and lower limit stay).
constexpr HeadRowReader::ChannelFields HeadFields =
    HeadRowReader::TrendFields & ~(HeadRowReader::AlarmH | HeadRowReader::LowerLimit);

// The detail rows keep the gases and the temperature.
constexpr int RowChannels = 7;

bool isBenzene(qint16 mode)
{
    return mode == 4 || mode == 5;
}

} // namespace

void clsSnapShot::ReLoad()
{
    if (!QFileInfo(m_dbPath).isFile())
        return;
    Database db(m_dbPath);
    HeadRowReader head;
    if (head.Load(db, m_seqNo, m_modelName)) {
        m_head.Load(head);
        m_head.Last = head.date(QStringLiteral("Last"), VbDate::EmptyDate());
        m_head.LunchBreak = head.integer16(QStringLiteral("LunchBreak"), 0);
        for (int g = 0; g < SnapShotStoredChannels; ++g)
            head.ReadChannel(g + 1, m_channels[g], HeadFields);
    }

    GetLogPeriod(m_modelName, m_head.SerialNo, m_head.Dates, m_periodStart, m_periodEnd, false);

    // A period can hold more snapshots than the record has rows: the earliest ones are kept.
    const QString group = isBenzene(m_head.LunchBreak) ? QStringLiteral("(h.LunchBreak = 4 Or h.LunchBreak = 5)")
                                                  : QStringLiteral("(h.LunchBreak = 0 Or h.LunchBreak = 1)");
    Recordset rs = db.OpenRecordset(
        QStringLiteral("Select s.*, h.LunchBreak From SnapShot s, Log_Head h Where s.SerialNo = ?"
                       " And s.Dates >= ? And s.Dates <= ? And %1 And s.RelNo = h.SeqNo"
                       " Order By s.Dates, s.SeqNo Limit %2;")
            .arg(group)
            .arg(SnapShotRowCount),
        {m_head.SerialNo, m_periodStart, m_periodEnd});
    const qint32 count = rs.RecordCount();
    const RowValues v(rs);
    for (qint32 i = 0; i < count; ++i, rs.MoveNext()) {
        SnapShotRow& r = rowAt(i);
        r.GasDate = v.date(QStringLiteral("Dates"), VbDate::EmptyDate());
        r.UserID = v.text(QStringLiteral("UserID"), QString());
        r.StationID = v.text(QStringLiteral("StationID"), QString());
        r.SeqNo = v.integer(QStringLiteral("SeqNo"), 0);
        r.LunchBreak = v.integer(QStringLiteral("LunchBreak"), 0);
        r.LoFlag = v.integer16(QStringLiteral("LoFlag"), 0);
        for (int c = 0; c < RowChannels; ++c) {
            const QString p = QStringLiteral("Gas%1").arg(c + 1);
            r.GasValue[c] = v.single(p + QStringLiteral("val"));
            r.GasEvent[c] = v.single(p + QStringLiteral("sts"));
        }
    }
    m_snapCount = qint16(count);
}
