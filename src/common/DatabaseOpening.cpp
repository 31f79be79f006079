#include "common/DatabaseOpening.h"

#include "common/DatabaseMigration.h"
#include "common/modMain.h"
#include "platform/Database.h"

#include <QDir>
#include <QFileInfo>

namespace {

bool makeFolder(const QString& folder)
{
    // One level only: a data folder whose parent is missing is most likely a mistyped path.
    return QFileInfo(folder).isDir() || QDir().mkdir(folder);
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
        return {DataBaseOpening::Result::FolderFailed, folder};
    g.TrendDataFolder = JoinFolder(folder, QStringLiteral("Data"));
    if (!makeFolder(g.TrendDataFolder))
        return {DataBaseOpening::Result::FolderFailed, g.TrendDataFolder};

    g.DataBasePath = JoinFolder(folder, QStringLiteral("QV-4820.mdb"));
    if (!QFileInfo::exists(g.DataBasePath)) {
        try {
            createDatabase(g.DataBasePath);
        } catch (const std::exception&) {
        }
        if (!QFileInfo::exists(g.DataBasePath))
            return {DataBaseOpening::Result::DatabaseFailed, g.DataBasePath};
    }

    try {
        Database db(g.DataBasePath);
        // A file that is no data base fails its first statement.
        db.OpenRecordset(QStringLiteral("SELECT count(*) FROM sqlite_master"));
        g.DataBaseGuid = UpgradeDatabase(db);
        db.Close();
        if (g.DataBaseGuid.isEmpty())
            return {DataBaseOpening::Result::DatabaseFailed, g.DataBasePath};
    } catch (const std::exception&) {
        return {DataBaseOpening::Result::DatabaseFailed, g.DataBasePath};
    }
    return {};
}
