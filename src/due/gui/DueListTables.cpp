/*
 * Turns the latest-history rows into grid contents for the due lists in three layouts. Build gets
 * the list's resource texts and channel count through kindOf. Layouts 0 and 1 go to buildDates:
 * one row per instrument with a date for each channel and the last download, where layout 0 keeps
 * only instruments with a due channel. Layout 2 goes to buildRecords: kRowsPerInstrument rows per
 * instrument with readings and due text. Colours come from GetDueColor and are painted after each
 * row's cells are set.
 */
#include "due/gui/DueListTables.h"

#include <QStringList>

#include <array>

#include "common/ReadingText.h"
#include "common/ResourceTexts.h"
#include "common/gui/SetGridRow.h"
#include "common/modHelpers.h"
#include "due/DueDates.h"

namespace DueListTables {

namespace {

// Stands for the date, the readings and the due text of a disabled channel.
const QString kOff = QStringLiteral("-----");

// What differs between the two lists.
struct ListKind
{
    qint16 datesTitles;   // layouts 0 and 1
    qint16 recordTitles;  // layout 2
    int dueChannels;      // channels that bring an instrument into layout 0
    bool lifeMark;        // layout 2 marks a sensor's life warning after its name
};

ListKind kindOf(DueListKind kind)
{
    if (kind == DueListKind::Calibration)
        return {5661, 5662, 7, true};
    // The bump test list counts only the first six channels when layout 0 decides what is due, and
    // it marks no life warning.
    return {5661, 5687, 6, false};
}

// The title row of layouts 0 and 1. The names go in after the text is split, so a name that holds
// "|" or "~" stays one title as it is.
QStringList dateTitles(const std::vector<LatestHistoryRow>& rows, qint16 text)
{
    QVariantList marks;
    for (int k = 0; k < kDueListChannels; ++k)
        marks << QString(QChar(0x1)) + QString::number(k);
    QStringList titles = GetResStringList(text, marks).split(u'|');
    for (QString& title : titles)
        for (int k = 0; k < kDueListChannels; ++k)
            title.replace(marks[k].toString(), GetGasNameText(rows.front().Gas[size_t(k)].Name));
    return titles;
}

QVariantList identity(int number, const LatestHistoryRow& row)
{
    return {number, DispText(row.SerialNo, DispSerialNo), DispText(row.UserID, DispUserId),
            DispText(row.StationID, DispStationId)};
}

QString reading(const LatestChannel& ch, const QString& stored)
{
    return StoredReadingText(stored, ch.Point, ch.Unit, ch.Point_l, ch.Unit_l);
}

GridContent buildDates(const std::vector<LatestHistoryRow>& rows, const ListKind& kind, bool dueOnly,
                       const QDateTime& now)
{
    if (rows.empty())
        return GridContent(1, 12);  // no titles: the list has nothing to name them after
    const QStringList titles = dateTitles(rows, kind.datesTitles);
    GridContent t(int(rows.size()) + 1, int(titles.size()));
    SetGridRow(t, 0, 0, false, QVariantList(titles.begin(), titles.end()));

    int shown = 0;
    std::array<qint32, kDueListChannels> colors{};
    for (int i = 0; i < int(rows.size()); ++i) {
        const LatestHistoryRow& row = rows[size_t(i)];
        bool due = false;
        for (int k = 0; k < kDueListChannels; ++k) {
            const LatestChannel& ch = row.Gas[size_t(k)];
            colors[size_t(k)] = GetDueColor(ch.Date, row.Limit, ch.Enable, now);
            // Colours are computed for all seven channels, but only the channels below dueChannels
            // decide whether the row counts as due.
            due = due || (k < kind.dueChannels && colors[size_t(k)] > 0);
        }
        if (dueOnly && !due)
            continue;
        // Rows are packed by shown, while the number column still shows i + 1, the position in
        // rows.
        const int r = shown + 1;
        QVariantList cells = identity(i + 1, row);
        for (const LatestChannel& ch : row.Gas)
            cells << (ch.Enable ? GetDateText(ch.Date) : kOff);
        cells << GetDateText(row.WriteDates);
        SetGridRow(t, r, 0, false, cells);
        for (int k = 0; k < kDueListChannels; ++k)
            if (row.Gas[size_t(k)].Enable && colors[size_t(k)] > 0 && 4 + k < t.Cols())
                t.setCellBackColor(r, 4 + k, colors[size_t(k)]);
        // Column 11 is the last download. It is painted kLastDownloadColor when GetDueColor gives
        // any colour for kLastDownloadDays, whichever shade that is.
        if (GetDueColor(row.WriteDates, kLastDownloadDays, true, now) > 0 && t.Cols() > 11)
            t.setCellBackColor(r, 11, kLastDownloadColor);
        ++shown;
    }
    // The grid was sized for every row; this cuts off the rows that dueOnly left out.
    t.setRows(shown + 1);
    return t;
}

GridContent buildRecords(const std::vector<LatestHistoryRow>& rows, DueListKind which, const ListKind& kind,
                         const QDateTime& now)
{
    const bool cal = which == DueListKind::Calibration;
    const QStringList titles = GetResString(kind.recordTitles).split(u'|');
    GridContent t(int(rows.size()) * kRowsPerInstrument + 1, int(titles.size()));
    SetGridRow(t, 0, 0, false, QVariantList(titles.begin(), titles.end()));
    // The calibration layout has one more reading column, so its due text sits one column further
    // right.
    const int dueCol = cal ? 8 : 7;
    for (int i = 0; i < int(rows.size()); ++i) {
        const LatestHistoryRow& row = rows[size_t(i)];
        for (int k = 1; k <= kRowsPerInstrument; ++k) {
            // Row k of an instrument shows channel k-1, so only kRowsPerInstrument channels appear
            // per instrument.
            const LatestChannel& ch = row.Gas[size_t(k - 1)];
            const int r = i * kRowsPerInstrument + k;
            // Only the first row of an instrument carries its number and identity; the other rows
            // start with four empty cells.
            QVariantList cells = k == 1 ? identity(i + 1, row) : QVariantList{QString(), QString(), QString(), QString()};
            const QString mark = cal && ch.LifeWarning ? QStringLiteral(" !") : QString();
            if (ch.Enable) {
                const QString first = reading(ch, ch.First);
                const QString second = reading(ch, ch.Second);
                cells << ch.Name + mark << first << second;
                if (cal)
                    cells << second;  // the table keeps no value of its own for this column
                cells << GetDueText(ch.Date, row.Limit, now);
            } else {
                // A disabled channel still shows its name, empty for an empty slot, while an
                // enabled channel shows its name as stored.
                cells << GetGasNameText(ch.Name) + mark << kOff << kOff;
                if (cal)
                    cells << kOff;
                cells << kOff;
            }
            SetGridRow(t, r, 0, false, cells);
            if (ch.Enable && dueCol < t.Cols()) {
                const qint32 color = GetDueColor(ch.Date, row.Limit, true, now);
                if (color > 0)
                    t.setCellBackColor(r, dueCol, color);
            }
        }
    }
    return t;
}

}  // namespace

GridContent Build(const std::vector<LatestHistoryRow>& rows, DueListKind kind, int layout, const QDateTime& now)
{
    const ListKind k = kindOf(kind);
    // Any layout other than 2 builds the dates list, and only layout 0 keeps just the due
    // instruments.
    if (layout == 2)
        return buildRecords(rows, kind, k, now);
    return buildDates(rows, k, layout == 0, now);
}

}  // namespace DueListTables
