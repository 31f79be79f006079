#include "qvsim/SimProfile.h"

#include "qvsim/DefaultImage.h"
#include "support/IntervalImageBuilder.h"

#include <QFile>
#include <QStringList>

namespace {

QByteArray hex2(int n)
{
    return QByteArray::number(n, 16).toUpper().rightJustified(2, '0');
}

// One 56-character gas record: a one-range channel (the second range repeats the first).
QByteArray gasRecord(const char* shortName, const char* name, const char* full, const char* step, const char* unit,
                     const char* sensorType)
{
    return QByteArray(shortName).leftJustified(3, ' ') + QByteArray(name).leftJustified(10, ' ')
           + QByteArray(full).rightJustified(8, ' ') + QByteArray(full).rightJustified(8, ' ')
           + QByteArray(step).rightJustified(8, ' ') + QByteArray(step).rightJustified(8, ' ')
           + QByteArray(unit).leftJustified(4, ' ') + QByteArray(unit).leftJustified(4, ' ') + "0" + sensorType;
}

// A point, limit or reading as the instrument writes it: the range letter, then the value as a
// whole count of the range's last decimal place, right-aligned in 8 characters ("H     195" is
// 19.5 on a one-decimal range).
QByteArray count(int n)
{
    return "H" + QByteArray::number(n).rightJustified(8, ' ');
}
const QByteArray kNotAvailable = "H--------";

// An ID as the instrument keeps it, 16 characters.
QByteArray id16(const QString& text)
{
    return text.toLatin1().leftJustified(16, ' ');
}

// The first four channels are the demo instrument's gases (CH4 100.0 %LEL, O2 25.0 vol%, H2S 30.0 ppm,
// CO 500 ppm); channels 4 to 6 are empty.
struct GasSettings
{
    int third, stel, twa;     // counts, or -1 for "not available"; warning and alarm come from the logs
    int lowerLimit, upperLimit;  // of the alarm points
    int spanLower, spanUpper;
};
const GasSettings kGases[4] = {
    {500, -1, -1, 50, 600, 50, 1000},   // CH4: alarm H 50 %LEL; the alarm may be at most 0.6 of full scale
    {235, -1, -1, 100, 250, 0, 250},    // O2 (L-LL): alarm H 23.5 vol%
    {150, 50, 10, 10, 300, 10, 300},    // H2S: alarm H 15 ppm, STEL 5 ppm, TWA 1 ppm
    {150, 200, 25, 5, 300, 10, 500},    // CO: alarm H 150 ppm, STEL 200 ppm, TWA 25 ppm
};

QByteArray countOrNot(int n)
{
    return n < 0 ? kNotAvailable : count(n);
}

// The latest calibration or bump test reply: per channel its date and two readings.
QByteArray latestHistory(const DemoHistoryRecord& record)
{
    const QByteArray when = record.When.toString(QStringLiteral("yyMMddHHmmss")).toLatin1();
    QByteArray out;
    for (int g = 0; g <= 6; ++g) {
        const bool gas = g < record.Readings.size();
        out += (g ? "," : "") + when + ',' + (gas ? count(record.Readings[g].first) : kNotAvailable) + ','
               + (gas ? count(record.Readings[g].second) : kNotAvailable);
    }
    return out;
}

}  // namespace

