/*
 * Turns one reply frame from the instrument into stored values. Parse checks the frame's length
 * and its two check digits, keeps the acknowledgement byte, and splits the text into a
 * four-character code and tokens separated by CR or comma. It then looks the code up in a static
 * table of rows. Each row is a member function that reads tokens through T and the hex, decimal
 * and digit converters, then either writes the link's instrument record through inst() or acts on
 * the link itself. Converters and inst() throw StepFailed on bad input or a missing instrument,
 * and Parse catches it and decides the result from the row's early flag.
 */
#include "link/ReplyParser.h"

#include <QSet>

#include "link/LinkFrame.h"
#include "link/uclQvif.h"

#include "instrument/GasInfoRecord.h"
#include "instrument/clsInstrument.h"
#include "platform/VbDate.h"

#include <QHash>

#include <cmath>

using namespace LinkFrame;

namespace {

// Built once on first use and never changed afterwards; maps each reply code, exactly as it
// appears in the frame, to its row. A code missing here makes Parse return false without touching
// the record.
const QHash<QByteArray, ReplyParser::Row>& replyTable()
{
    using P = ReplyParser;
    static const QHash<QByteArray, P::Row> table = {
        // identity, version and connection
        {"IN,R", {false, &P::rowIN}},
        {"IN,W", {false, &P::rowINW}},
        {"HN,R", {false, &P::rowHN}},
        {"VP,R", {false, &P::rowVP}},
        {"VS,R", {false, &P::rowVS}},
        {"BS,R", {false, &P::rowBS}},
        {"UJ,R", {false, &P::rowUJ}},
        {"RC,R", {false, &P::rowRC}},
        // station and user identifiers and lists
        {"XS,R", {false, &P::rowXS}},
        {"XZ,R", {false, &P::rowXZ}},
        {"XS,W", {false, &P::rowNothing}},
        {"XZ,W", {false, &P::rowNothing}},
        // clock and date format
        {"HC,R", {false, &P::rowHC}},
        {"HC,W", {false, &P::rowHCW}},
        {"UW,R", {false, &P::rowUW}},
        {"UW,W", {false, &P::rowNothing}},
        // switches and limits
        {"LJ,R", {true, &P::rowLJ}},
        {"SC,R", {false, &P::rowSC}},
        {"BK,R", {false, &P::rowBK}},
        {"AP,R", {false, &P::rowAP}},
        {"AF,R", {false, &P::rowAF}},
        {"XP,R", {false, &P::rowXP}},
        {"XP,W", {false, &P::rowXPW}},
        {"U0,R", {false, &P::rowU0}},
        {"O4,R", {false, &P::rowO4}},
        {"O4,W", {false, &P::rowO4W}},
        {"OI,R", {false, &P::rowOI}},
        {"OI,W", {false, &P::rowNothing}},
        {"WB,R", {true, &P::rowWB}},
        {"LY,R", {true, &P::rowLY}},
        // per-channel digit strings
        {"I2,C", {true, &P::rowI2C}},
        {"I2,R", {true, &P::rowI2R}},
        {"I2,D", {false, &P::rowNothing}},
        {"I2,W", {false, &P::rowNothing}},
        {"US,R", {true, &P::rowUS}},
        {"UZ,R", {true, &P::rowUZ}},
        {"SW,R", {false, &P::rowSW}},
        {"BW,R", {false, &P::rowBW}},
        // channel records
        {"LK,R", {true, &P::rowLK}},
        {"GJ,R", {false, &P::rowGJ}},
        {"IG,R", {false, &P::rowIG}},
        {"UG,R", {false, &P::rowUG}},
        {"UG,W", {false, &P::rowNothing}},
        // alarm-point and span tables
        {"A7,R", {true, &P::rowA7}},
        {"A3,R", {true, &P::rowA3}},
        {"A4,R", {true, &P::rowA4}},
        {"S4,R", {true, &P::rowS4}},
        {"B9,R", {true, &P::rowB9}},
        {"SA,R", {true, &P::rowSA}},
        {"A7,W", {false, &P::rowNothing}},
        {"A3,W", {false, &P::rowNothing}},
        {"SA,W", {false, &P::rowNothing}},
        // gas-factor library
        {"L9,R", {true, &P::rowL9}},
        // latest calibration and bump test
        {"SO,R", {true, &P::rowSO}},
        {"BO,R", {true, &P::rowBO}},
        // commands and completion
        {"XC,W", {false, &P::rowAckRequired}},
        {"RO,W", {false, &P::rowAckRequired}},
        {"DW,W", {false, &P::rowAckRequired}},
        {"XC,C", {true, &P::rowAckFlag}},
        {"DW,C", {true, &P::rowAckFlag}},
        // commands whose replies carry only the acknowledgement: the writes must be acknowledged, the
        // polls answer ACK when done and NAK while busy
        {"XY,W", {false, &P::rowAckRequired}},
        {"UX,W", {false, &P::rowAckRequired}},
        {"BP,W", {false, &P::rowAckRequired}},
        {"SZ,W", {false, &P::rowAckRequired}},
        {"S1,W", {false, &P::rowS1W}},
        {"XY,C", {true, &P::rowAckFlag}},
        {"UX,C", {true, &P::rowAckFlag}},
        {"SZ,C", {true, &P::rowSZC}},
        // live readings
        {"DN,R", {false, &P::rowDN}},
        // FRAM dump
        {"EF,R", {true, &P::rowEF}},
    };
    return table;
}

// True only for a non-empty text whose every character is an ASCII digit of the base. Base 16
// takes both letter cases, so "1aF" passes while "" and "1G" fail. Any base other than 16 is
// treated as 10.
bool allDigits(const QString& t, int base)
{
    if (t.isEmpty())
        return false;
    for (QChar c : t) {
        const bool ok = base == 16 ? (c.isDigit() || (c.toUpper() >= u'A' && c.toUpper() <= u'F')) : c.isDigit();
        // isDigit also accepts digits of other scripts, so the code-point test keeps them out.
        if (!ok || c.unicode() > 127)
            return false;
    }
    return true;
}

}  // namespace

