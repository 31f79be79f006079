/*
 * Turns exceptions into text for the operator: ErrorMessage picks the text by the exception's
 * type, ReportError shows it in a critical message box, and ReportErrors runs an event handler and
 * reports a std::exception it throws instead of letting it escape. A data base error's text comes
 * from a function installed through setDataBaseErrorMessage, kept in one function-local static.
 */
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

QString ErrorMessage(const std::exception& e)
{
    // DbError is tested before VbError because it derives from it; in the other order a data base
    // error would never reach the installed message.
    if (const auto* db = dynamic_cast<const DbError*>(&e)) {
        // The engine's text alone ("database is locked") does not say that the data base failed.
        const auto& message = dataBaseErrorMessage();
        return message ? message(ErrorReason(*db)) : db->Description();
    }
    if (const auto* vb = dynamic_cast<const VbError*>(&e))
        return vb->Description();
    return ErrorReason(e);
}

void ReportError(const std::exception& e)
{
    Dialogs().MsgBox(ErrorMessage(e), Vb::vbCritical);
}

void ReportErrors(const std::function<void()>& handler)
{
    try {
        handler();
    } catch (const std::exception& e) {
        ReportError(e);
    }
}