// The instrument of the default image: its identity, alarm points and latest calibration and bump
// test are those its logs carry.
SimProfile SimProfile::Default()
{
    const IntervalPages::Log demo = DemoInstrument();
    SimProfile p;
    auto& e = p.m_entries;
    e["VP,R,"] = "1234";
    e["VS,R,"] = "ABCD";
    e["BS,R,"] = "S0001";
    e["IN,R,"] = demo.SerialNo;
    e["HN,R,"] = "DUMMY0001";
    e["XP,R,"] = hex2(demo.Interval).rightJustified(4, '0');
    e["AP,R,"] = "0";
    e["XZ,R,**"] = "**," + id16(demo.UserID);
    e["XS,R,**"] = "**," + id16(demo.StationID);
    e["O4,R,"] = "0";
    // The span gases are those of the calibrations.
    const QList<std::pair<quint16, quint16>> span = DemoLastCalibration().Readings;
    for (int g = 0; g <= 6; ++g) {
        const QByteArray gg = hex2(g);
        if (g < 4) {
            const GasSettings& s = kGases[g];
            const IntervalPages::AlarmPoints& logged = demo.Alarms.at(g);
            e["A7,R," + gg] = gg + "," + count(logged.Points[0]) + "," + count(logged.Points[1]) + ","
                              + count(s.third) + "," + countOrNot(s.stel) + "," + countOrNot(s.twa);
            e["B9,R," + gg] = gg + "," + count(s.lowerLimit) + "," + count(s.upperLimit);
            e["S4,R," + gg] = gg + "," + count(s.spanLower) + "," + count(s.spanUpper);
        } else {
            if (g <= 5)
                e["A7,R," + gg] = gg + "," + kNotAvailable + "," + kNotAvailable + "," + kNotAvailable + ","
                                  + kNotAvailable + "," + kNotAvailable;
            e["B9,R," + gg] = gg + "," + kNotAvailable + "," + kNotAvailable;
            e["S4,R," + gg] = gg + "," + kNotAvailable + "," + kNotAvailable;
        }
        e["SA,R," + gg] = gg + "," + (g < span.size() ? count(span[g].second) : kNotAvailable);
        e["LK,R," + QByteArray::number(g)] = "0" + QByteArray::number(g) + (g < 4 ? ",01" : ",00");
    }
    // The inert gas alarm is set: oxygen rising in a purged space, in the order warning, alarm, alarm H.
    e["WB,R,"] = "1,2,3";
    e["A3,R,"] = count(20) + "," + count(30) + "," + count(50) + "," + kNotAvailable + "," + kNotAvailable;
    e["A4,R,"] = count(0) + "," + count(250);
    e["OI,R,"] = "0,0";
    e["GJ,R,"] = gasRecord("LEL", "Methane", "100.0", "0.1", "%LEL", "01") + ","
                 + gasRecord("O2", "Oxygen", "25.0", "0.1", "vol%", "02") + ","
                 + gasRecord("H2S", "H2S", "30.0", "0.1", "ppm", "03") + ","
                 + gasRecord("CO", "CO", "500", "1", "ppm", "03") + "," + gasRecord("---", "", "0", "0", "", "00") + ","
                 + gasRecord("---", "", "0", "0", "", "00") + "," + gasRecord("---", "", "0", "0", "", "00");
    e["UG,R,"] = "0,1,2,3,4,5";
    e["L9,R,00,00"] = "00,00,0,Methane,0,0,0,0,0,0,0,00001388,00001388,00001388,1";
    e["L9,R,00,01"] = "00,01,0,Propane,0,0,0,0,0,0,0,00000834,00000820,00000834,0";
    e["UW,R,"] = "0";
    e["LJ,R,"] = "0";
    e["UJ,R,"] = "0";
    e["AF,R,"] = "1";
    e["SC,R,"] = "1E";
    e["SW,R,"] = "1111000";
    e["BK,R,"] = "1E";
    e["BW,R,"] = "1111000";
    e["U0,R,"] = "0";
    for (int k = 0; k <= 2; ++k)
        e["IG,R," + QByteArray::number(k)] = QByteArray::number(k) + ",N2,N2,N2,N2,N2,N2,N2";
    e["I2,C,"] = "0000000";
    e["I2,R,"] = "0000000";
    e["I2,D,"] = "";
    e["US,R,"] = "000000";
    e["UZ,R,"] = "000000";
    e["LY,R,"] = "0,0";
    // The lists hold the IDs of the logs and a few more, in capitals; the rest are empty entries.
    const QStringList stations = {demo.StationID, QStringLiteral("STATION B"), QStringLiteral("STATION C")};
    const QStringList users = {demo.UserID, QStringLiteral("USER 02"), QStringLiteral("USER 03")};
    for (int n = 0; n <= 127; ++n) {
        const QByteArray nn = hex2(n);
        e["XS,R," + nn] = nn + "," + (n < stations.size() ? id16(stations[n]) : QByteArray(16, '-'));
        e["XZ,R," + nn] = nn + "," + (n < users.size() ? id16(users[n]) : QByteArray(16, '-'));
    }
    e["SO,R,"] = latestHistory(DemoLastCalibration());
    e["BO,R,"] = latestHistory(DemoLastBumpTest());
    return p;
}

bool SimProfile::load(const QString& path, QString* error)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        if (error)
            *error = f.errorString();
        return false;
    }
    int lineNo = 0;
    for (QByteArray line : f.readAll().split('\n')) {
        ++lineNo;
        if (line.endsWith('\r'))
            line.chop(1);
        if (line.trimmed().isEmpty() || line.trimmed().startsWith('#'))
            continue;
        const qsizetype tab = line.indexOf('\t');
        if (tab <= 0) {
            if (error)
                *error = QStringLiteral("line %1: command<TAB>parameters expected").arg(lineNo);
            return false;
        }
        m_entries.insert(line.left(tab), line.mid(tab + 1));
    }
    return true;
}
