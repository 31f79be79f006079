#pragma once

#include <QString>

#include "logs/ChannelTable.h"

class Database;
struct AlarmMoment;

// The property sheet of a stored alarm trend log, 15 rows by 7 columns: "Value" over columns 1 to 4
// of the header, the identity rows, the channel titles, each channel's reading at the alarm moment
// and its five set points. Without a head row only the header is written.
namespace AlarmTrendSheet {

constexpr int Cols = 7;
constexpr int Rows = 15;

// Nulls: a Null name is a channel not in use, a Null identity reads as blank, any other cell that
// reads a Null column shows "-----".
ChannelTable::Table Read(Database& db, const QString& model, qint32 number, const AlarmMoment& moment);

} // namespace AlarmTrendSheet
