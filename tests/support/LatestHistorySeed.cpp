/*
 * Inserts one row into cLatestHist or cLatestBumpHist. The DueListKind picks the table and the
 * kind-specific column names. The row gets a SeqNo one above the table's current maximum, and
 * every value is bound through a ? parameter in the same order as its column.
 */
#include "support/LatestHistorySeed.h"

#include <QStringList>

#include "platform/Database.h"
#include "platform/Recordset.h"

namespace LatestHistorySeed {

// The other fields keep their defaults: Point 0 and Unit "ppm" in both ranges, and no life
// warning.
Channel Enabled(const QString& name, const QVariant& date, const QString& first, const QString& second)
{
    Channel c;
    c.Name = name;
    c.Enable = true;
    c.Date = date;
    c.First = first;
    c.Second = second;
    return c;
}

void Insert(Database& db, DueListKind kind, const Row& row)
{
    const bool cal = kind == DueListKind::Calibration;
    const QString table = cal ? QStringLiteral("cLatestHist") : QStringLiteral("cLatestBumpHist");
    // One query per insert finds the largest SeqNo, so rows inserted one after another get
    // consecutive numbers.
    Recordset max = db.OpenRecordset(QStringLiteral("Select Max(SeqNo) As M From %1").arg(table));
    QStringList columns{"SeqNo", "SerialNo", "UserID", "StationID", "WriteDates", cal ? "CalLimit" : "BumpLimit"};
    QVariantList values{max.Fields("M").toInt() + 1, row.SerialNo, row.UserID, row.StationID, row.WriteDates, row.Limit};
    // Only channels 1 to 7 are named, so the Gas8 columns are left out of the insert entirely.
    for (int k = 0; k < 7; ++k) {
        const Channel& c = row.Gas[size_t(k)];
        const QString g = QStringLiteral("Gas%1").arg(k + 1);
        // Nine columns per channel, plus LifeWarning for calibration. A calibration row has 6 + 7
        // * 10 = 76 columns and a bump row has 6 + 7 * 9 = 69.
        columns << g + "Name" << g + "Enable" << g + (cal ? "HiCalDate" : "HiBumpDate") << g + (cal ? "HiBefore" : "HiResult")
                << g + (cal ? "HiAfter" : "HiConc") << g + "Point" << g + "Unit" << g + "Point_l" << g + "Unit_l";
        values << c.Name << c.Enable << c.Date << c.First << c.Second << c.Point << c.Unit << c.Point_l << c.Unit_l;
        if (cal) {
            columns << g + "LifeWarning";
            values << c.LifeWarning;
        }
    }
    // One placeholder per column; columns and values were appended in the same order, so they pair
    // up by position.
    QStringList marks;
    for (qsizetype i = 0; i < columns.size(); ++i)
        marks << QStringLiteral("?");
    db.Execute(QStringLiteral("Insert Into %1 (%2) Values (%3)").arg(table, columns.join(u','), marks.join(u',')), values);
}

}  // namespace LatestHistorySeed
