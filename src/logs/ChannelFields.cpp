#include "logs/ChannelFields.h"

#include "common/modHelpers.h"
#include "logs/RecordValues.h"

using namespace RecordValues;

namespace ChannelFields {

namespace {

// The field a code names, by type; null where the code names none of that type.
struct FieldRef
{
    QString* text = nullptr;
    float* single = nullptr;
    qint16* int16 = nullptr;
    QDateTime* date = nullptr;
    bool* flag = nullptr;
};

FieldRef fieldOf(ChannelInfo& c, qint32 code)
{
    switch (code) {
    case 0: return {.text = &c.Name};
    case 1: return {.single = &c.Full};
    case 2: return {.single = &c.Desit};
    case 3: return {.int16 = &c.Point};
    case 4: return {.text = &c.Unit};
    case 5: return {.single = &c.Avr};
    case 6: return {.single = &c.Max};
    case 7: return {.single = &c.Min};
    case 8: return {.date = &c.MaxDate};
    case 9: return {.date = &c.MinDate};
    case 10: return {.flag = &c.Enable};
    case 11: return {.single = &c.Warning};
    case 12: return {.single = &c.Alarm};
    case 13: return {.single = &c.AlarmH};
    case 14: return {.single = &c.Stel};
    case 15: return {.single = &c.Twa};
    case 16: return {.flag = &c.A1H};
    case 17: return {.int16 = &c.LoFlag};
    case 18: return {.single = &c.Ratio};
    case 19: return {.single = &c.Full_l};
    case 20: return {.single = &c.Desit_l};
    case 21: return {.int16 = &c.Point_l};
    case 22: return {.text = &c.Unit_l};
    case 24: return {.int16 = &c.Pos};
    case 26: return {.single = &c.LowerLimit};
    default: return {};
    }
}

} // namespace

QVariant Get(const ChannelInfo& c, qint32 code)
{
    const FieldRef f = fieldOf(const_cast<ChannelInfo&>(c), code);
    if (f.text)
        return *f.text;
    if (f.single)
        return *f.single;
    if (f.int16)
        return QVariant::fromValue(*f.int16);
    if (f.date)
        return *f.date;
    if (f.flag)
        return *f.flag;
    return QVariant::fromValue(nullptr);
}

void Set(ChannelInfo& c, qint32 code, const QVariant& value, ChannelWrite mode)
{
    const FieldRef f = fieldOf(c, code);
    double d = 0;
    QDateTime dt;
    switch (mode) {
    case ChannelWrite::Ignore: break;
    case ChannelWrite::Text:
        if (f.text)
            *f.text = value.toString();
        break;
    case ChannelWrite::Flag:
        if (f.flag)
            *f.flag = ToFlag(value);
        break;
    case ChannelWrite::Int16:
        if (f.int16)
            *f.int16 = ToInteger<qint16>(RequireNumber(value));
        break;
    case ChannelWrite::Int16IfNumber:
        if (f.int16 && NumberOf(value, d))
            *f.int16 = ToInteger<qint16>(d);
        break;
    case ChannelWrite::Single:
        if (f.single)
            *f.single = ValLocale(value);
        break;
    case ChannelWrite::SingleIfNumber:
        if (f.single && NumberOf(value, d))
            *f.single = ValLocale(value);
        break;
    case ChannelWrite::DateIfDate:
        if (f.date && DateOf(value, dt))
            *f.date = dt;
        break;
    }
}

void FromHeader(ChannelInfo& c, const LogHeaders::HeaderChannel& b)
{
    c.Port = b.Channel;
    c.Name = b.Name;
    c.Point = b.Point;
    c.Unit = b.Unit;
    c.Desit = b.Desit;
    c.Full = b.Full;
    c.Point_l = b.PointL;
    c.Unit_l = b.UnitL;
    c.Desit_l = b.DesitL;
    c.Full_l = b.FullL;
    c.Ratio = b.Ratio;
    c.Pos = b.Pos;
    c.Enable = true;
}

} // namespace ChannelFields
