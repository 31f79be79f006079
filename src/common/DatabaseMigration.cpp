#include "common/DatabaseMigration.h"

#include "common/modHelpers.h"
#include "common/ResourceTexts.h"
#include "common/SchemaColumnStatement.h"
#include "common/modSchema.h"
#include "platform/ErrorReason.h"
#include "platform/Database.h"

#include <QSet>
#include <QStringList>
#include <QVariant>

#include <vector>

namespace {

struct AddedColumn
{
    QString name;
    QString type;
    QVariant initial;  // null: the column stays Null in existing rows
};

struct TableAdditions
{
    QString table;
    std::vector<AddedColumn> columns;
};

// The column groups that later versions added, in the order they came.
std::vector<TableAdditions> additions()
{
    const QString integer = QStringLiteral("Integer");
    const QString yesNo = QStringLiteral("YesNo");
    const QString unit = QStringLiteral("Varchar(5)");
    std::vector<TableAdditions> list;

    // Every head-row insert writes the flags of all eight gases; files of the six-gas versions lack
    // the last two.
    TableAdditions logHead{QStringLiteral("Log_head"), {}};
    for (int gas = 1; gas <= 8; ++gas)
        logHead.columns.push_back({QStringLiteral("Gas%1LoFlag").arg(gas), integer, 0});
    list.push_back(logHead);

    TableAdditions latest{QStringLiteral("cLatestHist"), {}};
    TableAdditions latestBump{QStringLiteral("cLatestBumpHist"), {}};
    for (int gas = 5; gas <= 6; ++gas) {
        const QString g = QStringLiteral("Gas%1").arg(gas);
        latest.columns.push_back({g + QStringLiteral("AutoCalisLo"), yesNo, false});
        latest.columns.push_back({g + QStringLiteral("BeforeLoFlag"), yesNo, false});
        latest.columns.push_back({g + QStringLiteral("AfterLoFlag"), yesNo, false});
        latest.columns.push_back({g + QStringLiteral("Point_l"), integer, 0});
        latest.columns.push_back({g + QStringLiteral("Unit_l"), unit, QStringLiteral("")});
        latestBump.columns.push_back({g + QStringLiteral("ConcentrationLoFlag"), yesNo, false});
        latestBump.columns.push_back({g + QStringLiteral("ResultLoFlag"), yesNo, false});
        latestBump.columns.push_back({g + QStringLiteral("Point_l"), integer, 0});
        latestBump.columns.push_back({g + QStringLiteral("Unit_l"), unit, QStringLiteral("")});
    }
    list.push_back(latest);
    list.push_back(latestBump);

    for (const QString& table : {QStringLiteral("cLatestHist"), QStringLiteral("cHistory")}) {
        TableAdditions life{table, {}};
        for (int gas = 1; gas <= 8; ++gas)
            life.columns.push_back({QStringLiteral("Gas%1LifeWarning").arg(gas), integer, QVariant()});
        list.push_back(life);
    }

    list.push_back({QStringLiteral("SnapShot"), {{QStringLiteral("LoFlag"), integer, 0}}});
    return list;
}

bool probe(Database& db, const QString& query)
{
    try {
        db.OpenRecordset(query);
        return true;
    } catch (const std::exception&) {
        return false;  // the answer is "not there"; the schema check at the end names what stays missing
    }
}

bool tableExists(Database& db, const QString& table)
{
    return probe(db, QStringLiteral("Select count(*) From %1").arg(table));
}

bool columnExists(Database& db, const QString& table, const QString& column)
{
    return probe(db, QStringLiteral("Select %1 From %2 LIMIT 1").arg(column, table));
}

void run(Database& db, const QString& statement, const QVariantList& values = {})
{
    try {
        db.Execute(statement, values);
    } catch (const std::exception&) {
        // passed over: the next step runs
    }
}

void makeCertificateTables(Database& db)
{
    if (!tableExists(db, QStringLiteral("T_CERTIFICATE")))
        run(db, QStringLiteral("Create Table T_CERTIFICATE (C_NUMBER Integer CONSTRAINT C_NUMBER PRIMARY KEY,"
                               "CERTIFICATE VarChar(50),SeqNo Integer ,RelNo Integer,LABO_NAME memo,"
                               "LABO_ADDRESS memo,STANDARD memo, TRACEABILITY memo,ENVIRONMENTAL memo, "
                               "OBSERVATIONS memo, EXECUTOR VarChar(40));"));
    if (!tableExists(db, QStringLiteral("M_RIGHTUSE")))
        run(db, QStringLiteral("Create Table M_RIGHTUSE ([OBJECT] VarChar(50) CONSTRAINT [OBJECT] PRIMARY KEY,"
                               "ADMIN VarChar(12));"));
}

QString identity(Database& db)
{
    QString guid;
    try {
        Recordset rs = db.OpenRecordset(QStringLiteral("SELECT MR.OBJECT FROM M_RIGHTUSE AS MR WHERE MR.ADMIN=?"),
                                        {QStringLiteral("CERTIFICATE")});
        if (rs.RecordCount() > 0)
            guid = rs.Fields(QStringLiteral("object")).toString();
    } catch (const std::exception&) {
        // No identity can be read: a new one is stored below, and a data base that takes none is refused.
    }
    if (!guid.isEmpty())
        return guid;

    guid = NewGuidText();
    try {
        db.Execute(QStringLiteral("INSERT INTO M_RIGHTUSE ([OBJECT], ADMIN) VALUES (?, ?)"),
                   {guid, QStringLiteral("CERTIFICATE")});
    } catch (const std::exception&) {
        return {};  // an identity stored nowhere would change at every start
    }
    bool counterFound = false;
    try {
        counterFound = db.OpenRecordset(QStringLiteral("SELECT ADMIN FROM M_RIGHTUSE WHERE [OBJECT]=?"),
                                        {QStringLiteral("CERTIFICATE_COUNT")})
                           .RecordCount() > 0;
    } catch (const std::exception&) {
        // Counted missing: the counter is made at 0, or stays as it is when that insert fails too.
    }
    // An existing counter keeps its value.
    if (!counterFound)
        run(db, QStringLiteral("INSERT INTO M_RIGHTUSE ([OBJECT], ADMIN) VALUES (?, ?)"),
            {QStringLiteral("CERTIFICATE_COUNT"), QStringLiteral("0")});
    return guid;
}

// Adds the table's missing columns and gives them their start value in the existing rows.
// Returns the number of columns added.
int addMissingColumns(Database& db, const TableAdditions& t)
{
    std::vector<const AddedColumn*> missing;
    for (const AddedColumn& c : t.columns)
        if (!columnExists(db, t.table, c.name))
            missing.push_back(&c);
    if (missing.empty())
        return 0;
    try {
        DbTransaction trans(db);
        QStringList sets;
        QVariantList values;
        for (const AddedColumn* c : missing) {
            db.Execute(QStringLiteral("alter Table %1 add %2 %3").arg(t.table, c->name, c->type));
            if (!c->initial.isNull()) {
                sets << c->name + QStringLiteral("=?");
                values << c->initial;
            }
        }
        if (!sets.isEmpty())
            db.Execute(QStringLiteral("update %1 set %2").arg(t.table, sets.join(QStringLiteral(", "))), values);
        trans.Commit();
        return static_cast<int>(missing.size());
    } catch (const std::exception&) {
        return 0;  // the table stays as it was
    }
}

// Rows stored before Log_head's flags were filled in get 0 in all six: the first row tells.
void zeroLogHeadFlagsWhenNull(Database& db)
{
    bool isNull = true;
    try {
        Recordset rs = db.OpenRecordset(QStringLiteral("Select Gas6LoFlag From Log_head LIMIT 1"));
        isNull = rs.RecordCount() == 0 || rs.Fields(QStringLiteral("Gas6LoFlag")).isNull();
    } catch (const std::exception&) {
        return;
    }
    if (isNull)
        run(db, QStringLiteral("update Log_head set Gas1LoFlag=?, Gas2LoFlag=?, Gas3LoFlag=?, Gas4LoFlag=?, "
                               "Gas5LoFlag=?, Gas6LoFlag=?"),
            {0, 0, 0, 0, 0, 0});
}

}  // namespace

