#include <QPushButton>

#include "app/window/frmMain.h"
#include "app/window/frmMainIniItems.h"
#include "common/IniFile.h"
#include "instrument/InstrumentIniLines.h"
#include "common/IniSettings.h"
#include "instrument/InstrumentDefaults.h"
#include "platform/gui/QtDialogService.h"

// Takes the display font and the six gas colours back from the Set page's buttons, where the page
// has them, and writes the whole settings file. A failure goes to the caller.
void frmMain::SaveDisplaySettings()
{
    IniSettings& s = gIniSettings();
    auto* font = findChild<QPushButton*>(QStringLiteral("cmdOptionDisp(0)"));
    // A font whose name the file could not hold was refused when chosen; the kept one stays.
    if (font && IniCanKeepText(font->font().family())) {
        FontChoice chosen = QtDialogService::FromQFont(font->font());
        chosen.Strikethrough = s.ProgramFont.Strikethrough;
        s.ProgramFont = chosen;
    }
    for (int i = 1; i <= 6; ++i)
        if (auto* button = findChild<QPushButton*>(QStringLiteral("cmdOptionDisp(%1)").arg(i)))
            s.GraphColor[static_cast<size_t>(i - 1)] =
                static_cast<qint32>(QtDialogService::FromQColor(button->palette().color(QPalette::Button)));
    frmMainIniItems window(*this);
    WriteIniFile(InstrumentDefaults(), window);
}
