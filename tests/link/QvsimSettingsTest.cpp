/*
 * Drives the link's whole-instrument settings read, identity read and settings write against a
 * simulated instrument, then checks the exact command sequence it sent, the values it filled in
 * and the change flags it left. The fixture supplies the simulator (`engine`, whose profile
 * answers commands and which can mute a command or stay busy for a number of store polls), the
 * link, a record (`inst`), the sent commands (`sent()`) and the log (`logLines()`). Failure cases
 * mute one command to show how far the link goes on after a missing reply.
 */
#include "QvsimFixture.h"
#include "SignalCount.h"

using namespace LinkFrame;

namespace {

// Gives -1 when the command was never sent, so the position checks below fail instead of reading
// past the list.
qsizetype indexOf(const QList<QByteArray>& list, const QByteArray& item)
{
    return list.indexOf(item);
}

}  // namespace

TEST_F(QvsimMethods, FullSettingsReadFillsTheRecordFromTheProfile)
{
    // An answered entry for list 3, index 0, makes the list-3 walk ask for one more index before
    // it stops.
    engine.profile().set("L9,R,03,00", "03,00,0,Hexane,0,0,0,0,0,0,0,00000100,00000100,00000100,0");
    engine.profile().set("XS,R,05", "05,Gate 5          ");
    // A stale serial number shows that the read overwrites what the record held.
    inst.setSerialNo(QStringLiteral("stale"));
    ASSERT_TRUE(link.GetInstrument(&inst));
    EXPECT_EQ(link.Status(), uclQvif::kDone);
    EXPECT_EQ(link.Instrument(), &inst);

    EXPECT_EQ(inst.SerialNo(), QStringLiteral("QV0000001"));
    EXPECT_EQ(inst.RomNumber(), 1234);
    EXPECT_EQ(inst.UserID(), QStringLiteral("OPERATOR"));
    EXPECT_EQ(inst.Intervals(), 60);
    EXPECT_EQ(inst.A7_2nd_Data(3), QStringLiteral("      50"));  // CO alarm 50 ppm
    EXPECT_EQ(inst.SA_HI_Data(6), QStringLiteral("--------"));  // no gas on channel 6
    EXPECT_TRUE(inst.GasEnabled(3));
    EXPECT_FALSE(inst.GasEnabled(4));
    EXPECT_EQ(inst.F1GasName(1), QStringLiteral("Propane"));
    EXPECT_EQ(inst.F4GasName(0), QStringLiteral("Hexane"));
    EXPECT_EQ(inst.StationList(5), QStringLiteral("Gate 5          "));
    EXPECT_EQ(inst.UserList(2), QStringLiteral("USER 03         "));
    EXPECT_EQ(inst.gasName3(1), QStringLiteral("O2"));
    EXPECT_FALSE(inst.Change_SerialNo());
    EXPECT_FALSE(inst.Change_UserList(2));

    const QList<QByteArray> s = sent();
    // The identity commands come first in a fixed order, ahead of the clock and interval reads.
    EXPECT_EQ(s.mid(0, 6), (QList<QByteArray>{"VP,R,", "VS,R,", "BS,R,", "IN,R,", "HC,R,", "XP,R,"}));
    const qsizetype bw = indexOf(s, "BW,R,");
    ASSERT_GE(bw, 0);
    // After BW,R come seven display reads, one per channel 0 to 6.
    for (int k = 0; k <= 6; ++k)
        EXPECT_EQ(s.value(bw + 1 + k), "LK,R," + QByteArray::number(k));
    EXPECT_EQ(s.value(bw + 8), QByteArray("U0,R,"));
    // Each gas-factor list ends at the first entry that names no list.
    const qsizetype l9 = indexOf(s, "L9,R,00,00");
    EXPECT_EQ(s.mid(l9, 6), (QList<QByteArray>{"L9,R,00,00", "L9,R,00,01", "L9,R,00,02", "L9,R,01,00",
                                               "L9,R,02,00", "L9,R,03,00"}));
    EXPECT_EQ(s.value(l9 + 6), QByteArray("L9,R,03,01"));
    // Station list reads all come before the user list reads, and the user list ends the walk at
    // index 7F.
    EXPECT_LT(indexOf(s, "XS,R,7F"), indexOf(s, "XZ,R,00"));
    EXPECT_EQ(s.last(), QByteArray("XZ,R,7F"));
    // 314 plain reads, seven display reads and the gas-factor entries.
    EXPECT_EQ(s.size(), 314 + 7 + 3 + 1 + 1 + 2 + 1 + 1 + 1);
}