// ---- frame checks ----

namespace {

// The check digits before the terminator match the frame from its STX through its ETX.
bool checkValueMatches(const QByteArray& frame)
{
    // The two characters before the last byte are the carried value, read as hex; the sum covers
    // everything before them. For a 20-byte frame the digits are bytes 17 and 18, byte 19 is the
    // terminator, and CheckSum sees bytes 0 to 16. Non-hex digits fail the match.
    bool digitsOk = false;
    const int carried = frame.mid(frame.size() - 3, 2).toInt(&digitsOk, 16);
    return digitsOk && carried == CheckSum(frame.left(frame.size() - 3));
}

}  // namespace

QByteArray ReplyParser::ReplyCode(const QByteArray& frame)
{
    // Same length and check-value tests as Parse, but silent: nothing is logged or stored, so a
    // caller can look at the code of any frame. After CRs become commas and StripControl runs, the
    // code is the four characters from offset 4.
    if (frame.size() < 15 || !checkValueMatches(frame))
        return {};
    QByteArray text = frame;
    text.replace(CR, ',');
    return StripControl(text).mid(4, 4);
}

bool ReplyParser::Parse(const QByteArray& frame)
{
    // 15 bytes is the shortest frame these offsets can read: the acknowledgement at byte 10 and
    // the check digits just before the final byte.
    if (frame.size() < 15) {
        m_link.WriteSerialLog(QStringLiteral("<<< Format error >>>"));
        return false;
    }
    if (!checkValueMatches(frame))
        return false;
    // Kept before any row runs, since the settings check below and the acknowledgement rows all
    // read it through acknowledged().
    m_ack = frame.at(10);
    m_frameText = frame;
    // CRs become commas so that the stored text, the code and the parameters all use one
    // separator; rowRC and rowHCW compare against this form.
    m_frameText.replace(CR, ',');
    QByteArray text = StripControl(m_frameText);
    // Drops the four leading characters and the two check digits. The code is then the first four
    // characters, and the parameters start after the comma that follows it, at offset 5. Example:
    // "IN,R,ABC" gives code "IN,R" and parameters "ABC".
    text = text.mid(4);
    text.chop(2);
    m_code = text.left(4);
    m_params = QString::fromLatin1(text.mid(5));

    // The tokenizer is reset on every parse and set to split on CR and comma only, so T(0), T(1)
    // and on are the parameters in order.
    m_tokens.ClearComments();
    m_tokens.ClearDelimiters();
    m_tokens.ClearStrings();
    m_tokens.AddDelimiters(QString(QChar(CR)));
    m_tokens.AddDelimiters(QStringLiteral(","));
    try {
        m_tokens.setSource(m_params);
    } catch (const std::exception&) {
        return false;  // more tokens than a reply can carry
    }

    const auto it = replyTable().constFind(m_code);
    if (it == replyTable().constEnd())
        return false;
    // An instrument that refuses a setting has not taken it: an upload must not count it as written.
    static const QSet<QByteArray> settingWrites = {"XZ,W", "XS,W", "IN,W", "UG,W", "A7,W", "SA,W", "A3,W",
                                                   "XP,W", "UW,W", "OI,W", "O4,W", "I2,W"};
    // Checked before the row runs, so a NAK to one of these writes stores nothing and is logged.
    // Rows for other codes decide for themselves what the acknowledgement means.
    if (settingWrites.contains(m_code) && !acknowledged()) {
        m_link.WriteSerialLog(QStringLiteral("<<< Response error >>>"));
        return false;
    }
    // An early row's result is fixed before it runs: even if it returns false or throws, the reply
    // counts as understood. For other rows the row's own return decides, and a throw leaves false.
    // Example: "LJ,R" with a non-hex token makes hex16 throw, yet Parse returns true; "SC,R" in
    // the same case returns false. Values stored before the throw stay in the record either way.
    bool result = it->early;
    try {
        const bool completed = (this->*(it->run))();
        if (!it->early)
            result = completed;
    } catch (...) {
        // A step that could not complete ends the parse; what was stored stays.
    }
    return result;
}

