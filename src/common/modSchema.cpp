/*
 * Describes the data base layout once as a list of tables and columns, and turns it into SQL
 * statements. Tables() builds the list on first use. CreateTableStatement maps each column through
 * sqlType, AddColumnStatement appends one column, and CreateIndexStatements gathers the RelNo and
 * Log_head indexes with the event and browse indexes. CreateDatabase makes a new file by running
 * every table statement, then every index statement, in one transaction on a temporary file, and
 * renames it into place only after commit.
 */
#include "common/modSchema.h"

#include <QFile>
#include <QFileInfo>
#include <QUuid>

#include "platform/Database.h"
#include "platform/DialogService.h"
#include "platform/VbError.h"

namespace Schema {

namespace {

using T = ColumnType;

Column text(const char* name, int width)
{
    // A text column keeps its width; columns from col have width 0.
    return {QString::fromLatin1(name), T::Text, width};
}

Column col(const char* name, ColumnType type)
{
    return {QString::fromLatin1(name), type, 0};
}

// Eight copies of a per-gas group, gas 1 first, each column "Gas" + number + suffix.
QList<Column> perGas(const QList<Column>& group)
{
    // The gas number is the outer loop: the group {Value, cnt} gives Gas1Value, Gas1cnt,
    // Gas2Value, … Gas8cnt, 16 columns in all.
    QList<Column> out;
    for (int g = 1; g <= 8; ++g)
        for (const Column& c : group)
            out.append({QStringLiteral("Gas%1%2").arg(g).arg(c.name), c.type, c.width});
    return out;
}

// Columns that the start-up adds to older files, named per gas.
QList<Column> forGases(std::initializer_list<int> gases, const QList<Column>& group)
{
    // The gases come in the order given, so {5, 6} gives Gas5… columns before Gas6… ones.
    QList<Column> out;
    for (int g : gases)
        for (const Column& c : group)
            out.append({QStringLiteral("Gas%1%2").arg(g).arg(c.name), c.type, c.width});
    return out;
}

Table keyed(const char* name, QList<Column> columns)
{
    // Every keyed table uses SeqNo as its primary key and a constraint with the same name,
    // SeqNoKey.
    return {QString::fromLatin1(name), std::move(columns), QStringLiteral("SeqNo"), QStringLiteral("SeqNoKey")};
}

QList<Table> buildTables()
{
    const Column seqNo = col("SeqNo", T::Integer);
    const Column relNo = col("RelNo", T::Integer);
    QList<Table> tables;

    // 15 head columns, 8 × 28 per-gas columns and Model last, 240 columns in all. Types 1 and 7
    // are the kinds GetLogPeriod selects by.
    tables.append(keyed("Log_head",
        QList<Column>{seqNo, text("Names", 40), text("UserID", 20), text("StationID", 20), text("SerialNo", 20),
                      col("RomNum", T::Integer), col("Types", T::Integer), col("LogNo", T::Integer),
                      col("Dcount", T::Integer), text("FolderID", 10), col("Dates", T::Date), col("Last", T::Date),
                      col("Interval", T::Integer), col("Sampling", T::Integer), col("LunchBreak", T::Integer)}
        + perGas({text("Name", 20), col("Full", T::Real), col("Desit", T::Real), col("Enable", T::YesNo),
                  col("Point", T::Integer), text("Unit", 5), col("Avr", T::Real), col("Max", T::Real),
                  col("Min", T::Real), col("Warning", T::Real), col("Alarm", T::Real), col("TWA", T::Real),
                  col("STEL", T::Real), col("MaxDate", T::Date), col("MinDate", T::Date), col("Ratio", T::Real),
                  col("Full_l", T::Real), col("Desit_l", T::Real), col("Point_l", T::Integer), text("Unit_l", 5),
                  col("LoFlag", T::Integer), col("AlarmH", T::Real), col("LowerLimit", T::Real),
                  col("A1H", T::Integer), col("PRange", T::Integer), col("Combi", T::Integer),
                  col("Pos", T::Integer), text("Name10", 20)})
        + QList<Column>{text("Model", 20)}));

    tables.append(keyed("Interval_Data",
        QList<Column>{seqNo, relNo, col("Datetimes", T::Date), col("EvtTime", T::Date)}
        + perGas({col("Value", T::Real), col("cnt", T::Integer)})));

    tables.append(keyed("Interval_Event",
        QList<Column>{seqNo, relNo, col("Datetimes", T::Date), col("BaseDate", T::Date)}
        + perGas({col("Event", T::Integer)}) + QList<Column>{text("CommonData", 20)}));

    tables.append(keyed("Alarm_Data",
        QList<Column>{seqNo, relNo, col("Datetimes", T::Date)} + perGas({col("Value", T::Real)})));

    // The reading columns shared by SnapShot and Leak.
    const QList<Column> readingGroup{text("Name", 20),      col("Full", T::Real), col("Desit", T::Real),
                                     col("Point", T::Integer), text("Unit", 5),    col("Enable", T::YesNo),
                                     col("val", T::Real),    col("Mval", T::Real), col("sts", T::Integer),
                                     text("Name10", 20)};
    tables.append(keyed("SnapShot",
        QList<Column>{seqNo, relNo, text("UserID", 20), text("StationID", 20), text("SerialNo", 20),
                      col("WriteDates", T::Date), col("Dates", T::Date), col("LoFlag", T::Integer)}
        + perGas(readingGroup)));

    tables.append(keyed("Leak",
        QList<Column>{seqNo, relNo, text("UserID", 20), text("StationID", 20), text("SerialNo", 20),
                      text("FolderID", 10), text("Mode", 5), col("WriteDates", T::Date), col("Dates", T::Date),
                      col("LoFlag", T::Integer)}
        + perGas(readingGroup)));

    // Bump and cHistory share this head. cHistory puts LifeWarning between the two per-gas groups,
    // so it has 18 columns per gas against Bump's 17.
    const QList<Column> recordHead{seqNo, relNo, text("UserID", 20), text("StationID", 20), text("SerialNo", 20),
                                   col("WriteDates", T::Date), col("Dates", T::Date), col("LunchBreak", T::Integer),
                                   text("DockSerialNo", 20)};
    const QList<Column> bumpGroupHead{text("Name", 20), col("Full", T::Real),  col("Desit", T::Real),
                                      col("Point", T::Integer), text("Unit", 5), col("Ratio", T::Real),
                                      col("Enable", T::YesNo), col("Before", T::Real), col("After", T::Real),
                                      col("Judge", T::Integer), col("LoFlag", T::Integer)};
    const QList<Column> bumpGroupTail{col("Full_l", T::Real), col("Desit_l", T::Real), col("Point_l", T::Integer),
                                      text("Unit_l", 5), col("Range", T::Integer), text("Name10", 20)};
    tables.append(keyed("Bump", recordHead + perGas(bumpGroupHead + bumpGroupTail)));
    tables.append(keyed("cHistory",
        recordHead + perGas(bumpGroupHead + QList<Column>{col("LifeWarning", T::Integer)} + bumpGroupTail)));

    const QList<Column> latestHead{text("Name", 20), col("Full", T::Real), col("Desit", T::Real),
                                   col("Point", T::Integer), text("Unit", 5), col("Point_l", T::Integer),
                                   text("Unit_l", 5), col("Enable", T::YesNo), col("Check", T::YesNo)};
    tables.append(keyed("cLatestHist",
        QList<Column>{seqNo, text("UserID", 20), text("StationID", 20), text("SerialNo", 20),
                      col("WriteDates", T::Date), col("CalLimit", T::Integer)}
        + perGas(latestHead
                 + QList<Column>{col("HiCalDate", T::Date), text("HiBefore", 10), text("HiAfter", 10),
                                 col("LoCalDate", T::Date), text("LoBefore", 10), text("LoAfter", 10),
                                 col("LoEnable", T::YesNo), text("Name10", 20)})
        // Added to older files by the start-up (their Point_l and Unit_l exist already).
        + forGases({5, 6}, {col("AutoCalisLo", T::YesNo), col("BeforeLoFlag", T::YesNo),
                            col("AfterLoFlag", T::YesNo)})
        + forGases({1, 2, 3, 4, 5, 6, 7, 8}, {col("LifeWarning", T::Integer)})));

    tables.append(keyed("cLatestBumpHist",
        QList<Column>{seqNo, text("UserID", 20), text("StationID", 20), text("SerialNo", 20),
                      col("WriteDates", T::Date), col("BumpLimit", T::Integer)}
        + perGas(latestHead
                 + QList<Column>{col("HiBumpDate", T::Date), text("HiResult", 10), text("HiConc", 10),
                                 col("LoBumpDate", T::Date), text("LoResult", 10), text("LoConc", 10),
                                 col("LoEnable", T::YesNo), text("Name10", 20)})
        + forGases({5, 6}, {col("ConcentrationLoFlag", T::YesNo), col("ResultLoFlag", T::YesNo)})));

    const QList<Column> eventColumns{seqNo, relNo, col("GasNo", T::Integer), text("GasName", 20),
                                     col("Alarm_Type", T::Integer), col("Dates", T::Date), text("GasName10", 20)};
    // Alarm and trouble events share one column layout.
    tables.append(keyed("Alarm_Event", eventColumns));
    tables.append(keyed("Trouble_Event", eventColumns));
    // GetLogPeriod reads a nonzero Power_Type as the start of a period and 0 as its end.
    tables.append(keyed("Power_Event", {seqNo, relNo, col("LogCnt", T::Integer), col("Dates", T::Date),
                                        col("Power_Type", T::YesNo)}));
    tables.append(keyed("Setting_Event", {seqNo, relNo, col("ChangeDate", T::Date), text("Pno", 5),
                                          col("Dates", T::Date), col("SettingData", T::Memo)}));

    // The certificate table is keyed by C_NUMBER under a constraint of the same name. Its RelNo
    // column gets no index.
    tables.append({QStringLiteral("T_CERTIFICATE"),
                   {col("C_NUMBER", T::Integer), text("CERTIFICATE", 50), seqNo, relNo, col("LABO_NAME", T::Memo),
                    col("LABO_ADDRESS", T::Memo), col("STANDARD", T::Memo), col("TRACEABILITY", T::Memo),
                    col("ENVIRONMENTAL", T::Memo), col("OBSERVATIONS", T::Memo), text("EXECUTOR", 40)},
                   QStringLiteral("C_NUMBER"),
                   QStringLiteral("C_NUMBER")});
    tables.append({QStringLiteral("M_RIGHTUSE"), {text("OBJECT", 50), text("ADMIN", 12)}, QStringLiteral("OBJECT"),
                   QStringLiteral("OBJECT")});

    // Rows of sensor change history logs: read and deleted by the viewers, written by nothing, made
    // so that those reads find no rows instead of a missing table.
    tables.append({QStringLiteral("SensorHistory"),
                   {relNo, col("Dates", T::Date), col("SensorNo", T::Integer), text("gasName", 20),
                    col("FullScale", T::Real)},
                   {},
                   {}});
    return tables;
}

QString sqlType(const Column& c)
{
    switch (c.type) {
    // Yes/no columns default to 0, dates are stored as text, and text and memo columns compare
    // case-insensitively. A type outside the enum gives an empty type.
    case T::Integer: return QStringLiteral("integer");
    case T::Real: return QStringLiteral("real");
    case T::YesNo: return QStringLiteral("integer DEFAULT 0");
    case T::Date: return QStringLiteral("text");
    case T::Text:
    case T::Memo: return QStringLiteral("text COLLATE NOCASE");
    }
    return {};
}

} // namespace

const QList<Table>& Tables()
{
    // The list is built on the first call and shared after that; a function-local static is
    // initialised only once, even across threads.
    static const QList<Table> tables = buildTables();
    return tables;
}

QString CreateTableStatement(const Table& table)
{
    QStringList defs;
    for (const Column& c : table.columns) {
        QString def = QLatin1Char('"') + c.name + QStringLiteral("\" ") + sqlType(c);
        // For example, the SeqNo column becomes "SeqNo" integer CONSTRAINT "SeqNoKey" PRIMARY KEY.
        if (c.name == table.primaryKey)
            def += QStringLiteral(" CONSTRAINT \"%1\" PRIMARY KEY").arg(table.keyConstraint);
        defs.append(def);
    }
    return QStringLiteral("CREATE TABLE \"%1\" (%2)").arg(table.name, defs.join(QStringLiteral(", ")));
}

QString AddColumnStatement(const Table& table, const Column& column)
{
    // Used for columns that older files lack.
    return QStringLiteral("ALTER TABLE \"%1\" ADD COLUMN \"%2\" %3").arg(table.name, column.name, sqlType(column));
}

namespace {

QString datedIndexStatement(const QString& table)
{
    // IF NOT EXISTS lets these statements run again against a file that already has the index.
    return QStringLiteral("CREATE INDEX IF NOT EXISTS \"IX_%1_RelNo_Dates\" ON \"%1\" (RelNo, Dates)").arg(table);
}

} // namespace

QStringList CreateIndexStatements()
{
    // Only speed: the stores look up a log's detail rows by RelNo, the tree and the period query
    // select the headers by identity and date.
    QStringList out;
    // Every table with a RelNo column except T_CERTIFICATE gets IX_<table>_RelNo. Without IF NOT
    // EXISTS these, and the four Log_head indexes, can run only once, on a new file.
    for (const Table& t : Tables())
        for (const Column& c : t.columns)
            if (c.name == QLatin1String("RelNo") && t.name != QLatin1String("T_CERTIFICATE")) {
                // The history stores also look for an entry of a date among a log's rows.
                const bool dated = t.name == QLatin1String("cHistory") || t.name == QLatin1String("Bump");
                out.append(QStringLiteral("CREATE INDEX \"IX_%1_RelNo\" ON \"%1\" (%2)")
                               .arg(t.name, dated ? QStringLiteral("RelNo, Dates") : QStringLiteral("RelNo")));
            }
    out.append(QStringLiteral("CREATE INDEX IX_Log_head_Serial ON Log_head (SerialNo, Types, Model, Dates)"));
    out.append(QStringLiteral("CREATE INDEX IX_Log_head_Station ON Log_head (StationID)"));
    out.append(QStringLiteral("CREATE INDEX IX_Log_head_User ON Log_head (UserID)"));
    out.append(QStringLiteral("CREATE INDEX IX_Log_head_Dates ON Log_head (Dates)"));
    // The property sheets read the newest few events or records of one log.
    for (const char* table : {"Setting_Event", "Bump"})
        out.append(datedIndexStatement(QLatin1String(table)));
    // The event and browse statements carry IF NOT EXISTS, so they can also be run on their own
    // against an existing file.
    out.append(EventIndexStatements());
    out.append(BrowseIndexStatements());
    return out;
}

QStringList BrowseIndexStatements()
{
    // The tree groups a model's logs by every identity column, the folder and the kind: an index
    // holding all of them answers that without reading a row. The listing reads one kind of a model
    // in time order.
    return {QStringLiteral("CREATE INDEX IF NOT EXISTS IX_Log_head_Tree ON Log_head "
                           "(Model, SerialNo, StationID, UserID, FolderID, Types)"),
            QStringLiteral("CREATE INDEX IF NOT EXISTS IX_Log_head_Model_Types_Dates ON Log_head (Model, Types, Dates)")};
}

QStringList EventIndexStatements()
{
    // The event stores also look for an instrument's stored events of one date; the leak check
    // read-back takes an instrument's readings of a period.
    return {datedIndexStatement(QStringLiteral("Alarm_Event")), datedIndexStatement(QStringLiteral("Trouble_Event")),
            datedIndexStatement(QStringLiteral("Power_Event")),
            QStringLiteral("CREATE INDEX IF NOT EXISTS IX_Leak_Serial_Dates ON Leak (SerialNo, Dates)")};
}

} // namespace Schema

