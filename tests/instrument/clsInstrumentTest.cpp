/*
 * Checks the instrument record clsInstrument: the values a new record holds, what ClearDatas
 * resets and what it keeps, how identity texts are trimmed, which change flag each setter raises,
 * how far each indexed member reaches and whether it ignores or raises outside that reach, and how
 * SetChangeFlags and ClearChangeFlags cover the flags. The helpers in the anonymous namespace read
 * flags through member pointers and return the names of the raised ones, so a test compares a
 * whole set of flags with one expected list. Each test or case starts from a fresh record, whose
 * flags are all clear.
 */
#include "instrument/clsInstrument.h"

#include "support/ErrorNumber.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace
{
using Inst = clsInstrument;

// Every scalar change flag by name, so a test can see that exactly the expected one rose.
const std::map<std::string, bool (Inst::*)() const>& scalarFlags()
{
    // Static, so the table is built once. Being a std::map keyed by std::string, it iterates in
    // byte order of the names, capitals before lower case, so "pressOffset" comes after "IsCustom"
    // and every expected list of scalar names must be written in that order.
    static const std::map<std::string, bool (Inst::*)() const> flags{
        {"Interval", &Inst::Change_Interval},         {"SpecType", &Inst::Change_SpecType},
        {"FlowLevel", &Inst::Change_FlowLevel},       {"pressOffset", &Inst::Change_pressOffset},
        {"SpecNo", &Inst::Change_SpecNo},             {"LcdBackLight", &Inst::Change_LcdBackLight},
        {"autoBackLight", &Inst::Change_autoBackLight}, {"AlarmOnOff", &Inst::Change_AlarmOnOff},
        {"StelTwaOnOff", &Inst::Change_StelTwaOnOff}, {"BumpTime", &Inst::Change_BumpTime},
        {"BumpThreshold", &Inst::Change_BumpThreshold}, {"BumpFailAfter", &Inst::Change_BumpFailAfter},
        {"BumpFailCalTime", &Inst::Change_BumpFailCalTime}, {"LcBhMode", &Inst::Change_LcBhMode},
        {"BhTime", &Inst::Change_BhTime},             {"LcBuzzer", &Inst::Change_LcBuzzer},
        {"LogOverWrite", &Inst::Change_LogOverWrite}, {"Confermation", &Inst::Change_Confermation},
        {"AlarmSilence", &Inst::Change_AlarmSilence}, {"LunchBreak", &Inst::Change_LunchBreak},
        {"CalCheck", &Inst::Change_CalCheck},         {"CalLimit", &Inst::Change_CalLimit},
        {"DispCalLimit", &Inst::Change_DispCalLimit}, {"CalInitialGo", &Inst::Change_CalInitialGo},
        {"BumpInitialGo", &Inst::Change_BumpInitialGo}, {"BumpFunction", &Inst::Change_BumpFunction},
        {"BumpCheck", &Inst::Change_BumpCheck},       {"BumpLimit", &Inst::Change_BumpLimit},
        {"DispBumpLimit", &Inst::Change_DispBumpLimit}, {"AutoZero", &Inst::Change_AutoZero},
        {"PeakBar", &Inst::Change_PeakBar},           {"Lc_PpmAuto", &Inst::Change_Lc_PpmAuto},
        {"IsCustom", &Inst::Change_IsCustom},         {"DemandZero", &Inst::Change_DemandZero},
        {"UseUserPassword", &Inst::Change_UseUserPassword}, {"UserPassword2", &Inst::Change_UserPassword2},
        {"DispID", &Inst::Change_DispID},             {"AlarmMode", &Inst::Change_AlarmMode},
        {"AlarmO2", &Inst::Change_AlarmO2},           {"HCMode", &Inst::Change_HCMode},
        {"DummySerial", &Inst::Change_DummySerial},   {"SerialNo", &Inst::Change_SerialNo},
        {"StationID", &Inst::Change_StationID},       {"UserID", &Inst::Change_UserID},
        {"A3", &Inst::Change_A3},                     {"I2", &Inst::Change_I2},
        {"PortCh", &Inst::Change_PortCh},             {"BLEsuspendON", &Inst::Change_BLEsuspendON},
        {"DateDispType", &Inst::Change_DateDispType},
    };
    return flags;
}

// Calls each scalar flag getter through its member pointer and returns the names of the raised
// ones in the map's sorted order; an empty result means no scalar flag is up. Station and user
// list flags are not in the table, so they never show here.
std::vector<std::string> raisedScalarFlags(const Inst& inst)
{
    std::vector<std::string> raised;
    for (const auto& [name, getter] : scalarFlags())
        if ((inst.*getter)())
            raised.push_back(name);
    return raised;
}

// Per-gas flags of a channel by name (the silent ones plus the strict span and alarm-point flags).
std::vector<std::string> raisedGasFlags(const Inst& inst, qint16 ch)
{
    // A vector rather than a map, so names come back in the listed order. The thirteen entries are
    // the full count SetChangeFlags is expected to raise on each of channels 0 to 7.
    const std::vector<std::pair<std::string, bool (Inst::*)(qint16) const>> flags{
        {"Zero", &Inst::Change_Zero},   {"OverScale", &Inst::Change_OverScale},
        {"AutoCal", &Inst::Change_AutoCal}, {"Ratio", &Inst::Change_Ratio},
        {"Twa", &Inst::Change_Twa},     {"Stel", &Inst::Change_Stel},
        {"Alarm", &Inst::Change_Alarm}, {"Warn", &Inst::Change_Warn},
        {"GasLifeWarning", &Inst::Change_GasLifeWarning}, {"GasEnable", &Inst::Change_GasEnable},
        {"GasPoint", &Inst::Change_GasPoint}, {"SA", &Inst::Change_SA},
        {"A7", &Inst::Change_A7},
    };
    std::vector<std::string> raised;
    for (const auto& [name, getter] : flags)
        if ((inst.*getter)(ch))
            raised.push_back(name);
    return raised;
}

// One row of the setter table: member labels a failed expectation, set applies the setter to a
// fresh record, and flags lists the scalar names expected afterwards in sorted order, empty for a
// setter that raises none.
struct SetterCase
{
    const char* member;
    std::function<void(Inst&)> set;
    std::vector<std::string> flags; // scalar flags the setter raises
};
} // namespace

