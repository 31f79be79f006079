/*
 * Maps the shared header codes onto the record's fields through the references HeaderFields holds,
 * so reads and writes reach the record directly.
 */
#include "logs/HeaderFields.h"

#include "common/modHelpers.h"
#include "logs/RecordValues.h"

using namespace RecordValues;

QVariant HeaderFields::Get(qint32 code) const
{
    switch (code) {
    case 0: return Names;
    case 1: return LogNo;
    case 2: return Dates;
    case 6: return DispText(UserID, DispUserId);
    case 7: return DispText(StationID, DispStationId);
    case 8: return DispText(SerialNo, DispSerialNo);
    case 9: return FolderID;
    case 10: return Interval;
    case 11: return QVariant::fromValue(Sampling);
    case 12: return Dcount;
    case 13: return QVariant::fromValue(LunchBreak);
    // Codes 3 to 5 land here along with any other code not listed.
    default: return {};
    }
}

bool HeaderFields::Set(qint32 code, const QVariant& value) const
{
    // Set can be const and still write because every member is a reference; the referred fields
    // change, not the struct.
    double d = 0;
    QDateTime dt;
    switch (code) {
    case 0: Names = value.toString(); return true;
    case 9: FolderID = value.toString(); return true;
    case 2:
        // A value that is not a date leaves Dates as it was, yet the code still counts as handled
        // and returns true.
        if (DateOf(value, dt))
            Dates = dt;
        return true;
    case 6: UserID = DispText(value.toString(), DispUserId); return true;
    case 7: StationID = DispText(value.toString(), DispStationId); return true;
    case 8: SerialNo = DispText(value.toString(), DispSerialNo); return true;
    case 10:
        if (NumberOf(value, d))
            Interval = ToInteger<qint32>(d);
        return true;
    case 12:
        if (NumberOf(value, d))
            Dcount = ToInteger<qint32>(d);
        return true;
    case 11:
        if (NumberOf(value, d))
            Sampling = ToInteger<qint16>(d);
        return true;
    case 13:
        if (NumberOf(value, d))
            LunchBreak = ToInteger<qint16>(d);
        return true;
    default: return false;
    }
}
