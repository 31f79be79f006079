#pragma once

#include <QDateTime>
#include <QtGlobal>
#include <stdexcept>

// The instrument record's two index rules and the run-time errors its accessors raise.
namespace IndexRules
{
constexpr int SubscriptOutOfRange = 9;
constexpr int Overflow = 6;

[[noreturn]] void raise(int number);

// Silent rule: channels 0 to 7 (below the per-gas array's upper bound 8); others are ignored.
inline bool silent(qint16 index, int upperBound = 8)
{
    return index >= 0 && index < upperBound;
}

// Strict rule: first to last inclusive, anything else is a subscript error for the caller.
inline void strict(qint16 index, int last, int first = 0)
{
    if (index < first || index > last)
        raise(SubscriptOutOfRange);
}

// The value a silent getter returns outside its range.
template <typename T> T zero() { return T{}; }
template <> QDateTime zero<QDateTime>();

// The date-time of a day number (day 0 is 1899-12-30 00:00).
QDateTime dayNumber(int day);
} // namespace IndexRules
