/*
 * Writes the normal snapshot, benzene snapshot and leak check logs. Each starts with the shared
 * head block, then one title line and one line per reading record. readingCell formats a channel's
 * value with its unit from that channel's gas list settings, and a flag in each record picks the
 * second range. The normal snapshot lists every channel in use plus temperature, with a state line
 * under each reading line. The benzene and leak exports show one or two chosen channels.
 */
#include "common/modGasCommon.h"
#include "export/ExportBranches.h"
#include "export/ExportLines.h"
#include "logs/leak/LeakKind.h"
#include "logs/leak/clsLeak.h"
#include "logs/snapshot/clsSnapShot.h"

// The snapshot kinds: a short property block, one column header and one line per reading; the
// normal snapshot adds each channel's alarm state under its readings. Units stay in the reading's
// cell whatever file type was chosen.

namespace {

using namespace ExportCells;

// The index of the temperature channel, after gas channels 0 to 5. The loops stop before it and
// add it separately.
constexpr qint16 kTemperature = 6;

// A reading with its unit, in the range `secondRange` selects.
QString readingCell(const IGasListInfo& log, qint16 k, float value, bool secondRange)
{
    // unitOut is not used after the call; the returned text is the whole cell.
    QString unitOut;
    return FormatGasValue(value, qint16(log.GasListInfo(k, 3).toInt()), log.GasListInfo(k, 26).toFloat(),
                          log.GasListInfo(k, 1).toFloat(), qint16(log.GasListInfo(k, 21).toInt()),
                          log.GasListInfo(k, 19).toFloat(), secondRange, log.GasListInfo(k, 4).toString(),
                          log.GasListInfo(k, 22).toString(), unitOut);
}

template <class Log>
void head(const Log& log, const ExportLines& out)
{
    out.Property(5604, Res(5605));
    out.Property(5607, Date(log.GasBaseInfo(4)) + QStringLiteral(" - ") + Date(log.GasBaseInfo(5)));
    out.Property(5608, Text(log.GasBaseInfo(8)));
    out.Empty();
}

QStringList identityTitles()
{
    return {Res(5620), Res(5610), Res(5609)};  // "No", "User ID", "Station ID"
}

} // namespace

void ExportNormalSnapshot(const clsSnapShot& log, const ExportLines& out)
{
    head(log, out);
    QList<qint16> shown;
    QStringList titles = identityTitles() << Res(5621);
    for (qint16 k = 0; k < kTemperature; ++k) {
        const QString title = GasNameUnitOf(&log, k);
        // A channel whose title is the not-in-use marker gets no column. `shown` keeps the others,
        // so the reading and state loops fill the same columns as the titles.
        if (title == kNotInUse)
            continue;
        shown << k;
        titles << title;
    }
    // Temperature is added whatever the other channels are.
    shown << kTemperature;
    titles << QStringLiteral("Temperature");
    out.Cells(titles);

    for (qint32 r = 0; r < log.SnapCount(); ++r) {
        const qint16 flags = log.LoFlag(r);
        QStringList readings{QString::number(r + 1), log.UserID(r), log.StationID(r), Date(log.GasDate(r))};
        // These four empty cells keep the states under the readings, past the number, user,
        // station and date cells.
        QStringList states{QString(), QString(), QString(), QString()};
        for (qint16 k : shown) {
            // Bit k of the record's LoFlag selects the second range for channel k. For example,
            // flags 0x05 put channels 0 and 2 in their second range.
            readings << readingCell(log, k, log.GasValue(k, r), (flags & (1 << k)) != 0);
            const qint16 points = qint16(log.GasListInfo(k, 3).toInt());
            states << FormatValueOrStatus(float(StatusFlagsToCode(log.GasEvent(k, r).toInt())), points);
        }
        out.Cells(readings);
        out.Cells(states);
    }
}

void ExportBenzeneSnapshot(const clsSnapShot& log, const ExportLines& out)
{
    head(log, out);
    qint16 b = kTemperature;
    // The first channel whose GasListInfo(k, 10) is true is used. If none is true, the temperature
    // channel is used.
    for (qint16 k = 0; k < kTemperature; ++k)
        if (log.GasListInfo(k, 10).toBool()) {
            b = k;
            break;
        }
    out.Cells(identityTitles() << Res(5621) << Res(5690) << GasNameUnitOf(&log, b));
    for (qint32 r = 0; r < log.SnapCount(); ++r) {
        // Here the second range comes from bit 0x40 of that channel's event value, not from a
        // flags field.
        const bool secondRange = (log.GasEvent(b, r).toInt() & 0x40) != 0;
        out.Cells({QString::number(r + 1), log.UserID(r), log.StationID(r), Date(log.GasDate(r)),
                   Res(log.LunchBreak(r) == 4 ? 5691 : 5692), readingCell(log, b, log.GasValue(b, r), secondRange)});
    }
}

void ExportLeakCheck(const clsLeak& log, const ExportLines& out)
{
    head(log, out);
    const qint16 kind = GetLeakKind(log);
    // The leak kind decides the second column: kind 1 adds channel 3, kind 2 adds channel 1, and
    // any other kind adds none.
    const qint16 second = kind == 1 ? 3 : kind == 2 ? 1 : -1;
    const auto title = [&](qint16 g) {
        return GasNameUnit(log.GasListInfo(g, 0).toString(), log.GasListInfo(g, 4).toString(),
                           log.GasListInfo(g, 1).toFloat(), qint16(log.GasListInfo(g, 3).toInt()));
    };
    QStringList titles = identityTitles() << QString() << Res(5621) << title(0);
    if (second >= 0)
        titles << title(second);
    out.Cells(titles);
    for (qint32 r = 0; r < log.LeakCount(); ++r) {
        // The flags are stored as text, and text that is not a number gives 0, which means the
        // first range. Bit k selects channel k's second range, as in the normal snapshot.
        const qint32 flags = log.GasLoFlag(r).trimmed().toInt();
        QStringList line{QString::number(r + 1), log.UserID(r), log.StationID(r), log.GasMode(r), Date(log.GasDate(r)),
                         readingCell(log, 0, log.GasValue(r, 0), (flags & 1) != 0)};
        if (second >= 0)
            line << readingCell(log, second, log.GasValue(r, second), (flags & (1 << second)) != 0);
        out.Cells(line);
    }
}