QDateTime ReplyParser::ToDateTime(const QString& text)
{
    // Reads fixed widths 4, 2, 2, 2, 2, 2 from offsets 0, 4, 6, 8, 10 and 12. Characters past the
    // 14th are ignored. A short field or a non-digit returns the 1900 value at once, and so do
    // fields that read but make no real date or time, such as month 13 or hour 24.
    static const QDateTime empty(QDate(1900, 1, 1), QTime(0, 0));
    const int widths[] = {4, 2, 2, 2, 2, 2};
    int pos = 0;
    int parts[6];
    for (int i = 0; i < 6; ++i) {
        const QString part = text.mid(pos, widths[i]);
        if (part.size() != widths[i] || !allDigits(part, 10))
            return empty;
        parts[i] = part.toInt();
        pos += widths[i];
    }
    const QDate date(parts[0], parts[1], parts[2]);
    const QTime time(parts[3], parts[4], parts[5]);
    if (!date.isValid() || !time.isValid())
        return empty;
    return VbDate::Make(date, time);
}

// ---- conversions ----

clsInstrument& ReplyParser::inst() const
{
    // Every record row reaches the record through here, so a link without an instrument ends the
    // parse through StepFailed rather than dereferencing null.
    if (!m_link.Instrument())
        throw StepFailed{};
    return *m_link.Instrument();
}

bool ReplyParser::isHex(const QString& t)
{
    // At most eight hex digits, so the value always fits in 32 bits.
    return t.size() <= 8 && allDigits(t, 16);
}

bool ReplyParser::isNumber(const QString& t)
{
    const QString s = t.trimmed();
    if (s.isEmpty())
        return false;
    bool ok = false;
    const double v = s.toDouble(&ok);
    // Rejects infinities, NaN and exponent forms such as "1e3", so only plain decimal text counts;
    // surrounding spaces are allowed.
    return ok && std::isfinite(v) && !s.contains(u'e', Qt::CaseInsensitive);
}

qint32 ReplyParser::hex32(const QString& t)
{
    if (!isHex(t))
        throw StepFailed{};
    // The bits are kept as they are: "FFFFFFFF" becomes -1.
    return static_cast<qint32>(t.toUInt(nullptr, 16));
}

qint16 ReplyParser::hex16(const QString& t)
{
    const quint32 v = static_cast<quint32>(hex32(t));
    // The range is checked on the unsigned value before narrowing, so "FFFF" gives -1 and "10000"
    // throws.
    if (v > 0xFFFF)
        throw StepFailed{};
    return static_cast<qint16>(static_cast<quint16>(v));
}

