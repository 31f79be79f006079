#pragma once

#include <QtGlobal>

class QPushButton;

// The Set page's font and colour buttons carry the display settings while the program runs; the
// settings file takes them back from the buttons when it is written.

// The program font of the settings on its button: the caption names the face drawn and the size
// ("Liberation Sans(9)"); the font keeps the settings' own face name first, so that a face this
// machine lacks is drawn in the program's face and still written back unchanged.
void ShowProgramFontButton(QPushButton& button);

// A gas series colour (0x00BBGGRR) as its button's background, and back.
void ShowGraphColorButton(QPushButton& button, quint32 color);
quint32 GraphColorOfButton(const QPushButton& button);
