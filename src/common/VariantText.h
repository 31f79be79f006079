#pragma once

#include <QString>
#include <QVariant>

// A value as a table cell shows it when it is given without a format: a text unchanged, a whole
// number plainly, any other number with all its digits (7 significant for a single, 15 for a
// double) and the locale's decimal separator, a date in the locale's general date form (no time
// of day at midnight), True or False, and an empty or null value as the empty text.
QString VariantText(const QVariant& value);
