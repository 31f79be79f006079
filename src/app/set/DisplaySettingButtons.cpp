/*
 * Shows the program font setting and the gas series colours on the Set page's buttons, and reads a
 * colour back from its button's palette, so the button itself holds the colour until the settings
 * are written.
 */
#include "app/set/DisplaySettingButtons.h"

#include <QPushButton>

#include "common/IniSettings.h"
#include "common/IniValue.h"
#include "common/gui/ProgramFont.h"
#include "platform/gui/QtDialogService.h"

void ShowProgramFontButton(QPushButton& button)
{
    const FontChoice& chosen = gIniSettings().ProgramFont;
    button.setText(ProgramFontFace() + u'(' + IniValue::FontSizeText(static_cast<float>(chosen.Size)) + u')');
    QFont font = ProgramQFont();
    // A blank name, or one equal to the face in use, leaves the font alone. Otherwise the saved
    // name goes first in the family list, with the program's families behind it as fallbacks.
    if (!chosen.Name.trimmed().isEmpty() && chosen.Name != font.family())
        font.setFamilies(QStringList{chosen.Name} + font.families());
    button.setFont(font);
}

void ShowGraphColorButton(QPushButton& button, quint32 color)
{
    QPalette p = button.palette();
    p.setColor(QPalette::Button, QtDialogService::ToQColor(color));
    button.setPalette(p);
    button.setAutoFillBackground(true);
}

quint32 GraphColorOfButton(const QPushButton& button)
{
    // Reads the same Button role that ShowGraphColorButton sets, so colours round-trip through the
    // palette.
    return QtDialogService::FromQColor(button.palette().color(QPalette::Button));
}
