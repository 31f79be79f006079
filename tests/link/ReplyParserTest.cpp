/*
 * Feeds framed replies to the link's `ParseResponse` and checks the return value, the instrument
 * record, the change flags and the log. The fixture's `reply(code, params, ack)` builds the frame.
 * A table runs one case per reply code, with the record reset before each case. Separate tests
 * cover frame length and integrity, NAK handling, writes whose echo must match what was sent, dump
 * pages and the `ReplyParser::ToDateTime` conversion.
 */
#include "LinkFixture.h"
#include "instrument/clsInstrument.h"
#include "link/ReplyParser.h"

#include <functional>

using namespace LinkFrame;

namespace {

// One gas record of 56 characters.
QByteArray gasRecord(const char* shortName)
{
    // Field widths are 3 + 10 + 4 × 8 + 4 + 4 + 1 + 2 = 56. `leftJustified` only pads, so a short
    // name longer than 3 characters would lengthen the record.
    QByteArray r = QByteArray(shortName).leftJustified(3, ' ') + QByteArray("Methane").leftJustified(10, ' ')
                   + "  100.00" + "   10.00" + "    1.00" + "    0.10" + "%LEL" + "%LEL" + "0" + "01";
    return r;
}

}  // namespace

// Each test starts with a cleared record attached to the link, so parsed values land in `inst`.
class ReplyParserTest : public LinkFixture
{
protected:
    void SetUp() override
    {
        LinkFixture::SetUp();
        inst.ClearDatas();
        inst.ClearChangeFlags();
        link->setInstrument(&inst);
    }
    // Wraps `params` in a frame for `code`; the acknowledgement byte defaults to ACK.
    bool parse(const QByteArray& code, const QByteArray& params, char ack = ACK)
    {
        return link->ParseResponse(reply(code, params, ack));
    }
    clsInstrument inst;
};

// One table row. `name` labels the trace, `result` is the expected return of `ParseResponse`, and
// a null `check` means only the return value is tested.
struct ReplyCase
{
    const char* name;
    QByteArray code;
    QByteArray params;
    bool result;
    std::function<void(const clsInstrument&, const uclQvif&)> check;
};

