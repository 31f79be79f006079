#include "platform/ErrorReport.h"

#include "platform/DialogService.h"
#include "platform/VbError.h"

void ReportErrors(const std::function<void()>& handler)
{
    try {
        handler();
    } catch (const VbError& e) {
        Dialogs().MsgBox(e.Description(), Vb::vbCritical);
    } catch (const std::exception& e) {
        Dialogs().MsgBox(QString::fromUtf8(e.what()), Vb::vbCritical);
    }
}