// A freshly built record must already hold the values the reset writes, with no flag raised on any
// channel from 0 to 8.
TEST(clsInstrumentTest, NewRecordHoldsTheResetDefaultsWithEveryFlagClear)
{
    Inst inst;
    EXPECT_TRUE(raisedScalarFlags(inst).empty());
    // Channel 8 is asked too: the silent gas flags read false past channel 7 without error, and
    // the span and alarm-point flags reach 8.
    for (qint16 ch = 0; ch <= 8; ++ch)
        EXPECT_TRUE(raisedGasFlags(inst, ch).empty()) << ch;

    // These defaults are non-zero, so a construction that only zeroed the members would fail here.
    EXPECT_EQ(inst.CalLimit(), 1);
    EXPECT_EQ(inst.AlarmO2(), 1);
    EXPECT_EQ(inst.BumpTime(), 2);
    EXPECT_EQ(inst.BumpFunction(), 1);
    EXPECT_EQ(inst.AlarmOnOff(), 1);
    EXPECT_EQ(inst.StelTwaOnOff(), 1);
    EXPECT_EQ(inst.autoBackLight(), 1);
    EXPECT_EQ(inst.BumpThreshold(), 1);
    EXPECT_EQ(inst.BumpFailAfter(), 1);
    EXPECT_EQ(inst.UserPassword2(), "8461");
    EXPECT_EQ(inst.SpecType(), "0");
    // Blank identity texts are held as dashes, 20 for the serial numbers and 16 for the station
    // and user IDs and list entries, the same placeholders the setters store for blank input.
    EXPECT_EQ(inst.SerialNo(), QString(20, '-'));
    EXPECT_EQ(inst.DummySerial(), QString(20, '-'));
    EXPECT_EQ(inst.StationID(), QString(16, '-'));
    EXPECT_EQ(inst.UserID(), QString(16, '-'));
    // Entries 0 and 127 are the two ends of the list range.
    EXPECT_EQ(inst.StationList(0), QString(16, '-'));
    EXPECT_EQ(inst.UserList(127), QString(16, '-'));
    // The system date starts at VbDate::Zero, the value silent date getters return outside their
    // range, while an inside channel's calibration date starts at VbDate::UnsetDate.
    EXPECT_EQ(inst.SysDate(), VbDate::Zero());

    // Channels 0 to 6 come from the empty gas record, 7 and 8 from the direct reset.
    for (qint16 ch = 0; ch <= 6; ++ch) {
        SCOPED_TRACE(ch);
        EXPECT_EQ(inst.GasPoint(ch), -10000);
        EXPECT_EQ(inst.GasDigit_l(ch), 0);
        EXPECT_EQ(inst.GasUnit_l(ch), "");
        EXPECT_EQ(inst.GasFullScale(ch), -10000);
        // Positions 0 to 5 start at their own number; position 6 reads channel 0's entry, which
        // starts at 0.
        EXPECT_EQ(inst.PortCh(ch), ch == 6 ? 0 : ch);
    }
    // Channel 7 comes out the other way round from channels 0 to 6: the point is 0 while the
    // digit, the unit text and the point range hold -10000.
    EXPECT_EQ(inst.GasPoint(7), 0);
    EXPECT_EQ(inst.GasDigit_l(7), -10000);
    EXPECT_EQ(inst.GasUnit_l(7), "-10000");
    EXPECT_EQ(inst.GasPoint_l(7), -10000);
    // Factor_l, ratio, CalibBefore, GasLifeWarning and AutoCalib are each spot-checked on single
    // channels; all start at -10000.
    EXPECT_EQ(inst.Factor_l(3), -10000);
    EXPECT_EQ(inst.ratio(7), -10000);
    EXPECT_EQ(inst.CalibDate(0), VbDate::UnsetDate());
    EXPECT_EQ(inst.CalibBefore(7), -10000);
    EXPECT_EQ(inst.GasLifeWarning(2), -10000);
    // The strict members are checked at both ends of their 0 to 8 range and at channel 6.
    for (qint16 ch : {0, 6, 8}) {
        EXPECT_EQ(inst.Warning(ch), -10000);
        EXPECT_EQ(inst.Twa(ch), -10000);
        EXPECT_EQ(inst.SA_HI_Data(ch), "********");
        EXPECT_EQ(inst.B9_Upper_Rng(ch), "H");
    }
    EXPECT_EQ(inst.AutoCalib(0), -10000);

    // Channel 6 has no alarm points.
    EXPECT_EQ(inst.A7_1st_Data(6), "--------");
    EXPECT_EQ(inst.A7_Twa_Data(6), "--------");
    EXPECT_EQ(inst.A7_1st_Rng(6), "H");
    // Channels 5 and 7, on either side of 6, keep the star text, so only channel 6 carries dashes.
    EXPECT_EQ(inst.A7_1st_Data(5), "********");
    EXPECT_EQ(inst.A7_1st_Data(7), "********");
    // The scalar A3 and A4 alarm points follow the same star and "H" defaults as the per-channel
    // ones.
    EXPECT_EQ(inst.A3_Twa_Data(), "********");
    EXPECT_EQ(inst.A4_Lower_Rng(), "H");
}

