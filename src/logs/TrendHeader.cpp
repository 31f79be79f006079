/*
 * Keeps a trend log's header fields and maps the GasBaseInfo codes onto them. Clear resets the
 * fields, Load fills them from a Log_head row with a default for each Null column, Get reads a
 * field by code and Set writes one by code. Set assigns a date only when the value converts to one
 * and a number only when the value is numeric. Each identity text passes through DispText on every
 * path, so it is held and returned in its shown form.
 */
#include "logs/TrendHeader.h"

#include "common/modHelpers.h"
#include "logs/LogValueConvert.h"
#include "logs/RowValues.h"
#include "platform/VbDate.h"

using namespace LogValue;

void TrendHeader::Clear()
{
    Names.clear();
    Dates = VbDate::EmptyDate();
    Last = VbDate::EmptyDate();
    SerialNo = DispText(QString(), DispSerialNo);
    StationID = DispText(QString(), DispStationId);
    UserID = DispText(QString(), DispUserId);
    FolderID.clear();
    Interval = 0;
    Sampling = 0;
    Dcount = 0;
    LunchBreak = 0;
    H2Full = 0;
    H2Desit = 0;
    H2Point = 0;
    H2Unit = QStringLiteral("0");
}

void TrendHeader::Load(const RowValues& r)
{
    Names = r.text(QStringLiteral("Names"), QStringLiteral("Name None"));
    // A Null Dates column becomes the current time, so a loaded header always has a date.
    Dates = r.date(QStringLiteral("Dates"), QDateTime::currentDateTime());
    UserID = DispText(r.text(QStringLiteral("UserID"), QStringLiteral(" ")), DispUserId);
    StationID = DispText(r.text(QStringLiteral("StationID"), QStringLiteral(" ")), DispStationId);
    SerialNo = DispText(r.text(QStringLiteral("SerialNo"), QStringLiteral(" ")), DispSerialNo);
    // Only these columns are read; LogNo, Last, Dcount, LunchBreak and the H2 fields keep whatever
    // the header held before Load.
    Interval = r.integer(QStringLiteral("Interval"), 0);
    Sampling = r.integer16(QStringLiteral("Sampling"), 0);
    FolderID = r.text(QStringLiteral("FolderID"), QStringLiteral("00/00"));
}

QVariant TrendHeader::Get(qint32 Types, bool hasLast) const
{
    switch (Types) {
    case 0: return Names;
    case 1: return LogNo;
    case 2: return Dates;
    // Code 3 answers only when the caller says the kind has an end time; otherwise it gives Null,
    // like codes 4 and 5, which have no field.
    case 3: return hasLast ? QVariant(Last) : Null();
    // The identities pass through DispText again on read, so a value assigned to the field
    // directly still comes back in shown form.
    case 6: return DispText(UserID, DispUserId);
    case 7: return DispText(StationID, DispStationId);
    case 8: return DispText(SerialNo, DispSerialNo);
    case 9: return FolderID;
    case 10: return Interval;
    // QVariant::fromValue keeps the 16-bit type in the variant instead of widening it to int.
    case 11: return QVariant::fromValue(Sampling);
    case 12: return Dcount;
    case 13: return QVariant::fromValue(LunchBreak);
    case 14: return H2Full;
    case 15: return H2Desit;
    case 16: return QVariant::fromValue(H2Point);
    case 17: return H2Unit;
    default: return Null();
    }
}

void TrendHeader::Set(qint32 Types, const QVariant& value, bool strictText)
{
    // With strictText, RequireText rejects a Null value; without it, toString turns Null into an
    // empty text.
    auto text = [&] { return strictText ? RequireText(value) : value.toString(); };
    double d = 0;
    QDateTime dt;
    switch (Types) {
    case 0: Names = text(); break;
    case 9: FolderID = text(); break;
    // Unlike the other numeric codes, which ignore a non-numeric value, the log number requires a
    // number and throws when it is not one or does not fit 16 bits.
    case 1: LogNo = ToInteger<qint16>(RequireNumber(value)); break;
    case 2:
        if (DateOf(value, dt))
            Dates = dt;
        break;
    case 6: UserID = DispText(text(), DispUserId); break;
    case 7: StationID = DispText(text(), DispStationId); break;
    case 8: SerialNo = DispText(text(), DispSerialNo); break;
    case 10:
        if (NumberOf(value, d))
            Interval = ToInteger<qint32>(d);
        break;
    case 12:
        if (NumberOf(value, d))
            Dcount = ToInteger<qint32>(d);
        break;
    case 11:
        if (NumberOf(value, d))
            Sampling = ToInteger<qint16>(ToInteger<qint32>(d));
        break;
    case 13:
        if (NumberOf(value, d))
            LunchBreak = ToInteger<qint16>(ToInteger<qint32>(d));
        break;
    case 14:
        if (NumberOf(value, d))
            H2Full = float(d);
        break;
    case 15:
        if (NumberOf(value, d))
            H2Desit = float(d);
        break;
    case 16:
        if (NumberOf(value, d))
            H2Point = ToInteger<qint16>(d);
        break;
    case 17:
        // The value is only checked to be numeric but is kept as its text, so 3 is stored as "3".
        if (NumberOf(value, d))
            H2Unit = value.toString();
        break;
    default: break;
    }
}
