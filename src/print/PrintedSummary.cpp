/*
 * Sets ten column edges from the page width and prints a two-cell header. It then chooses the
 * record by the request's kind and prints its property rows. Interval and alarm kinds add gas rows
 * copied from the request's Summary grid. A missing record or summary throws error 91; every kind
 * ends with a thick rule.
 */
#include <QDateTime>

#include "common/ResourceTexts.h"
#include "common/modHelpers.h"
#include "logs/alarm/clsAlarm.h"
#include "logs/history/clsHistory.h"
#include "logs/interval/clsInterval.h"
#include "logs/leak/clsLeak.h"
#include "logs/setting/clsSettingEvent.h"
#include "logs/snapshot/clsSnapShot.h"
#include "platform/VbError.h"
#include "platform/gui/FlexGrid.h"
#include "print/ReportPages.h"
#include "view/TwipsTarget.h"

// The summary block: the Property / Value rows of the log, and for trend logs the per-gas rows
// copied from the calling view's summary grid, closed by a thick rule.

namespace {

QString generalDate(const QVariant& v)
{
    return FormatDateTime(v.toDateTime(), QStringLiteral("General Date"));
}

// A date of midnight on 1 January 1900 counts as no date; an interval log with this end date
// prints its start only.
bool emptyDate(const QVariant& v)
{
    return v.toDateTime() == QDateTime(QDate(1900, 1, 1), QTime(0, 0));
}

// This returns the handed record or throws error 91 when the pointer is null, so each case below
// needs its own log pointer to be set.
template <class Record>
Record& handed(Record* record)
{
    if (!record)
        throw VbError(91, QStringLiteral("The log to print was not handed over."));
    return *record;
}

} // namespace

void ReportPages::PrintSummary()
{
    TwipsTarget& t = m_target;
    const float w = t.ScaleWidth();
    // The edges run from 2% of the width to the full width in tenths.
    const float fractions[10] = {0.02f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 0.8f, 0.9f, 1.0f};
    for (int i = 0; i < 10; ++i)
        ColumnPos[size_t(i)] = w * fractions[i];
    setAlign(0, 11, 0);
    t.setForeColor(0);
    t.setCurrentY(t.ScaleHeight() / 20);

    PrintCells({GetResString(5604), GetResString(5605)});
    Rule();
    blankRow();
    auto property = [this](qint16 caption, const QString& value) { PrintCells({GetResString(caption), value}); };
    auto identity = [&](const auto& record) {
        property(5608, record.GasBaseInfo(8).toString());
        property(5609, record.GasBaseInfo(7).toString());
        property(5610, record.GasBaseInfo(6).toString());
    };
    // The summary rows are printed from column 0 to lastCol. Column 0 is left-coded with 0 and the
    // rest get code 1, after a rule and a blank row.
    auto gasRows = [&](const std::initializer_list<int> rows, int lastCol) {
        if (!m_request.Summary)
            throw VbError(91, QStringLiteral("The summary of the log to print was not handed over."));
        Rule();
        blankRow();
        setAlign(0, 11, 1);
        ColumnAlign[0] = 0;
        for (int row : rows)
            PrintGridRow(*m_request.Summary, row, 0, lastCol);
    };

    switch (m_request.DataType) {
    case 1:
    case 9: {
        clsInterval& log = handed(m_request.IntervalData);
        property(5606, log.GasBaseInfo(0).toString());
        const QVariant end = log.GasBaseInfo(3);
        // The period is the start date, text 5676, then the end date, or nothing when the end is
        // the empty date.
        property(5607, generalDate(log.GasBaseInfo(2)) + GetResString(5676) + (emptyDate(end) ? QString() : generalDate(end)));
        identity(log);
        // Kind 1 counts readings plus events, widened to 64 bits before the sum. Kind 9 prints a
        // dashes row in that place instead.
        if (m_request.DataType == 1)
            property(5611, QString::number(qint64(log.DataCount()) + log.EventCount()));
        else
            PrintCells({QStringLiteral("-----"), QStringLiteral("-----")});
        property(5612, log.GasBaseInfo(10).toString());
        if (m_request.DataType == 1)
            gasRows({8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18}, 8);
        else
            gasRows({8, 10, 11, 12, 13}, 8);
        break;
    }
    case 2: {
        clsAlarm& log = handed(m_request.AlarmData);
        property(5606, log.GasBaseInfo(0).toString());
        property(5616, generalDate(log.GasBaseInfo(2)));
        identity(log);
        property(5611, QString::number(log.DataCount()));
        property(5612, log.GasBaseInfo(10).toString());
        // Alarm logs copy summary rows 8 to 13 through column 7.
        gasRows({8, 9, 10, 11, 12, 13}, 7);
        break;
    }
    case 3:
    case 10: {
        clsHistory& log = handed(m_request.HistData);
        identity(log);
        property(5668, generalDate(log.GasBaseInfo(2)));
        break;
    }
    case 14: {
        clsSettingEvent& log = handed(m_request.SettingData);
        identity(log);
        property(5668, generalDate(log.GasBaseInfo(2)));
        break;
    }
    case 11:
    case 16: {
        clsSnapShot& log = handed(m_request.SnapData);
        // Snapshot and leak logs print only a period, built from info 4 and 5 joined by a dash,
        // and the info 8 value, followed by a thin rule before the thick one.
        property(5607, generalDate(log.GasBaseInfo(4)) + QStringLiteral(" - ") + generalDate(log.GasBaseInfo(5)));
        property(5608, log.GasBaseInfo(8).toString());
        Rule();
        break;
    }
    case 13: {
        clsLeak& log = handed(m_request.LeakData);
        property(5607, generalDate(log.GasBaseInfo(4)) + QStringLiteral(" - ") + generalDate(log.GasBaseInfo(5)));
        property(5608, log.GasBaseInfo(8).toString());
        Rule();
        break;
    }
    // An unlisted kind prints only the header row, its rule and the closing thick rule.
    default:
        break;
    }
    Rule(4);
}
