#pragma once

#include <QString>

class Database;

// Brings a data base written by an older version of the program up to date, and returns its identity
// (the GUID of its 'CERTIFICATE' row in M_RIGHTUSE, made and stored when it has none yet):
//  - the certificate tables T_CERTIFICATE and M_RIGHTUSE, each made when missing;
//  - the identity row and the certificate counter row 'CERTIFICATE_COUNT' ('0');
//  - the added columns of Log_head, cLatestHist, cLatestBumpHist, cHistory and SnapShot.
// Each table and each column is looked for itself, so a file that was only partly brought up to date
// is completed; each table's additions are one transaction. A step that fails is passed over. On a
// data base that is up to date nothing changes but the Null rule of Log_head's flags.
// Returns "" (and adds nothing) when the identity row cannot be stored.
QString UpgradeDatabase(Database& db);

// Makes every table and column of the program's schema that the file lacks (files of older versions,
// or a table dropped by another program), so no later read fails on one. Returns "" when the file
// holds the whole schema afterwards, else the reason, naming the first table or column that could
// not be made; then nothing is made. Raises the data base's error when the transaction cannot begin or
// commit.
QString CompleteSchema(Database& db);