// ClearDatas resets only the members it names: values set before the call on members outside it
// must come back unchanged, while the reset members and their change flags go back to their
// defaults.
TEST(clsInstrumentTest, ResetKeepsWhatTheResetDoesNotName)
{
    Inst inst;
    // Each of these members lies outside the reset; the values differ from the defaults, so a
    // reset that touched them would show.
    inst.setSUM("1A2B");
    inst.setSpecNo("S-7");
    inst.setBumpLimit(30);
    inst.setFlowLevel(450);
    inst.setFailLine("HC,R");
    inst.setSO_Hi_Before(2, "20.9");
    inst.setBO_Hi_Conc(1, "50");
    inst.setCalCheckGas(3, 1);
    inst.setGasName3(7, "H2S");
    inst.setGasUnit(8 - 1, "ppm");
    inst.setGasFullScale(7, 30);
    inst.setPortCh(6, 3);
    inst.setLimitValue(4, 99);
    inst.setLY_Lower("L1");
    inst.setFGasSize(0, 2);
    inst.setF1GasName(2, "Methane");
    inst.setLK(1, 4);
    inst.setLogMax(0, 12.5f);
    inst.setWarnIsLo(0, true);
    inst.setIGName2(1, "CO Carbon");

    // These five are reset members, given non-default values so the reset has something to undo.
    inst.setGasName(7, "Hydrogen");
    inst.setSerialNo("AB123");
    inst.setCalLimit(90);
    inst.setGasEnabled(2, true);
    inst.setStationList(4, "ST4");

    inst.ClearDatas();

    EXPECT_EQ(inst.SUM(), "1A2B");
    EXPECT_EQ(inst.SpecNo(), "S-7");
    EXPECT_EQ(inst.BumpLimit(), 30);
    EXPECT_EQ(inst.FlowLevel(), 450);
    EXPECT_EQ(inst.FailLine(), "HC,R");
    EXPECT_EQ(inst.SO_Hi_Before(2), "20.9");
    EXPECT_EQ(inst.BO_Hi_Conc(1), "50");
    EXPECT_EQ(inst.CalCheckGas(3), 1);
    EXPECT_EQ(inst.gasName3(7), "H2S");
    // GasUnit keeps "ppm", so it is separate from GasUnit_l, which a new record holds as "-10000"
    // on channel 7.
    EXPECT_EQ(inst.GasUnit(7), "ppm");
    EXPECT_EQ(inst.GasFullScale(7), 30);
    EXPECT_EQ(inst.PortCh(6), 0); // reads channel 0's position; element 6 itself is kept
    EXPECT_EQ(inst.LimitValue(4), 99);
    EXPECT_EQ(inst.LY_Lower(), "L1");
    EXPECT_EQ(inst.F1GasName(2), "Methane");
    EXPECT_EQ(inst.LK(1), 4);
    EXPECT_EQ(inst.LogMax(0), 12.5f);
    EXPECT_TRUE(inst.WarnIsLo(0));
    EXPECT_EQ(inst.IGName2(1), "CO Carbon");

    // Channel 7's gas name goes back to empty and the serial number to its 20-dash placeholder.
    EXPECT_EQ(inst.gasName(7), "");
    EXPECT_EQ(inst.SerialNo(), QString(20, '-'));
    EXPECT_EQ(inst.CalLimit(), 1);
    EXPECT_FALSE(inst.GasEnabled(2));
    EXPECT_EQ(inst.StationList(4), QString(16, '-'));
    // Flags outside the reset's reach keep their values.
    EXPECT_TRUE(inst.Change_BumpLimit());
    EXPECT_TRUE(inst.Change_FlowLevel());
    // setSerialNo and setCalLimit raised these flags above, as the setter test shows every such
    // setter does, so false here means the reset lowered them.
    EXPECT_FALSE(inst.Change_SerialNo());
    EXPECT_FALSE(inst.Change_CalLimit());
}

