#pragma once

#include <QString>

#include <functional>

// Opening of the data base at start: the data folder (the command line's "-D:" folder, else the
// settings' data location) and its "Data" folder are made when missing, the data base file is made
// when missing, opened once and brought up to date. An existing file that is empty, cannot be written,
// fails the engine's quick check or lacks a table or column that cannot be made is refused, and
// nothing is written into it. A file that another program holds is waited for about ten seconds in
// all, then refused as held, not as damaged. Sets DataBasePath, TrendDataFolder and
// DataBaseGuid of gMain().
struct DataBaseOpening
{
    enum class Result {
        Opened,
        FolderFailed,    // the data folder or its "Data" folder cannot be made
        DatabaseFailed,  // the data base file cannot be made or opened as a data base, or keeps no identity
    };
    Result result = Result::Opened;
    QString failedPath;  // the folder or file that failed
    QString reason;      // why the data base file cannot be used, when that is known
};

// `createDatabase` makes a new data base file with the full schema at the path it is given.
DataBaseOpening OpenAndUpgradeDatabase(const QString& dataFolderArg, const QString& dataLocation,
                                       const std::function<void(const QString&)>& createDatabase);

// folder + "/" + name, without doubling a separator the folder already ends with.
QString JoinFolder(const QString& folder, const QString& name);
