#pragma once

#include <QString>

// One point of an alarm or span table as the instrument reports it: the range letter ("H" the main
// range, "L" the second range) and the count as text. The record never converts between the two forms.
struct RangePoint
{
    QString Rng = QStringLiteral("H");
    QString Data = QStringLiteral("********");

    void reset(const QString& data = QStringLiteral("********"))
    {
        Rng = QStringLiteral("H");
        Data = data;
    }
};
