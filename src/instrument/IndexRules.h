#pragma once

#include "platform/VbDate.h"
#include "platform/VbError.h"

#include <QDateTime>
#include <QtGlobal>

// The instrument record's two index rules.
namespace IndexRules
{
// Silent rule: channels 0 to 7 (below the per-gas array's upper bound 8); others are ignored.
inline bool silent(qint16 index, int upperBound = 8)
{
    return index >= 0 && index < upperBound;
}

// Strict rule: first to last inclusive, anything else is a subscript error for the caller.
inline void strict(qint16 index, int last, int first = 0)
{
    if (index < first || index > last)
        throw VbError(VbError::SubscriptOutOfRange);
}

// The value a silent getter returns outside its range.
template <typename T> T zero() { return T{}; }
template <> inline QDateTime zero<QDateTime>() { return VbDate::Zero(); }
} // namespace IndexRules
