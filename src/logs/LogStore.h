#pragma once

#include <QList>
#include <QString>
#include <QVariant>
#include <utility>

class Database;

// Helpers every log store shares: new seq nos, the stored form of texts and singles, and inserts
// from a list of columns with bound values.
namespace LogStore {

// Column names and their values, in statement order.
using Columns = QList<std::pair<QString, QVariant>>;

// The table's largest SeqNo + 1, or 1 for an empty table; VbError 6 when it would pass 32 bits.
// For Log_Head the highest RelNo of T_CERTIFICATE counts too. `table` is one of the program's table
// names, never a text from outside.
qint32 NextSeqNo(Database& db, const QString& table);

// Texts go in as the stored rows always held them: an empty text as one blank.
QString BlankIfEmpty(const QString& text);
// An identity as stored: the text itself when it holds anything but blanks, else `width` blanks.
QString IdentityText(const QString& text, int width);
// A single-precision value as the number its shortest text names (0.1, not 0.100000001490116),
// as the rows always held them.
double StoredSingle(float v);

// "Insert Into <table>(<columns>) Values (?,...);" with the values bound. Names must be plain
// identifiers (VbError 5 otherwise).
void InsertRow(Database& db, const QString& table, const Columns& columns);
// The statement text for a fixed list of column names, for stores that insert many rows.
QString InsertStatement(const QString& table, const QStringList& columns);

} // namespace LogStore