quint8 ReplyParser::hex8(const QString& t)
{
    const quint32 v = static_cast<quint32>(hex32(t));
    if (v > 0xFF)
        throw StepFailed{};
    return static_cast<quint8>(v);
}

qint32 ReplyParser::dec32(const QString& t)
{
    if (!isNumber(t))
        throw StepFailed{};
    const double v = std::nearbyint(t.trimmed().toDouble());  // half to even, as the rounding mode is
    // Checked on the rounded value, so "2147483647.4" passes and "2147483647.6" throws.
    if (v < -2147483648.0 || v > 2147483647.0)
        throw StepFailed{};
    return static_cast<qint32>(v);
}

qint16 ReplyParser::dec16(const QString& t)
{
    const qint32 v = dec32(t);
    if (v < -32768 || v > 32767)
        throw StepFailed{};
    return static_cast<qint16>(v);
}

qint16 ReplyParser::digit(const QString& t, int k)
{
    // k counts from 1. A missing position or a character that is not an ASCII digit throws, so
    // rows that loop over channels store the channels before the bad one and then stop. Example:
    // T(0) = "01x" makes digit(T(0), 3) throw after channels 0 and 1 are stored.
    if (k < 1 || k > t.size() || !t.at(k - 1).isDigit() || t.at(k - 1).unicode() > 127)
        throw StepFailed{};
    return static_cast<qint16>(t.at(k - 1).digitValue());
}

bool ReplyParser::acknowledged() const
{
    return m_ack == ACK;
}

// ---- rows that act on the link ----

bool ReplyParser::rowRC()
{
    // The reply counts only if the model name appears somewhere in the frame text. connectionMade
    // runs only when the link is not already connected, so repeated replies do not call it again.
    if (!m_frameText.contains(m_link.ModelName().toLatin1()))
        return false;
    if (m_link.ConnectStatus() != uclQvif::kConnected)
        m_link.connectionMade();
    return true;
}

bool ReplyParser::rowHCW()
{
    // The instrument must echo the clock write exactly. The comparison is byte for byte between
    // LastFrameSent and the frame with CRs read as commas.
    if (m_frameText == m_link.LastFrameSent())
        return true;
    m_link.WriteSerialLog(QStringLiteral("<<< Response error >>>"));
    return false;
}

bool ReplyParser::rowAckRequired()
{
    if (acknowledged())
        return true;
    m_link.WriteSerialLog(QStringLiteral("<<< Response error >>>"));
    return false;
}

bool ReplyParser::rowAckFlag()
{
    // Records the acknowledgement for whoever polls and always reports the reply as understood, so
    // a busy NAK is a normal answer here.
    m_link.setAckFlag(acknowledged());
    return true;
}

// The span write's acknowledgement carries the per-channel result of the span.
bool ReplyParser::rowS1W()
{
    // A NAK leaves the span status text as it was.
    if (!rowAckRequired())
        return false;
    m_link.setSpanStatusText(T(0));
    return true;
}

// The zero poll's final answer carries the per-channel result of the zero calibration.
bool ReplyParser::rowSZC()
{
    // The flag is set on every poll, but the status text only on the final ACK, so a busy NAK does
    // not overwrite it.
    rowAckFlag();
    if (acknowledged())
        m_link.setZeroStatusText(T(0));
    return true;
}

// The readings of the first four channels and the temperature, as decimal numbers in the units
// the instrument shows; they go to whoever watches the readings and stay out of the record.
bool ReplyParser::rowDN()
{
    constexpr int kReadings = 5;
    // Needs ACK and at least five tokens. Every token is checked before the signal is emitted, so
    // a single bad reading emits nothing.
    if (!rowAckRequired() || m_tokens.TokenCount() < kReadings)
        return false;
    double v[kReadings] = {};
    for (int i = 0; i < kReadings; ++i) {
        if (!isNumber(T(i)))
            return false;
        v[i] = T(i).trimmed().toDouble();
    }
    emit m_link.Densty(v[0], v[1], v[2], v[3], v[4]);
    return true;
}

