/*
 * Handles the data view's mouse actions on the graph and the table. The pointer changes over event
 * marks and event cells, and a click on one opens the alarm trend window for that moment. A right
 * click on a calibration history row offers a certificate report. connectDataViewPointers must run
 * first, because it loads the pointer icons and builds the certificate menu. Graph and table
 * clicks both end in openTrendAround, which searches the database and shows the found trend
 * modally. Table clicks rely on the row times that KeepBrowseRowTimes kept when the table was
 * shown.
 */
#include <QAction>
#include <QCheckBox>
#include <QCursor>
#include <QMenu>
#include <QScopeGuard>

#include "app/data/CertificateEditor.h"
#include "app/data/EventPointers.h"
#include "app/data/TrendDetailWindow.h"
#include "app/window/frmMain.h"
#include "app/data/LogBrowser.h"
#include "common/IniSettings.h"
#include "common/ResourceTexts.h"
#include "common/RoundHalfEven.h"
#include "common/gui/GridContent.h"
#include "common/modMain.h"
#include "logs/TrendSearch.h"
#include "logs/interval/clsInterval.h"
#include "platform/Database.h"
#include "platform/DialogService.h"
#include "platform/ErrorReport.h"
#include "platform/VbError.h"
#include "platform/gui/FlexGrid.h"
#include "platform/gui/VbInput.h"
#include "view/uclTrendGraph.h"

// The data view's mouse actions: event pointers, the alarm trend search from an event of an interval
// trend, and the certificate menu of a calibration history table.

namespace {

using VbInput::CustomPointer;
using VbInput::DefaultPointer;
using VbInput::WaitPointer;

enum class EventKind { None, Alarm, Mode };

constexpr qint32 IntervalTrendKind = 1;
constexpr qint32 CalibrationKind = 3;
constexpr qint16 RightButton = 2;
// Columns 3 to 8 hold the channel readings that are checked before a certificate is offered.
constexpr int FirstChannelCol = 3;
constexpr int LastChannelCol = 8;
// Cell text that marks a channel with no reading.
const QString NoReading = QStringLiteral("-----");

// A graph mark counts by its whole text.
EventKind markKind(const QString& text)
{
    // Exact matches only: "ALARM" is an alarm, but "ALARM1" is none.
    if (text == QLatin1String("MODE"))
        return EventKind::Mode;
    for (const char* word : {"WARNING", "ALARM", "OVER", "DOWN", "PANIC"})
        if (text == QLatin1String(word))
            return EventKind::Alarm;
    return EventKind::None;
}

// A table cell counts by its first four characters.
EventKind cellKind(const QString& text)
{
    // left(4) of a shorter text is the whole text. So "OVERRANGE" matches "OVER", while "OV"
    // matches nothing.
    const QStringView head = QStringView(text).left(4);
    if (head == QLatin1String("MODE"))
        return EventKind::Mode;
    for (const char* prefix : {"WARN", "ALAR", "OVER", "DOWN", "PANI"})
        if (head == QLatin1String(prefix))
            return EventKind::Alarm;
    return EventKind::None;
}

// The "Before" row of the calibration entry a row of the table belongs to: an entry is its gas-name
// row (3i + 1), its "Before" row (3i + 2) and its "After" row (3i + 3).
int beforeRowOf(int row)
{
    // Row 4 (gas name) gives 5, row 5 stays 5, and row 6 (After) gives 5.
    switch (row % 3) {
    case 0: return row - 1;
    case 1: return row + 1;
    default: return row;
    }
}

} // namespace

