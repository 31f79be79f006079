#pragma once

#include <QStringList>

#include <functional>

#include "common/gui/GridContent.h"

class Database;

// The tables of the four event log kinds, read from the data base rows of the opened log.
namespace EventTables {

// Lines "<label>\t<new value>" for each setting that differs between two settings pages (hex texts).
using ChangeLines = std::function<QStringList(const QString& oldPage, const QString& newPage)>;

// Alarm events (kind 5) or trouble events (kind 6), newest first.
GridContent BuildGasEvents(Database& db, const QString& model, qint32 seqNo, qint32 kind);
// Power events, newest first.
GridContent BuildPowerEvents(Database& db, const QString& model, qint32 seqNo);
// Setting changes: each stored page compared with the one before (the first with an erased page),
// then the lines newest first, the lines of one page keeping their order, numbered from the top.
GridContent BuildSettingChanges(Database& db, const QString& model, qint32 seqNo, const ChangeLines& changes);

} // namespace EventTables
