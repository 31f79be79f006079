#pragma once

#include <QString>
#include <QStringList>

// The button, icon and default-button codes of a message box and its answers, as the original
// program passes and tests them. A style is the sum of one button set, one icon and one default.
namespace Vb {
enum MsgBoxStyle : int {
    vbOKOnly = 0,
    vbOKCancel = 1,
    vbAbortRetryIgnore = 2,
    vbYesNoCancel = 3,
    vbYesNo = 4,
    vbRetryCancel = 5,
    vbCritical = 16,
    vbQuestion = 32,
    vbExclamation = 48,
    vbInformation = 64,
    vbDefaultButton1 = 0,
    vbDefaultButton2 = 256,
    vbDefaultButton3 = 512,
};
constexpr int ButtonsMask = 0x0F;
constexpr int IconMask = 0x70;
constexpr int DefaultButtonMask = 0x300;

enum MsgBoxResult : int {
    vbOK = 1,
    vbCancel = 2,
    vbAbort = 3,
    vbRetry = 4,
    vbIgnore = 5,
    vbYes = 6,
    vbNo = 7,
};
} // namespace Vb

// A file open or save choice. Filter is in the original's form, pairs of description and pattern
// joined by "|": "Comma csv (*.csv)|*.csv|All (*.*)|*.*".
struct FileChoice
{
    QString Title;
    QString Filter;
    int FilterIndex = 1;        // 1-based entry of Filter shown first; the chosen entry comes back here
    QString FileName;           // proposed file name or path; the chosen path comes back here
    bool OverwritePrompt = false; // save: ask before replacing an existing file
    bool FileMustExist = false;   // open: only an existing file can be chosen
    bool PathMustExist = false;   // only a file in an existing folder can be chosen
};

// A font as the settings and the font dialog hold it.
struct FontChoice
{
    QString Name;
    double Size = 9.0; // points
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    bool Strikethrough = false;

    bool operator==(const FontChoice&) const = default;
};

// Every question and choice the program puts to the user. The program installs the window
// implementation at start; tests install a scripted one.
class DialogService
{
public:
    virtual ~DialogService() = default;

    // A message box; style is the sum of Vb::MsgBoxStyle codes; an empty title is the program's
    // title. Returns a Vb::MsgBoxResult.
    virtual int MsgBox(const QString& prompt, int style = Vb::vbOKOnly, const QString& title = {}) = 0;
    // Open and save choices: the chosen path (also left in choice.FileName, with choice.FilterIndex
    // set to the chosen filter), or an empty text when the user cancelled.
    virtual QString GetOpenFileName(FileChoice& choice) = 0;
    virtual QString GetSaveFileName(FileChoice& choice) = 0;
    // Font and colour choices, preset from the argument; false (argument unchanged) when cancelled.
    // Colours are the original's colour numbers, 0x00BBGGRR.
    virtual bool ChooseFont(FontChoice& font) = 0;
    virtual bool ChooseColor(quint32& color) = 0;
    // The printer choice "Printer List": the printers by name in the system's order, `preselected`
    // shown chosen (-1 none). The chosen index, or -1 for Cancel, the close box or no selection.
    virtual int ChoosePrinter(const QStringList& printers, int preselected) = 0;
};

// The program's dialog service. Until one is installed, a fallback answers every question as
// cancelled (and logs it), so a question asked too early never blocks.
DialogService& Dialogs();
// Installs a service (not owned); nullptr goes back to the fallback. Returns the one it replaces.
DialogService* setDialogService(DialogService* service);
