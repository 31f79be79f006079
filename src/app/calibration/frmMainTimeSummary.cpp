#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFontMetrics>
#include <QGroupBox>
#include <QPushButton>

#include "app/window/FileNotWritten.h"
#include "common/AnsiTextFile.h"
#include "app/window/WaitCursor.h"
#include "app/window/frmMain.h"
#include "common/modMain.h"
#include "due/gui/TimeSummaryTable.h"
#include "platform/Database.h"
#include "platform/DialogService.h"
#include "platform/ErrorReport.h"
#include "platform/gui/FlexGrid.h"
#include "platform/gui/ScreenTwips.h"

// The time summary page of debug mode: the serial numbers of the data base, the table of every
// record of the chosen one, the boxes that hide its kind columns and its export to a text file.

namespace {

// The column title each box shows or hides, by box index.
const char* const kItemColumns[9] = {"Setting Event", "Power Event", "Trouble Event", "Interval Trend", "Alarm Event",
                                     "Alarm Trend",   "Calibration", "Bump Test",     "Snapshot"};

constexpr int kPaddingPixels = 8;  // cell margins on both sides of a fitted column

}  // namespace

void frmMain::connectTimeSummaryPage()
{
    Fillers.LoadSerialList = [this] { LoadSerialList(); };
    // Every column is shown until a box hides it.
    for (int i = 0; i < 9; ++i) {
        chkItem[size_t(i)]->setChecked(true);
        connect(chkItem[size_t(i)], &QCheckBox::clicked, this, [this, i] { ReportErrors([&] { chkItem_Click(i); }); });
    }
    connect(cmbSerial, &QComboBox::activated, this, [this] { ReportErrors([&] { cmbSerial_Click(); }); });
    connect(cmdSave, &QPushButton::clicked, this, [this] { ReportErrors([&] { cmdSave_Click(); }); });
}

void frmMain::LoadSerialList()
{
    QWidget* frame = fraMenu[6];
    const bool wasShown = !frame->isHidden();
    frame->hide();  // the table is built out of sight
    try {
        cmbSerial->clear();
        QStringList serials;
        {
            Database db(gMain().DataBasePath);
            for (Recordset rs = db.OpenRecordset(QStringLiteral("Select DistInct SerialNo From Log_Head;")); !rs.Eof();
                 rs.MoveNext()) {
                const QVariant serial = rs.Fields(0);
                serials.append(serial.isNull() ? QString() : serial.toString());
            }
        }
        cmbSerial->addItems(serials);
        if (cmbSerial->count() > 0) {
            cmbSerial->setCurrentIndex(0);
            cmbSerial_Click();
        }
    } catch (...) {
        frame->setVisible(wasShown);  // the page that was shown stays usable
        throw;
    }
}

void frmMain::cmbSerial_Click()
{
    WaitCursor wait;
    GridContent table;
    {
        Database db(gMain().DataBasePath);
        table = TimeSummaryTable::Build(db, cmbSerial->currentText());
    }
    // Only the boxes change which columns are shown. The column count stays, so the grid keeps the
    // widths of the last two columns (a hidden column's too).
    FlexGrid& grid = *vfgTimeSummary;
    if (grid.Cols() == TimeSummaryTable::kCols)
        for (int c = 0; c < TimeSummaryTable::kCols; ++c)
            table.setColHidden(c, grid.ColHidden(c));
    ShowGridContent(grid, table);
    fitTimeSummaryColumns();
}

void frmMain::fitTimeSummaryColumns()
{
    FlexGrid& grid = *vfgTimeSummary;
    const QFontMetrics metrics(grid.font());
    for (int c = 0; c <= 8 && c < grid.Cols(); ++c) {
        int widest = 0;
        for (int r = 0; r < grid.Rows(); ++r)
            widest = qMax(widest, metrics.horizontalAdvance(grid.TextMatrix(r, c)));
        grid.setColWidth(c, qRound(ScreenTwips::FromPixelsX(widest + kPaddingPixels, &grid)));
    }
}

void frmMain::chkItem_Click(int Index)
{
    if (Index < 0 || Index >= 9)
        return;
    FlexGrid& grid = *vfgTimeSummary;
    const QString header = QString::fromLatin1(kItemColumns[Index]);
    for (int c = 2; c < grid.Cols(); ++c)
        if (grid.Rows() > 0 && grid.TextMatrix(0, c) == header) {
            grid.setColHidden(c, !chkItem[size_t(Index)]->isChecked());
            return;
        }
}

void frmMain::cmdSave_Click()
{
    FileChoice choice;
    choice.FileName = QDir(gMain().StartFolder).filePath(QStringLiteral("Time.csv"));
    choice.Filter = QStringLiteral("csv file|*.csv|All|*.*");
    choice.FilterIndex = 1;
    choice.OverwritePrompt = true;
    choice.PathMustExist = true;
    const QString path = Dialogs().GetSaveFileName(choice);
    if (!path.isEmpty())
        SaveData(path);
}

bool frmMain::SaveData(const QString& path)
{
    const FlexGrid& grid = *vfgTimeSummary;
    const QString failure = WriteAnsiTextFile(path, [&](const AnsiLineSink& sink) {
        for (int r = 0; r < grid.Rows(); ++r) {
            QStringList cells;
            for (int c = 0; c < grid.Cols(); ++c)
                cells.append(grid.TextMatrix(r, c));
            sink(cells.join(QLatin1Char(',')));
        }
    });
    if (failure.isEmpty())
        return true;
    ReportFileNotWritten(path, failure);
    return false;
}
