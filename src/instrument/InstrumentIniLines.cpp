/*
 * Reads and writes the default instrument's three kinds of lines in the settings file. The common
 * reader dispatches each line to a handler by its upper-case key. Each handler reads into a copy
 * of the defaults and stores the copy back only after the whole line has been read, so a line that
 * throws partway through leaves the defaults untouched. The writer emits the fields in the same
 * positions the readers take them from.
 */
#include "instrument/InstrumentIniLines.h"

#include "common/IniFile.h"
#include "common/IniKeys.h"
#include "common/IniLine.h"
#include "common/IniLines.h"
#include "common/IniSettings.h"
#include "common/IniValue.h"
#include "instrument/clsInstrument.h"

#include <utility>

namespace {

using namespace IniValue;
using namespace IniRead;
using namespace IniWrite;

// The settings editor writes the calibration limit display as 0/1; older files hold "TRUE".
qint16 dispCalLimit(const QString& text)
{
    // A value that Boolean accepts is stored as -1; anything else is read as a number with 0 as
    // its fallback.
    if (Boolean(text))
        return -1;
    return Int16(text, 0);
}


void readDefaultValue1(const IniLine& l, clsInstrument& d)
{
    // Positions count the values after the key and follow the order that writeInstrumentLines
    // emits.
    l.int16To(1, 90, [&](qint16 v) { d.setCalLimit(v); });
    l.int16To(2, 30, [&](qint16 v) { d.setLcdBackLight(v); });
    l.int16To(3, 1, [&](qint16 v) { d.setAlarmMode(v); });
    l.int16To(4, 5, [&](qint16 v) { d.setIntervals(v); });
    if (auto v = l.value(5))
        d.setDispCalLimit(dispCalLimit(*v));
    l.int16To(6, 0, [&](qint16 v) { d.setCalCheck(v); });
}

void readDefaultValue2(const IniLine& l, clsInstrument& d)
{
    l.int16To(1, 1, [&](qint16 v) { d.setLogOverWrite(v); });
    l.int16To(2, 128, [&](qint16 v) { d.setFlowValue(v); });
    l.int16To(3, 1, [&](qint16 v) { d.setAlarmO2(v); });
    l.int16To(4, 0, [&](qint16 v) { d.setAutoZero(v); });
    l.int16To(5, 1, [&](qint16 v) { d.setDemandZero(v); });
}

void readGasInst(const IniLine& l, IniSettings& s, clsInstrument& d)
{
    // Position 1 holds the channel number the writer puts out as i+1; without a known channel the
    // copy stays as it was.
    const std::optional<qint16> channel = lineIndex(l, 1, IniSettings::kGasChannels);
    if (!channel)
        return;
    const qint16 i = *channel;
    if (auto v = l.value(2))
        d.setGasName(i, *v);
    if (auto v = l.value(3))
        d.setGasEnabled(i, Boolean(*v));
    // The lock flag, FactAutoCal and GraphColor go to the settings record, not to the instrument
    // copy.
    l.boolean(4, s.GasLocked[i]);
    l.int16To(5, 0, [&](qint16 v) { d.setGasPoint(i, v); });
    if (auto v = l.value(6))
        d.setGasUnit(i, *v);
    l.singleTo(7, 0, [&](float v) { d.setWarning(i, v); });
    l.singleTo(8, 0, [&](float v) { d.setAlarm(i, v); });
    // Only STEL and TWA pass through alarmPoint before they are stored; the warning and alarm
    // values go in as read.
    l.singleTo(9, 0, [&](float v) { d.setStel(i, alarmPoint(v)); });
    l.singleTo(10, 0, [&](float v) { d.setTwa(i, alarmPoint(v)); });
    l.singleTo(11, 0, [&](float v) { d.setGasDesit(i, v); });
    l.singleTo(12, 0, [&](float v) { d.setGasFullScale(i, v); });
    l.singleTo(13, 0, [&](float v) { d.setAutoCalib(i, v); });
    l.single(14, s.FactAutoCal[i], 0);
    l.int32(15, s.GraphColor[i], 0);
}

void writeInstrumentLines(IniLines& out, const IniSettings& s, const clsInstrument& d)
{
    out.line(QStringLiteral(";"));
    out.line(QStringLiteral("; Gas Instrument Information."));
    out.line(QStringLiteral(";"));
    out.line(QStringLiteral("; CalibLimit, BackLightTime, AlarmPattern, IntervalCycle, Cal Disp,  Cal Proc"));
    // DispCalLimit is written as a number, so a "TRUE" read as -1 is written back as -1.
    out.key(IniKeys::DefaultValue1, {num(d.CalLimit()), num(d.LcdBackLight()), num(d.AlarmMode()), num(d.Intervals()),
                                     num(d.DispCalLimit()), num(d.CalCheck())});
    out.line(QStringLiteral("; Overwrite, FlowDA, Oxy alarm type, Auto Zero, Demand Zero, Enabled UserPassword"));
    out.key(IniKeys::DefaultValue2, {num(d.LogOverWrite()), num(d.FlowValue()), num(d.AlarmO2()), num(d.AutoZero()),
                                     num(d.DemandZero())});

    out.line(QStringLiteral(";"));
    out.line(QStringLiteral("; Gas Instrument Information."));
    out.line(QStringLiteral("; Format = No , Name , Enabled , Locked , Points , Unit , Warning , Alarm , STEL , TWA , "
                            "Digit , FullSacle , AutoCal ,  Fact AutoCal. , GraphColor"));
    out.line(QStringLiteral(";"));
    for (qint16 i = 0; i < IniSettings::kGasChannels; ++i) {
        out.key(IniKeys::GasInst,
                {num(i + 1), quoted(d.gasName(i)), UpperBooleanText(d.GasEnabled(i)), BooleanText(s.GasLocked[i]),
                 num(d.GasPoint(i)), quoted(d.GasUnit(i)), SingleText(d.Warning(i)), SingleText(d.Alarm(i)),
                 SingleText(d.Stel(i)), SingleText(d.Twa(i)), SingleText(d.GasDesit(i)), SingleText(d.GasFullScale(i)),
                 SingleText(d.AutoCalib(i)), SingleText(s.FactAutoCal[i]), num(s.GraphColor[i])});
    }
}

}  // namespace

