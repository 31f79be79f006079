#pragma once

#include <QString>
#include <QVariantList>

#include <optional>

#include "platform/Database.h"

// The shared query on Log_head: "SELECT DISTINCT <columns> FROM Log_head WHERE Model = ?", then
// " AND ( <condition> )" when a condition is given and " ORDER BY <order>" when an order is. The
// model and the condition's values are bound ("?" in the condition, values in order); the column
// list, the condition and the order are the program's own texts, never a user's.
Recordset OpenLogHead(Database& db, const QString& columns, const QString& model, const QString& condition = {},
                      const QVariantList& values = {}, const QString& order = {});

// The log's head row: every column of the row of `model` whose SeqNo is `seqNo` (none when absent).
Recordset OpenLogHeadRow(Database& db, const QString& model, qint32 seqNo);

// The log number of a list or tree key ("<number> <code>"): its value part when that is a whole
// decimal number that fits 32 bits, else nothing.
std::optional<qint32> KeyNumber(const QString& key);
