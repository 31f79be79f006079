#include <QPushButton>

#include "app/set/DisplaySettingButtons.h"
#include "app/window/frmMain.h"
#include "common/IniSettings.h"
#include "common/gui/ProgramFont.h"
#include "platform/DialogService.h"
#include "view/uclTrendGraph.h"

// The font button: a cancelled dialog, or a face name the settings file could not hold, changes
// nothing. The chosen font restyles only the button; windows take it when they next open.
void frmMain::chooseProgramFont()
{
    IniSettings& s = gIniSettings();
    FontChoice font = s.ProgramFont;
    if (font.Name.trimmed().isEmpty())
        font.Name = ProgramFontFace();
    if (!Dialogs().ChooseFont(font) || !SettingTextAccepted(font.Name))
        return;
    font.Strikethrough = s.ProgramFont.Strikethrough;  // not a display setting
    s.ProgramFont = font;
    ShowProgramFontButton(*cmdOptionDisp[0]);
}

// Colour button i (1 to 6) holds gas channel i - 1's colour; a trend on screen shows that channel
// as series i - 1, which takes the colour at its next repaint.
void frmMain::chooseGraphColor(int Index)
{
    if (Index < 1 || Index > 6)
        return;
    QPushButton& button = *cmdOptionDisp[static_cast<size_t>(Index)];
    quint32 color = GraphColorOfButton(button);
    if (!Dialogs().ChooseColor(color))
        return;
    ShowGraphColorButton(button, color);
    if (trendGraph)
        trendGraph->setValueColor(Index - 1, static_cast<qint32>(color));
    gIniSettings().GraphColor[static_cast<size_t>(Index - 1)] = static_cast<qint32>(color);
}
