#pragma once

#include <QFont>
#include <QString>

class QWidget;

// The face the program draws with when the settings file names none, or names one this machine
// lacks: a sans-serif face with the metrics of the common sans-serif UI faces, which the windows'
// design sizes were drawn for.
inline constexpr char kDefaultFontFace[] = "Liberation Sans";
// The face that draws the Japanese characters the program font lacks, with the metrics of the
// common Japanese UI faces.
inline constexpr char kJapaneseFontFace[] = "IPAPGothic";

// The face that draws the program font: the settings' face when the machine has it, else the default.
QString ProgramFontFace();

// The program font of the settings file as a QFont, in the face ProgramFontFace() names, then the
// Japanese face.
QFont ProgramQFont();

// Gives `form` and every control on it the program font, as each window does when it loads.
void ApplyProgramFont(QWidget* form);