void frmMain::connectDataViewPointers()
{
    // The pointer icons are loaded once here and reused on every mouse move.
    Alarm0 = EventPointers::Alarm0();
    Interval0 = EventPointers::Interval0();
    AlarmG = EventPointers::AlarmG();
    IntervalG = EventPointers::IntervalG();

    mnuCertificate = new QMenu(this);
    mnuCertificate->setObjectName(QStringLiteral("mnuCertificate"));
    btnCertificate = mnuCertificate->addAction(QStringLiteral("Report"));
    btnCertificate->setObjectName(QStringLiteral("btnCertificate"));
    connect(btnCertificate, &QAction::triggered, this, [this] { ReportErrors([this] { btnCertificate_Click(); }); });
    // Kept as a function member so the popup can be replaced; by default the menu opens at the
    // cursor and blocks until it closes.
    PopupMenu = [](QMenu& menu) { menu.exec(QCursor::pos()); };

    // The graph's signals pass references and the grid's pass values; the handlers receive copies
    // in both cases.
    connect(trendGraph, &uclTrendGraph::MouseMove, this, [this](qint16& Button, qint16& Shift, float& X, float& Y) {
        ReportErrors([&] { trendGraph_MouseMove(Button, Shift, X, Y); });
    });
    connect(trendGraph, &uclTrendGraph::MouseDown, this, [this](qint16& Button, qint16& Shift, float& X, float& Y) {
        ReportErrors([&] { trendGraph_MouseDown(Button, Shift, X, Y); });
    });
    connect(vfgBrowse, &FlexGrid::MouseMove, this, [this](qint16 Button, qint16 Shift, float X, float Y) {
        ReportErrors([&] { vfgBrowse_MouseMove(Button, Shift, X, Y); });
    });
    connect(vfgBrowse, &FlexGrid::MouseDown, this, [this](qint16 Button, qint16 Shift, float X, float Y) {
        ReportErrors([&] { vfgBrowse_MouseDown(Button, Shift, X, Y); });
    });
}

void frmMain::trendGraph_MouseMove(qint16 Button, qint16 Shift, float X, float Y)
{
    Q_UNUSED(Button);
    Q_UNUSED(Shift);
    // Event pointers appear only while the event box (index 7) is ticked.
    if (chkBrowse[7]->checkState() != Qt::Checked) {
        trendGraph->setMousePointer(DefaultPointer);
        return;
    }
    QDateTime when;
    QString text;
    // The graph turns X into a data position. Y is rounded half to even, so 2.5 gives 2 and 3.5
    // gives 4.
    trendGraph->SearchEvent(trendGraph->xData(X), static_cast<qint32>(roundHalfEven(Y)), when, text);
    switch (markKind(text)) {
    case EventKind::Alarm:
        trendGraph->setMouseIcon(Alarm0);
        trendGraph->setMousePointer(CustomPointer);
        break;
    case EventKind::Mode:
        trendGraph->setMouseIcon(Interval0);
        trendGraph->setMousePointer(CustomPointer);
        break;
    case EventKind::None:
        trendGraph->setMousePointer(DefaultPointer);
        break;
    }
}

void frmMain::trendGraph_MouseDown(qint16 Button, qint16 Shift, float X, float Y)
{
    Q_UNUSED(Button);
    Q_UNUSED(Shift);
    if (chkBrowse[7]->checkState() != Qt::Checked) {
        // With event marks off, a click only resets the cursor.
        unsetCursor();
        return;
    }
    QDateTime when;
    QString text;
    trendGraph->SearchEvent(trendGraph->xData(X), static_cast<qint32>(roundHalfEven(Y)), when, text);
    if (markKind(text) == EventKind::None)
        return;
    // The callback lets openTrendAround show the wait and default pointers on the graph.
    openTrendAround(when, [this](qint16 pointer) { trendGraph->setMousePointer(pointer); });
}

void frmMain::vfgBrowse_MouseMove(qint16 Button, qint16 Shift, float X, float Y)
{
    Q_UNUSED(Button);
    Q_UNUSED(Shift);
    Q_UNUSED(X);
    Q_UNUSED(Y);
    qint16 pointer = DefaultPointer;
    const int row = vfgBrowse->MouseRow();
    const int col = vfgBrowse->MouseCol();
    // Only interval trend tables have event cells. Row 0 and column 0 are skipped, and a cell
    // whose back colour is 0 is not an event cell.
    if (Browser().BrowseDatas.Types == IntervalTrendKind && row > 0 && col >= 1
        && vfgBrowse->CellBackColor(row, col) != 0) {
        switch (cellKind(vfgBrowse->TextMatrix(row, col))) {
        case EventKind::Alarm:
            vfgBrowse->setMouseIcon(AlarmG);
            pointer = CustomPointer;
            break;
        case EventKind::Mode:
            vfgBrowse->setMouseIcon(IntervalG);
            pointer = CustomPointer;
            break;
        case EventKind::None:
            break;
        }
    }
    vfgBrowse->setMousePointer(pointer);
}

