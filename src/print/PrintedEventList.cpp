/*
 * Sets seven column edges from the page width and prints two blank rows. For kinds 5 to 8 it opens
 * the data base and prints the identity block from the log's head row. It then builds the event
 * grid for the kind: gas events for 5 and 6, power events for 7, sensor changes for 8. The kind's
 * titles and alignment codes are printed with each row, and the title is repeated after every page
 * break.
 */
#include <QList>

#include "common/ResourceTexts.h"
#include "common/gui/GridContent.h"
#include "common/modHelpers.h"
#include "common/modMain.h"
#include "logs/browse/LogHeadQuery.h"
#include "platform/Database.h"
#include "platform/Recordset.h"
#include "platform/VbError.h"
#include "print/ReportPages.h"
#include "view/EventTables.h"
#include "view/TwipsTarget.h"

// The event list of kinds 5 to 8: the log's identity, then its events newest first, numbered, read
// from the data base with the same rows the data view's table shows.

namespace {

QString generalDate(const QVariant& v)
{
    return FormatDateTime(v.toDateTime(), QStringLiteral("General Date"));
}

// The sensor changes of a log (no download stores any); a data base without the table fails here
// and the print ends with the data base's message.
GridContent sensorChanges(Database& db, qint32 key)
{
    Recordset rs = db.OpenRecordset(
        QStringLiteral("Select Dates, SensorNo, gasName, FullScale From SensorHistory Where RelNo = ? Order By Dates DESC;"),
        {key});
    // Row 0 is left empty for titles, which the caller supplies itself; the records fill rows 1
    // onward in five columns: number, date, sensor, gas and full scale.
    GridContent t(rs.RecordCount() + 1, 5);
    // The counter starts at 0 but writes row i + 1, so the newest change is numbered 1.
    for (int i = 0; !rs.Eof(); ++i, rs.MoveNext()) {
        const QStringList cells{QString::number(i + 1), generalDate(rs.Fields(0)), rs.Fields(1).toString(),
                                rs.Fields(2).toString(), rs.Fields(3).toString()};
        for (int c = 0; c < cells.size(); ++c)
            t.setTextMatrix(i + 1, c, cells[c]);
    }
    return t;
}

} // namespace

void ReportPages::PrintEventList()
{
    TwipsTarget& t = m_target;
    const qint32 kind = m_request.DataType;
    const float w = t.ScaleWidth();
    const float fractions[6] = {0.02f, 0.10f, 0.25f, 0.55f, 0.70f, 0.85f};
    for (int i = 0; i < 6; ++i)
        ColumnPos[size_t(i)] = fractions[i] * w;
    ColumnPos[6] = w;
    setAlign(0, 11, 3);
    t.setForeColor(0);
    blankRow();
    blankRow();
    // Any other kind prints only the two blank rows above.
    if (kind < 5 || kind > 8)
        return;

    Database db(gMain().DataBasePath);
    Recordset head = OpenLogHeadRow(db, m_request.ModelName, m_request.SeqNo);
    setAlign(0, 2, 1);
    PrintCells({GetResString(5604), QString(), GetResString(5605)});
    setAlign(0, 2, 0);
    Rule();
    blankRow();
    // The header block is already drawn when this check throws, but the failure aborts the whole
    // job.
    if (head.RecordCount() == 0)
        throw VbError(3021, QStringLiteral("The log is no longer in the data base."));
    // The head row's SeqNo is the key for the sensor changes query, which runs only for kind 8.
    const qint32 key = head.Fields(QStringLiteral("SeqNo")).toInt();
    PrintCells({GetResString(5608), QString(), head.Fields(QStringLiteral("SerialNo")).toString()});
    PrintCells({GetResString(5609), QString(), head.Fields(QStringLiteral("StationID")).toString()});
    PrintCells({GetResString(5610), QString(), head.Fields(QStringLiteral("UserID")).toString()});
    PrintCells({GetResString(5668), QString(), generalDate(head.Fields(QStringLiteral("Dates")))});
    blankRow();
    blankRow();
    // The head recordset is closed before the event queries run on the same data base.
    head.Close();

    GridContent events;
    QStringList titles{GetResString(5620), GetResString(5621)};
    QList<qint32> codes;
    if (kind == 5 || kind == 6) {
        events = EventTables::BuildGasEvents(db, m_request.ModelName, m_request.SeqNo, kind);
        titles << QStringLiteral("Ch") << (kind == 5 ? QStringLiteral("Gas") : QStringLiteral("Gas/Body"))
               << QStringLiteral("Event");
        // There is one alignment code per title, applied after the title row: five for the gas
        // kinds, three for power, five for sensor changes.
        codes = {1, 0, 1, 0, 0};
    } else if (kind == 7) {
        events = EventTables::BuildPowerEvents(db, m_request.ModelName, m_request.SeqNo);
        titles << QStringLiteral("Power");
        codes = {1, 0, 1};
    } else {
        events = sensorChanges(db, key);
        titles << QStringLiteral("SensorNO") << QStringLiteral("Gas") << QStringLiteral("FullScale");
        codes = {1, 0, 0, 0, 1};
    }
    // Row 0 of the grid holds no event. With no events the print ends after the identity block,
    // without a table or closing rule.
    const int n = events.Rows() - 1;
    if (n <= 0)
        return;
    const int cols = static_cast<int>(titles.size());
    // For kind 7 only columns 0 to 2 get code 1 and are not reset; the other kinds set all twelve
    // columns to 1, then back to 0. In both cases the codes list then overrides the first columns.
    auto heading = [&] {
        if (kind == 7)
            setAlign(0, 2, 1);
        else
            setAlign(0, 11, 1);
        PrintCells(titles);
        if (kind != 7)
            setAlign(0, 11, 0);
        int i = 0;
        for (qint32 c : codes)
            ColumnAlign[size_t(i++)] = c;
        Rule();
    };
    heading();
    QStringList cells;
    for (int i = 1; i <= n; ++i) {
        cells.clear();
        // Each row takes as many cells as there are titles.
        for (int c = 0; c < cols; ++c)
            cells << events.TextMatrix(i, c);
        PrintCells(cells);
        // A true result from pageBreak means a new page has begun, so the titles and rule are
        // drawn again.
        if (pageBreak(i < n))
            heading();
    }
}
