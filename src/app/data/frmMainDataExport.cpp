#include <QDir>
#include <QFileInfo>
#include <QScopeGuard>

#include "app/data/ExportFiles.h"
#include "app/window/FileNotWritten.h"
#include "app/window/WaitCursor.h"
#include "app/window/frmMain.h"
#include "app/data/LogBrowser.h"
#include "common/ResourceTexts.h"
#include "common/modHelpers.h"
#include "common/modMain.h"
#include "platform/DialogService.h"
#include "view/uclTrendGraph.h"

// The data view's Export command: the opened log as delimited text, or its graph as a bitmap.

namespace {

constexpr int kTabFileType = 2;
constexpr int kLastSharedFileType = 3;  // later types put the units in columns of their own

// The file an export goes to: asked for with `proposed` and `filter`, then, when it exists, whether
// it may be replaced. `cancelled` when the dialog was cancelled; no path when the file is to stay.
// The dialog's file type is kept in `filterIndex` either way.
struct ExportTarget
{
    QString path;
    bool cancelled = false;
};

ExportTarget chooseExportTarget(const QString& proposed, const QString& filter, int& filterIndex)
{
    FileChoice choice;
    choice.FileName = proposed;
    choice.Filter = filter;
    choice.FilterIndex = 1;
    const QString path = Dialogs().GetSaveFileName(choice);
    filterIndex = choice.FilterIndex;
    if (path.isEmpty())
        return {{}, true};
    if (QFileInfo(path).isFile()
        && Dialogs().MsgBox(GetResString(5307), Vb::vbYesNo | Vb::vbQuestion, GetResString(5308)) != Vb::vbYes)
        return {};
    return {path};
}

} // namespace

QString frmMain::proposedExportName(const QString& ext) const
{
    return ProposedExportName(LastExportFile, gMain().StartFolder, ext);
}

bool frmMain::exportBrowseText()
{
    const qint32 kind = Browser().BrowseDatas.Types;
    const ExportTarget target = chooseExportTarget(proposedExportName(QStringLiteral("csv")),
                                                   GetResString(kind == 1 || kind == 2 ? 5704 : 5701),
                                                   ExportFilterIndex);
    if (target.cancelled)
        return false;
    if (target.path.isEmpty())
        return true;
    const QString& path = target.path;

    QString failure;
    {
        WaitCursor wait;
        gMain().RunState = 8;
        const auto restore = qScopeGuard([&] {
            UnloadUpload();
            gMain().RunState = 0;
        });
        ShowUpload({});
        const QString separator = ExportFilterIndex == kTabFileType ? QStringLiteral("\t") : ListSeparator();
        // The trend kinds hand their long texts over line by line.
        failure = WriteExportTextFile(path, ExportText, separator, ExportFilterIndex > kLastSharedFileType,
                                      kind == 1 || kind == 9);
    }
    if (!failure.isEmpty()) {
        ReportFileNotWritten(path, failure);
        return false;
    }
    LastExportFile = path;
    return true;
}

bool frmMain::exportBrowseBitmap()
{
    const ExportTarget target =
        chooseExportTarget(proposedExportName(QStringLiteral("bmp")), GetResString(5712), ExportFilterIndex);
    if (target.cancelled)
        return false;
    if (target.path.isEmpty())
        return true;
    const QString& path = target.path;
    const QString failure = WriteBitmapFile(path, trendGraph->Picture());
    if (!failure.isEmpty()) {
        ReportFileNotWritten(path, failure);
        return false;
    }
    LastExportFile = path;
    return true;
}
