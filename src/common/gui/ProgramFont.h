#pragma once

#include <QFont>

class QWidget;

// The program font of the settings file as a QFont.
QFont ProgramQFont();

// Gives `form` and every control on it the program font, as each window does when it loads.
void ApplyProgramFont(QWidget* form);
