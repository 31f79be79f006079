#include "qvsim/SimProfile.h"

#include <QFile>

namespace {

QByteArray hex2(int n)
{
    return QByteArray::number(n, 16).toUpper().rightJustified(2, '0');
}

// One 56-character gas record.
QByteArray gasRecord(const char* shortName, const char* name, const char* full, const char* step, const char* unit)
{
    return QByteArray(shortName).leftJustified(3, ' ') + QByteArray(name).leftJustified(10, ' ')
           + QByteArray(full).rightJustified(8, ' ') + QByteArray(full).rightJustified(8, ' ')
           + QByteArray(step).rightJustified(8, ' ') + QByteArray(step).rightJustified(8, ' ')
           + QByteArray(unit).leftJustified(4, ' ') + QByteArray(unit).leftJustified(4, ' ') + "0" + "01";
}

}  // namespace

SimProfile SimProfile::Default()
{
    SimProfile p;
    auto& e = p.m_entries;
    e["VP,R,"] = "1234";
    e["VS,R,"] = "ABCD";
    e["BS,R,"] = "S0001";
    e["IN,R,"] = "QV0000001";
    e["HN,R,"] = "DUMMY0001";
    e["XP,R,"] = "003C";
    e["AP,R,"] = "0";
    e["XZ,R,**"] = "**,Operator";
    e["XS,R,**"] = "**,Station A";
    e["O4,R,"] = "0";
    for (int g = 0; g <= 6; ++g) {
        const QByteArray gg = hex2(g);
        e["S4,R," + gg] = gg + ",H    0.00,H  100.00";
        e["SA,R," + gg] = gg + ",H   50.00";
        e["B9,R," + gg] = gg + ",H   10.00,H   90.00";
        if (g <= 5)
            e["A7,R," + gg] = gg + ",H   10.00,H   20.00,H   30.00,H   20.00,H   10.00";
        e["LK,R," + QByteArray::number(g)] = "0" + QByteArray::number(g) + (g < 4 ? ",01" : ",00");
    }
    e["WB,R,"] = "1,2,3";
    e["A3,R,"] = "H   19.50,H   18.00,H   17.00,H   23.50,H   23.00";
    e["A4,R,"] = "H    0.00,H   25.00";
    e["OI,R,"] = "0,0";
    e["GJ,R,"] = gasRecord("LEL", "Methane", "100", "1", "%LEL") + "," + gasRecord("O2", "Oxygen", "25.0", "0.1", "vol%")
                 + "," + gasRecord("H2S", "H2S", "30.0", "0.1", "ppm") + ","
                 + gasRecord("CO", "CO", "500", "1", "ppm") + "," + gasRecord("---", "", "0", "0", "") + ","
                 + gasRecord("---", "", "0", "0", "") + "," + gasRecord("---", "", "0", "0", "");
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
    for (int n = 0; n <= 127; ++n) {
        const QByteArray nn = hex2(n);
        e["XS,R," + nn] = nn + "," + (n < 3 ? QByteArray("Station ") + nn + "      " : QByteArray(16, '-'));
        e["XZ,R," + nn] = nn + "," + (n < 3 ? QByteArray("User ") + nn + "         " : QByteArray(16, '-'));
    }
    QByteArray so, bo;
    for (int g = 0; g <= 6; ++g) {
        so += QByteArray(g ? "," : "") + "240301093000,   0.0,  50.0";
        bo += QByteArray(g ? "," : "") + "240302100000,P,  50.0";
    }
    e["SO,R,"] = so;
    e["BO,R,"] = bo;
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
