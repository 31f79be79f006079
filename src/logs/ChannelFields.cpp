#include "logs/ChannelFields.h"

#include <cmath>

#include "common/modHelpers.h"
#include "logs/RecordValues.h"

using namespace RecordValues;

namespace ChannelFields {

QVariant Read(const ChannelInfo& c, qint32 code)
{
    switch (code) {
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
    case 25: return QVariant::fromValue(c.PRange);
    case 26: return c.LowerLimit;
    default: return Null();
    }
}

void Write(ChannelInfo& c, qint32 code, const QVariant& value)
{
    double d = 0;
    QDateTime dt;
    auto guarded = [&](float& field) {
        if (numberOf(value, d))
            field = ValLocale(value);
    };
    switch (code) {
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
    case 3:
        if (numberOf(value, d))
            c.Point = toInteger<qint16>(toInteger<qint32>(d));
        break;
    case 8:
        if (dateOf(value, dt))
            c.MaxDate = dt;
        break;
    case 9:
        if (dateOf(value, dt))
            c.MinDate = dt;
        break;
    case 10: c.Enable = toFlag(value); break;
    case 16: c.A1H = toFlag(value); break;
    case 17: c.LoFlag = toInteger<qint16>(requireNumber(value)); break;
    case 24: c.Pos = toInteger<qint16>(requireNumber(value)); break;
    case 18: c.Ratio = ValLocale(value); break;
    case 19: c.Full_l = ValLocale(value); break;
    case 20: c.Desit_l = ValLocale(value); break;
    case 26: c.LowerLimit = ValLocale(value); break;
    case 21: c.Point_l = toInteger<qint16>(toInteger<qint32>(requireNumber(value))); break;
    default: break;
    }
}

void FromHeaderA(ChannelInfo& c, const LogHeaders::HeaderChannel& b)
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

void FromAlarmPoints(ChannelInfo& c, const LogHeaders::AlarmPointBlock& b)
{
    static constexpr qint16 bits[5] = {1, 2, 4, 8, 16};
    float* fields[6] = {&c.Warning, &c.Alarm, &c.AlarmH, &c.Stel, &c.Twa, &c.LowerLimit};
    for (int i = 0; i < 6; ++i) {
        const auto v = LogHeaders::ScaleValueCode(quint8(b.Points[i] >> 8), quint8(b.Points[i]), c.Desit, c.Desit_l);
        *fields[i] = v.Value;
        if (i < 5 && v.SecondRange)
            c.LoFlag = qint16(c.LoFlag | bits[i]);
    }
    c.A1H = b.Flag == 1;
}

void FromH2Block(ChannelInfo& c, const LogHeaders::H2Block& b, float& full, float& desit, qint16& point,
                 QString& unit)
{
    LogHeaders::PointUnit(b.PointUnit, point, unit);
    desit = float(b.DesitCount / std::pow(10.0, point));
    full = float(double(desit) * b.FullCount);
    c.Name = QStringLiteral("H2_CO-H2");
    c.Full = c.Full_l = full;
    c.Desit = c.Desit_l = desit;
    c.Point = c.Point_l = point;
    c.Unit = c.Unit_l = unit;
    c.Enable = true;
}

} // namespace ChannelFields
