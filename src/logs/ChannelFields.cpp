/*
 * Reads and writes one field of a channel record by its numeric selector, so callers holding a
 * code rather than a member name can reach every field. Get wraps each field in a QVariant, using
 * fromValue for the qint16 fields. Set converts the incoming variant to the field's type through
 * the LogValue helpers and leaves the record unchanged for codes it does not list.
 */
#include "logs/ChannelFields.h"

#include "common/modHelpers.h"
#include "logs/LogValueConvert.h"

namespace ChannelFields {

using namespace LogValue;

QVariant Get(const ChannelInfo& c, qint32 Types)
{
    // Codes 23 and 25 have no case and fall to Null, as does any code outside 0 to 26.
    switch (Types) {
    case 0: return c.Name;
    case 1: return c.Full;
    case 2: return c.Desit;
    case 3: return QVariant::fromValue(c.Point);
    case 4: return c.Unit;
    case 5: return c.Avr;
    case 6: return c.Max;
    case 7: return c.Min;
    case 8: return c.MaxDate;
    case 9: return c.MinDate;
    case 10: return c.Enable;
    case 11: return c.Warning;
    case 12: return c.Alarm;
    case 13: return c.AlarmH;
    case 14: return c.Stel;
    case 15: return c.Twa;
    case 16: return c.A1H;
    case 17: return QVariant::fromValue(c.LoFlag);
    case 18: return c.Ratio;
    case 19: return c.Full_l;
    case 20: return c.Desit_l;
    case 21: return QVariant::fromValue(c.Point_l);
    case 22: return c.Unit_l;
    case 24: return QVariant::fromValue(c.Pos);
    case 26: return c.LowerLimit;
    default: return Null();
    }
}

void Set(ChannelInfo& c, qint32 Types, const QVariant& value)
{
    double d = 0;
    QDateTime dt;
    // The stored float comes from ValLocale of the original value; NumberOf here only decides
    // whether to write, and the number it puts into d is not used by the lambda.
    auto guarded = [&](float& field) {
        if (NumberOf(value, d))
            field = ValLocale(value);
    };
    switch (Types) {
    case 0: c.Name = value.toString(); break;
    case 4: c.Unit = value.toString(); break;
    case 22: c.Unit_l = value.toString(); break;
    case 1: guarded(c.Full); break;
    case 2: guarded(c.Desit); break;
    case 5: guarded(c.Avr); break;
    case 6: guarded(c.Max); break;
    case 7: guarded(c.Min); break;
    case 11: guarded(c.Warning); break;
    case 12: guarded(c.Alarm); break;
    case 13: guarded(c.AlarmH); break;
    case 14: guarded(c.Stel); break;
    case 15: guarded(c.Twa); break;
    // Point passes through a 32-bit integer before narrowing to 16 bits, and it takes the number
    // NumberOf produced rather than going through ValLocale as the float fields do.
    case 3:
        if (NumberOf(value, d))
            c.Point = ToInteger<qint16>(ToInteger<qint32>(d));
        break;
    case 8:
        if (DateOf(value, dt))
            c.MaxDate = dt;
        break;
    case 9:
        if (DateOf(value, dt))
            c.MinDate = dt;
        break;
    // Unlike the cases above, these write without a NumberOf test first, so a value that does not
    // convert is left to the helper's own failure.
    case 10: c.Enable = ToFlag(value); break;
    case 16: c.A1H = ToFlag(value); break;
    case 17: c.LoFlag = ToInteger<qint16>(RequireNumber(value)); break;
    case 24: c.Pos = ToInteger<qint16>(RequireNumber(value)); break;
    case 18: c.Ratio = ValLocale(value); break;
    case 19: c.Full_l = ValLocale(value); break;
    case 20: c.Desit_l = ValLocale(value); break;
    case 26: c.LowerLimit = ValLocale(value); break;
    case 21: c.Point_l = ToInteger<qint16>(ToInteger<qint32>(RequireNumber(value))); break;
    default: break;
    }
}

} // namespace ChannelFields
