#pragma once

#include <QString>

// A trend log whose file is missing, short or damaged is shown with what could be read; the
// operator is told which file and why, so the rows are not taken for the whole log. Nothing is
// said for an empty `failure`.
void WarnTrendFileNotWhole(const QString& failure);
