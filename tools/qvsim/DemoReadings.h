#pragma once

#include <QDateTime>
#include <QList>

// What the demonstration instrument reads at any moment of its working days, in value codes of its
// channels (CH4 0.1 %LEL, O2 0.1 vol%, H2S 0.1 ppm, CO 1 ppm, temperature 0.1 degC). Every log kind of
// the default image takes its readings from here, so the interval trends, the alarm trend, the alarm
// events and the snapshots of the same moment agree.
namespace DemoReadings {

enum Channel { CH4 = 0, O2 = 1, H2S = 2, CO = 3, Temperature = 4 };
constexpr int GasChannels = 4;

// The one gas event: methane reaches its alarm point at this moment, on the second working day.
QDateTime GasAlarm();
// The alarm points of the gases (value codes): warning and alarm.
constexpr quint16 Ch4Warning = 100;
constexpr quint16 Ch4Alarm = 200;

// The reading of a channel at a moment.
quint16 Reading(Channel channel, const QDateTime& at);

// An event of the gas event: when CH4 crosses a point, and its event code (1 WARNING, 2 ALARM
// going up; 17 "-WARNING", 18 "-ALARM" coming down), in time order.
struct GasEvent
{
    QDateTime At;
    quint8 Code;
};
QList<GasEvent> Ch4Events();

} // namespace DemoReadings