bool ReplyParser::rowEF()
{
    QString text = T(1);
    // The page number in T(0) is hex, and each unit is 128 address steps: T(0) = "2" gives base
    // 256.
    const qint32 base = hex32(T(0)) * 128;
    uclQvif::DumpPage& page = m_link.DumpList();
    // T(1) is cut into 32-character lines, each 16 address steps after the one before, and a short
    // last line is padded with 'F'. Example: 80 characters give three lines at base, base+16 and
    // base+32, the third being 16 characters plus 16 'F'. Lines fill the shared page slot by slot.
    // When the sixteenth is stored the page is written and counting restarts at slot 0, so one
    // page may span several replies.
    for (int k = 0; !text.isEmpty(); ++k) {
        QString line = text.left(32);
        text.remove(0, 32);
        if (line.size() < 32)
            line = line.leftJustified(32, u'F');
        // Clamped to slots 0 to 15 whatever count holds on entry.
        const int at = qBound(0, int(page.count), 15);
        page.lines[at] = line;
        page.addresses[at] = base + 16 * k;
        if (++page.count > 15) {
            m_link.WriteDumpPage();
            page.count = 0;
        }
    }
    return true;
}

// ---- rows that fill the instrument record ----

bool ReplyParser::rowIN()
{
    // Storing a value read from the instrument clears its change flag, marking record and
    // instrument as agreeing; the same pairing recurs in the rows below.
    inst().setSerialNo(T(0).trimmed());
    inst().setChange_SerialNo(false);
    return true;
}

bool ReplyParser::rowINW()
{
    // A serial write is confirmed only when the echoed serial matches the record, ignoring
    // surrounding spaces.
    return T(0).trimmed() == inst().SerialNo().trimmed();
}

bool ReplyParser::rowHN()
{
    inst().setDummySerial(T(0).trimmed());
    inst().setChange_DummySerial(false);
    return true;
}

bool ReplyParser::rowVP()
{
    // Checked first so that bad text returns false instead of throwing; dec32 can still throw when
    // the number lies outside 32 bits.
    if (!isNumber(T(0)))
        return false;
    inst().setRomNumber(dec32(T(0)));
    return true;
}

bool ReplyParser::rowVS()
{
    if (!isHex(T(0)))
        return false;
    inst().setSUM(T(0));
    return true;
}

bool ReplyParser::rowBS()
{
    inst().setSpecNo(T(0).trimmed());
    inst().setChange_SpecNo(false);
    return true;
}

bool ReplyParser::rowUJ()
{
    // Only the single characters 0 to 4 are accepted; anything else leaves the record unchanged.
    static const QStringList types = {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"),
                                      QStringLiteral("3"), QStringLiteral("4")};
    if (!types.contains(T(0)))
        return false;
    inst().setSpecType(T(0));
    inst().setChange_SpecType(false);
    return true;
}

bool ReplyParser::rowXS()
{
    // "**" addresses the current identifier; any other first token is a hex list index. P4 is the
    // parameter text after its first three characters, that is after a two-character index and its
    // comma, so commas inside the identifier stay in it.
    if (T(0) == u"**") {
        inst().setStationID(P4());
        inst().setChange_StationID(false);
    } else {
        const qint16 i = hex16(T(0));
        inst().setStationList(i, P4());
        inst().setChange_StationList(i, false);
    }
    return true;
}

bool ReplyParser::rowXZ()
{
    if (T(0) == u"**") {
        inst().setUserID(P4());
        inst().setChange_UserID(false);
    } else {
        const qint16 i = hex16(T(0));
        inst().setUserList(i, P4());
        inst().setChange_UserList(i, false);
    }
    return true;
}

bool ReplyParser::rowHC()
{
    const QString t = T(0);
    // The instrument sends 12 digits with a two-digit year. "20" is prefixed to make the 14
    // characters ToDateTime reads.
    if (t.size() != 12)
        return false;
    const QDateTime when = allDigits(t, 10) ? ToDateTime(QStringLiteral("20") + t) : QDateTime();
    // The 1900 value is how ToDateTime reports bad text, so it counts as a failure here, and the
    // failing code is recorded on the instrument.
    if (!when.isValid() || when == ToDateTime(QString())) {
        inst().setFailLine(QStringLiteral("HC,R"));
        m_link.WriteSerialLog(QStringLiteral("<<< improper date at HC >>> ") + t);
        return false;
    }
    inst().setSysDate(when);
    // Milliseconds from the instrument clock to the PC clock at the moment of reading; positive
    // when the instrument runs behind.
    inst().setSysDateOffset(when.msecsTo(QDateTime::currentDateTime()));
    return true;
}

