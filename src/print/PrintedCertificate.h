#pragma once

#include "print/CertificatePage.h"

class TwipsTarget;

// The framed one-page calibration certificate below the "CALIBRATION REPORT" title: eleven blocks
// of headings and values ruled as a table, placed from the target's width and one row height
// measured in the target's font at 8 points. The caller sets the page's font face. Every text stays
// inside its cell: one too wide or too tall for its size is wrapped at blanks, or printed in the
// largest smaller size that fits (print/FittedText.h). Line widths count the target's device pixels.
namespace PrintedCertificate {

void Draw(TwipsTarget& target, const CertificatePage& page);

} // namespace PrintedCertificate
