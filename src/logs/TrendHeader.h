#pragma once

#include <QDateTime>
#include <QString>
#include <QVariant>

class RowValues;

// The header of a trend log record (interval or alarm trend) with its GasBaseInfo codes: 0 Names,
// 1 LogNo, 2 Dates, 3 Last (kinds with an end time), 6 UserID, 7 StationID, 8 SerialNo (6-8 read
// as shown: trimmed, dashes when blank), 9 FolderID, 10 Interval, 11 Sampling, 12 Dcount,
// 13 LunchBreak, 14-17 H2 full scale, resolution, decimals and unit. The page log records (alarm and
// trouble events) keep their header in it too and answer codes 0 to 2 and 6 to 13 of it.
struct TrendHeader
{
    QString Names;
    qint32 LogNo = 0;
    QDateTime Dates;
    QDateTime Last;
    QString UserID;
    QString StationID;
    QString SerialNo;
    QString FolderID;
    qint32 Interval = 0;
    qint16 Sampling = 0;
    qint32 Dcount = 0;
    qint16 LunchBreak = 0;
    float H2Full = 0;
    float H2Desit = 0;
    qint16 H2Point = 0;
    QString H2Unit;

    // The cleared header: empty texts and dates, dashed identities, zeros, H2 unit "0"; the log
    // number is left as it was.
    void Clear();

    // The columns both trend kinds read back from their Log_head row, each with its default when
    // Null: Names ("Name None"), Dates (now), the identities (shown form), Interval, Sampling,
    // FolderID ("00/00").
    void Load(const RowValues& row);

    // The field of a code; Null for codes that name none (3 too without an end time).
    QVariant Get(qint32 Types, bool hasLast) const;
    // Writes by code: texts as they are (a Null fails with VbError 13 when `strictText`), the log
    // number as a 16-bit value (VbError 6 beyond), the date only when the value is one, the numbers
    // only when the value is numeric. Codes 3, 4, 5 and others do nothing.
    void Set(qint32 Types, const QVariant& value, bool strictText);
};
