/*
 * Checks the settings-change decoder, which compares two hex texts of a settings page and gives
 * one "label<TAB>value" line per changed parameter, and the parameter list it walks. Most cases
 * copy the sample block from the image builder, change a few bytes through its chaining setters
 * and compare the lines against the untouched sample. An all-F text is used as the before of the
 * first row, so every parameter that is not erased gets listed. Other tests cover the list's
 * layout, hex parsing, texts of any length, the code page for texts and a golden file of chosen
 * pairs.
 */
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include "logs/setting/SettingChangeDecoder.h"
#include "logs/setting/SettingParameters.h"
#include "platform/CodePage.h"
#include "support/SettingImageBuilder.h"

namespace {

using SettingPages::Block;
using SettingParameters::Shown;

// Same length as `hex`, every digit F, so each byte of the page reads 0xFF, the erased value.
QString allF(const QString& hex)
{
    return QString(hex.size(), u'F');
}

QStringList lines(const Block& before, const Block& after)
{
    return SettingChangeDecoder::ChangedLines(before.hex(), after.hex());
}

// The one line of a change made to the sample block.
QStringList changed(const std::function<void(Block&)>& change)
{
    // A fresh sample on each call, so `after` differs from the before text only by what `change`
    // does.
    Block after = SettingPages::Sample();
    change(after);
    return lines(SettingPages::Sample(), after);
}

// The expected line form: the label, a tab, then the shown value.
QString line(const QString& label, const QString& value)
{
    return label + u'\t' + value;
}

// Sets the ANSI code page for one scope and restores the saved one in the destructor, so a test
// that stops part way still leaves later tests on the old page.
class CodePageScope
{
public:
    explicit CodePageScope(int page) : m_saved(CodePage::Ansi()) { CodePage::setAnsi(page); }
    ~CodePageScope() { CodePage::setAnsi(m_saved); }

private:
    int m_saved;
};

TEST(SettingParameters, ListCoversTheComparedBytesInPageOrder)
{
    const auto& list = SettingParameters::List();
    // 143 parameters in all. The loop below checks that they tile the compared bytes from 12 up to
    // 431 with no gap or overlap; for example, a two-byte parameter at 12 makes the next one start
    // at 14.
    ASSERT_EQ(list.size(), 143u);
    EXPECT_EQ(std::count_if(list.begin(), list.end(), [](const auto& p) { return p.Offset < 306; }), 99);
    int next = 12;
    for (const auto& p : list) {
        EXPECT_EQ(p.Offset, next) << p.Label.toStdString();
        next = p.Offset + p.Bytes;
        // The one joined text has a head ending at 256 and a tail from 268, so bytes 256 to 267
        // belong to no parameter and are never compared.
        if (p.Kind == Shown::JoinedText) {
            EXPECT_EQ(next, 256);
            EXPECT_EQ(p.TailOffset, 268);
            next = p.TailOffset + p.TailBytes;
        }
    }
    // The last parameter ends just before byte 432, where comparing stops.
    EXPECT_EQ(next, 432);
}

TEST(SettingParameters, GroupMembersCarryTheirGasNumber)
{
    const auto& list = SettingParameters::List();
    // Gas 3's 2nd alarm point and gas 7's calibration concentration.
    const auto at = [&](int offset) {
        return std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.Offset == offset; });
    };
    EXPECT_EQ(at(129)->Label, QStringLiteral("2nd警報点 ｶﾞｽ3"));
    EXPECT_EQ(at(175)->Label, QStringLiteral("TWA警報点 ｶﾞｽ7"));
    EXPECT_EQ(at(210)->Label, QStringLiteral("調整用濃度 ｶﾞｽ7"));
    // The language list has 16 texts, so a byte of 16 in the cases below falls outside it and
    // shows as its number.
    EXPECT_EQ(SettingParameters::ChoiceTexts(SettingParameters::ChoiceList::Language).size(), 16);
}

