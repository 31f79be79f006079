/*
 * Builds the write commands of a settings upload from an instrument's change flags. Pending checks
 * the groups in a fixed order; for each group whose flag is set, it formats a command from the
 * instrument's current values and pairs it with a lambda that sets or clears that group's flags.
 * Text fields are padded to a fixed width with PadRight or PadLeft and converted to the ANSI code
 * page, and indexed groups carry their index through Hex2. Nothing is sent and no flag is cleared
 * here; the caller runs each command and then calls clearFlags or setFlags on that write.
 */
#include "link/SettingsWrites.h"

#include "instrument/clsInstrument.h"
#include "link/CommandTable.h"
#include "platform/CodePage.h"

using CommandTable::Hex2;

namespace SettingsWrites {

QString PadRight(const QString& text, int width)
{
    // The text is cut first and padded after: "ABC" at width 5 gives "ABC  ", and "ABCDEFG" gives
    // "ABCDE".
    return text.left(width).leftJustified(width, u' ');
}

QString PadLeft(const QString& text, int width)
{
    // At width 8, "42" gives six blanks followed by "42"; a longer text keeps its last 8
    // characters.
    return text.right(width).rightJustified(width, u' ');
}

namespace {

QByteArray ansi(const QString& text)
{
    return CodePage::TextToAnsi(text);
}

// One alarm point: its range letter, then its value right-aligned in 8 characters.
QByteArray point(const QString& range, const QString& value)
{
    // Padding happens before the ANSI conversion, so the width counts characters, not bytes.
    return ansi(range + PadLeft(value, 8));
}

QByteArray a7Fields(const clsInstrument& c, qint16 i)
{
    // Five alarm points separated by commas, each built by point from its own range and value.
    return point(c.A7_1st_Rng(i), c.A7_1st_Data(i)) + ',' + point(c.A7_2nd_Rng(i), c.A7_2nd_Data(i)) + ','
           + point(c.A7_3rd_Rng(i), c.A7_3rd_Data(i)) + ',' + point(c.A7_Stel_Rng(i), c.A7_Stel_Data(i)) + ','
           + point(c.A7_Twa_Rng(i), c.A7_Twa_Data(i));
}

QByteArray a3Fields(const clsInstrument& c)
{
    return point(c.A3_1st_Rng(), c.A3_1st_Data()) + ',' + point(c.A3_2nd_Rng(), c.A3_2nd_Data()) + ','
           + point(c.A3_3rd_Rng(), c.A3_3rd_Data()) + ',' + point(c.A3_Stel_Rng(), c.A3_Stel_Data()) + ','
           + point(c.A3_Twa_Rng(), c.A3_Twa_Data());
}

QByteArray dec(int n)
{
    return QByteArray::number(n);
}

}  // namespace

std::vector<Write> Pending(const clsInstrument& c)
{
    std::vector<Write> w;
    if (c.Change_UserID())
        w.push_back({"XZ,W,**," + ansi(PadRight(c.UserID(), 16)), [](clsInstrument& i, bool on) { i.setChange_UserID(on); }});
    if (c.Change_StationID())
        w.push_back({"XS,W,**," + ansi(PadRight(c.StationID(), 16)),
                     [](clsInstrument& i, bool on) { i.setChange_StationID(on); }});
    if (c.Change_SerialNo())
        w.push_back({"IN,W," + ansi(PadRight(c.SerialNo(), 20)), [](clsInstrument& i, bool on) { i.setChange_SerialNo(on); }});
    if (c.Change_PortCh()) {
        QByteArray t = "UG,W,";
        // Six port values joined by commas; for example, 1,0,2,0,0,3 gives "UG,W,1,0,2,0,0,3".
        for (qint16 k = 0; k <= 5; ++k)
            t += (k ? "," : "") + dec(c.PortCh(k));
        w.push_back({t, [](clsInstrument& i, bool on) { i.setChange_PortCh(on); }});
    }
    for (qint16 g = 0; g <= 5; ++g)
        if (c.Change_A7(g))
            w.push_back({"A7,W," + Hex2(g) + ',' + a7Fields(c, g), [g](clsInstrument& i, bool on) { i.setChange_A7(g, on); }});
    for (qint16 g = 0; g <= 6; ++g)
        if (c.Change_SA(g))
            w.push_back({"SA,W," + Hex2(g) + ',' + point(c.SA_HI_Rng(g), c.SA_HI_Data(g)),
                         [g](clsInstrument& i, bool on) { i.setChange_SA(g, on); }});
    if (c.Change_A3())
        w.push_back({"A3,W," + a3Fields(c), [](clsInstrument& i, bool on) { i.setChange_A3(on); }});
    if (c.Change_Interval())
        w.push_back({"XP,W," + QByteArray::number(quint16(c.Intervals()), 16).toUpper().rightJustified(4, '0'),
                     [](clsInstrument& i, bool on) { i.setChange_Interval(on); }});
    if (c.Change_DateDispType())
        w.push_back({"UW,W," + dec(c.DateDispType()), [](clsInstrument& i, bool on) { i.setChange_DateDispType(on); }});
    // Two flags share one command: either one being set sends both values, and its setter sets or
    // clears both flags together.
    if (c.Change_BumpInitialGo() || c.Change_CalInitialGo())
        w.push_back({"OI,W," + dec(c.BumpInitialGo()) + ',' + dec(c.CalInitialGo()), [](clsInstrument& i, bool on) {
                         i.setChange_BumpInitialGo(on);
                         i.setChange_CalInitialGo(on);
                     }});
    if (c.Change_BLEsuspendON())
        w.push_back({"O4,W," + dec(c.BLEsuspendON()), [](clsInstrument& i, bool on) { i.setChange_BLEsuspendON(on); }});
    if (c.Change_I2()) {
        QByteArray t = "I2,W,";
        // Seven values are appended with no separator; for example, 1,0,1,0,0,0,1 gives
        // "I2,W,1010001".
        for (qint16 g = 0; g <= 6; ++g)
            t += dec(c.I2(g));
        w.push_back({t, [](clsInstrument& i, bool on) { i.setChange_I2(on); }});
    }
    // One command for each changed entry among the 128 station names, addressed by Hex2 of its
    // index; the user list below follows the same pattern.
    for (qint16 n = 0; n <= 127; ++n)
        if (c.Change_StationList(n))
            w.push_back({"XS,W," + Hex2(n) + ',' + ansi(PadRight(c.StationList(n), 16)),
                         [n](clsInstrument& i, bool on) { i.setChange_StationList(n, on); }});
    for (qint16 n = 0; n <= 127; ++n)
        if (c.Change_UserList(n))
            w.push_back({"XZ,W," + Hex2(n) + ',' + ansi(PadRight(c.UserList(n), 16)),
                         [n](clsInstrument& i, bool on) { i.setChange_UserList(n, on); }});
    return w;
}

}  // namespace SettingsWrites
