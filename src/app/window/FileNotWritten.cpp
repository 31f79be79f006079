/*
 * Shows one exclamation message box naming the file and the reason.
 */
#include "app/window/FileNotWritten.h"

#include "platform/DialogService.h"

void ReportFileNotWritten(const QString& path, const QString& reason)
{
    Dialogs().MsgBox(QStringLiteral("The file \"%1\" could not be written; nothing was changed.\n%2").arg(path, reason),
                     Vb::vbExclamation);
}