TEST(SettingChangeDecoder, EqualBlocksGiveNoLine)
{
    EXPECT_TRUE(lines(SettingPages::Sample(), SettingPages::Sample()).isEmpty());
}

// Each parameter changed on its own gives exactly its own line.
TEST(SettingChangeDecoder, EveryParameterChangedAloneGivesItsLine)
{
    for (const auto& p : SettingParameters::List()) {
        // The joined text is changed at its tail's first byte, and every other parameter at its
        // first byte. Flipping the lowest bit always gives a different value.
        const int at = p.Kind == Shown::JoinedText ? p.TailOffset : p.Offset;
        const QStringList got = changed([&](Block& b) { b.byte(at, quint8(b.page()[at]) ^ 0x01); });
        ASSERT_EQ(got.size(), 1) << p.Label.toStdString();
        // Value-code lines add a range note in brackets after the label, so both forms are
        // accepted.
        EXPECT_TRUE(got[0].startsWith(p.Label + u'\t') || got[0].startsWith(p.Label + QStringLiteral(" (")))
            << got[0].toStdString();
    }
}

TEST(SettingChangeDecoder, FirstRowListsWhatIsNotErased)
{
    const Block sample = SettingPages::Sample();
    // Against an all-F before, each of the sample's 143 parameters differs and is listed.
    EXPECT_EQ(SettingChangeDecoder::ChangedLines(allF(sample.hex()), sample.hex()).size(), 143);

    Block erased = sample;
    // This erases three parameters: the word at 107, the three bytes at 17 and the byte at 428.
    // They drop out of the list, so 143 - 3 = 140.
    erased.word(107, 0xFFFF).fill(17, 3, 0xFF).byte(428, 0xFF);
    const QStringList got = SettingChangeDecoder::ChangedLines(allF(erased.hex()), erased.hex());
    EXPECT_EQ(got.size(), 140);
    EXPECT_FALSE(got.join(u'\n').contains(QStringLiteral("パニックONOFF")));
    // 1002 digits are 501 bytes, which, starting from byte 11 where the hex begins, fill the page
    // up to byte 511.
    EXPECT_TRUE(sample.hex().size() == 1002);
    Block off = sample;
    // A zero at 428 is no longer the erased 0xFF, so its line comes back showing OFF.
    off.byte(428, 0);
    EXPECT_TRUE(SettingChangeDecoder::ChangedLines(allF(off.hex()), off.hex()).contains(line("パニックONOFF", "OFF")));
}

// One row of the parameterised test: a name for the test, a change to the sample, and the lines it
// must give.
struct KindCase
{
    const char* name;
    std::function<void(Block&)> change;
    QStringList expected;
};

class SettingChangeKinds : public ::testing::TestWithParam<KindCase>
{};

TEST_P(SettingChangeKinds, GivesTheLine)
{
    EXPECT_EQ(changed(GetParam().change), GetParam().expected);
}

