/*
 * Checks that SettingsWrites::Pending turns each change-flagged group of instrument settings into
 * one write command, in a fixed order, and that each write's clearFlags clears only the flags it
 * covers. Every case starts from an instrument whose data and change flags are cleared. It then
 * applies one change through the setters and compares the command bytes collected by commands with
 * the expected list.
 */
#include "instrument/clsInstrument.h"
#include "link/SettingsWrites.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Keeps only the command bytes of each pending write, in Pending's order, so cases compare plain
// lists.
QList<QByteArray> commands(const clsInstrument& inst)
{
    QList<QByteArray> out;
    for (const SettingsWrites::Write& w : SettingsWrites::Pending(inst))
        out.append(w.command);
    return out;
}

struct WriteCase
{
    const char* name;
    std::function<void(clsInstrument&)> change;
    QList<QByteArray> expected;
};

}  // namespace

TEST(SettingsWrites, EachFlaggedGroupGivesItsCommand)
{
    // Worked values: "Ann" is padded with spaces to 16 characters, a 19-letter station id is cut
    // to its first 16, interval 60 becomes hex 3C padded to 003C, setPortCh(k, 5 - k) gives
    // 5,4,3,2,1,0, and one initial-go flag sends both values, with the unset one as 0.
    const WriteCase cases[] = {
        {"user id padded to 16", [](clsInstrument& i) { i.setUserID(QStringLiteral("Ann")); },
         {"XZ,W,**,Ann             "}},
        {"station id cut to 16", [](clsInstrument& i) { i.setStationID(QStringLiteral("ABCDEFGHIJKLMNOPQRS")); },
         {"XS,W,**,ABCDEFGHIJKLMNOP"}},
        {"serial number padded to 20", [](clsInstrument& i) { i.setSerialNo(QStringLiteral("QV7")); },
         {"IN,W,QV7                 "}},
        {"display positions", [](clsInstrument& i) { for (qint16 k = 0; k < 6; ++k) i.setPortCh(k, qint16(5 - k)); },
         {"UG,W,5,4,3,2,1,0"}},
        {"alarm points right-aligned in 8",
         [](clsInstrument& i) {
             // Record index 2 is sent as "02". The first point's data "5" is right-aligned in 8
             // after its range letter. The second point's nine-digit data keeps only its last
             // eight, "23456789". The untouched records show as H followed by eight asterisks.
             i.setA7_1st_Rng(2, QStringLiteral("H"));
             i.setA7_1st_Data(2, QStringLiteral("5"));
             i.setA7_2nd_Rng(2, QStringLiteral("L"));
             i.setA7_2nd_Data(2, QStringLiteral("123456789"));
         },
         {"A7,W,02,H       5,L23456789,H********,H********,H********"}},
        {"span concentration", [](clsInstrument& i) { i.setSA_HI_Rng(6, QStringLiteral("H")); i.setSA_HI_Data(6, QStringLiteral("50.0")); },
         {"SA,W,06,H    50.0"}},
        {"inert gas points", [](clsInstrument& i) { i.setA3_Twa_Rng(QStringLiteral("L")); i.setA3_Twa_Data(QStringLiteral("1")); },
         {"A3,W,H********,H********,H********,H********,L       1"}},
        {"interval in four hex digits", [](clsInstrument& i) { i.setIntervals(60); }, {"XP,W,003C"}},
        {"date display type", [](clsInstrument& i) { i.setDateDispType(2); }, {"UW,W,2"}},
        {"one initial-go flag sends both", [](clsInstrument& i) { i.setBumpInitialGo(1); }, {"OI,W,1,0"}},
        {"suspend switch", [](clsInstrument& i) { i.setBLEsuspendON(1); }, {"O4,W,1"}},
        {"alternative gases as seven digits",
         [](clsInstrument& i) {
             // The seven flags go out as one digit string in index order: 1,0,1,1,0,0,1 gives
             // 1011001.
             const qint16 v[] = {1, 0, 1, 1, 0, 0, 1};
             for (qint16 g = 0; g < 7; ++g)
                 i.setI2(g, v[g]);
         },
         {"I2,W,1011001"}},
        {"station and user lists, stations first",
         [](clsInstrument& i) {
             // Station index 127 is sent as hex 7F and user index 0 as 00; the station write comes
             // first even though the user was set first.
             i.setUserList(0, QStringLiteral("U"));
             i.setStationList(127, QStringLiteral("S"));
         },
         {"XS,W,7F,S               ", "XZ,W,00,U               "}},
        {"groups in the instrument's order",
         [](clsInstrument& i) {
             // Although they are set in reverse, the three groups come out as user, serial number,
             // interval, so the order is Pending's, not the order of setting; interval 1 becomes
             // 0001.
             i.setIntervals(1);
             i.setSerialNo(QStringLiteral("X"));
             i.setUserID(QStringLiteral("U"));
         },
         {"XZ,W,**,U               ", "IN,W,X                   ", "XP,W,0001"}},
    };
    for (const WriteCase& c : cases) {
        SCOPED_TRACE(c.name);
        clsInstrument inst;
        inst.ClearDatas();
        // ClearChangeFlags runs after ClearDatas, so only the case's own change is flagged.
        inst.ClearChangeFlags();
        c.change(inst);
        EXPECT_EQ(commands(inst), c.expected);
    }
}

TEST(SettingsWrites, AcceptedWriteClearsExactlyItsFlags)
{
    clsInstrument inst;
    inst.ClearDatas();
    inst.ClearChangeFlags();
    // The two initial-go flags share one command and the user list entry gives another; clearing
    // every pending write must leave no flag set and nothing pending.
    inst.setBumpInitialGo(1);
    inst.setCalInitialGo(1);
    inst.setUserList(4, QStringLiteral("U"));
    for (const SettingsWrites::Write& w : SettingsWrites::Pending(inst))
        w.clearFlags(inst);
    EXPECT_FALSE(inst.Change_BumpInitialGo());
    EXPECT_FALSE(inst.Change_CalInitialGo());
    EXPECT_FALSE(inst.Change_UserList(4));
    EXPECT_TRUE(SettingsWrites::Pending(inst).empty());
}

TEST(SettingsWrites, NothingFlaggedNothingToWrite)
{
    clsInstrument inst;
    inst.ClearDatas();
    inst.ClearChangeFlags();
    // An instrument with its flags cleared must yield no write at all.
    EXPECT_TRUE(SettingsWrites::Pending(inst).empty());
}
