#include "platform/gui/GuardedApplication.h"

#include "platform/DialogService.h"
#include "platform/ErrorReason.h"

#include <exception>

namespace {

struct ReporterSlot
{
    QPointer<QObject> owner;
    GuardedApplication::Reporter reporter;
};

ReporterSlot& reporterSlot()
{
    static ReporterSlot slot;
    return slot;
}

}  // namespace

GuardedApplication::GuardedApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool GuardedApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& e) {
        ReportEscaped(ErrorReason(e));
    } catch (...) {
        ReportEscaped(QStringLiteral("unknown error"));
    }
    // The event counts as handled: delivering it again would only fail again.
    return true;
}

void GuardedApplication::setReporter(QObject* owner, Reporter reporter)
{
    reporterSlot() = {owner, std::move(reporter)};
}

void GuardedApplication::ReportEscaped(const QString& reason)
{
    const ReporterSlot& slot = reporterSlot();
    if (slot.owner && slot.reporter) {
        // A copy: the reporter may replace itself while it runs.
        const Reporter reporter = slot.reporter;
        try {
            reporter(reason);
            return;
        } catch (...) {
            // A reporter that fails itself still leaves the reason in front of the operator.
        }
    }
    try {
        Dialogs().MsgBox(reason, Vb::vbOKOnly | Vb::vbCritical);
    } catch (...) {
        // The box itself failed: nothing is left to tell the operator with, and the program goes on.
    }
}