// Identity setters strip leading and trailing spaces and store the dash placeholder when nothing
// is left, so these getters never return an empty text.
TEST(clsInstrumentTest, IdTextsAreTrimmedAndNeverEmpty)
{
    struct Case
    {
        // Member pointers let one loop drive four different getter and setter pairs.
        QString (Inst::*get)() const;
        void (Inst::*set)(const QString&);
        QString in, out;
    };
    // Worked cases: " 4820A1 " loses its two spaces and is stored as "4820A1"; "   " trims to
    // nothing and becomes 20 dashes for SerialNo, while " " becomes 16 for StationID.
    const std::vector<Case> cases{
        {&Inst::SerialNo, &Inst::setSerialNo, "   ", QString(20, '-')},
        {&Inst::SerialNo, &Inst::setSerialNo, "", QString(20, '-')},
        {&Inst::SerialNo, &Inst::setSerialNo, " 4820A1 ", "4820A1"},
        {&Inst::DummySerial, &Inst::setDummySerial, "", QString(20, '-')},
        {&Inst::StationID, &Inst::setStationID, "  North gate ", "North gate"},
        {&Inst::StationID, &Inst::setStationID, " ", QString(16, '-')},
        {&Inst::UserID, &Inst::setUserID, "", QString(16, '-')},
        {&Inst::UserID, &Inst::setUserID, "\tTab", "\tTab"}, // only blanks are trimmed
    };
    for (const Case& c : cases) {
        // A fresh record per case, so an earlier case's value cannot hide a failed store.
        Inst inst;
        (inst.*c.set)(c.in);
        EXPECT_EQ((inst.*c.get)(), c.out) << c.in.toStdString();
    }
}

