// Reading a stored calibration or bump test history back: its head row and its entries, newest
// first.
#include <QFileInfo>

#include "common/modGasCommon.h"
#include "common/modHelpers.h"
#include "logs/HeadRowReader.h"
#include "logs/LogValueConvert.h"
#include "logs/RowValues.h"
#include "logs/history/clsHistory.h"
#include "platform/Database.h"
#include "platform/Recordset.h"

using namespace LogValue;

namespace {

// A calibration entry fills seven gas groups and a bump test entry six. RealSeqNo is still set in
// all seven slots either way.
constexpr int CalibrationGases = 7;
constexpr int BumpTestGases = 6;

// "name(full scale unit)", or "---(---)" for a gas without a name.
QString entryGasName(const RowValues& r, const QString& p)
{
    // A missing Name column and an empty name both give the dashed text.
    const QString name = r.text(p + QLatin1String("Name"), QString());
    if (name.isEmpty())
        return QStringLiteral("---(---)");
    const QVariant full = r.value(p + QLatin1String("Full"));
    const qint16 point = r.integer16(p + QLatin1String("Point"), -10000);
    QString text = name + QLatin1Char('(');
    // Without a Full value the parentheses hold only the unit; for example, name CO with unit ppm
    // gives "CO(ppm)".
    if (full.isValid())
        text += FormatWithDigitFormat(full.toDouble(), DigitFormat(point));
    return text + r.text(p + QLatin1String("Unit"), QString()) + QLatin1Char(')');
}

} // namespace

// Does nothing when the data base file is absent, so everything loaded before stays. Otherwise it
// reads the head row by m_seqNo and m_modelName, then the entries from the table that the head
// row's kind selects.
void clsHistory::ReLoad()
{
    if (!QFileInfo::exists(m_dbPath))
        return;
    Database db(m_dbPath);
    // A history without rows shows no entries, whatever was loaded before.
    m_dataCount = 0;
    HeadRowReader h;
    // No head row of this model: nothing is loaded (its number may belong to another model's log).
    if (!h.Load(db, m_seqNo, m_modelName))
        return;
    // Only CalibrationKind reads cHistory. Any other Types value, including a missing column (read
    // as 0), reads the Bump table.
    const qint16 kind = h.integer16(QStringLiteral("Types"), 0);
    // A missing identity column reads as a single space before DispText formats it.
    m_userId = DispText(h.text(QStringLiteral("UserID"), QStringLiteral(" ")), DispUserId);
    m_stationId = DispText(h.text(QStringLiteral("StationID"), QStringLiteral(" ")), DispStationId);
    m_serialNo = DispText(h.text(QStringLiteral("SerialNo"), QStringLiteral(" ")), DispSerialNo);
    m_folderId = h.text(QStringLiteral("FolderID"), QStringLiteral("00/00"));
    const QVariant dates = h.value(QStringLiteral("Dates"));
    // A Dates value that is not a date-time leaves m_dates as it was.
    if (dates.typeId() == QMetaType::QDateTime)
        m_dates = dates.toDateTime();
    reloadEntries(db, kind == CalibrationKind);
}

// Fills entries 0 to count-1, newest row first. m_dataCount changes only when rows come back, so
// an empty result keeps the 0 that ReLoad set.
void clsHistory::reloadEntries(Database& db, bool calibration)
{
    // The newest entries the record has room for.
    const QString sql = QStringLiteral("Select * From %1 Where RelNo = ? Order By Dates DESC, SeqNo DESC Limit %2;")
                            .arg(calibration ? QStringLiteral("cHistory") : QStringLiteral("Bump"))
                            .arg(HistoryEntries);
    // Entries link to the head row through RelNo = m_seqNo. Among entries with equal Dates, the
    // higher SeqNo comes first, so the later stored one lands at index 0.
    Recordset rs = db.OpenRecordset(sql, {m_seqNo});
    const qint32 count = rs.RecordCount();
    if (count <= 0)
        return;
    m_dataCount = count;
    const RowValues r(rs);
    const int gases = calibration ? CalibrationGases : BumpTestGases;
    for (qint16 i = 0; i < count; ++i, rs.MoveNext()) {
        HistoryEntry& e = entry(i);
        const QVariant dates = r.value(QStringLiteral("Dates"));
        // A row without a date-time gets the time of the reload instead of staying empty.
        e.Dates = dates.typeId() == QMetaType::QDateTime ? dates.toDateTime() : QDateTime::currentDateTime();
        const QVariant seqNo = r.value(QStringLiteral("SeqNo"));
        // RealSeqNo goes into all seven slots even for a bump test, whose seventh slot gets no
        // other field. A missing SeqNo gives -1.
        for (int g = 0; g < CalibrationGases; ++g)
            e.Gas[g].RealSeqNo = seqNo.isValid() ? ToInteger<qint32>(seqNo.toDouble()) : -1;
        // LunchBreak is one column per row, copied into every gas of the entry.
        const qint16 lunchBreak = r.integer16(QStringLiteral("LunchBreak"), 0);
        for (int g = 0; g < gases; ++g) {
            HistoryGas& s = e.Gas[g];
            const QString p = QStringLiteral("Gas%1").arg(g + 1);
            s.LunchBreak = lunchBreak;
            s.FullScale = r.single(p + QLatin1String("Full"));
            // The column is spelled Desit; likewise Degit_l below reads Desit_l.
            s.Digit = r.single(p + QLatin1String("Desit"));
            s.Points = r.integer16(p + QLatin1String("Point"), -10000);
            s.unit = r.text(p + QLatin1String("Unit"), QString());
            s.ratio = r.single(p + QLatin1String("Ratio"), -1.0f);
            s.FullScale_l = r.single(p + QLatin1String("Full_l"));
            s.Degit_l = r.single(p + QLatin1String("Desit_l"));
            s.Point_l = r.integer16(p + QLatin1String("Point_l"), -10000);
            // Unlike the other texts, a missing Unit_l reads as the text "-10000".
            s.unit_l = r.text(p + QLatin1String("Unit_l"), QStringLiteral("-10000"));
            s.Before = r.single(p + QLatin1String("Before"));
            s.After = r.single(p + QLatin1String("After"));
            // Judge is read only for bump tests and LifeWarning only for calibrations. For the
            // other kind, the field keeps whatever entry(i) already held.
            if (!calibration)
                s.Judge = r.integer16(p + QLatin1String("Judge"), -10000);
            s.LoFlag = r.integer16(p + QLatin1String("LoFlag"), -10000);
            if (calibration)
                s.LifeWarning = r.integer16(p + QLatin1String("LifeWarning"), -10000);
            s.gasName = entryGasName(r, p);
        }
    }
}
