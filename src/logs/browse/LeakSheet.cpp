#include "logs/browse/LeakSheet.h"

#include "common/ResourceTexts.h"
#include "logs/RowValues.h"

namespace LeakSheet {

namespace {

constexpr float kNotMeasured = -10254.0f;
// A second channel's reading is in its second range when this bit of its status is set.
constexpr qint32 kSecondRangeStatus = 64;

// Whether the Leak row has channel n in use and measured; a Null counts as not in use.
bool inUse(const RowValues& row, int n)
{
    const QVariant value = row.value(QStringLiteral("Gas%1val").arg(n));
    return row.boolean(QStringLiteral("Gas%1Enable").arg(n), false) && value.isValid()
           && float(value.toDouble()) != kNotMeasured;
}

// A reading whose range flag is the integer column `flagColumn` And `bit`; "-----" when the flag is Null.
QString reading(const ChannelTable::Channel& c, const RowValues& row, int n, const QString& flagColumn, qint32 bit)
{
    if (!row.value(flagColumn).isValid())
        return SummarySheet::NoData;
    return SummarySheet::ReadingText(c, row, n, row.integer(flagColumn, 0) & bit);
}

} // namespace

SummarySheet::Sheet Read(Database& db, const QString& model, qint32 number)
{
    using namespace ChannelTable;
    SummarySheet::Frame f = SummarySheet::Begin(db, model, number, Cols, Rows, Channels);
    Recordset detail = SummarySheet::OpenNewest(db, QStringLiteral("Leak"), f.LogNumber);
    if (detail.RecordCount() > 0) {
        const RowValues row(detail);
        Channel& first = f.Set[0];
        SummarySheet::ReadScale(row, 1, first);
        QStringList titles{GetResString(5750), first.Title};
        QStringList readings{SummarySheet::ValueText(row, QStringLiteral("Mode")),
                             reading(first, row, 1, QStringLiteral("LoFlag"), 1)};
        for (int n : {4, 2}) {
            if (!inUse(row, n))
                continue;
            Channel& second = f.Set[size_t(n - 1)];
            SummarySheet::ReadScale(row, n, second);
            titles << second.Title;
            readings << reading(second, row, n, QStringLiteral("Gas%1sts").arg(n), kSecondRangeStatus);
            f.S.Table.ColCount = ColsWithSecondChannel;
            break;
        }
        f.S.Table.add(titles);
        f.S.Table.add(readings);
        f.S.Merged = true;
    }
    detail.Close();
    return f.S;
}

} // namespace LeakSheet
