#pragma once

class QFont;
class QWidget;

// Copies a font field by field (bold, italic, family, size, strikeout, underline, weight, in that
// order, so the weight wins over bold); every window puts the settings' font on its controls so.
void CopyFont(QFont& target, const QFont& source);

// The client area of a window in twips of its screen, each side rounded to the nearest twip.
void GetClientSizeTwips(const QWidget* window, int& width, int& height);
