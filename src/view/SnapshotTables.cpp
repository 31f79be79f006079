/*
 * Builds GridContent tables for snapshot, benzene, leak check and sensor change logs. Each table
 * has a title row of resource strings followed by one or two rows per record, and every row is
 * stamped with its record's time. Readings are formatted by FormatGasValue from the log's
 * per-channel list info, and a reading left as a bare number gets its channel's unit appended. The
 * sensor change functions read the data base directly: the head row through OpenLogHeadRow and the
 * changes from the SensorHistory table.
 */
#include "view/SnapshotTables.h"

#include <QLocale>

#include "common/ResourceTexts.h"
#include "common/gui/SetGridRow.h"
#include "common/modGasCommon.h"
#include "common/modHelpers.h"
#include "logs/browse/LogHeadQuery.h"
#include "logs/leak/clsLeak.h"
#include "logs/snapshot/clsSnapShot.h"
#include "platform/Database.h"
#include "platform/Recordset.h"
#include "view/StatusColors.h"

namespace SnapshotTables {

namespace {

constexpr int kNormalCols = 11;
constexpr int kBenzeneCols = 6;
constexpr int kSensorCols = 5;
constexpr int kFirstReadingCol = 4;
constexpr qint16 kChannels = 7;  // six gases and the temperature
// The heading of a channel with no name. BuildNormal hides columns with this heading, and
// BuildBenzene skips channels that have it.
const QString kNoChannel = QStringLiteral("----(---)");

QString generalDate(const QDateTime& t)
{
    return FormatDateTime(t, QStringLiteral("General Date"));
}

QString readingText(const clsSnapShot& log, qint16 g, qint32 s)
{
    QString unitOut;
    return FormatGasValue(log.GasValue(g, s), static_cast<qint16>(log.GasListInfo(g, 3).toInt()),
                          log.GasListInfo(g, 26).toFloat(), log.GasListInfo(g, 1).toFloat(),
                          static_cast<qint16>(log.GasListInfo(g, 21).toInt()), log.GasListInfo(g, 19).toFloat(),
                          (log.LoFlag(s) & (1 << g)) != 0, log.GasListInfo(g, 4).toString(),
                          log.GasListInfo(g, 22).toString(), unitOut);
}

// A reading the formatter left bare (its range has no unit) gets the channel's unit.
void completeUnit(GridContent& t, int row, int col, const clsSnapShot& log, qint16 g)
{
    // IsNumeric decides the case: a text such as 12.5 becomes 12.5 followed by a space and the
    // unit, and any non-numeric text is left unchanged.
    const QString text = t.TextMatrix(row, col);
    if (IsNumeric(text))
        t.setTextMatrix(row, col, text + QLatin1Char(' ') + log.GasListInfo(g, 4).toString());
}

void centreAll(GridContent& t)
{
    t.setColAlignment(-1, GridContent::Centre);
    t.TitleCentred = true;
}

} // namespace

GridContent BuildNormal(const clsSnapShot& log)
{
    const qint32 count = log.SnapCount();
    // The title row plus two rows per snapshot, so 3 snapshots give 7 rows. There are 11 columns:
    // four fixed columns and seven channels.
    GridContent t(2 * count + 1, kNormalCols);
    QVariantList title{GetResString(5620), GetResString(5610), GetResString(5609), GetResString(5621)};
    for (qint16 g = 0; g < 6; ++g)
        title << GasNameUnitOf(&log, g);
    title << QStringLiteral("Temperature");
    SetGridRow(t, 0, 0, false, title);
    for (qint32 s = 0; s < count; ++s) {
        const int r = 2 * s + 1;
        QVariantList readings{s + 1, log.UserID(s), log.StationID(s), generalDate(log.GasDate(s))};
        // Four empty cells keep each state cell under its channel's reading column.
        QVariantList states{QString(), QString(), QString(), QString()};
        QList<qint16> codes;
        for (qint16 g = 0; g < kChannels; ++g) {
            readings << readingText(log, g, s);
            // The event flags are turned into one code, which is used both for the state text and
            // for the cell colour.
            const qint16 code = StatusFlagsToCode(static_cast<qint16>(log.GasEvent(g, s).toInt()));
            codes << code;
            states << FormatValueOrStatus(static_cast<float>(code), static_cast<qint16>(log.GasListInfo(g, 3).toInt()));
        }
        SetGridRow(t, r, 0, false, readings);
        SetGridRow(t, r + 1, 0, false, states);
        for (qint16 g = 0; g < kChannels; ++g) {
            // This runs after SetGridRow because completeUnit reads back the text already written.
            completeUnit(t, r, kFirstReadingCol + g, log, g);
            // With marked set to 0, codes 0 and -10000 get colour 0.
            t.setCellBackColor(r + 1, kFirstReadingCol + g, GetStatusColor(codes[g], 0));
        }
        // Both rows of a snapshot carry its time.
        t.setRowTime(r, log.GasDate(s));
        t.setRowTime(r + 1, log.GasDate(s));
    }
    centreAll(t);
    for (int c = 0; c < t.Cols(); ++c) {
        const QString title = t.TextMatrix(0, c);
        // A column is hidden when its heading is the no-channel text or blank.
        t.setColHidden(c, title == kNoChannel || title.trimmed().isEmpty());
    }
    return t;
}

GridContent BuildBenzene(const clsSnapShot& log)
{
    // If channels 0 to 5 all have the no-channel heading, channel 6 is used.
    qint16 b = 6;
    for (qint16 g = 0; g <= 5; ++g)
        if (GasNameUnitOf(&log, g) != kNoChannel) {
            b = g;
            break;
        }
    const qint32 count = log.SnapCount();
    GridContent t(count + 1, kBenzeneCols);
    SetGridRow(t, 0, 0, false,
               {GetResString(5620), GetResString(5610), GetResString(5609), GetResString(5621), GetResString(5690),
                GasNameUnitOf(&log, b)});
    for (qint32 s = 0; s < count; ++s) {
        SetGridRow(t, s + 1, 0, false,
                   {s + 1, log.UserID(s), log.StationID(s), generalDate(log.GasDate(s)),
                    GetResString(log.LunchBreak(s) == 4 ? 5691 : 5692), readingText(log, b, s)});
        // Column 5 holds the reading of the chosen channel.
        completeUnit(t, s + 1, 5, log, b);
        t.setRowTime(s + 1, log.GasDate(s));
    }
    centreAll(t);
    return t;
}

qint16 GetLeakKind(const clsLeak& log)
{
    // Both later tests read the second reading, GasValue(1, ...), so a log with fewer than two
    // readings is always kind 0.
    if (log.LeakCount() <= 1)
        return 0;
    // Channel 3 is tested before channel 1, so a log that passes both tests is kind 1. Each test
    // needs the channel's list flag 10 to be set and the second reading's value on that channel to
    // be other than -10254.
    if (log.GasListInfo(3, 10).toBool() && log.GasValue(1, 3) != -10254.0f)
        return 1;
    if (log.GasListInfo(1, 10).toBool() && log.GasValue(1, 1) != -10254.0f)
        return 2;
    return 0;
}

GridContent BuildLeak(const clsLeak& log)
{
    // In the byte order of rgb() in StatusColors, with red lowest, this value is red 255, green
    // 255 and blue 0.
    constexpr qint32 kYellow = 0x00FFFF;
    const qint16 kind = GetLeakKind(log);
    // Kind 1 adds channel 3 as a seventh column and kind 2 adds channel 1. Kind 0 leaves six
    // columns, and second becomes -1.
    const qint16 second = kind == 1 ? 3 : kind == 2 ? 1 : -1;
    const QString name0 = log.GasListInfo(0, 0).toString();
    const auto heading = [&](qint16 g) {
        return GasNameUnit(log.GasListInfo(g, 0).toString(), log.GasListInfo(g, 4).toString(),
                           log.GasListInfo(g, 1).toFloat(), static_cast<qint16>(log.GasListInfo(g, 3).toInt()));
    };
    GridContent t(log.LeakCount() + 1, second < 0 ? 6 : 7);
    QVariantList title{GetResString(5620), GetResString(5610), GetResString(5609), QString(), GetResString(5621),
                       heading(0)};
    if (second >= 0)
        title << heading(second);
    SetGridRow(t, 0, 0, false, title);
    for (qint32 r = 1; r <= log.LeakCount(); ++r) {
        const qint32 i = r - 1;
        QString unitOut;
        // Channel 0 is formatted from the reading's own decimal point, full scale and unit, with
        // no range flag.
        QString first = FormatGasValue(log.GasValue(i, 0), log.GasPoint(i, 0), 0, log.GasFullScale(i, 0), 0, 0, false,
                                       log.GasUnit(i, 0), QString(), unitOut);
        if (first.toUpper() == QLatin1String("OVER")) {
            const QString own = GasNameUnit(name0, log.GasUnit(i, 0), log.GasFullScale(i, 0), log.GasPoint(i, 0));
            // An over-range result becomes OVER followed by the part of channel 0's heading from
            // its first opening parenthesis on.
            first = QStringLiteral("OVER ") + own.mid(own.indexOf(QLatin1Char('(')));
        }
        SetGridRow(t, r, 0, false,
                   {r, log.UserID(i), log.StationID(i), log.GasMode(i), generalDate(log.GasDate(i)), first});
        if (second >= 0) {
            // The range flag for the second channel is bit `second` of this reading's LoFlag.
            const bool secondRange = (log.GasLoFlag(i).toInt() & (1 << second)) != 0;
            QString out;
            t.setTextMatrix(r, 6,
                            FormatGasValue(log.GasValue(i, second), static_cast<qint16>(log.GasListInfo(second, 3).toInt()),
                                           log.GasListInfo(second, 26).toFloat(), log.GasListInfo(second, 1).toFloat(),
                                           static_cast<qint16>(log.GasListInfo(second, 21).toInt()),
                                           log.GasListInfo(second, 19).toFloat(), secondRange,
                                           log.GasListInfo(second, 4).toString(), log.GasListInfo(second, 22).toString(),
                                           out));
        }
        // A reading whose mode is BASE has every cell in its row coloured.
        if (log.GasMode(i) == QLatin1String("BASE"))
            for (int c = 0; c < t.Cols(); ++c)
                t.setCellBackColor(r, c, kYellow);
        t.setRowTime(r, log.GasDate(i));
    }
    // Every column is centred first, then column 1 is set back to left alignment.
    t.setColAlignment(-1, GridContent::Centre);
    t.setColAlignment(1, GridContent::Left);
    t.TitleCentred = true;
    return t;
}

SensorChangeHead ReadSensorChangeHead(Database& db, const QString& model, qint32 seqNo)
{
    SensorChangeHead head;
    Recordset rs = OpenLogHeadRow(db, model, seqNo);
    // When no row is found, the head keeps SeqNo 0 and null fields.
    if (rs.RecordCount() > 0) {
        head.SeqNo = rs.Fields(QStringLiteral("SeqNo")).toInt();
        head.SerialNo = rs.Fields(QStringLiteral("SerialNo"));
        head.UserID = rs.Fields(QStringLiteral("UserID"));
        head.Dates = rs.Fields(QStringLiteral("Dates"));
    }
    return head;
}

GridContent SensorChangeTitle()
{
    GridContent t(1, kSensorCols);
    SetGridRow(t, 0, 0, false,
               {GetResString(5620), GetResString(5621), QStringLiteral("SensorNO"), QStringLiteral("Gas"),
                QStringLiteral("FullScale")});
    t.setColAlignment(-1, GridContent::Left);
    t.setColAlignment(0, GridContent::Centre);
    t.setColAlignment(4, GridContent::Centre);
    t.TitleCentred = true;
    return t;
}

GridContent BuildSensorChanges(Database& db, qint32 seqNo)
{
    GridContent t = SensorChangeTitle();
    Recordset rs =
        db.OpenRecordset(QStringLiteral("Select * From SensorHistory Where RelNo = ? Order By Dates DESC;"), {seqNo});
    // The rows are sized from RecordCount before reading. The loop then fills row i + 1 for each
    // record until Eof, newest first as the query orders them.
    t.setRows(rs.RecordCount() + 1);
    for (int i = 0; !rs.Eof(); ++i, rs.MoveNext()) {
        const QVariant date = rs.Fields(QStringLiteral("Dates"));
        SetGridRow(t, i + 1, 0, false,
                   {i + 1, generalDate(date.toDateTime()), rs.Fields(QStringLiteral("SensorNo")),
                    rs.Fields(QStringLiteral("gasName")), rs.Fields(QStringLiteral("FullScale"))});
        t.setRowTime(i + 1, date.toDateTime());
    }
    return t;
}

} // namespace SnapshotTables