TEST_F(ReplyParserTest, ReplyTable)
{
    // 1900-01-01 00:00 is the value the parser leaves for dates it cannot read.
    const QDateTime empty(QDate(1900, 1, 1), QTime(0, 0));
    // Some rows show return value and stored data going separately. "LJ,R early" succeeds whatever
    // its parameters are. "BK,R not hex" returns true but leaves the flag clear. "SW,R six digits"
    // returns false yet stores slot 5. An 11-character clock fails without recording a fail line,
    // while an impossible month records "HC,R".
    const ReplyCase cases[] = {
        {"IN,R trims", "IN,R", " QV123 ", true,
         [](auto& i, auto&) { EXPECT_EQ(i.SerialNo(), "QV123"); EXPECT_FALSE(i.Change_SerialNo()); }},
        {"HN,R", "HN,R", "D77", true, [](auto& i, auto&) { EXPECT_EQ(i.DummySerial(), "D77"); }},
        {"VP,R number", "VP,R", "70000", true, [](auto& i, auto&) { EXPECT_EQ(i.RomNumber(), 70000); }},
        {"VP,R text", "VP,R", "abc", false, [](auto& i, auto&) { EXPECT_EQ(i.RomNumber(), 0); }},
        {"VS,R hex", "VS,R", "1A2B", true, [](auto& i, auto&) { EXPECT_EQ(i.SUM(), "1A2B"); }},
        {"VS,R not hex", "VS,R", "XYZ", false, nullptr},
        {"BS,R", "BS,R", " S-12 ", true, [](auto& i, auto&) { EXPECT_EQ(i.SpecNo(), "S-12"); }},
        {"UJ,R 4", "UJ,R", "4", true, [](auto& i, auto&) { EXPECT_EQ(i.SpecType(), "4"); }},
        {"UJ,R 5", "UJ,R", "5", false, [](auto& i, auto&) { EXPECT_EQ(i.SpecType(), "0"); }},
        {"XS,R id keeps commas", "XS,R", "**,North, Gate", true,
         [](auto& i, auto&) { EXPECT_EQ(i.StationID(), "North, Gate"); EXPECT_FALSE(i.Change_StationID()); }},
        {"XS,R list", "XS,R", "0A,Yard", true, [](auto& i, auto&) { EXPECT_EQ(i.StationList(10), "Yard"); }},
        {"XZ,R id", "XZ,R", "**,Ann", true, [](auto& i, auto&) { EXPECT_EQ(i.UserID(), "Ann"); }},
        {"XZ,R list", "XZ,R", "7F,Bob", true, [](auto& i, auto&) { EXPECT_EQ(i.UserList(127), "Bob"); }},
        {"HC,R", "HC,R", "991231235959", true,
         [](auto& i, auto&) { EXPECT_EQ(i.SysDate(), QDateTime(QDate(2099, 12, 31), QTime(23, 59, 59))); }},
        {"HC,R 11 chars", "HC,R", "99123123595", false, [](auto& i, auto&) { EXPECT_EQ(i.FailLine(), ""); }},
        {"HC,R impossible", "HC,R", "241340123015", false,
         [](auto& i, auto&) { EXPECT_EQ(i.FailLine(), "HC,R"); }},
        {"UW,R", "UW,R", "2", true, [](auto& i, auto&) { EXPECT_EQ(i.DateDispType(), 2); }},
        {"LJ,R early", "LJ,R", "zz", true, nullptr},
        {"SC,R hex", "SC,R", "1E", true, [](auto& i, auto&) { EXPECT_EQ(i.CalLimit(), 30); }},
        {"SC,R not hex", "SC,R", "G1", false, nullptr},
        {"BK,R not hex", "BK,R", "G1", true, [](auto& i, auto&) { EXPECT_FALSE(i.Change_BumpLimit()); }},
        {"AP,R", "AP,R", "1", true, [](auto& i, auto&) { EXPECT_EQ(i.AlarmMode(), 1); }},
        {"AF,R text", "AF,R", "on", false, nullptr},
        {"XP,R", "XP,R", "003C", true,
         [](auto& i, auto&) { EXPECT_EQ(i.Intervals(), 60); EXPECT_FALSE(i.Change_Interval()); }},
        {"U0,R", "U0,R", "1", true, [](auto& i, auto&) { EXPECT_EQ(i.BLEfunction(), 1); }},
        {"O4,R", "O4,R", "1", true, [](auto& i, auto&) { EXPECT_EQ(i.BLEsuspendON(), 1); }},
        {"OI,R", "OI,R", "1,2", true,
         [](auto& i, auto&) { EXPECT_EQ(i.BumpInitialGo(), 1); EXPECT_EQ(i.CalInitialGo(), 2); }},
        {"OI,R three tokens", "OI,R", "1,2,3", false, [](auto& i, auto&) { EXPECT_EQ(i.BumpInitialGo(), 0); }},
        {"WB,R", "WB,R", "1,2,3", true, [](auto& i, auto&) { EXPECT_EQ(i.WB(2), 3); }},
        {"LY,R", "LY,R", "L1,U2", true, [](auto& i, auto&) { EXPECT_EQ(i.LY_Upper(), "U2"); }},
        {"I2,C six digits", "I2,C", "101100", true, [](auto& i, auto&) { EXPECT_EQ(i.I2C(5), 0); }},
        {"I2,R", "I2,R", "1011001", true,
         [](auto& i, auto&) { EXPECT_EQ(i.I2(6), 1); EXPECT_FALSE(i.Change_I2()); }},
        {"US,R", "US,R", "010101", true, [](auto& i, auto&) { EXPECT_EQ(i.Suppress(5), 1); }},
        {"SW,R six digits", "SW,R", "123456", false,
         [](auto& i, auto&) { EXPECT_EQ(i.CalCheckGas(5), 6); }},
        {"BW,R", "BW,R", "1111111", true, [](auto& i, auto&) { EXPECT_EQ(i.BumpCheckGas(6), 1); }},
        {"LK,R", "LK,R", "03,01", true,
         [](auto& i, auto&) { EXPECT_EQ(i.LK(3), 1); EXPECT_TRUE(i.GasEnabled(3)); }},
        {"LK,R off", "LK,R", "02,00", true, [](auto& i, auto&) { EXPECT_FALSE(i.GasEnabled(2)); }},
        {"IG,R", "IG,R", "1,a,b,c,d,e,f,g", true, [](auto& i, auto&) { EXPECT_EQ(i.IGName1(6), "g"); }},
        {"UG,R fills gaps", "UG,R", "2,x,0,1,5,4", true,
         [](auto& i, auto&) {
             // Slot 1 ("x") gets 3, the only value from 0 to 5 not given elsewhere. The change
             // flag is set because the parser altered the data.
             const qint16 want[] = {2, 3, 0, 1, 5, 4};
             for (qint16 k = 0; k < 6; ++k)
                 EXPECT_EQ(i.PortCh(k), want[k]) << k;
             EXPECT_TRUE(i.Change_PortCh());
         }},
        {"UG,R out of range", "UG,R", "6,0,1,2,3,4", false, nullptr},
        {"A7,R", "A7,R", "02,H   25.0,H   50.0,L  100.0,H    2.0,H    1.0", true,
         [](auto& i, auto&) {
             EXPECT_EQ(i.A7_3rd_Rng(2), "L");
             EXPECT_EQ(i.A7_3rd_Data(2), "  100.0");
             EXPECT_FALSE(i.Change_A7(2));
         }},
        {"A3,R", "A3,R", "H1,H2,H3,H4,L5", true,
         [](auto& i, auto&) { EXPECT_EQ(i.A3_Twa_Rng(), "L"); EXPECT_EQ(i.A3_Twa_Data(), "5"); }},
        {"A4,R", "A4,R", "H10,L20", true, [](auto& i, auto&) { EXPECT_EQ(i.A4_Upper_Data(), "20"); }},
        {"S4,R", "S4,R", "01,H5,H6", true, [](auto& i, auto&) { EXPECT_EQ(i.S4_HIUpper_Data(1), "6"); }},
        {"B9,R", "B9,R", "01,H5,L6", true, [](auto& i, auto&) { EXPECT_EQ(i.B9_Upper_Rng(1), "L"); }},
        {"SA,R", "SA,R", "04,H  50.0", true,
         [](auto& i, auto&) { EXPECT_EQ(i.SA_HI_Data(4), "  50.0"); EXPECT_FALSE(i.Change_SA(4)); }},
        {"L9,R list 3", "L9,R", "02,05,x,Propane,a,b,c,d,e,f,g,00000064,000000C8,0000012C,1", true,
         [](auto& i, auto&) {
             // Parameter "02,05" selects list 3 (F3), index 5. Ratio 000000C8 is hex for 200.
             EXPECT_EQ(i.F3GasName(5), "Propane");
             EXPECT_EQ(i.F3GasRatioIEC(5), 200);
             EXPECT_EQ(i.F3GasBaseGasFlag(5), 1);
         }},
        {"L9,R end", "L9,R", "07", true, [](auto&, auto& l) { EXPECT_TRUE(l.EndOfList()); }},
        {"SO,R", "SO,R", "240229123015,1.0,2.0", true,
         [&](auto& i, auto&) {
             // "240229123015" reads as 2024-02-29 12:30:15; slot 1 was not in the reply and keeps
             // the empty date.
             EXPECT_EQ(i.SO_Hi_Date(0), QDateTime(QDate(2024, 2, 29), QTime(12, 30, 15)));
             EXPECT_EQ(i.SO_Hi_After(0), "2.0");
             EXPECT_EQ(i.SO_Hi_Date(1), empty);
         }},
        {"BO,R", "BO,R", "240101000000,P,50", true, [](auto& i, auto&) { EXPECT_EQ(i.BO_Hi_Conc(0), "50"); }},
        {"GJ,R short record", "GJ,R",
         gasRecord("LEL") + "," + gasRecord("O2") + "," + gasRecord("H2S") + "," + gasRecord("CO") + ","
             + gasRecord("---") + "," + gasRecord("---") + "," + gasRecord("---").left(55),
         false, [](auto& i, auto&) { EXPECT_EQ(i.gasName3(0), ""); }},
        {"GJ,R", "GJ,R",
         gasRecord("LEL") + "," + gasRecord("O2") + "," + gasRecord("H2S") + "," + gasRecord("CO") + ","
             + gasRecord("---") + "," + gasRecord("---") + "," + gasRecord("---"),
         true,
         [](auto& i, auto&) {
             EXPECT_EQ(i.gasName3(1), "O2");
             EXPECT_TRUE(i.GasEnabled(0));
             EXPECT_FALSE(i.GasEnabled(4));
             EXPECT_FALSE(i.Change_GasEnable(0));
         }},
        {"write echoes", "XZ,W", "", true, nullptr},
        {"XP,W echo", "XP,W", "0000", true, nullptr},
        {"XP,W other", "XP,W", "0001", false, nullptr},
        {"O4,W echo", "O4,W", "0", true, nullptr},
        {"MX,R", "MX,R", "", false, nullptr},
        {"unknown code", "QQ,R", "1", false, nullptr},
        {"lower-case code", "in,r", "A", false, nullptr},
    };
    // Every case starts from a cleared record and `EndOfList` false, so no row depends on an
    // earlier one.
    for (const ReplyCase& c : cases) {
        SCOPED_TRACE(c.name);
        inst.ClearDatas();
        inst.ClearChangeFlags();
        for (qint16 g = 0; g < 7; ++g)
            inst.setFGasSize(g, 0);  // as the settings read does before each gas-factor list
        link->setEndOfList(false);
        EXPECT_EQ(parse(c.code, c.params), c.result);
        if (c.check) {
            // A check that throws is recorded as a failure of that case instead of ending the
            // whole table.
            try {
                c.check(inst, *link);
            } catch (const std::exception& e) {
                ADD_FAILURE() << e.what();
            }
        }
    }
}