// Each setter must raise exactly its own scalar flag and no other, even when the value written
// equals the one already held, as with the 20-dash serial number or CalLimit 1; the setters at the
// end of the table raise none.
TEST(clsInstrumentTest, EachSetterRaisesItsOwnFlagOnlyEvenForAnUnchangedValue)
{
    // Some flag names differ from their setter's: setIntervals raises Interval, setHcMode raises
    // HCMode, and setA3_Twa_Data and setA3_1st_Rng both raise the one shared A3 flag.
    const std::vector<SetterCase> cases{
        {"SerialNo", [](Inst& i) { i.setSerialNo(QString(20, '-')); }, {"SerialNo"}},
        {"DummySerial", [](Inst& i) { i.setDummySerial("X"); }, {"DummySerial"}},
        {"StationID", [](Inst& i) { i.setStationID("S"); }, {"StationID"}},
        {"UserID", [](Inst& i) { i.setUserID("U"); }, {"UserID"}},
        {"SpecNo", [](Inst& i) { i.setSpecNo("1"); }, {"SpecNo"}},
        {"SpecType", [](Inst& i) { i.setSpecType("0"); }, {"SpecType"}},
        {"DateDispType", [](Inst& i) { i.setDateDispType(0); }, {"DateDispType"}},
        {"AlarmMode", [](Inst& i) { i.setAlarmMode(0); }, {"AlarmMode"}},
        {"CalLimit", [](Inst& i) { i.setCalLimit(1); }, {"CalLimit"}},
        {"CalCheck", [](Inst& i) { i.setCalCheck(2); }, {"CalCheck"}},
        {"DispCalLimit", [](Inst& i) { i.setDispCalLimit(1); }, {"DispCalLimit"}},
        {"AlarmOnOff", [](Inst& i) { i.setAlarmOnOff(1); }, {"AlarmOnOff"}},
        {"StelTwaOnOff", [](Inst& i) { i.setStelTwaOnOff(0); }, {"StelTwaOnOff"}},
        {"Intervals", [](Inst& i) { i.setIntervals(60); }, {"Interval"}},
        {"BumpInitialGo", [](Inst& i) { i.setBumpInitialGo(1); }, {"BumpInitialGo"}},
        {"CalInitialGo", [](Inst& i) { i.setCalInitialGo(1); }, {"CalInitialGo"}},
        {"BLEsuspendON", [](Inst& i) { i.setBLEsuspendON(1); }, {"BLEsuspendON"}},
        {"BumpLimit", [](Inst& i) { i.setBumpLimit(30); }, {"BumpLimit"}},
        {"BumpFunction", [](Inst& i) { i.setBumpFunction(1); }, {"BumpFunction"}},
        {"LcdBackLight", [](Inst& i) { i.setLcdBackLight(30); }, {"LcdBackLight"}},
        {"autoBackLight", [](Inst& i) { i.setAutoBackLight(1); }, {"autoBackLight"}},
        {"LogOverWrite", [](Inst& i) { i.setLogOverWrite(1); }, {"LogOverWrite"}},
        {"BumpTime", [](Inst& i) { i.setBumpTime(2); }, {"BumpTime"}},
        {"BumpThreshold", [](Inst& i) { i.setBumpThreshold(4); }, {"BumpThreshold"}},
        {"BumpFailAfter", [](Inst& i) { i.setBumpFailAfter(0); }, {"BumpFailAfter"}},
        {"BumpFailCalTime", [](Inst& i) { i.setBumpFailCalTime(1); }, {"BumpFailCalTime"}},
        {"LcBhMode", [](Inst& i) { i.setLcBhMode(1); }, {"LcBhMode"}},
        {"BhTime", [](Inst& i) { i.setBhTime(2); }, {"BhTime"}},
        {"LcBuzzer", [](Inst& i) { i.setLcBuzzer(1); }, {"LcBuzzer"}},
        {"HcMode", [](Inst& i) { i.setHcMode(2); }, {"HCMode"}},
        {"AlarmO2", [](Inst& i) { i.setAlarmO2(0); }, {"AlarmO2"}},
        {"AutoZero", [](Inst& i) { i.setAutoZero(1); }, {"AutoZero"}},
        {"DemandZero", [](Inst& i) { i.setDemandZero(1); }, {"DemandZero"}},
        {"UseUserPassword", [](Inst& i) { i.setUseUserPassword(1); }, {"UseUserPassword"}},
        {"UserPassword2", [](Inst& i) { i.setUserPassword2("1234"); }, {"UserPassword2"}},
        {"FlowLevel", [](Inst& i) { i.setFlowLevel(5); }, {"FlowLevel"}},
        {"PeakBar", [](Inst& i) { i.setPeakBar(1); }, {"PeakBar"}},
        {"Lc_PpmAuto", [](Inst& i) { i.setLc_PpmAuto(1); }, {"Lc_PpmAuto"}},
        {"DispID", [](Inst& i) { i.setDispID(1); }, {"DispID"}},
        {"DispBumpLimit", [](Inst& i) { i.setDispBumpLimit(1); }, {"DispBumpLimit"}},
        {"BumpCheck", [](Inst& i) { i.setBumpCheck(1); }, {"BumpCheck"}},
        {"LunchBreak", [](Inst& i) { i.setLunchBreak(1); }, {"LunchBreak"}},
        {"AlarmSilence", [](Inst& i) { i.setAlarmSilence(1); }, {"AlarmSilence"}},
        {"Confermation", [](Inst& i) { i.setConfermation(1); }, {"Confermation"}},
        {"pressOffset", [](Inst& i) { i.setPressOffset(1); }, {"pressOffset"}},
        {"PortCh", [](Inst& i) { i.setPortCh(6, 2); }, {"PortCh"}},
        {"I2", [](Inst& i) { i.setI2(3, 1); }, {"I2"}},
        {"A3_Twa_Data", [](Inst& i) { i.setA3_Twa_Data("100"); }, {"A3"}},
        {"A3_1st_Rng", [](Inst& i) { i.setA3_1st_Rng("L"); }, {"A3"}},
        // Setters without a flag.
        {"RomNumber", [](Inst& i) { i.setRomNumber(12); }, {}},
        {"SUM", [](Inst& i) { i.setSUM("AB"); }, {}},
        {"BLEfunction", [](Inst& i) { i.setBLEfunction(1); }, {}},
        {"LELtype", [](Inst& i) { i.setLELtype(2); }, {}},
        {"FlowValue", [](Inst& i) { i.setFlowValue(3); }, {}},
        {"ImportFlag", [](Inst& i) { i.setImportFlag(1); }, {}},
        {"A4_Upper_Data", [](Inst& i) { i.setA4_Upper_Data("50"); }, {}},
        {"WB", [](Inst& i) { i.setWB(2, 7); }, {}},
        {"I2C", [](Inst& i) { i.setI2C(0, 1); }, {}},
        {"Intervals unchanged", [](Inst& i) { i.setIntervals(0); }, {}},
        {"I2 of channel 8", [](Inst& i) { i.setI2(8, 1); }, {}},
        {"PortCh outside", [](Inst& i) { ErrorNumber([&] { i.setPortCh(7, 1); }); }, {}},
    };
    // The last three cases raise nothing: setIntervals(0) writes the value already held, setI2 on
    // channel 8 raises no I2 flag, and setPortCh(7, 1) lies outside PortCh's positions and runs
    // inside ErrorNumber so any error it raises is caught and only the flags are compared.
    for (const SetterCase& c : cases) {
        Inst inst;
        c.set(inst);
        // Whole vectors are compared, so an extra raised flag fails as surely as a missing one.
        EXPECT_EQ(raisedScalarFlags(inst), c.flags) << c.member;
    }
}

// Unlike the other setters, setIntervals stores and raises its flag only when the value differs
// from the one held; a new record holds 0.
TEST(clsInstrumentTest, IntervalsStoresOnlyADifferentValue)
{
    Inst inst;
    inst.setIntervals(0);
    EXPECT_FALSE(inst.Change_Interval());
    inst.setIntervals(60);
    EXPECT_EQ(inst.Intervals(), 60);
    EXPECT_TRUE(inst.Change_Interval());
    // Lowering the flag by hand and writing 60 again shows the second write did nothing.
    inst.setChange_Interval(false);
    inst.setIntervals(60);
    EXPECT_FALSE(inst.Change_Interval());
}

