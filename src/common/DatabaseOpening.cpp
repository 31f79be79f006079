#include "common/DatabaseOpening.h"

#include "common/DatabaseMigration.h"
#include "common/ResourceTexts.h"
#include "common/modMain.h"
#include "platform/Database.h"
#include "platform/DatabaseBusyWait.h"
#include "platform/DbError.h"
#include "platform/ErrorReason.h"

#include <QDir>
#include <QFileInfo>

namespace {

bool makeFolder(const QString& folder)
{
    // One level only: a data folder whose parent is missing is most likely a mistyped path.
    return QFileInfo(folder).isDir() || QDir().mkdir(folder);
}

// Why an existing file cannot be the data base before the engine opens it: the engine would take an
// empty file for a new data base and write into it, and fail on a read-only one only at a store.
QString fileProblem(const QString& path)
{
    const QFileInfo info(path);
    if (info.size() == 0)
        return GetResString(20513);
    if (!info.isWritable())
        return GetResString(20514);
    return {};
}

bool heldByAnother(const std::exception& e)
{
    const auto* db = dynamic_cast<const DbError*>(&e);
    return db && db->Number() == DbError::DataBaseLocked;
}

// Why the data base cannot be used, from the error a statement met. A file that another program
// holds is sound: calling it damaged could have it deleted or replaced.
QString refusal(const std::exception& e)
{
    if (heldByAnother(e))
        return GetResString(20540, ErrorReason(e));  // the file is held or locked by another program (~1)
    return ErrorReason(e);
}

// The engine's quick check of the file's structure: "" when it finds nothing wrong.
QString damage(Database& db)
{
    try {
        Recordset rs = db.OpenRecordset(QStringLiteral("PRAGMA quick_check"));
        const QString first = rs.Eof() ? QString() : rs.Fields(0).toString();
        if (first.compare(QLatin1String("ok"), Qt::CaseInsensitive) == 0)
            return {};
        return GetResString(20515, first);
    } catch (const std::exception& e) {
        if (heldByAnother(e))
            return refusal(e);
        return GetResString(20515, ErrorReason(e));  // the file is damaged (~1)
    }
}

}  // namespace

QString JoinFolder(const QString& folder, const QString& name)
{
    if (folder.endsWith(u'/'))
        return folder + name;
    return folder + u'/' + name;
}

DataBaseOpening OpenAndUpgradeDatabase(const QString& dataFolderArg, const QString& dataLocation,
                                       const std::function<void(const QString&)>& createDatabase)
{
    MainGlobals& g = gMain();
    const QString folder = dataFolderArg.isEmpty() ? dataLocation : dataFolderArg;
    if (folder.isEmpty() || !makeFolder(folder))
        return {DataBaseOpening::Result::FolderFailed, folder, {}};
    g.TrendDataFolder = JoinFolder(folder, QStringLiteral("Data"));
    if (!makeFolder(g.TrendDataFolder))
        return {DataBaseOpening::Result::FolderFailed, g.TrendDataFolder, {}};

    g.DataBasePath = JoinFolder(folder, QStringLiteral("QV-4820.mdb"));
    if (!QFileInfo::exists(g.DataBasePath)) {
        QString why;
        try {
            createDatabase(g.DataBasePath);
        } catch (const std::exception& e) {
            why = refusal(e);
        }
        if (!QFileInfo::exists(g.DataBasePath))
            return {DataBaseOpening::Result::DatabaseFailed, g.DataBasePath, why};
    }

    if (const QString problem = fileProblem(g.DataBasePath); !problem.isEmpty())
        return {DataBaseOpening::Result::DatabaseFailed, g.DataBasePath, problem};
    try {
        // A file that another program holds is waited for as a run waits, about ten seconds in all;
        // the window is not ready yet, so nothing else happens meanwhile.
        DatabaseBusyWait::RunBudget busyWait(DatabaseBusyWait::RunBudgetMs, DatabaseBusyWait::Meanwhile::Nothing);
        Database db(g.DataBasePath);
        // A file that is no data base fails its first statement.
        if (const QString problem = damage(db); !problem.isEmpty())
            return {DataBaseOpening::Result::DatabaseFailed, g.DataBasePath, problem};
        g.DataBaseGuid = UpgradeDatabase(db);
        if (g.DataBaseGuid.isEmpty())
            return {DataBaseOpening::Result::DatabaseFailed, g.DataBasePath, {}};
        if (const QString problem = CompleteSchema(db); !problem.isEmpty())
            return {DataBaseOpening::Result::DatabaseFailed, g.DataBasePath, problem};
        db.Close();
    } catch (const std::exception& e) {
        return {DataBaseOpening::Result::DatabaseFailed, g.DataBasePath, refusal(e)};
    }
    return {};
}