void frmMain::vfgBrowse_MouseDown(qint16 Button, qint16 Shift, float X, float Y)
{
    Q_UNUSED(Shift);
    Q_UNUSED(X);
    Q_UNUSED(Y);
    const BrowseDatasType& opened = Browser().BrowseDatas;
    if (Button == RightButton) {
        // When resource text 101 reads "JP", the certificate menu is offered only in debug mode.
        if (GetResString(101) == QLatin1String("JP") && !gMain().DebugMode)
            return;
        const int row = vfgBrowse->MouseRow();
        const int col = vfgBrowse->MouseCol();
        if (opened.Types != CalibrationKind || row <= 0 || col <= 0)
            return;
        const int before = beforeRowOf(row);
        // The table holds whole entries; a row outside one is no entry.
        if (before + 1 >= vfgBrowse->Rows() || vfgBrowse->Cols() <= LastChannelCol)
            return;
        // A channel read before the calibration but not after it bars the certificate.
        for (int c = FirstChannelCol; c <= LastChannelCol; ++c)
            if (vfgBrowse->TextMatrix(before, c) != NoReading && vfgBrowse->TextMatrix(before + 1, c) == NoReading)
                return;
        // Kept globally for btnCertificate_Click, which runs after the menu choice.
        gMain().CertificateRow = static_cast<qint16>(before);
        PopupMenu(*mnuCertificate);
        return;
    }

    const int row = vfgBrowse->MouseRow();
    const int col = vfgBrowse->MouseCol();
    if (opened.Types != IntervalTrendKind || row <= 0 || col <= 0)
        return;
    // These are the same tests vfgBrowse_MouseMove uses for its pointer, so a click acts only
    // where the pointer changed.
    if (vfgBrowse->CellBackColor(row, col) == 0 || cellKind(vfgBrowse->TextMatrix(row, col)) == EventKind::None)
        return;
    // The row's own time, kept when the table was shown (its date text is for reading only).
    const QDateTime when = row < m_browseRowTimes.size() && m_browseRowTimes.size() == vfgBrowse->Rows()
                               ? m_browseRowTimes[row]
                               : QDateTime();
    openTrendAround(when, [this](qint16 pointer) { vfgBrowse->setMousePointer(pointer); });
}

void frmMain::openTrendAround(const QDateTime& eventTime, const std::function<void(qint16)>& setPointer)
{
    // Wait pointer for the length of the database search.
    setPointer(WaitPointer);
    BrowseDatasType& opened = Browser().BrowseDatas;
    qint32 found = -1;
    // A VbError from the search is shown as a critical message and ends the action with the
    // default pointer.
    try {
        found = SearchTrendLog(opened.SeqNo, opened.Interval().GasBaseInfo(8).toString(), eventTime,
                               opened.ModelName());
    } catch (const VbError& e) {
        setPointer(DefaultPointer);
        Dialogs().MsgBox(ErrorMessage(e), Vb::vbCritical, GetResString(5163));
        return;
    }
    // A negative result means no alarm trend was found around the event time.
    if (found < 0) {
        setPointer(DefaultPointer);
        Dialogs().MsgBox(GetResString(5162), Vb::vbInformation + Vb::vbOKOnly, GetResString(5163));
        return;
    }
    MainGlobals& g = gMain();
    // Set before ShowModal, so the values are in place when the trend window opens.
    g.TrendSearchSeqNo = found;
    g.TrendSearchKind = 2;
    g.TrendSearchDate = eventTime;
    TrendDetailWindow& trend = TrendWindow;
    trend.setModelName(opened.ModelName());
    trend.setUnitIR(UnitIR);
    // The guard restores the default pointer after the modal window closes, even if ShowModal
    // throws.
    const auto restore = qScopeGuard([&setPointer] { setPointer(DefaultPointer); });
    trend.ShowModal();
}

qint32 frmMain::SearchTrendLog(qint32 SeqNo, const QString& SerialNo, const QDateTime& EventTime, const QString& Model)
{
    // A database handle is opened for each search. The span searched before and after the event
    // comes from the ini settings.
    Database db(gMain().DataBasePath);
    return TrendSearch::FindAlarmTrend(db, SeqNo, SerialNo, EventTime, Model, gIniSettings().TrendSearchBefore,
                                       gIniSettings().TrendSearchAfter);
}

void frmMain::btnCertificate_Click()
{
    CertificateEditor& certificates = Certificates;
    // The certificate is printed only when EditCertificate returns true.
    if (certificates.EditCertificate(gMain().CertificateRow))
        certificates.PrintCertificate();
}

void frmMain::KeepBrowseRowTimes(const GridContent& table)
{
    // One time per table row, indexed like the grid rows, so vfgBrowse_MouseDown can check that
    // the sizes still match.
    m_browseRowTimes.resize(table.Rows());
    for (int r = 0; r < table.Rows(); ++r)
        m_browseRowTimes[r] = table.RowTime(r);
}
