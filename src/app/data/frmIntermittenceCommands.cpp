#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>

#include "app/data/ExportFiles.h"
#include "app/window/FileNotWritten.h"
#include "common/AnsiTextFile.h"
#include "print/ReportPrinter.h"
#include "app/data/frmIntermittence.h"
#include "app/window/frmMain.h"
#include "common/ResourceTexts.h"
#include "common/modHelpers.h"
#include "common/modMain.h"
#include "logs/alarm/clsAlarm.h"
#include "logs/interval/clsInterval.h"
#include "platform/DialogService.h"
#include "platform/ErrorReport.h"
#include "platform/gui/FlexGrid.h"
#include "view/TrendDetailExportText.h"
#include "view/uclTrendGraph.h"

// The trend detail window's commands: Print, To clipboard, Export, Summary and Return.

namespace {

constexpr qint32 kIntervalKind = 1;
constexpr int kTabFileType = 2;
constexpr int kLastSharedFileType = 3; // later file types put the units in columns of their own
constexpr qint64 kYieldMs = 50;        // a long export lets the window breathe this often

} // namespace

void frmIntermittence::cmdBrowse_Click(int Index)
{
    // A command ends at its first error, which is shown with its reason; what it did before stays
    // done.
    bool refresh = false;
    ReportErrors([&] {
        switch (Index) {
        case 0:
            printTrend();
            break;
        case 1:
            copyTrend();
            break;
        case 2:
            if (!exportTrend())
                return;
            break;
        case 3:
            vfgSummary->setVisible(vfgSummary->isHidden());
            Form_Resize();
            break;
        case 4:
            accept();
            return;
        default:
            return;
        }
        refresh = true;
    });
    if (refresh && trendGraph->isVisible()) {
        trendGraph->Refresh();
        trendGraph->setFocus();
    }
}

// The window hands the print service its own summary and table grids through the request.
void frmIntermittence::printTrend()
{
    const bool interval = BrowseDatas.Types == kIntervalKind;
    PrintRequest request;
    request.PrintType = optBrowse[0]->isChecked() ? 0 : -1;
    request.UnitIR = UnitIR;
    request.DataType = BrowseDatas.Types;
    request.SeqNo = interval ? BrowseDatas.Interval().SeqNo() : BrowseDatas.Alarm().SeqNo();
    request.ModelName = BrowseDatas.ModelName();
    if (interval)
        request.IntervalData = &BrowseDatas.Interval();
    else
        request.AlarmData = &BrowseDatas.Alarm();
    request.Summary = vfgSummary;
    request.Table = vfgBrowse;
    m_main.Printer.get().GoPrinter(request);
}

void frmIntermittence::makeExportText(const QString& separator, const std::function<void(const QString&)>& line,
                                      const std::function<void()>& yield)
{
    TrendDetailExportText::Options options;
    options.Separator = separator;
    options.UnitColumns = ExportFilterIndex > kLastSharedFileType;
    options.DebugMode = gMain().DebugMode;
    TrendDetailExportText::Make(BrowseDatas.Types, BrowseDatas.Interval(), BrowseDatas.Alarm(), options, line, yield);
}

void frmIntermittence::copyTrend()
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    if (optBrowse[0]->isChecked()) {
        QString text;
        makeExportText(QStringLiteral("\t"), [&](const QString& line) { text += line + QStringLiteral("\r\n"); });
        clipboard->setText(text);
    } else {
        clipboard->setImage(trendGraph->Picture());
    }
}

// The file of an export, or none when the dialog was cancelled or the old file is to stay.
QString frmIntermittence::chooseExportFile(bool table)
{
    FileChoice choice;
    choice.FileName = ProposedExportName(LastExportPath, gMain().StartFolder, table ? QStringLiteral("csv")
                                                                                   : QStringLiteral("bmp"));
    choice.Filter = GetResString(table ? 5704 : 5712);
    choice.FilterIndex = 1;
    const QString path = Dialogs().GetSaveFileName(choice);
    ExportFilterIndex = choice.FilterIndex;
    if (path.isEmpty())
        return {};
    if (QFileInfo::exists(path)
        && Dialogs().MsgBox(GetResString(5307), Vb::vbYesNo | Vb::vbQuestion, GetResString(5308)) != Vb::vbYes)
        return {};
    return path;
}

bool frmIntermittence::exportTrend()
{
    const bool table = optBrowse[0]->isChecked();
    const QString path = chooseExportFile(table);
    if (path.isEmpty())
        return false;
    const QString failure = table ? exportText(path) : WriteBitmapFile(path, trendGraph->Picture());
    if (!failure.isEmpty()) {
        ReportFileNotWritten(path, failure);
        return false;
    }
    LastExportPath = path;
    return true;
}

// The text in the 8-bit code page; the commands wait while it is written, the window does not.
QString frmIntermittence::exportText(const QString& path)
{
    for (QPushButton* b : cmdBrowse)
        b->setEnabled(false);
    const auto restore = qScopeGuard([this] {
        for (QPushButton* b : cmdBrowse)
            b->setEnabled(true);
    });
    // A comma would split numbers where it is the decimal symbol.
    const QString separator = ExportFilterIndex == kTabFileType ? QStringLiteral("\t") : ListSeparator();
    QElapsedTimer sinceYield;
    sinceYield.start();
    auto yield = [&] {
        if (sinceYield.elapsed() < kYieldMs)
            return;
        QCoreApplication::processEvents();
        sinceYield.restart();
    };
    return WriteAnsiTextFile(path, [&](const AnsiLineSink& sink) {
        makeExportText(separator, sink, yield);
        sink(QString()); // the text's own line end after its last line
    });
}
