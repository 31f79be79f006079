/*
 * Fills the fixed table of settings-read commands. Single slots are set by hand, and runs of slots
 * get a command that ends in a two-digit upper-case hexadecimal index. Slots 4, 51, 55, 56, 64, 65
 * and 322 onward keep an empty command.
 */
#include "link/CommandTable.h"

namespace CommandTable {

QByteArray Hex2(int n)
{
    // For example, 10 gives "0A" and 255 gives "FF". Values above 255 give three or more digits,
    // since rightJustified pads but does not truncate.
    return QByteArray::number(n, 16).toUpper().rightJustified(2, '0');
}

Table Build()
{
    Table t;
    auto put = [&t](int slot, const char* command, const char* parameter = "") {
        t[slot] = Slot{QByteArray(command), QByteArray(parameter)};
    };
    put(0, "VP,R,");
    put(1, "VS,R,");
    put(2, "BS,R,");
    put(3, "IN,R,");
    put(5, "HC,R,");
    put(6, "XP,R,");
    put(7, "AP,R,");
    put(8, "XZ,R,**");
    put(9, "XS,R,**");
    put(10, "O4,R,");
    // Three runs of seven slots each, g = 0..6: S4 in 11..17, SA in 18..24 and B9 in 25..31.
    for (int g = 0; g <= 6; ++g) {
        t[11 + g] = Slot{"S4,R," + Hex2(g), {}};
        t[18 + g] = Slot{"SA,R," + Hex2(g), {}};
        t[25 + g] = Slot{"B9,R," + Hex2(g), {}};
    }
    for (int g = 0; g <= 5; ++g)
        t[32 + g] = Slot{"A7,R," + Hex2(g), {}};
    put(38, "WB,R,");
    put(39, "A3,R,");
    put(40, "A4,R,");
    put(41, "OI,R,");
    put(42, "GJ,R,");
    put(43, "UG,R,");
    put(44, "L9,R,", "00~06");
    put(45, "UW,R,");
    put(46, "LJ,R,");
    put(47, "UJ,R,");
    put(48, "AF,R,");
    put(49, "SC,R,");
    put(50, "SW,R,");
    put(52, "BK,R,");
    put(53, "BW,R,");
    put(54, "LK,R,", "0~6");
    put(57, "U0,R,");
    put(58, "IG,R,0");
    put(59, "IG,R,1");
    put(60, "IG,R,2");
    put(61, "I2,C,");
    put(62, "I2,R,");
    put(63, "I2,D,");
    // "XS,R,00".."XS,R,7F" fill 66..193 and "XZ,R,00".."XZ,R,7F" fill 194..321; for example, n =
    // 127 puts "XZ,R,7F" in slot 321.
    for (int n = 0; n <= 127; ++n) {
        t[66 + n] = Slot{"XS,R," + Hex2(n), {}};
        t[194 + n] = Slot{"XZ,R," + Hex2(n), {}};
    }
    return t;
}

}  // namespace CommandTable