// Station and user lists have entries 0 to 127, each with its own change flag; text is stored as
// given, spaces included, unlike the trimmed identity fields.
TEST(clsInstrumentTest, ListsReachEntriesZeroTo127AndKeepTheirText)
{
    Inst inst;
    inst.setStationList(5, "  Gate 5 ");
    EXPECT_EQ(inst.StationList(5), "  Gate 5 ");
    EXPECT_TRUE(inst.Change_StationList(5));
    EXPECT_FALSE(inst.Change_StationList(4));

    inst.setStationList(127, "Last");
    EXPECT_EQ(inst.StationList(127), "Last");
    EXPECT_TRUE(inst.Change_StationList(127));

    // Just below and above the range: entry and flag writes are dropped without error, and the
    // getters return an empty text and false.
    for (qint16 i : {-1, 128, 129}) {
        inst.setStationList(i, "X");
        inst.setUserList(i, "X");
        inst.setChange_StationList(i, true);
        inst.setChange_UserList(i, true);
        EXPECT_EQ(inst.StationList(i), "") << i;
        EXPECT_EQ(inst.UserList(i), "") << i;
        EXPECT_FALSE(inst.Change_StationList(i)) << i;
        EXPECT_FALSE(inst.Change_UserList(i)) << i;
    }
    inst.setUserList(0, "U0");
    EXPECT_TRUE(inst.Change_UserList(0));
    // List flags are apart from the scalar flags, so raising them leaves the scalar table all
    // clear.
    EXPECT_TRUE(raisedScalarFlags(inst).empty());
}

// PortCh takes positions 0 to 6, but position 6 reads channel 0's entry, so a write to 6 is kept
// yet not seen by a read of 6; indexes outside 0 to 6 raise SubscriptOutOfRange.
TEST(clsInstrumentTest, PortChPositionSixReadsChannelZero)
{
    Inst inst;
    inst.setPortCh(0, 4);
    EXPECT_EQ(inst.PortCh(6), 4);
    inst.setPortCh(6, 2);
    EXPECT_EQ(inst.PortCh(6), 4);
    EXPECT_EQ(ErrorNumber([&] { inst.PortCh(7); }), VbError::SubscriptOutOfRange);
    EXPECT_EQ(ErrorNumber([&] { inst.PortCh(-1); }), VbError::SubscriptOutOfRange);
    // AnalogValue reaches index 16: writing 16 raises no error while reading 17 does.
    EXPECT_EQ(ErrorNumber([&] { inst.setAnalogValue(16, 1); }), 0);
    EXPECT_EQ(ErrorNumber([&] { inst.AnalogValue(17); }), VbError::SubscriptOutOfRange);
}

// Silent per-channel members cover channels 0 to 7; outside that range writes are dropped and
// reads return zero, an empty text, false or VbDate::Zero, with no error and no flag raised.
TEST(clsInstrumentTest, SilentMembersIgnoreChannelsOutsideZeroToSeven)
{
    Inst inst;
    for (qint16 ch : {-1, 8, 9}) {
        SCOPED_TRACE(ch);
        inst.setGasName(ch, "X");
        inst.setGasPoint(ch, 2);
        inst.setCalibBefore(ch, 5);
        inst.setZero(ch, 1);
        inst.setGasEnabled(ch, true);
        inst.setCalibDate(ch, QDateTime(QDate(2024, 1, 1), QTime(0, 0)));
        EXPECT_EQ(inst.gasName(ch), "");
        EXPECT_EQ(inst.GasPoint(ch), 0);
        EXPECT_EQ(inst.CalibBefore(ch), 0);
        EXPECT_EQ(inst.Zero(ch), 0);
        EXPECT_FALSE(inst.GasEnabled(ch));
        EXPECT_EQ(inst.CalibDate(ch), VbDate::Zero());
        EXPECT_FALSE(inst.Change_GasPoint(ch));
    }
    // Channel 7 is inside the silent range.
    inst.setGasPoint(7, 2);
    EXPECT_EQ(inst.GasPoint(7), 2);
    // Inside the range the same write is kept and raises the channel's flag.
    EXPECT_TRUE(inst.Change_GasPoint(7));
}

// Strict members reach one channel further, 0 to 8, and raise SubscriptOutOfRange on any index
// outside instead of ignoring it; each lambda writes and then reads, so both directions are
// checked.
TEST(clsInstrumentTest, StrictMembersAcceptZeroToEightAndRaiseOutside)
{
    Inst inst;
    const std::vector<std::pair<const char*, std::function<void(qint16)>>> accessors{
        {"SO_Hi_Before", [&](qint16 i) { inst.setSO_Hi_Before(i, "1"); (void)inst.SO_Hi_Before(i); }},
        {"BO_Hi_Date", [&](qint16 i) { inst.setBO_Hi_Date(i, VbDate::EmptyDate()); (void)inst.BO_Hi_Date(i); }},
        {"Warning", [&](qint16 i) { inst.setWarning(i, 1); (void)inst.Warning(i); }},
        {"Wrange", [&](qint16 i) { inst.setWrange(i, 1); (void)inst.Wrange(i); }},
        {"A7_Twa_Rng", [&](qint16 i) { inst.setA7_Twa_Rng(i, "L"); (void)inst.A7_Twa_Rng(i); }},
        {"B9_Lower_Data", [&](qint16 i) { inst.setB9_Lower_Data(i, "1"); (void)inst.B9_Lower_Data(i); }},
        {"CalCheckGas", [&](qint16 i) { inst.setCalCheckGas(i, 1); (void)inst.CalCheckGas(i); }},
        {"LimitValue", [&](qint16 i) { inst.setLimitValue(i, 1); (void)inst.LimitValue(i); }},
        {"AlarmLoFlag", [&](qint16 i) { inst.setAlarmLoFlag(i, 1); (void)inst.AlarmLoFlag(i); }},
        {"Change_SA", [&](qint16 i) { inst.setChange_SA(i, true); (void)inst.Change_SA(i); }},
    };
    for (const auto& [name, use] : accessors) {
        SCOPED_TRACE(name);
        // ErrorNumber returns 0 when the call raises nothing.
        EXPECT_EQ(ErrorNumber([&] { use(0); }), 0);
        EXPECT_EQ(ErrorNumber([&] { use(8); }), 0);
        EXPECT_EQ(ErrorNumber([&] { use(9); }), VbError::SubscriptOutOfRange);
        EXPECT_EQ(ErrorNumber([&] { use(-1); }), VbError::SubscriptOutOfRange);
    }
    // The write to channel 8 above is kept by the strict SO_Hi_Before, while CalibBefore, a silent
    // member, reads 0 at channel 8.
    EXPECT_EQ(inst.SO_Hi_Before(8), "1");
    EXPECT_EQ(inst.CalibBefore(8), 0);
}

