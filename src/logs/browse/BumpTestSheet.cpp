/*
 * Builds the bump test sheet: a five-column header, then one row per channel for each of the
 * newest two Bump rows tied to the head row's SeqNo. Each row gives the date, caption, before and
 * after readings and a verdict. Captions and scales come from the newest Bump row and serve every
 * row shown, while lower limits come from the head row. When more Bump rows exist than are shown,
 * a closing row gives their total. With no head row or no Bump rows, the sheet holds one empty
 * row.
 */
#include "logs/browse/BumpTestSheet.h"

#include <QVariant>

#include <array>

#include "common/modGasCommon.h"
#include "common/modHelpers.h"
#include "logs/browse/LogHeadQuery.h"
#include "platform/Database.h"

namespace BumpTestSheet {

namespace {

const QString kDashes = QStringLiteral("-----");
const QString kNotInUse = QStringLiteral("----(---)");
constexpr float kNoReading = -10000.0f;
constexpr int kShown = 2;

// What the newest record says of a channel, for every record shown.
struct Channel
{
    QString Caption;
    // False when the newest row's Gas<n>Full is Null.
    bool FullKnown = true;
    float Full = 0;
    qint16 Point = 0;
    float FullL = 0;
    qint16 PointL = 0;
    QString UnitL;
};

QVariant field(const Recordset& rs, const char* pattern, int n)
{
    return rs.Fields(QString::fromLatin1(pattern).arg(n));
}

Channel channelOf(const Recordset& newest, int n)
{
    Channel c;
    const QString name = field(newest, "Gas%1Name", n).toString();
    const QString unit = field(newest, "Gas%1Unit", n).toString();
    const QVariant full = field(newest, "Gas%1Full", n);
    c.FullKnown = !full.isNull();
    c.Full = full.toFloat();
    c.Point = static_cast<qint16>(field(newest, "Gas%1Point", n).toInt());
    c.FullL = field(newest, "Gas%1Full_l", n).toFloat();
    c.PointL = static_cast<qint16>(field(newest, "Gas%1Point_l", n).toInt());
    c.UnitL = field(newest, "Gas%1Unit_l", n).toString();
    c.Caption = GasNameUnit(name, unit, c.Full, c.Point);
    // A channel in use without a stored full scale shows dashes in its place.
    if (!c.FullKnown && c.Caption != kNotInUse)
        c.Caption = name + u'(' + kDashes + unit + u')';
    return c;
}

QString readingText(const QVariant& value, const Channel& c, float lowerLimit, bool secondRange,
                    const QString& unit)
{
    if (value.isNull())
        return kDashes;
    QString unitOut;
    // An unknown full scale is passed as -10000.
    const float full = c.FullKnown ? c.Full : kNoReading;
    return FormatGasValue(value.toFloat(), c.Point, lowerLimit, full, c.PointL, c.FullL, secondRange, unit,
                          c.UnitL, unitOut);
}

QString judgeText(const QVariant& before, const QVariant& judge)
{
    // Dashes when the before reading is Null or -10000, or the judge is Null. A judge of 0 reads
    // PASS, 1 reads FAIL and any other value reads dashes.
    if (before.isNull() || before.toFloat() == kNoReading || judge.isNull())
        return kDashes;
    switch (judge.toLongLong()) {
    case 0: return QStringLiteral("PASS");
    case 1: return QStringLiteral("FAIL");
    default: return kDashes;
    }
}

QString dateText(const QVariant& v)
{
    return v.isNull() ? QString() : FormatDateTime(v.toDateTime(), QStringLiteral("General Date"));
}

} // namespace

SheetRows Read(Database& db, const QString& model, qint32 number)
{
    SheetRows sheet{5,
                    {{QStringLiteral("DateTime"), QStringLiteral("Gas"), QStringLiteral("Test Result"),
                      QStringLiteral("Concentration"), QStringLiteral("Judge")}}};
    Recordset head = OpenLogHeadRow(db, model, number);
    if (head.RecordCount() < 1) {
        sheet.Rows << QStringList();
        return sheet;
    }
    const QVariant relNo = head.Fields(QStringLiteral("SeqNo"));
    std::array<float, Channels> lowerLimits{};
    for (int n = 1; n <= Channels; ++n)
        lowerLimits[n - 1] = field(head, "Gas%1LowerLimit", n).toFloat(); // a null counts as 0
    head.Close();

    // Counted separately so the closing row can report rows beyond those shown.
    const qint64 count = db.OpenRecordset(QStringLiteral("SELECT COUNT(*) FROM Bump WHERE RelNo = ?"), {relNo})
                             .Fields(0)
                             .toLongLong();
    if (count < 1) {
        sheet.Rows << QStringList();
        return sheet;
    }
    Recordset records = db.OpenRecordset(
        QStringLiteral("SELECT * FROM Bump WHERE RelNo = ? ORDER BY Dates DESC, SeqNo DESC LIMIT ?"), {relNo, kShown});
    std::array<Channel, Channels> channels;
    // Read while the cursor is still on the first, newest row, before the loop moves it.
    for (int n = 1; n <= Channels; ++n)
        channels[n - 1] = channelOf(records, n);

    for (; !records.Eof(); records.MoveNext()) {
        const QString date = dateText(records.Fields(QStringLiteral("Dates")));
        for (int n = 1; n <= Channels; ++n) {
            const Channel& c = channels[n - 1];
            if (c.Caption == kNotInUse) {
                // Only channel 1 carries the date here, and the row has four cells rather than
                // five.
                sheet.Rows << QStringList{n == 1 ? date : QString(), kNotInUse, kDashes, kDashes};
                continue;
            }
            const qint64 flags = field(records, "Gas%1LoFlag", n).toLongLong();
            const QString unit = field(records, "Gas%1Unit", n).toString();
            const QVariant before = field(records, "Gas%1Before", n);
            const float limit = lowerLimits[n - 1];
            // Bit 0 of flags marks the before reading as second range and bit 1 the after reading;
            // flags 2 marks the after reading only.
            sheet.Rows << QStringList{date, c.Caption, readingText(before, c, limit, flags & 1, unit),
                                      readingText(field(records, "Gas%1After", n), c, limit, flags & 2, unit),
                                      judgeText(before, field(records, "Gas%1Judge", n))};
        }
    }
    records.Close();
    // With 5 Bump rows the closing row reads "...", "Total", "5", "Datas".
    if (count > kShown)
        sheet.Rows << QStringList{QStringLiteral("..."), QStringLiteral("Total"), QString::number(count),
                                  QStringLiteral("Datas")};
    return sheet;
}

} // namespace BumpTestSheet
