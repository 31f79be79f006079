/*
 * Gives the program one dialog service to call: a global pointer holds the installed service, and
 * Dialogs() falls back to a built-in answerer while none is set. The fallback logs each message
 * box and returns the answer of a dialog that was closed; file, font, colour and printer choices
 * all come back cancelled. setDialogService swaps the pointer and returns the one it replaces, so
 * a caller can put it back.
 */
#include "platform/DialogService.h"

#include <QtGlobal>

namespace {

// Answers as a user who closes every dialog would.
class FallbackDialogService : public DialogService
{
public:
    int MsgBox(const QString& prompt, int style, const QString& title) override
    {
        qWarning("No dialog service installed; message box not shown: %s", qPrintable(prompt));
        // Only the button set decides the answer; the icon and default-button bits are masked off,
        // so vbYesNo plus vbQuestion (36) gives 36 & 0x0F = 4 and still answers vbNo.
        switch (style & Vb::ButtonsMask) {
        case Vb::vbOKOnly: return Vb::vbOK;
        case Vb::vbYesNo: return Vb::vbNo;
        case Vb::vbAbortRetryIgnore: return Vb::vbAbort;
        // vbOKCancel, vbYesNoCancel and vbRetryCancel end here as vbCancel.
        default: return Vb::vbCancel;
        }
    }
    QString GetOpenFileName(FileChoice&) override { return {}; }
    QString GetSaveFileName(FileChoice&) override { return {}; }
    bool ChooseFont(FontChoice&) override { return false; }
    bool ChooseColor(quint32&) override { return false; }
    int ChoosePrinter(const QStringList&, int) override { return -1; }
};

FallbackDialogService g_fallback;
DialogService* g_service = nullptr;

} // namespace

DialogService& Dialogs()
{
    return g_service ? *g_service : g_fallback;
}

DialogService* setDialogService(DialogService* service)
{
    DialogService* previous = g_service;
    g_service = service;
    return previous;
}