// Each per-channel setter raises only its own channel's flag: a write to channel 2 leaves channel
// 1 and every scalar flag clear, and several setters, such as setGasName and setGasFullScale,
// raise none.
TEST(clsInstrumentTest, PerGasSettersRaiseTheirChannelFlag)
{
    struct Case
    {
        const char* member;
        std::function<void(Inst&, qint16)> set;
        std::vector<std::string> flags;
    };
    // Names differ here too: setWarning raises Warn, setAutoCalib AutoCal, setGasEnabled
    // GasEnable, and every SA_ or A7_ setter raises the one shared SA or A7 flag; setGasEnabled(c,
    // false) writes the value a new record holds and still raises.
    const std::vector<Case> cases{
        {"Zero", [](Inst& i, qint16 c) { i.setZero(c, 1); }, {"Zero"}},
        {"OverScale", [](Inst& i, qint16 c) { i.setOverScale(c, 1); }, {"OverScale"}},
        {"AutoCalib", [](Inst& i, qint16 c) { i.setAutoCalib(c, 50); }, {"AutoCal"}},
        {"ratio", [](Inst& i, qint16 c) { i.setRatio(c, 1); }, {"Ratio"}},
        {"Twa", [](Inst& i, qint16 c) { i.setTwa(c, 1); }, {"Twa"}},
        {"Stel", [](Inst& i, qint16 c) { i.setStel(c, 1); }, {"Stel"}},
        {"Alarm", [](Inst& i, qint16 c) { i.setAlarm(c, 1); }, {"Alarm"}},
        {"Warning", [](Inst& i, qint16 c) { i.setWarning(c, 1); }, {"Warn"}},
        {"GasLifeWarning", [](Inst& i, qint16 c) { i.setGasLifeWarning(c, 1); }, {"GasLifeWarning"}},
        {"GasEnabled", [](Inst& i, qint16 c) { i.setGasEnabled(c, false); }, {"GasEnable"}},
        {"GasPoint", [](Inst& i, qint16 c) { i.setGasPoint(c, 2); }, {"GasPoint"}},
        {"SA_HI_Rng", [](Inst& i, qint16 c) { i.setSA_HI_Rng(c, "L"); }, {"SA"}},
        {"SA_HI_Data", [](Inst& i, qint16 c) { i.setSA_HI_Data(c, "50"); }, {"SA"}},
        {"A7_1st_Data", [](Inst& i, qint16 c) { i.setA7_1st_Data(c, "10"); }, {"A7"}},
        {"A7_Stel_Rng", [](Inst& i, qint16 c) { i.setA7_Stel_Rng(c, "H"); }, {"A7"}},
        {"S4_HIUpper_Data", [](Inst& i, qint16 c) { i.setS4_HIUpper_Data(c, "1"); }, {}},
        {"B9_Upper_Rng", [](Inst& i, qint16 c) { i.setB9_Upper_Rng(c, "L"); }, {}},
        {"gasName", [](Inst& i, qint16 c) { i.setGasName(c, "CO"); }, {}},
        {"GasFullScale", [](Inst& i, qint16 c) { i.setGasFullScale(c, 100); }, {}},
        {"Suppress", [](Inst& i, qint16 c) { i.setSuppress(c, 1); }, {}},
        {"Wrange", [](Inst& i, qint16 c) { i.setWrange(c, 1); }, {}},
        {"SO_Hi_After", [](Inst& i, qint16 c) { i.setSO_Hi_After(c, "1"); }, {}},
    };
    for (const Case& c : cases) {
        Inst inst;
        c.set(inst, 2);
        EXPECT_EQ(raisedGasFlags(inst, 2), c.flags) << c.member;
        EXPECT_TRUE(raisedGasFlags(inst, 1).empty()) << c.member;
        EXPECT_TRUE(raisedScalarFlags(inst).empty()) << c.member;
    }

    // Channel 8: the strict points store, but only the span and alarm-point flags reach it.
    Inst inst;
    inst.setWarning(8, 5);
    inst.setA7_2nd_Data(8, "5");
    inst.setSA_HI_Data(8, "5");
    EXPECT_EQ(inst.Warning(8), 5);
    // Warning stores at channel 8, but its Warn flag is one of the silent flags, which stop at
    // channel 7.
    EXPECT_FALSE(inst.Change_Warn(8));
    EXPECT_TRUE(inst.Change_A7(8));
    EXPECT_TRUE(inst.Change_SA(8));
}