bool ReplyParser::rowUW()
{
    inst().setDateDispType(dec16(T(0)));
    inst().setChange_DateDispType(false);
    return true;
}

bool ReplyParser::rowLJ()
{
    inst().setLELtype(hex16(T(0)));
    return true;
}

bool ReplyParser::rowSC()
{
    if (!isHex(T(0)))
        return false;
    inst().setCalLimit(hex16(T(0)));
    inst().setChange_CalLimit(false);
    return true;
}

bool ReplyParser::rowBK()
{
    // A non-hex limit is skipped, but the reply still counts as understood; rowU0 and rowO4 follow
    // the same rule.
    if (isHex(T(0))) {
        inst().setBumpLimit(hex16(T(0)));
        inst().setChange_BumpLimit(false);
    }
    return true;
}

bool ReplyParser::rowAP()
{
    if (!isNumber(T(0)))
        return false;
    inst().setAlarmMode(dec16(T(0)));
    inst().setChange_AlarmMode(false);
    return true;
}

bool ReplyParser::rowAF()
{
    if (!isNumber(T(0)))
        return false;
    inst().setAlarmOnOff(dec16(T(0)));
    inst().setChange_AlarmOnOff(false);
    return true;
}

bool ReplyParser::rowXP()
{
    if (!isHex(T(0)))
        return false;
    inst().setIntervals(hex16(T(0)));
    inst().setChange_Interval(false);
    return true;
}

bool ReplyParser::rowXPW()
{
    // A write is confirmed only when the echoed value, read as hex, equals what the record holds.
    return isHex(T(0)) && hex16(T(0)) == inst().Intervals();
}

bool ReplyParser::rowU0()
{
    if (isHex(T(0)))
        inst().setBLEfunction(hex16(T(0)));
    return true;
}

bool ReplyParser::rowO4()
{
    if (isHex(T(0))) {
        inst().setBLEsuspendON(hex16(T(0)));
        inst().setChange_BLEsuspendON(false);
    }
    return true;
}

bool ReplyParser::rowO4W()
{
    return isHex(T(0)) && hex16(T(0)) == inst().BLEsuspendON();
}

bool ReplyParser::rowOI()
{
    // Needs exactly two tokens, bump then calibration; any other count stores nothing.
    if (m_tokens.TokenCount() != 2)
        return false;
    inst().setBumpInitialGo(hex16(T(0)));
    inst().setChange_BumpInitialGo(false);
    inst().setCalInitialGo(hex16(T(1)));
    inst().setChange_CalInitialGo(false);
    return true;
}

bool ReplyParser::rowWB()
{
    // Three decimal values. This row is early, so a bad value stops the storing but the reply
    // still counts.
    for (qint16 i = 0; i < 3; ++i)
        inst().setWB(i, dec16(T(i)));
    return true;
}

bool ReplyParser::rowLY()
{
    inst().setLY_Lower(T(0));
    inst().setLY_Upper(T(1));
    return true;
}

bool ReplyParser::rowI2C()
{
    // Seven channels, one digit each, read from the first seven characters; any characters after
    // those are ignored.
    for (qint16 g = 0; g <= 6; ++g)
        inst().setI2C(g, digit(T(0), g + 1));
    return true;
}

bool ReplyParser::rowI2R()
{
    for (qint16 g = 0; g <= 6; ++g)
        inst().setI2(g, digit(T(0), g + 1));
    inst().setChange_I2(false);
    return true;
}

bool ReplyParser::rowUS()
{
    for (qint16 g = 0; g <= 5; ++g)
        inst().setSuppress(g, digit(T(0), g + 1));
    return true;
}

bool ReplyParser::rowUZ()
{
    for (qint16 g = 0; g <= 5; ++g)
        inst().setZero(g, digit(T(0), g + 1));
    return true;
}

bool ReplyParser::rowSW()
{
    for (qint16 g = 0; g <= 6; ++g)
        inst().setCalCheckGas(g, digit(T(0), g + 1));
    return true;
}

