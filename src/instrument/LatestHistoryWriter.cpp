/*
 * Keeps one latest calibration row per station, user and serial number, and one bump test row too
 * when BumpFunction is 1. Each table is written in one transaction: any earlier row for the
 * identity is deleted, a new SeqNo is taken as the current maximum plus one, and a row is inserted
 * with the identity, the write time, the limit and 13 columns for each of gases 1 to 7. A
 * LatestTable names the table and columns and holds member pointers to the getters that differ
 * between calibration and bump.
 */
#include "instrument/LatestHistoryWriter.h"

#include "instrument/clsInstrument.h"
#include "platform/Database.h"

#include <QStringList>

namespace
{
constexpr int kGases = 7; // gas 1 to 7 from channels 0 to 6; gas 8 and the Lo columns stay empty

// What differs between the calibration and the bump test table.
struct LatestTable
{
    QString name;
    QString limitColumn;
    qint16 limit;
    QString dateSuffix, firstSuffix, secondSuffix;
    // Member-pointer getters choose which instrument data fill the Check, date and two result
    // columns.
    qint16 (clsInstrument::*check)(qint16) const;
    QDateTime (clsInstrument::*date)(qint16) const;
    QString (clsInstrument::*first)(qint16) const;
    QString (clsInstrument::*second)(qint16) const;
};

// A single as the table takes it: the value of its shown text (at most 7 significant digits), so a
// resolution of 0.01 is stored as 0.01 and not as the nearest double of the single.
double asShown(float value)
{
    // For example, 0.01f widens to about 0.0099999998 as a double, but its seven-digit text "0.01"
    // reads back as 0.01.
    return QString::number(double(value), 'g', 7).toDouble();
}

// The text itself when it holds more than blanks, else `width` blanks.
QString identityText(const QString& text, int width)
{
    // An empty text also counts as all blanks, giving `width` blanks.
    return text.count(u' ') == text.size() ? QString(width, u' ') : text;
}

struct Identity
{
    QString station, user, serial;
};

void writeTable(const clsInstrument& inst, Database& db, const QDateTime& now, const Identity& id,
                const LatestTable& t)
{
    DbTransaction transaction(db);

    Recordset old = db.OpenRecordset(
        QStringLiteral("Select SeqNo From %1 Where StationID=? And UserID=? And SerialNo=?").arg(t.name),
        {id.station, id.user, id.serial});
    // Only the first matching row is deleted before the insert.
    if (old.RecordCount() > 0) {
        old.MoveFirst();
        db.Execute(QStringLiteral("Delete From %1 Where SeqNo=?").arg(t.name), {old.Fields("SeqNo")});
    }

    Recordset max = db.OpenRecordset(QStringLiteral("Select Max(SeqNo) As MaxSeq From %1").arg(t.name));
    const QVariant maxSeq = max.Fields("MaxSeq");
    // An empty table gives a NULL maximum and SeqNo 1; a maximum of 41 gives 42.
    const qint64 seqNo = maxSeq.isNull() ? 1 : maxSeq.toLongLong() + 1;

    QStringList columns{"SeqNo", "UserID", "SerialNo", "StationID", "WriteDates", t.limitColumn};
    QVariantList values{seqNo, id.user, id.serial, id.station, now, t.limit};
    // Seven gases of 13 columns each, plus the 6 leading columns, make 97 columns and 97 values.
    for (qint16 ch = 0; ch < kGases; ++ch) {
        const QString gas = QStringLiteral("Gas%1").arg(ch + 1);
        for (const QString& suffix : {QStringLiteral("Name"), QStringLiteral("Full"), QStringLiteral("Desit"),
                                      QStringLiteral("Point"), QStringLiteral("Unit"), QStringLiteral("Point_l"),
                                      QStringLiteral("Unit_l"), QStringLiteral("Enable"), QStringLiteral("Check"),
                                      t.dateSuffix, t.firstSuffix, t.secondSuffix, QStringLiteral("Name10")})
            columns << gas + suffix;
        // Check is true for any nonzero getter result; the gas name is written to both Name and
        // Name10.
        values << inst.gasName(ch) << asShown(inst.GasFullScale(ch)) << asShown(inst.GasDesit(ch))
               << inst.GasPoint(ch) << inst.GasUnit(ch) << inst.GasPoint_l(ch) << inst.GasUnit_l(ch)
               << inst.GasEnabled(ch) << ((inst.*t.check)(ch) != 0) << (inst.*t.date)(ch) << (inst.*t.first)(ch)
               << (inst.*t.second)(ch) << inst.gasName(ch);
    }
    // One placeholder per column binds the values by position, so the columns and values must stay
    // in step.
    QStringList marks;
    for (qsizetype i = 0; i < columns.size(); ++i)
        marks << QStringLiteral("?");
    db.Execute(QStringLiteral("Insert Into %1 (%2) Values (%3)").arg(t.name, columns.join(u','), marks.join(u',')),
               values);
    // The commit runs only after both the delete and the insert have been executed.
    transaction.Commit();
}
} // namespace

void LatestHistoryWriter::Write(const clsInstrument& inst, Database& db, const QDateTime& now)
{
    // A blank station becomes one blank, a blank user becomes empty, and the serial number is kept
    // as it is.
    const Identity id{identityText(inst.StationID(), 1), identityText(inst.UserID(), 0), inst.SerialNo()};

    writeTable(inst, db, now, id,
               {QStringLiteral("cLatestHist"), QStringLiteral("CalLimit"), inst.CalLimit(), QStringLiteral("HiCalDate"),
                QStringLiteral("HiBefore"), QStringLiteral("HiAfter"), &clsInstrument::CalCheckGas,
                &clsInstrument::SO_Hi_Date, &clsInstrument::SO_Hi_Before, &clsInstrument::SO_Hi_After});
    // The bump table is written only when BumpFunction is exactly 1.
    if (inst.BumpFunction() == 1)
        writeTable(inst, db, now, id,
                   {QStringLiteral("cLatestBumpHist"), QStringLiteral("BumpLimit"), inst.BumpLimit(),
                    QStringLiteral("HiBumpDate"), QStringLiteral("HiResult"), QStringLiteral("HiConc"),
                    &clsInstrument::BumpCheckGas, &clsInstrument::BO_Hi_Date, &clsInstrument::BO_Hi_Result,
                    &clsInstrument::BO_Hi_Conc});
}
