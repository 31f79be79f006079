/*
 * Shows a non-empty trend file failure text in an exclamation message box.
 */
#include "app/data/TrendFileWarning.h"

#include "platform/DialogService.h"

void WarnTrendFileNotWhole(const QString& failure)
{
    if (!failure.isEmpty())
        Dialogs().MsgBox(failure, Vb::vbExclamation);
}