void CreateDatabase(const QString& path)
{
    // QFileInfo::exists follows links, so a dangling symbolic link reports false. isSymLink stops
    // the call from building over it.
    if (QFileInfo::exists(path) || QFileInfo(path).isSymLink())
        return;
    // The temporary name is the path plus ".new-" and the first 8 hex digits of a new UUID.
    const QString temp = path + QStringLiteral(".new-") + QUuid::createUuid().toString(QUuid::Id128).left(8);
    try {
        {
            // The inner scope ends the connection and the transaction before the rename touches
            // the file.
            Database db;
            db.Create(temp);
            DbTransaction trans(db);
            for (const Schema::Table& t : Schema::Tables())
                db.Execute(Schema::CreateTableStatement(t));
            for (const QString& sql : Schema::CreateIndexStatements())
                db.Execute(sql);
            trans.Commit();
            db.Close();
        }
        // rename() refuses to replace a file that appeared meanwhile.
        if (!QFile::rename(temp, path))
            throw VbError(VbError::PathFileAccessError,
                          QStringLiteral("The data base file '%1' could not be made.").arg(path));
    } catch (const VbError& e) {
        // On a VbError, the temporary file and its "-journal" file are removed and the message is
        // shown. Nothing is rethrown, so the caller finds no file at path.
        QFile::remove(temp);
        QFile::remove(temp + QStringLiteral("-journal"));
        Dialogs().MsgBox(e.Description(), Vb::vbOKOnly);
    }
}