TEST_F(ReplyParserTest, FrameChecks)
{
    // 15 characters: the shortest frame.
    const QByteArray shortest = reply("XS,W", "");
    // Code plus framing with no parameters gives 15 characters, the shortest frame.
    ASSERT_EQ(shortest.size(), 15);
    EXPECT_TRUE(link->ParseResponse(shortest));
    // One character short is rejected and logged as a format error.
    EXPECT_FALSE(link->ParseResponse(shortest.mid(1)));
    EXPECT_EQ(logLines().back(), QStringLiteral("<<< Format error >>>"));

    QByteArray wrong = reply("IN,R", "ABC");
    // One character near the end is changed ('9' becomes '8', anything else the next character),
    // so it always differs and the frame is refused without storing the serial number.
    wrong[wrong.size() - 2] = wrong[wrong.size() - 2] == '9' ? '8' : char(wrong[wrong.size() - 2] + 1);
    EXPECT_FALSE(link->ParseResponse(wrong));
    EXPECT_NE(inst.SerialNo(), QStringLiteral("ABC"));

    // A read reply is parsed and stored even when it carries NAK.
    EXPECT_TRUE(parse("IN,R", "NAKED", NAK));
    EXPECT_EQ(inst.SerialNo(), QStringLiteral("NAKED"));

    // 52 comma-ended tokens are more than a WB reply is accepted with.
    QByteArray many;
    for (int k = 0; k < 52; ++k)
        many += "1,";
    EXPECT_FALSE(parse("WB,R", many));
}

