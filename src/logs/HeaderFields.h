#pragma once

#include <QDateTime>
#include <QString>
#include <QVariant>

// The header fields that every log record answers under the same GasBaseInfo codes: 0 Names,
// 1 LogNo, 2 Dates, 6 UserID, 7 StationID, 8 SerialNo (6 to 8 as display texts), 9 FolderID,
// 10 Interval, 11 Sampling, 12 Dcount, 13 LunchBreak. The record keeps the fields; this reaches
// them by code.
struct HeaderFields
{
    QString& Names;
    qint32& LogNo;
    QDateTime& Dates;
    QString& UserID;
    QString& StationID;
    QString& SerialNo;
    QString& FolderID;
    qint32& Interval;
    qint16& Sampling;
    qint32& Dcount;
    qint16& LunchBreak;

    // The field of a shared code; an invalid variant for any other code.
    QVariant Get(qint32 code) const;
    // Writes the field of a shared code but LogNo, whose range each record sets: texts as they come,
    // identities as display texts, the date and the numbers only when the value is one. False for
    // other codes.
    bool Set(qint32 code, const QVariant& value) const;
};
