/*
 * Creates a test database holding three tables: Log_head for log headers, and cLatestHist and
 * cLatestBumpHist for the newest calibration and bump results. Each table starts with identity
 * columns, followed by one group of per-gas columns repeated for gases 1 to 8. The calibration and
 * bump tables share one layout and differ only in the limit column and the names of their high and
 * low result columns.
 */
#pragma once

#include "platform/Database.h"

#include <QStringList>

// The tables the instrument record reads and writes, with their per-gas column groups.
namespace InstrumentTestDb
{
inline void Create(const QString& path)
{
    Database db;
    db.Create(path);
    // Each suffix is "Name Type". For gas 3 and "Full Float" the lambda yields "Gas3Full Float",
    // and all the columns for gases 1 to 8 are joined with commas.
    auto gasColumns = [](const QStringList& suffixes) {
        QStringList columns;
        for (int n = 1; n <= 8; ++n)
            for (const QString& s : suffixes)
                columns << QStringLiteral("Gas%1%2 %3").arg(n).arg(s.section(' ', 0, 0), s.section(' ', 1));
        return columns.join(',');
    };
    db.Execute("Create Table Log_head (SeqNo Integer Primary Key, UserID Varchar(20), StationID Varchar(20), "
               "SerialNo Varchar(20), Interval Integer, Model varchar(20), "
               + gasColumns({"Name Varchar(20)", "Full Float", "Desit Float", "Enable YesNo", "Point Integer",
                             "Unit Varchar(5)", "Avr Float", "Max Float", "Min Float", "MaxDate Date",
                             "MinDate Date"})
               + ")");
    for (const QString& kind : {QStringLiteral("Cal"), QStringLiteral("Bump")}) {
        // The Cal pass builds cLatestHist with CalLimit and Before/After columns. The Bump pass
        // builds cLatestBumpHist with BumpLimit and Result/Conc columns.
        const bool cal = kind == "Cal";
        db.Execute(QStringLiteral("Create Table %1 (SeqNo Integer Primary Key, UserID Varchar(20), "
                                  "StationID Varchar(20), SerialNo Varchar(20), WriteDates Date, %2 Integer, ")
                       .arg(cal ? "cLatestHist" : "cLatestBumpHist", cal ? "CalLimit" : "BumpLimit")
                   + gasColumns({"Name Varchar(20)", "Full Float", "Desit Float", "Point Integer",
                                 "Unit Varchar(5)", "Point_l Integer", "Unit_l Varchar(5)", "Enable YesNo",
                                 "Check YesNo", cal ? "HiCalDate Date" : "HiBumpDate Date",
                                 cal ? "HiBefore Varchar(10)" : "HiResult Varchar(10)",
                                 cal ? "HiAfter Varchar(10)" : "HiConc Varchar(10)",
                                 cal ? "LoCalDate Date" : "LoBumpDate Date",
                                 cal ? "LoBefore Varchar(10)" : "LoResult Varchar(10)",
                                 cal ? "LoAfter Varchar(10)" : "LoConc Varchar(10)", "LoEnable YesNo",
                                 "Name10 Varchar(20)"})
                   + ")");
    }
}
} // namespace InstrumentTestDb
