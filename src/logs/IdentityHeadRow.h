#pragma once

#include <QDateTime>
#include <QString>
#include <functional>

#include "logs/LogChannel.h"
#include "logs/LogStore.h"
#include "logs/StoreSession.h"

class Database;

// The one Log_head row that logs kept per instrument identity (events, histories) live under:
// found by user, station, serial number, model and kind, every value bound.
namespace IdentityHeadRow {

// The identity as the record holds it; the look-up and the insert store it in the head rows' form
// (user and station as LogStore::IdentityText with widths 0 and 1, the serial number as shown).
struct Identity
{
    QString UserID;
    QString StationID;
    QString SerialNo;
    QString Model;
    qint32 Types = 0;
};

// The identity columns' values as stored: UserID, StationID, SerialNo, Model, Types.
LogStore::Columns StoredIdentity(const Identity& id);

// The SeqNo of the identity's head row (the first one when there are several), or 0 when none.
qint32 Find(Database& db, const Identity& id);
// Sets Dates to `now` on every head row of the identity; the number of rows changed.
qint64 Touch(Database& db, const Identity& id, const QDateTime& now);

// Finds the identity's head row and sets Dates to `now` on every row of the identity, or, when
// there is none, inserts one under a new SeqNo: SeqNo, Dates (now) and the identity columns,
// followed by the kind's own columns from `kindColumns`. Returns the SeqNo; `inserted` says which.
// Run it inside the caller's transaction.
qint32 FindOrInsert(Database& db, const Identity& id, const QDateTime& now,
                    const std::function<LogStore::Columns()>& kindColumns, bool* inserted = nullptr);

// The columns of gas group `gas` (1 to 8) of an event log's head row: the channel's name (also as
// Name10), scales, statistics, set points and range flags.
LogStore::Columns GasColumns(const ChannelInfo& c, int gas);

// FindOrInsert at the current time (to the second), once per identity within the store session of
// `record`: the records after the first take the SeqNo the session remembers.
qint32 FindOrInsertOnce(StoreSession::Record& record, const Identity& id,
                        const std::function<LogStore::Columns()>& kindColumns);

} // namespace IdentityHeadRow