IniSkippedLines ReadIniFile(clsInstrument& defaults, IniWindowItems& window)
{
    clsInstrument& d = defaults;
    // A line that is skipped half-way leaves the defaults as they were: it is read into a copy.
    const auto whole = [&d](auto read) {
        // The copy moves back only after read returns, so an exception thrown by read leaves d as
        // it was.
        clsInstrument copy = d;
        read(copy);
        d = std::move(copy);
    };
    // The table's keys are the upper-case forms of the key names.
    const IniLineHandlers lines{
        {IniKeys::DefaultValue1.toUpper(),
         [whole](const IniLine& l, IniSettings&) { whole([&](clsInstrument& c) { readDefaultValue1(l, c); }); }},
        {IniKeys::DefaultValue2.toUpper(),
         [whole](const IniLine& l, IniSettings&) { whole([&](clsInstrument& c) { readDefaultValue2(l, c); }); }},
        {IniKeys::GasInst.toUpper(),
         [whole](const IniLine& l, IniSettings& s) { whole([&](clsInstrument& c) { readGasInst(l, s, c); }); }},
    };
    return ReadIniFileLines(window, lines);
}

void WriteIniFile(const clsInstrument& defaults, const IniWindowItems& window)
{
    // The framing of the file and its other sections are left to WriteIniFileLines; this only
    // supplies the instrument lines.
    WriteIniFileLines(window, [&defaults](IniLines& out, const IniSettings& s) { writeInstrumentLines(out, s, defaults); });
}