// SetChangeFlags(true) raises every scalar flag but seven, all thirteen gas flags on channels 0 to
// 7, the list entries and both LSData flags, yet leaves channel 8 alone; ClearChangeFlags lowers
// the same set and leaves the rest as they were.
TEST(clsInstrumentTest, SetChangeFlagsCoversAllButSevenFlagsAndChannelEight)
{
    Inst inst;
    // Channel 8's A7 flag is held false first, so a false afterwards shows SetChangeFlags did not
    // touch it.
    inst.setChange_A7(8, false);
    inst.SetChangeFlags(true);

    std::vector<std::string> outside;
    for (const auto& [name, getter] : scalarFlags())
        if (!(inst.*getter)())
            outside.push_back(name);
    // Listed in the map's sorted order; "pressOffset" sorts last because lower-case letters come
    // after capitals.
    EXPECT_EQ(outside, (std::vector<std::string>{"BumpCheck", "BumpFunction", "BumpLimit", "DispBumpLimit",
                                                 "FlowLevel", "IsCustom", "pressOffset"}));
    for (qint16 ch = 0; ch <= 7; ++ch)
        EXPECT_EQ(raisedGasFlags(inst, ch).size(), 13u) << ch;
    EXPECT_FALSE(inst.Change_A7(8));
    EXPECT_FALSE(inst.Change_SA(8));
    EXPECT_TRUE(inst.Change_StationList(127));
    EXPECT_TRUE(inst.Change_UserList(0));
    EXPECT_TRUE(inst.Change_LSData(0));
    EXPECT_TRUE(inst.Change_LSData(1));

    // The flags outside keep what they held.
    inst.setChange_FlowLevel(true);
    inst.setChange_IsCustom(true);
    inst.setChange_A7(8, true);
    inst.ClearChangeFlags();
    EXPECT_EQ(raisedScalarFlags(inst), (std::vector<std::string>{"FlowLevel", "IsCustom"}));
    EXPECT_TRUE(inst.Change_A7(8));
    EXPECT_FALSE(inst.Change_LSData(1));
    EXPECT_FALSE(inst.Change_StationList(127));
}

// A7, SA and LSData raise on a bad index, LSData having only entries 0 and 1, while the silent
// Zero and GasEnable flags drop a write at 8 and read false at -1 without error.
TEST(clsInstrumentTest, FlagIndexRules)
{
    Inst inst;
    EXPECT_EQ(ErrorNumber([&] { inst.Change_A7(9); }), VbError::SubscriptOutOfRange);
    EXPECT_EQ(ErrorNumber([&] { inst.setChange_SA(-1, true); }), VbError::SubscriptOutOfRange);
    EXPECT_EQ(ErrorNumber([&] { inst.Change_LSData(2); }), VbError::SubscriptOutOfRange);
    inst.setChange_Zero(8, true);
    EXPECT_FALSE(inst.Change_Zero(8));
    EXPECT_FALSE(inst.Change_GasEnable(-1));
}

// The Stel, Twa and Warn low-range flags are stored apart per channel, so setting one leaves the
// others as they were; WarnIsLo starts false.
TEST(clsInstrumentTest, RangeFlagsAreIndependent)
{
    Inst inst;
    inst.setStelIsLo(1, true);
    inst.setTwaIsLo(1, false);
    EXPECT_TRUE(inst.StelIsLo(1));
    EXPECT_FALSE(inst.TwaIsLo(1));
    EXPECT_FALSE(inst.WarnIsLo(1));
}

TEST(clsInstrumentTest, AlarmLoFlagRoundsHalfToEven)
{
    Inst inst;
    const std::vector<std::pair<float, float>> cases{{2.5f, 2.0f}, {3.5f, 4.0f}, {-1.5f, -2.0f}, {7.4f, 7.0f}};
    for (const auto& [in, out] : cases) {
        inst.setAlarmLoFlag(0, in);
        EXPECT_EQ(inst.AlarmLoFlag(0), out) << in;
    }
    // 32768 is one above 32767, so the write raises Overflow and the earlier 7 stays; -32768.4
    // rounds to -32768, the lowest value that fits, and is accepted.
    EXPECT_EQ(ErrorNumber([&] { inst.setAlarmLoFlag(0, 32768.0f); }), VbError::Overflow);
    EXPECT_EQ(inst.AlarmLoFlag(0), 7.0f);
    EXPECT_EQ(ErrorNumber([&] { inst.setAlarmLoFlag(0, -32768.4f); }), 0);
}

// WB takes indexes 0 to 2 only, raises outside them, and ClearDatas sets it back to 0.
TEST(clsInstrumentTest, WbHasThreeEntries)
{
    Inst inst;
    inst.setWB(2, 9);
    EXPECT_EQ(inst.WB(2), 9);
    EXPECT_EQ(ErrorNumber([&] { inst.WB(3); }), VbError::SubscriptOutOfRange);
    EXPECT_EQ(ErrorNumber([&] { inst.setWB(-1, 0); }), VbError::SubscriptOutOfRange);
    inst.ClearDatas();
    EXPECT_EQ(inst.WB(2), 0);
}
