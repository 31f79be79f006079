// Store of a decoded interval trend or bar-hole log: one Log_Head row and its Interval_Event rows.
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include "common/RoundHalfEven.h"
#include "common/modHelpers.h"
#include "instrument/clsInstrument.h"
#include "logs/interval/clsInterval.h"
#include "platform/Database.h"
#include "platform/Recordset.h"
#include "platform/VbError.h"

namespace {

constexpr qint32 IntervalTrendKind = 1;
constexpr qint32 BarHoleKind = 9;

// Texts go in as the stored rows always held them: an empty text as one blank.
QString blankIfEmpty(const QString& text)
{
    return text.isEmpty() ? QStringLiteral(" ") : text;
}

// An identity as stored: the text itself when it holds anything but blanks, else `width` blanks.
QString identity(const QString& text, int width)
{
    return text.trimmed().isEmpty() ? QString(width, QLatin1Char(' ')) : text;
}

// Single-precision values are stored as the number their shortest text names (0.1, not
// 0.100000001490116), as the rows always held them.
double single(float v)
{
    return QString::number(double(v), 'g', 7).toDouble();
}

const QStringList& gasSuffixes()
{
    static const QStringList s = {"Name",    "Full",    "Desit",   "Enable", "Point",  "Unit",       "Max",
                                  "Avr",     "Min",     "MaxDate", "MinDate", "Warning", "Alarm",     "Stel",
                                  "Twa",     "Ratio",   "Full_l",  "Desit_l", "Point_l", "Unit_l",    "LoFlag",
                                  "AlarmH",  "LowerLimit", "A1H",  "PRange", "Combi",   "Pos",        "Name10"};
    return s;
}

const QString& headInsert()
{
    static const QString sql = [] {
        QStringList cols = {"SeqNo",   "Names",    "Dates",    "Last",   "LogNo",    "UserID",
                            "StationID", "SerialNo", "Types",  "RomNum", "Interval", "Sampling",
                            "FolderID", "Dcount",  "LunchBreak"};
        for (int g = 1; g <= 8; ++g)
            for (const QString& suffix : gasSuffixes())
                cols << QStringLiteral("Gas%1%2").arg(g).arg(suffix);
        cols << "Model";
        QStringList marks;
        for (qsizetype i = 0; i < cols.size(); ++i)
            marks << QStringLiteral("?");
        return QStringLiteral("Insert Into Log_Head(%1) Values (%2);").arg(cols.join(','), marks.join(','));
    }();
    return sql;
}

const QString EventInsert = QStringLiteral(
    "Insert Into Interval_Event(SeqNo,RelNo,Datetimes,BaseDate,Gas1Event,Gas2Event,Gas3Event,Gas4Event,"
    "Gas5Event,Gas6Event,Gas7Event,Gas8Event,CommonData) Values (?,?,?,?,?,?,?,?,?,?,?,?,?);");

qint32 nextKey(Database& db, const QString& table)
{
    Recordset rs = db.OpenRecordset(QStringLiteral("Select Max(SeqNo) As MaxSeq From %1;").arg(table));
    const QVariant max = rs.Fields(QStringLiteral("MaxSeq"));
    return max.isNull() || !max.isValid() ? 1 : max.toInt() + 1;
}

} // namespace

void clsInterval::Update()
{
    SaveLog();
}

bool clsInterval::CheckDuplicate()
{
    bool found = false;
    if (QFileInfo::exists(m_dbPath)) {
        try {
            Database db(m_dbPath);
            QString sql = QStringLiteral(
                "Select SeqNo From Log_Head Where Dates=? And UserID=? And SerialNo=? And StationID=?");
            QVariantList values = {m_dates, identity(m_userId, 0), DispText(m_serialNo, DispSerialNo),
                                   identity(m_stationId, 1)};
            if (!m_modelName.isEmpty()) {
                sql += QStringLiteral(" And Model=?");
                values << m_modelName;
            }
            sql += QStringLiteral(" And Types=? Limit 1;");
            values << (m_sampling != 0 ? BarHoleKind : IntervalTrendKind);
            found = db.OpenRecordset(sql, values).RecordCount() > 0;
        } catch (const VbError&) {
            m_error = true;
            return found;
        }
    }
    if (!m_names.isEmpty()) {
        QFile trend(TrendFilePath());
        if (!trend.open(QIODevice::ReadOnly)) {
            m_error = true;
            return found;
        }
    }
    return found;
}

void clsInterval::SaveLog()
{
    if (!m_instrument)
        throw VbError(VbError::ObjectNotSet);
    Database db(m_dbPath);
    if (CheckDuplicate() || m_error)
        return;

    m_dcount = m_eventCount;
    if (!m_names.isEmpty()) {
        QFile trend(TrendFilePath());
        if (!trend.open(QIODevice::ReadOnly))
            throw VbError(VbError::PathFileAccessError, trend.errorString());
        m_dcount = qint32(roundHalfEven(double(trend.size()) / 42.0)) + m_eventCount;
    }

    DbTransaction transaction(db);
    const qint32 seqNo = nextKey(db, QStringLiteral("Log_Head"));
    QVariantList v = {seqNo,
                      blankIfEmpty(m_names),
                      m_dates,
                      m_last,
                      m_logNo,
                      identity(m_userId, 0),
                      identity(m_stationId, 1),
                      DispText(m_serialNo, DispSerialNo),
                      m_sampling != 0 ? BarHoleKind : IntervalTrendKind,
                      m_instrument->RomNumber(),
                      m_interval,
                      m_sampling,
                      blankIfEmpty(m_folderId),
                      m_dcount,
                      m_lunchBreak};
    for (int g = 0; g < IntervalStoredChannels; ++g) {
        const ChannelInfo& c = m_channels[g];
        v << blankIfEmpty(c.Name) << single(c.Full) << single(c.Desit) << c.Enable << c.Point
          << blankIfEmpty(c.Unit) << single(c.Max) << single(c.Avr) << single(c.Min) << c.MaxDate << c.MinDate
          << single(c.Warning) << single(c.Alarm) << single(c.Stel) << single(c.Twa) << single(c.Ratio)
          << single(c.Full_l) << single(c.Desit_l) << c.Point_l << blankIfEmpty(c.Unit_l) << c.LoFlag
          << single(c.AlarmH) << single(c.LowerLimit) << (c.A1H ? -1 : 0) << c.PRange << c.Combi << c.Pos
          << blankIfEmpty(c.Name);
    }
    v << m_modelName;
    db.Execute(headInsert(), v);

    const qint32 firstEvent = nextKey(db, QStringLiteral("Interval_Event"));
    for (qint32 k = 0; k < m_eventCount; ++k) {
        const EventRow& e = m_events[size_t(k)];
        QVariantList ev = {firstEvent + k, seqNo, e.DateTimes, e.BaseDate};
        for (int g = 0; g < IntervalStoredChannels; ++g)
            ev << qint32(e.GasEvent[g]);
        ev << e.CommonData;
        db.Execute(EventInsert, ev);
    }
    transaction.Commit();
}
