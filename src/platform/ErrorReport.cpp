#include "platform/ErrorReport.h"

#include "platform/DbError.h"
#include "platform/DialogService.h"
#include "platform/ErrorReason.h"
#include "platform/VbError.h"

namespace {

std::function<QString(const QString&)>& dataBaseErrorMessage()
{
    static std::function<QString(const QString&)> message;
    return message;
}

}  // namespace

void setDataBaseErrorMessage(std::function<QString(const QString& reason)> message)
{
    dataBaseErrorMessage() = std::move(message);
}

void ReportErrors(const std::function<void()>& handler)
{
    try {
        handler();
    } catch (const DbError& e) {
        // The engine's text alone ("database is locked") does not say that the data base failed.
        const auto& message = dataBaseErrorMessage();
        Dialogs().MsgBox(message ? message(ErrorReason(e)) : e.Description(), Vb::vbCritical);
    } catch (const VbError& e) {
        Dialogs().MsgBox(e.Description(), Vb::vbCritical);
    } catch (const std::exception& e) {
        Dialogs().MsgBox(QString::fromUtf8(e.what()), Vb::vbCritical);
    }
}