bool ReplyParser::rowBW()
{
    for (qint16 g = 0; g <= 6; ++g)
        inst().setBumpCheckGas(g, digit(T(0), g + 1));
    return true;
}

bool ReplyParser::rowLK()
{
    const qint16 g = hex8(T(0));
    inst().setLK(g, hex8(T(1)));
    // Enabled follows the text, not the number: only the exact text "00" disables the channel.
    inst().setGasEnabled(g, T(1) != u"00");
    return true;
}

bool ReplyParser::rowGJ()
{
    // All seven records are checked to be 56 characters before any is stored, so a malformed reply
    // leaves every channel as it was.
    for (int g = 0; g <= 6; ++g)
        if (T(g).size() != 56)
            return false;
    for (qint16 g = 0; g <= 6; ++g) {
        SetGasInfo(T(g), inst(), g);
        inst().setChange_GasEnable(g, false);
    }
    return true;
}

bool ReplyParser::rowIG()
{
    const qint16 k = hex16(T(0));
    for (qint16 g = 0; g <= 6; ++g) {
        // T(0) selects one of three name sets; any other value stores nothing yet returns true.
        if (k == 0)
            inst().setIGName0(g, T(g + 1));
        else if (k == 1)
            inst().setIGName1(g, T(g + 1));
        else if (k == 2)
            inst().setIGName2(g, T(g + 1));
    }
    return true;
}

bool ReplyParser::rowUG()
{
    // Numeric tokens are kept as given and must be ports 0 to 5; a number outside that range
    // returns false, with earlier ports already stored. Non-numeric tokens become -1 and are then
    // given the lowest ports not yet taken, in order. Example: "2", "x", "0", "x", "x", "x" gives
    // 2, 1, 0, 3, 4, 5.
    bool used[6] = {};
    for (qint16 i = 0; i <= 5; ++i) {
        if (isNumber(T(i))) {
            inst().setPortCh(i, dec16(T(i)));
            const qint16 v = inst().PortCh(i);
            if (v < 0 || v > 5)
                return false;
            used[v] = true;
            inst().setChange_PortCh(false);
        } else {
            inst().setPortCh(i, -1);
        }
    }
    for (qint16 i = 0; i <= 5; ++i) {
        if (inst().PortCh(i) != -1)
            continue;
        for (qint16 p = 0; p <= 5; ++p) {
            if (!used[p]) {
                inst().setPortCh(i, p);
                used[p] = true;
                break;
            }
        }
    }
    return true;
}

bool ReplyParser::rowA7()
{
    const qint16 g = hex16(T(0));
    clsInstrument& r = inst();
    // Each limit token is one range letter followed by its value: "A500" stores letter "A" and
    // value "500". An empty token stores two empty strings.
    r.setA7_1st_Rng(g, rangeLetter(T(1)));
    r.setA7_1st_Data(g, rangeValue(T(1)));
    r.setA7_2nd_Rng(g, rangeLetter(T(2)));
    r.setA7_2nd_Data(g, rangeValue(T(2)));
    r.setA7_3rd_Rng(g, rangeLetter(T(3)));
    r.setA7_3rd_Data(g, rangeValue(T(3)));
    r.setA7_Stel_Rng(g, rangeLetter(T(4)));
    r.setA7_Stel_Data(g, rangeValue(T(4)));
    r.setA7_Twa_Rng(g, rangeLetter(T(5)));
    r.setA7_Twa_Data(g, rangeValue(T(5)));
    r.setChange_A7(g, false);
    return true;
}

bool ReplyParser::rowA3()
{
    clsInstrument& r = inst();
    r.setA3_1st_Rng(rangeLetter(T(0)));
    r.setA3_1st_Data(rangeValue(T(0)));
    r.setA3_2nd_Rng(rangeLetter(T(1)));
    r.setA3_2nd_Data(rangeValue(T(1)));
    r.setA3_3rd_Rng(rangeLetter(T(2)));
    r.setA3_3rd_Data(rangeValue(T(2)));
    r.setA3_Stel_Rng(rangeLetter(T(3)));
    r.setA3_Stel_Data(rangeValue(T(3)));
    r.setA3_Twa_Rng(rangeLetter(T(4)));
    r.setA3_Twa_Data(rangeValue(T(4)));
    r.setChange_A3(false);
    return true;
}

