#pragma once

#include <QStringList>

#include "print/CertificatePage.h"

class TwipsTarget;

// The framed one-page calibration certificate below the "CALIBRATION REPORT" title: eleven blocks
// of headings and values ruled as a table, placed from the target's width and one row height
// measured in the target's font at 8 points. The caller sets the page's font face.
namespace PrintedCertificate {

void Draw(TwipsTarget& target, const CertificatePage& page);

// The lines of a two-line text (laboratory name, address, standard): one line when the text has no
// line break and at most 59 characters, else exactly two lines.
QStringList TwoLines(const QString& text);
// The lines of a multi-line text of at most `maxLines` lines (traceability and environment 3,
// observations 7): one line when the text has no line break and at most 59 characters.
QStringList ManyLines(const QString& text, int maxLines);

} // namespace PrintedCertificate
