#pragma once

#include <QStringList>

class TwipsTarget;

// A text laid out to fit a cell of a printed page: the font size it takes and its lines.
struct FittedText
{
    float Size = 0;        // points
    QStringList Lines;     // at least one (an empty text is one empty line)
    float LineHeight = 0;  // twips, in that size

    float Height() const { return LineHeight * float(Lines.size()); }
};

namespace TextFit {

// The smallest size a printed text is taken down to, and the step on the way there.
constexpr float MinSize = 5;
constexpr float SizeStep = 0.5f;

// The text (lines separated by CR LF or LF) in `width` x `height` twips on the target: in the size
// asked for when it fits, its too long lines wrapped at blanks; else in the largest smaller size that
// fits. When its own line breaks make it too tall even at the smallest size, they are taken as blanks;
// a word wider than the cell at the smallest size is broken between characters. Only a text that
// fits in no way loses the lines below the cell. Leaves the target's font at the size found, with
// `bold` as given.
FittedText Fit(TwipsTarget& target, const QString& text, float width, float height, float size, bool bold);

} // namespace TextFit