// Words are little-endian: 0x39 then 0x30 read 0x3039 = 12345, and 1 in the high byte 309 gives
// 256 plus the sample's low byte, 316. A value code's bit 15 picks the range, so 0x1234 and 0x9234
// both show 4660, as HiDigit and LoDigit. 0xFDFD, 0xFEFE and 0xFFFF show Off, Invalid and FFFF,
// but 0xFEFD is a plain count, 0x7EFD in the second range. Longs show unsigned, so 0x80000000
// gives 2147483648. Bytes from 432 on change nothing, and several changes are listed in page
// order.
INSTANTIATE_TEST_SUITE_P(
    Values, SettingChangeKinds,
    ::testing::Values(
        KindCase{"OnOffOneToTwoIsOn", [](Block& b) { b.byte(104, 1); b.byte(104, 2); },
                 {line("ミュートあり／なし", "ON")}},
        KindCase{"OnOffLeakModeOneToTwo", [](Block& b) { b.byte(377, 2); }, {line("リークモードON/OFF", "ON")}},
        KindCase{"WordBothBytes", [](Block& b) { b.byte(222, 0x39).byte(223, 0x30); },
                 {line("バックライト点灯時間", "12345")}},
        KindCase{"WordHighByteOnly", [](Block& b) { b.byte(309, 1); }, {line("調整期限日数設定", "316")}},
        KindCase{"ValueCodeFirstRange", [](Block& b) { b.byte(129, 0x34).byte(130, 0x12); },
                 {line("2nd警報点 ｶﾞｽ3 (HiDigit)", "4660")}},
        KindCase{"ValueCodeSecondRange", [](Block& b) { b.byte(129, 0x34).byte(130, 0x92); },
                 {line("2nd警報点 ｶﾞｽ3 (LoDigit)", "4660")}},
        KindCase{"ValueCodeOff", [](Block& b) { b.word(129, 0xFDFD); }, {line("2nd警報点 ｶﾞｽ3", "Off")}},
        KindCase{"ValueCodeInvalid", [](Block& b) { b.word(210, 0xFEFE); }, {line("調整用濃度 ｶﾞｽ7", "Invalid")}},
        KindCase{"ValueCodeErased", [](Block& b) { b.word(107, 0xFFFF); }, {line("1st警報点 ｶﾞｽ1", "FFFF")}},
        KindCase{"ValueCodeFdFeIsACount", [](Block& b) { b.byte(107, 0xFD).byte(108, 0xFE); },
                 {line("1st警報点 ｶﾞｽ1 (LoDigit)", QString::number(0x7EFD))}},
        KindCase{"LanguageNine", [](Block& b) { b.byte(102, 9); }, {line("言語設定", "中国語(SC)")}},
        KindCase{"LanguageOutsideTheList", [](Block& b) { b.byte(102, 16); }, {line("言語設定", "16")}},
        KindCase{"DateFormatZero", [](Block& b) { b.byte(98, 0); }, {line("日付フォーマット", "日月年")}},
        KindCase{"SensorType", [](Block& b) { b.byte(14, 11); }, {line("センサ1タイプ", "SHS")}},
        KindCase{"SensorTypeUnknown", [](Block& b) { b.byte(14, 12); }, {line("センサ1タイプ", "")}},
        KindCase{"TextZeroAgainstBlankIsNoChange", [](Block& b) { b.byte(236, ' '); }, {}},
        KindCase{"TextKeepsItsBlanks", [](Block& b) { b.text(224, "QV0002", 20); },
                 {line("シリアル番号", "QV0002              ")}},
        KindCase{"BoardNumberTail", [](Block& b) { b.byte(275, 'X'); },
                 {line("外注基板番号", "BOARD-0001  REV-A  X")}},
        KindCase{"BoardNumberSkippedBytes", [](Block& b) { b.byte(260, 0); }, {}},
        KindCase{"DigitsOneByteShowsAll", [](Block& b) { b.byte(180, 7); }, {line("警報点タイプ", "0107010")}},
        KindCase{"ShowHideBothEnds", [](Block& b) { b.byte(346, 9).byte(370, 9); },
                 {line("表示非表示設定", "9101010101010101010101019")}},
        KindCase{"LongLargest", [](Block& b) { b.longValue(372, 0x7FFFFFFF); },
                 {line("CO2AIR調整を行うppm濃度", "2147483647")}},
        KindCase{"LongOne", [](Block& b) { b.longValue(372, 1); }, {line("CO2AIR調整を行うppm濃度", "1")}},
        KindCase{"LongUnsignedPastTheSignedRange", [](Block& b) { b.longValue(372, 0x80000000u); },
                 {line("CO2AIR調整を行うppm濃度", "2147483648")}},
        KindCase{"PasswordHidden", [](Block& b) { b.word(341, 4321); }, {line("ユーザーパスワード番号", "****")}},
        KindCase{"PastTheComparedRange", [](Block& b) { b.fill(432, 80, 0x33); }, {}},
        KindCase{"SeveralInPageOrder", [](Block& b) { b.byte(431, 1).byte(96, 0).byte(212, 0); },
                 {line("レシオ(LEL)設定", "ISO"), line("寿命予測ONOFF設定", "OFF"),
                  line("IrDAストリーミングONOFF", "ON")}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SettingChangeDecoder, ChangingBackIsListedAgain)
{
    Block a = SettingPages::Sample();
    Block b = a;
    // The lines depend only on the pair given, so the reverse comparison lists the old value, 8.
    b.byte(99, 9);
    EXPECT_EQ(lines(a, b), QStringList{line("コントラスト設定値", "9")});
    EXPECT_EQ(lines(b, a), QStringList{line("コントラスト設定値", "8")});
}

// Digits rows compare their texts, so moved digits can hide a change; bar lists keep them apart.
TEST(SettingChangeDecoder, DigitsCompareTextsBarListsToo)
{
    Block a = SettingPages::Sample();
    Block b = a;
    // The digits row's text is "112" both ways, so it shows no change. Only the bar list line
    // appears, because its entries are kept apart and "11|2|..." differs from "1|12|...".
    a.byte(328, 1).byte(329, 12).byte(387, 1).byte(388, 12);
    b.byte(328, 11).byte(329, 2).byte(387, 11).byte(388, 2);
    EXPECT_EQ(lines(a, b), QStringList{line("年", "11|2|26|27|28|29|30")});
}

TEST(SettingChangeDecoder, OnOffFromErasedToZeroIsOff)
{
    Block a = SettingPages::Sample();
    Block b = a;
    // An erased 0xFF before a zero still counts as a change and shows OFF.
    a.byte(377, 0xFF);
    b.byte(377, 0);
    EXPECT_EQ(lines(a, b), QStringList{line("リークモードON/OFF", "OFF")});
}

TEST(SettingChangeDecoder, TextsInTheJapaneseCodePage)
{
    // Texts are read in the current ANSI code page; the scope sets the Japanese page for this test
    // only.
    CodePageScope japanese(CodePage::Japanese);
    // The field is 10 bytes long. The four text bytes give the two characters expected, and the
    // remaining bytes show as six blanks.
    const QStringList got = changed([](Block& b) { b.text(276, QByteArray("\x83\x4B\x83\x58", 4), 10); });
    EXPECT_EQ(got, QStringList{line("SPE番号", QStringLiteral("ガス      "))});
}

TEST(SettingChangeDecoder, PageFromHexReadsWhatTheTextGives)
{
    // Pairs of digits fill the 512-byte page from byte 11: "0a" gives byte 11 and "FF" byte 12.
    // "zz" is not hex and the lone "1" has no pair, so both leave 0.
    const QByteArray page = SettingChangeDecoder::PageFromHex(QStringLiteral("0aFFzz1"));
    ASSERT_EQ(page.size(), 512);
    EXPECT_EQ(quint8(page[11]), 0x0A);
    EXPECT_EQ(quint8(page[12]), 0xFF);
    EXPECT_EQ(quint8(page[13]), 0x00); // not hex
    EXPECT_EQ(quint8(page[14]), 0x00); // half a pair
    EXPECT_EQ(page.left(11), QByteArray(11, '\0'));
    // Digits past byte 511 are ignored.
    const QByteArray full = SettingChangeDecoder::PageFromHex(QString(1200, u'1'));
    EXPECT_EQ(quint8(full[511]), 0x11);
}

TEST(SettingChangeDecoder, TextsOfAnyShapeNeitherFailNorReadOutside)
{
    const QString sample = SettingPages::Sample().hex();
    // The cases are empty, one digit, an odd cut, a doubled sample, non-hex texts and a long all-F
    // text. Every pairing must stay within the 143 parameters.
    const QString cases[] = {QString(), QStringLiteral("F"), sample.left(841), sample + sample,
                             QStringLiteral("日本語テキスト"), QString(1002, u'G'), QString(3000, u'F')};
    for (const QString& a : cases)
        for (const QString& b : cases)
            EXPECT_LE(SettingChangeDecoder::ChangedLines(a, b).size(), 143);
    // A short new text against a full old one: the bytes it does not give read 0.
    const QStringList got = SettingChangeDecoder::ChangedLines(sample, sample.left(2 * (430 - 11)));
    EXPECT_EQ(got, QStringList{line("リーク表示内容設定", "0")});
}

// The lines of chosen block pairs against the reviewed golden file.
QString goldenCases()
{
    // Each section is "== name" followed by the lines of one before/after pair, in the order the
    // sections are written.
    QString out;
    const auto section = [&](const QString& name, const QString& before, const QString& after) {
        out += QStringLiteral("== ") + name + u'\n';
        for (const QString& l : SettingChangeDecoder::ChangedLines(before, after))
            out += l + u'\n';
    };
    const Block sample = SettingPages::Sample();
    // The first-row section lists every non-erased parameter of the sample.
    section(QStringLiteral("first row"), allF(sample.hex()), sample.hex());

    Block kinds = sample;
    kinds.byte(99, 12)                        // Byte
        .word(288, 0xFFFE)                    // Word
        .longValue(372, 123456789)            // Long
        .byte(100, 1)                         // On/off
        .byte(101, 0)                         // Choice
        .byte(22, 0)                          // Sensor type
        .text(23, "CO2", 3)                   // Text 3
        .word(137, 0x8000 | 77)               // Value code, second range
        .byte(191, 0)                         // Digits 7
        .byte(394, 12)                        // Bar list 7
        .word(343, 9);                        // Four digits, hidden
    section(QStringLiteral("one change per kind"), sample.hex(), kinds.hex());

    Block marks = sample;
    // The four value-code marks: Off, Invalid, erased, and 0xFEFD, which reads as a count.
    marks.word(117, 0xFDFD).word(139, 0xFEFE).word(141, 0xFFFF).word(200, 0xFEFD);
    section(QStringLiteral("marks"), sample.hex(), marks.hex());

    Block board = sample;
    // The head takes the 12 bytes from 244 to 255. Zeroing 256 to 267 adds no line, because those
    // bytes are not compared.
    board.text(244, "BOARD-0002", 12).fill(256, 12, 0x00);
    section(QStringLiteral("board number head"), sample.hex(), board.hex());
    Block tail = sample;
    // The tail field holds 8 bytes from 268.
    tail.text(268, "REV-B", 8);
    section(QStringLiteral("board number tail"), sample.hex(), tail.hex());

    Block passwords = sample;
    // 65535 and 0 put the two password words at the limits of their range.
    passwords.word(341, 65535).word(343, 0).byte(339, 0);
    section(QStringLiteral("passwords"), sample.hex(), passwords.hex());
    return out;
}

TEST(SettingChangeDecoder, GoldenLines)
{
    // The expected file lies under the folder given by QV_SOURCE_DIR and must open.
    QFile file(QStringLiteral(QV_SOURCE_DIR "/tests/logs/golden/SettingChangeLines.txt"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString expected = QString::fromUtf8(file.readAll());
    const QString got = goldenCases();
    if (got != expected) {
        // On a mismatch the decoder's actual lines are written to the temp folder so they can be
        // compared with the golden file.
        QFile actual(QDir::temp().filePath(QStringLiteral("SettingChangeLines.actual.txt")));
        if (actual.open(QIODevice::WriteOnly | QIODevice::Truncate))
            actual.write(got.toUtf8());
        FAIL() << "lines differ; the decoder's lines are in " << actual.fileName().toStdString();
    }
}

} // namespace