bool ReplyParser::rowA4()
{
    clsInstrument& r = inst();
    r.setA4_Lower_Rng(rangeLetter(T(0)));
    r.setA4_Lower_Data(rangeValue(T(0)));
    r.setA4_Upper_Rng(rangeLetter(T(1)));
    r.setA4_Upper_Data(rangeValue(T(1)));
    return true;
}

bool ReplyParser::rowS4()
{
    const qint16 g = hex16(T(0));
    clsInstrument& r = inst();
    r.setS4_HILower_Rng(g, rangeLetter(T(1)));
    r.setS4_HILower_Data(g, rangeValue(T(1)));
    r.setS4_HIUpper_Rng(g, rangeLetter(T(2)));
    r.setS4_HIUpper_Data(g, rangeValue(T(2)));
    return true;
}

bool ReplyParser::rowB9()
{
    const qint16 g = hex16(T(0));
    clsInstrument& r = inst();
    r.setB9_Lower_Rng(g, rangeLetter(T(1)));
    r.setB9_Lower_Data(g, rangeValue(T(1)));
    r.setB9_Upper_Rng(g, rangeLetter(T(2)));
    r.setB9_Upper_Data(g, rangeValue(T(2)));
    return true;
}

bool ReplyParser::rowSA()
{
    const qint16 g = hex16(T(0));
    inst().setSA_HI_Rng(g, rangeLetter(T(1)));
    inst().setSA_HI_Data(g, rangeValue(T(1)));
    inst().setChange_SA(g, false);
    return true;
}

bool ReplyParser::rowL9()
{
    static const QStringList lists = {QStringLiteral("00"), QStringLiteral("01"), QStringLiteral("02"),
                                      QStringLiteral("03"), QStringLiteral("04"), QStringLiteral("05"),
                                      QStringLiteral("06")};
    // A first token outside "00" to "06" is how the instrument ends the library: it marks the end
    // of the list and counts as understood.
    const int list = lists.indexOf(T(0));
    if (list < 0) {
        m_link.setEndOfList(true);
        return true;
    }
    const qint16 i = hex16(T(1));
    clsInstrument& r = inst();
// List 0 fills the F1 setters, and so on up to list 6 and F7. The name is token 3, and the three
// ratios and the base flag are tokens 11 to 14, all hex.
#define QV_STORE_FGAS(n)                                                                                   \
    case n - 1:                                                                                            \
        r.setF##n##GasName(i, T(3));                                                                       \
        r.setF##n##GasRatioISO(i, hex32(T(11)));                                                           \
        r.setF##n##GasRatioIEC(i, hex32(T(12)));                                                           \
        r.setF##n##GasRatioSTN(i, hex32(T(13)));                                                           \
        r.setF##n##GasBaseGasFlag(i, hex16(T(14)));                                                        \
        break;
    switch (list) {
        QV_STORE_FGAS(1)
        QV_STORE_FGAS(2)
        QV_STORE_FGAS(3)
        QV_STORE_FGAS(4)
        QV_STORE_FGAS(5)
        QV_STORE_FGAS(6)
        QV_STORE_FGAS(7)
    }
#undef QV_STORE_FGAS
    return true;
}

bool ReplyParser::rowSO()
{
    // Seven triples, with channel g at tokens 3g to 3g+2: date, value before, value after. A date
    // that does not read is stored as the 1900 value, not rejected.
    for (qint16 g = 0; g <= 6; ++g) {
        inst().setSO_Hi_Date(g, ToDateTime(QStringLiteral("20") + T(3 * g)));
        inst().setSO_Hi_Before(g, T(3 * g + 1));
        inst().setSO_Hi_After(g, T(3 * g + 2));
    }
    return true;
}

bool ReplyParser::rowBO()
{
    for (qint16 g = 0; g <= 6; ++g) {
        // Same layout as rowSO, with result and concentration in place of before and after.
        inst().setBO_Hi_Date(g, ToDateTime(QStringLiteral("20") + T(3 * g)));
        inst().setBO_Hi_Result(g, T(3 * g + 1));
        inst().setBO_Hi_Conc(g, T(3 * g + 2));
    }
    return true;
}