// A NAK to a write is a response error. A NAK to a confirm poll still returns true but leaves
// `AckFlag` false; an ACKed DW,C sets it.
TEST_F(ReplyParserTest, AcknowledgementReplies)
{
    EXPECT_FALSE(parse("XC,W", "", NAK));
    EXPECT_EQ(logLines().back(), QStringLiteral("<<< Response error >>>"));
    EXPECT_TRUE(parse("RO,W", ""));
    EXPECT_TRUE(parse("DW,W", ""));
    EXPECT_TRUE(parse("XC,C", "", NAK));
    EXPECT_FALSE(link->AckFlag());
    EXPECT_TRUE(parse("DW,C", ""));
    EXPECT_TRUE(link->AckFlag());
}

// After each NAK is refused, the same reply with ACK is accepted.
TEST_F(ReplyParserTest, RefusedSettingWritesAreNotTaken)
{
    // A write the instrument answers with NAK was not taken, whatever its parameters say.
    for (const char* code : {"XZ,W", "XS,W", "UG,W", "A7,W", "SA,W", "A3,W", "UW,W", "OI,W", "I2,W"}) {
        EXPECT_FALSE(parse(code, "", NAK)) << code;
        EXPECT_EQ(logLines().back(), QStringLiteral("<<< Response error >>>"));
        EXPECT_TRUE(parse(code, "")) << code;
    }
    // 600 is 0x0258, the echo an interval write of 600 is expected to carry.
    inst.setIntervals(600);
    EXPECT_FALSE(parse("XP,W", "0258", NAK));
    EXPECT_TRUE(parse("XP,W", "0258"));
}

