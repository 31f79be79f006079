#pragma once

#include <QString>
#include <vector>

// What a PDF file written by the print service draws, read from its page content streams (inflated
// when they are compressed): the width of every line it strokes, in points on the paper (the
// pen width as the stream sets it, times the scale of the transformation in force).
std::vector<double> PdfLineWidths(const QString& path);