QString UpgradeDatabase(Database& db)
{
    makeCertificateTables(db);
    const QString guid = identity(db);
    if (guid.isEmpty())
        return guid;
    for (const TableAdditions& t : additions()) {
        addMissingColumns(db, t);
        if (t.table == QStringLiteral("Log_head"))
            zeroLogHeadFlagsWhenNull(db);
    }
    for (const QString& sql : Schema::EventIndexStatements() + Schema::BrowseIndexStatements())
        run(db, sql);
    return guid;
}

namespace {

// The names of a query's first column, in lower case: SQLite's names ignore letter case.
QSet<QString> lowerNames(Database& db, const QString& query, const QVariantList& values)
{
    QSet<QString> names;
    Recordset rs = db.OpenRecordset(query, values);
    for (; !rs.Eof(); rs.MoveNext())
        names.insert(rs.Fields(0).toString().toLower());
    return names;
}

}  // namespace

QString CompleteSchema(Database& db)
{
    const QSet<QString> tables =
        lowerNames(db, QStringLiteral("Select name From sqlite_master Where type=?"), {QStringLiteral("table")});
    // All in one transaction: one write to the disk, and a file that cannot be completed stays as it was.
    DbTransaction transaction(db);
    for (const Schema::Table& t : Schema::Tables()) {
        if (!tables.contains(t.name.toLower())) {
            try {
                db.Execute(Schema::CreateTableStatement(t));
            } catch (const std::exception& e) {
                return GetResString(20516, t.name, ErrorReason(e));
            }
            continue;
        }
        const QSet<QString> columns = lowerNames(db, QStringLiteral("Select name From pragma_table_info(?)"), {t.name});
        for (const Schema::Column& c : t.columns) {
            if (columns.contains(c.name.toLower()))
                continue;
            try {
                db.Execute(Schema::AddColumnStatement(t, c));
            } catch (const std::exception& e) {
                return GetResString(20517, c.name, t.name, ErrorReason(e));
            }
        }
    }
    transaction.Commit();
    return {};
}