TEST_F(ReplyParserTest, ImproperClockIsLogged)
{
    EXPECT_FALSE(parse("HC,R", "241340123015"));
    EXPECT_EQ(logLines().back(), QStringLiteral("<<< improper date at HC >>> 241340123015"));
}

// `DataSend` records the frame sent. The reply must equal it, and a frame built by the fixture
// with the same parameters is refused.
TEST_F(ReplyParserTest, ClockWriteMustEchoTheFrameSent)
{
    const QByteArray sent = MakeFrame("HC,W,240305140709");
    link->DataSend(sent, true);
    EXPECT_TRUE(link->ParseResponse(sent));
    EXPECT_FALSE(link->ParseResponse(reply("HC,W", "240305140709")));
    EXPECT_EQ(logLines().back(), QStringLiteral("<<< Response error >>>"));
}

// The echo matches with trailing spaces dropped but not with different letter case.
TEST_F(ReplyParserTest, SerialNumberWriteComparesTheEcho)
{
    inst.setSerialNo(QStringLiteral("QV1"));
    EXPECT_TRUE(parse("IN,W", "QV1  "));
    EXPECT_FALSE(parse("IN,W", "qv1"));
}

// A link with no record fails on IN,R but still succeeds on LJ,R.
TEST_F(ReplyParserTest, WithoutAnInstrumentOnlyEarlyRowsSucceed)
{
    uclQvif bare(std::make_unique<ScriptedSerialPort>(), std::make_unique<ScriptedIrdaPort>());
    // With the timer off, no time-out runs during the parse.
    bare.setTimerEnabled(false);
    EXPECT_FALSE(bare.ParseResponse(reply("IN,R", "A")));
    EXPECT_TRUE(bare.ParseResponse(reply("LJ,R", "1")));
}

// The page writer counts the pages handed over and notes each page's first address.
TEST_F(ReplyParserTest, DumpRepliesFillThePage)
{
    int pages = 0;
    QList<qint32> firstAddresses;
    link->setDumpPageWriter([&] {
        ++pages;
        firstAddresses.append(link->DumpList().addresses[0]);
    });
    // Block 0001 starts at address 128. Its 80 characters make lines of 32, 32 and 16 characters
    // at 128, 144 and 160, and the short last line is padded with 'F'.
    EXPECT_TRUE(parse("EF,R", "0001," + QByteArray(80, 'A')));
    const uclQvif::DumpPage& page = link->DumpList();
    ASSERT_EQ(page.count, 3);
    EXPECT_EQ(page.addresses[0], 128);
    EXPECT_EQ(page.addresses[1], 144);
    EXPECT_EQ(page.addresses[2], 160);
    EXPECT_EQ(page.lines[2], QString(16, u'A') + QString(16, u'F'));

    link->DumpList().count = 0;
    // 256 characters give eight full lines. After the next block brings the total to sixteen, the
    // writer has run once for the page starting at 0 and the count is back to zero.
    EXPECT_TRUE(parse("EF,R", "0000," + QByteArray(256, '0')));
    EXPECT_EQ(link->DumpList().count, 8);
    EXPECT_TRUE(parse("EF,R", "0001," + QByteArray(256, '1')));
    EXPECT_EQ(pages, 1);
    EXPECT_EQ(firstAddresses.value(0), 0);
    EXPECT_EQ(link->DumpList().count, 0);
}

// Takes 14 digits as year, month, day, hour, minute, second. All 'F', empty text, 29 February of a
// non-leap year and 24:60 each give the 1900 empty date.
TEST(ReplyParserDates, ToDateTime)
{
    const QDateTime empty(QDate(1900, 1, 1), QTime(0, 0));
    EXPECT_EQ(ReplyParser::ToDateTime(QStringLiteral("20240229123015")),
              QDateTime(QDate(2024, 2, 29), QTime(12, 30, 15)));
    EXPECT_EQ(ReplyParser::ToDateTime(QString(14, u'F')), empty);
    EXPECT_EQ(ReplyParser::ToDateTime(QString()), empty);
    EXPECT_EQ(ReplyParser::ToDateTime(QStringLiteral("20230229123015")), empty);
    EXPECT_EQ(ReplyParser::ToDateTime(QStringLiteral("20240101246000")), empty);
}
