#pragma once

#include <QDateTime>
#include <QVariant>

#include "logs/TrendHeader.h"

// The header codes of the records read back with the measuring period around their date
// (snapshots, leak checks): the trend header's codes but Dcount (12) and the H2 values (14 to 17),
// with the period's start and end as codes 4 and 5.
namespace PeriodHeader {

// The field of a code; Null for codes that name none.
QVariant Get(const TrendHeader& head, const QDateTime& start, const QDateTime& end, qint32 Types);
// Writes by code as TrendHeader::Set does; the period's dates only when the value is a date.
void Set(TrendHeader& head, QDateTime& start, QDateTime& end, qint32 Types, const QVariant& value, bool strictText);

} // namespace PeriodHeader
