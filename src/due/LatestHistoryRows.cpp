/*
 * Reads the latest-history table of one kind into plain row structs for the due lists. Column
 * positions are looked up once, by name and without regard to case, before the row loop. A missing
 * column gives -1, which field turns into a null value, so the row reads empty text, 0, No or an
 * invalid date. The calibration and bump tables differ in their date, reading and limit column
 * names, and only calibration reads LifeWarning.
 */
#include "due/LatestHistoryRows.h"

#include <limits>

#include "platform/Database.h"
#include "platform/Recordset.h"

namespace {

// Column positions of one channel, looked up once per query (a list may hold thousands of rows).
struct ChannelColumns
{
    int Name, Enable, Date, First, Second, Point, Unit, Point_l, Unit_l, LifeWarning;
};

// A linear search over the field names that ignores case; the first match wins.
int column(const Recordset& rs, const QString& name)
{
    const QStringList& names = rs.FieldNames();
    for (int i = 0; i < names.size(); ++i)
        if (names[i].compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

QVariant field(const Recordset& rs, int col)
{
    return col < 0 ? QVariant() : rs.Fields(col);
}

QString text(const Recordset& rs, int col)
{
    const QVariant v = field(rs, col);
    return v.isNull() ? QString() : v.toString();
}

bool yes(const Recordset& rs, int col)
{
    const QVariant v = field(rs, col);
    return !v.isNull() && v.toInt() != 0;
}

qint16 small(const Recordset& rs, int col)
{
    // A null or non-numeric value converts to 0, and a number out of range is clamped; for
    // example, 40000 becomes 32767.
    const qint64 v = field(rs, col).toLongLong();
    constexpr qint64 lo = std::numeric_limits<qint16>::min();
    constexpr qint64 hi = std::numeric_limits<qint16>::max();
    return static_cast<qint16>(qBound(lo, v, hi));
}

QDateTime date(const Recordset& rs, int col)
{
    return field(rs, col).toDateTime();
}

}  // namespace

std::vector<LatestHistoryRow> ReadLatestHistory(Database& db, DueListKind kind)
{
    const bool cal = kind == DueListKind::Calibration;
    // Newest WriteDates first; rows with equal WriteDates keep the order the query returns.
    Recordset rs = db.OpenRecordset(cal ? QStringLiteral("Select * From cLatestHist Order By WriteDates DESC;")
                                        : QStringLiteral("Select * From cLatestBumpHist Order By WriteDates DESC;"));
    const int serial = column(rs, QStringLiteral("SerialNo"));
    const int user = column(rs, QStringLiteral("UserID"));
    const int station = column(rs, QStringLiteral("StationID"));
    const int written = column(rs, QStringLiteral("WriteDates"));
    const int limit = column(rs, cal ? QStringLiteral("CalLimit") : QStringLiteral("BumpLimit"));
    // The columns of channel k are "Gas" plus k+1 plus a suffix, so gas 1 reads "Gas1Name",
    // "Gas1Enable" and so on.
    std::array<ChannelColumns, kDueListChannels> gas{};
    for (int k = 0; k < kDueListChannels; ++k) {
        const QString g = QStringLiteral("Gas%1").arg(k + 1);
        auto c = [&](const char* suffix) { return column(rs, g + QLatin1String(suffix)); };
        // The bump test list has no LifeWarning column, so its position is -1; field then gives
        // null and LifeWarning stays false.
        gas[size_t(k)] = {c("Name"),    c("Enable"), cal ? c("HiCalDate") : c("HiBumpDate"),
                          cal ? c("HiBefore") : c("HiResult"), cal ? c("HiAfter") : c("HiConc"),
                          c("Point"),   c("Unit"),   c("Point_l"), c("Unit_l"), cal ? c("LifeWarning") : -1};
    }

    std::vector<LatestHistoryRow> rows;
    // RecordCount only sizes the reservation; the loop itself runs until Eof.
    rows.reserve(size_t(rs.RecordCount()));
    for (; !rs.Eof(); rs.MoveNext()) {
        LatestHistoryRow row;
        row.SerialNo = text(rs, serial);
        row.UserID = text(rs, user);
        row.StationID = text(rs, station);
        row.WriteDates = date(rs, written);
        row.Limit = small(rs, limit);
        for (int k = 0; k < kDueListChannels; ++k) {
            const ChannelColumns& c = gas[size_t(k)];
            LatestChannel& ch = row.Gas[size_t(k)];
            ch.Name = text(rs, c.Name);
            ch.Enable = yes(rs, c.Enable);
            ch.Date = date(rs, c.Date);
            ch.First = text(rs, c.First);
            ch.Second = text(rs, c.Second);
            ch.Point = small(rs, c.Point);
            ch.Unit = text(rs, c.Unit);
            ch.Point_l = small(rs, c.Point_l);
            ch.Unit_l = text(rs, c.Unit_l);
            const QVariant life = field(rs, c.LifeWarning);
            // Only a stored 1 counts here; unlike yes(), any other non-zero value reads as No.
            ch.LifeWarning = !life.isNull() && life.toInt() == 1;
        }
        rows.push_back(std::move(row));
    }
    return rows;
}