// Every index from 00 to FF of list 0 is answered as an entry, so only the index bound ends that
// list.
TEST_F(QvsimMethods, GasFactorListThatNeverEndsStopsAtItsBound)
{
    // Every entry of list 0 is answered as an entry: the walk still ends with the last index.
    for (int j = 0; j <= 255; ++j) {
        // Two upper-case hex digits, for example j = 10 gives "0A".
        const QByteArray jj = QByteArray::number(j, 16).toUpper().rightJustified(2, '0');
        engine.profile().set("L9,R,00," + jj, "00," + jj + ",0,Gas,0,0,0,0,0,0,0,00000100,00000100,00000100,0");
    }
    ASSERT_TRUE(link.GetInstrument(&inst));
    const QList<QByteArray> s = sent();
    const qsizetype last = indexOf(s, "L9,R,00,FF");
    ASSERT_GE(last, 0);
    // 256 commands for list 0, so the last is 255 places after the first.
    EXPECT_EQ(last - indexOf(s, "L9,R,00,00"), 255);
    EXPECT_EQ(s.value(last + 1), QByteArray("L9,R,01,00"));
}

TEST_F(QvsimMethods, IdentityReadSendsTheFourIdentityCommands)
{
    // Counts emissions of the link's `InstMessage` signal during the identity read.
    SignalCount messages(&link, &uclQvif::InstMessage);
    ASSERT_TRUE(link.GetRomNo(&inst));
    EXPECT_EQ(sent(), (QList<QByteArray>{"VP,R,", "VS,R,", "BS,R,", "IN,R,"}));
    EXPECT_EQ(inst.SUM(), QStringLiteral("ABCD"));
    EXPECT_EQ(messages.count(), 0);
    // Without a record the identity read returns false.
    EXPECT_FALSE(link.GetRomNo(nullptr));
}

// A muted display read makes the whole read fail. The rest of that channel run is skipped, but the
// walk carries on to the end.
TEST_F(QvsimMethods, UnansweredDisplayReadEndsItsExpansionOnly)
{
    engine.mute("LK,R,3");
    EXPECT_FALSE(link.GetInstrument(&inst));
    const QList<QByteArray> s = sent();
    EXPECT_EQ(indexOf(s, "LK,R,4"), -1);
    // `lastIndexOf` takes the final try in case the command was sent more than once.
    const qsizetype lk3 = s.lastIndexOf("LK,R,3");
    EXPECT_EQ(s.value(lk3 + 1), QByteArray("U0,R,"));
    EXPECT_EQ(s.last(), QByteArray("XZ,R,7F"));
}

// A muted plain read stops everything: status is `kFailed` and nothing after HC,R is sent.
TEST_F(QvsimMethods, UnansweredPlainReadEndsTheWalk)
{
    engine.mute("HC,R,");
    EXPECT_FALSE(link.GetInstrument(&inst));
    EXPECT_EQ(link.Status(), uclQvif::kFailed);
    EXPECT_EQ(sent().last(), QByteArray("HC,R,"));
    EXPECT_EQ(indexOf(sent(), "XP,R,"), -1);
}

