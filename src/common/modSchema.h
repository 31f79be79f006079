#pragma once

#include <QList>
#include <QString>

// The data base schema: every table of a data base file as this program creates it, complete with
// the columns that the start-up adds to files of older versions.
//
// Column types on SQLite: whole numbers "integer", Yes/No "integer" 0 or 1 (default 0; any non-zero
// reads as true), floating point "real", dates "text" as "yyyy-MM-dd HH:mm:ss", texts "text".
// Texts compare without regard to letter case, as the original data base engine did.
namespace Schema {

enum class ColumnType { Integer, Real, YesNo, Date, Text, Memo };

struct Column
{
    QString name;
    ColumnType type;
    int width = 0; // longest text of a Text column
};

struct Table
{
    QString name;
    QList<Column> columns;
    QString primaryKey; // empty for a table without one
    QString keyConstraint;
};

// The tables in creation order: the sixteen log and certificate tables, then SensorHistory.
const QList<Table>& Tables();

// The SQLite statements that create one table, and the indexes of the whole schema.
QString CreateTableStatement(const Table& table);
QStringList CreateIndexStatements();
// The indexes of the event and leak check tables, also made for files of older versions.
QStringList EventIndexStatements();
// The indexes of the log tree and the log listing, also made for files of older versions.
QStringList BrowseIndexStatements();

} // namespace Schema

// Makes a new data base file with the complete schema when no file exists at `path`; an existing
// file, whatever it holds, is left as it is. The file is built under a temporary name and renamed
// only once it is complete, so a failure leaves no half file; the failure is shown in a message box.
void CreateDatabase(const QString& path);
