#pragma once

#include <QDateTime>
#include <QString>

// The settings and statistics of one gas channel of a log record, as the head rows store them;
// -10000 marks a value that was never set.
struct ChannelInfo
{
    QString Name;
    float Full = -10000;
    float Desit = -10000;
    qint16 Point = -10000;
    QString Unit;
    float Avr = -10000;
    float Max = -10000;
    float Min = -10000;
    QDateTime MaxDate;
    QDateTime MinDate;
    bool Enable = false;
    float Warning = -10000;
    float Alarm = -10000;
    float AlarmH = -10000;
    float Stel = -10000;
    float Twa = -10000;
    bool A1H = false;
    qint16 LoFlag = 0;
    float Ratio = -10000;
    float Full_l = -10000;
    float Desit_l = -10000;
    qint16 Point_l = -10000;
    QString Unit_l;
    qint16 Port = -10000;
    qint16 Pos = 0;
    float LowerLimit = -10000;
    qint16 PRange = -10000;
    qint16 Combi = -10000;
};