// Only the three groups set after clearing the flags are written. Then DW,W asks for the store and
// DW,C polls it; with one busy poll the second DW,C sees it done.
TEST_F(QvsimMethods, WriteSendsExactlyTheFlaggedGroupsThenStores)
{
    inst.ClearDatas();
    inst.ClearChangeFlags();
    inst.setUserID(QStringLiteral("Ann"));
    inst.setIntervals(30);
    inst.setStationList(5, QStringLiteral("Gate"));
    engine.setBusyPolls(1);
    bool done = false;
    ASSERT_TRUE(link.SetInstrument(&inst, done));
    EXPECT_TRUE(done);
    EXPECT_EQ(sent(), (QList<QByteArray>{"XZ,W,**,Ann             ", "XP,W,001E", "XS,W,05,Gate            ", "DW,W,",
                                         "DW,C,", "DW,C,"}));
    EXPECT_FALSE(inst.Change_UserID());
    EXPECT_FALSE(inst.Change_Interval());
    EXPECT_FALSE(inst.Change_StationList(5));
    // The store reaches the simulator's profile, so a later read would return the padded station
    // name.
    EXPECT_EQ(engine.profile().value("XS,R,05"), QByteArray("05,Gate            "));
    const QStringList log = logLines();
    EXPECT_TRUE(std::any_of(log.begin(), log.end(), [](const QString& l) {
        return l.startsWith(QStringLiteral("---Instrument Upload Finished---. Date = ")) && l.contains(QStringLiteral("[Time = 00:00:"));
    }));
}

// The user ID write succeeds and clears its flag. The muted serial write fails and ends the
// upload, so the serial and date-display flags stay set and no store is asked for.
TEST_F(QvsimMethods, FailedWriteKeepsTheFlagsOfWhatWasNotWritten)
{
    inst.ClearDatas();
    inst.ClearChangeFlags();
    inst.setUserID(QStringLiteral("Ann"));
    inst.setSerialNo(QStringLiteral("QV9"));
    inst.setDateDispType(1);
    engine.mute("IN,W,");
    bool done = false;
    EXPECT_FALSE(link.SetInstrument(&inst, done));
    EXPECT_TRUE(done);
    EXPECT_FALSE(inst.Change_UserID());
    EXPECT_TRUE(inst.Change_SerialNo());
    EXPECT_TRUE(inst.Change_DateDispType());
    EXPECT_EQ(indexOf(sent(), "DW,W,"), -1);
    EXPECT_EQ(indexOf(sent(), "UW,W,1"), -1);
    // `StoreUnconfirmed` stays false because the failure happened before the store.
    EXPECT_FALSE(link.StoreUnconfirmed()) << "a write failed, not the store";
    EXPECT_TRUE(logLines().last().startsWith(QStringLiteral("---Instrument Upload Failed---.")));
}

// With nothing flagged, the write returns true, reports `done` false and sends nothing. A null
// record returns false and also clears `done`.
TEST_F(QvsimMethods, WriteWithNothingFlaggedSendsNothing)
{
    inst.ClearDatas();
    inst.ClearChangeFlags();
    bool done = true;
    EXPECT_TRUE(link.SetInstrument(&inst, done));
    EXPECT_FALSE(done);
    EXPECT_TRUE(sent().isEmpty());
    bool none = true;
    EXPECT_FALSE(link.SetInstrument(nullptr, none));
    EXPECT_FALSE(none);
}

// The simulator stays busy far beyond the poll time limit of 0, so one DW,C is sent and the upload
// fails with the store unconfirmed.
TEST_F(QvsimMethods, StorePollThatNeverEndsRunsOutAndFails)
{
    inst.ClearDatas();
    inst.ClearChangeFlags();
    inst.setDateDispType(1);
    engine.setBusyPolls(1000);
    link.setPollTimeLimit(0);  // one poll, then out of time
    bool done = false;
    EXPECT_FALSE(link.SetInstrument(&inst, done));
    EXPECT_TRUE(done);
    EXPECT_TRUE(link.StoreUnconfirmed());
    EXPECT_EQ(sent(), (QList<QByteArray>{"UW,W,1", "DW,W,", "DW,C,"}));
    EXPECT_TRUE(logLines().last().startsWith(QStringLiteral("---Instrument Upload Failed---.")));

    // The next upload that is confirmed clears it.
    engine.setBusyPolls(0);
    // Changing the date display again flags that group, so the second upload has something to
    // write and store.
    inst.setDateDispType(0);
    EXPECT_TRUE(link.SetInstrument(&inst, done));
    EXPECT_FALSE(link.StoreUnconfirmed());
}
