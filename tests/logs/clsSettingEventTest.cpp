// The setting-change record: page decoding, counts, header and channel access, the decoder's
// entry point and the base-2 helpers.
#include <gtest/gtest.h>

#include "common/modMain.h"
#include "logs/setting/clsSettingEvent.h"
#include "platform/CodePage.h"
#include "platform/VbDate.h"
#include "support/ErrorNumber.h"
#include "support/SettingImageBuilder.h"

namespace {

QByteArray page(const QByteArray& head = {})
{
    // A 512-byte page of zeros with head copied over its start.
    QByteArray p(512, '\0');
    p.replace(0, head.size(), head);
    return p;
}

TEST(clsSettingEvent, SetDataDecodesDatePnoAndBlock)
{
    clsSettingEvent r;
    QByteArray p = page(QByteArray("\x18\x03\x0F\x0D\x2D\x0A" "A\0B\0C", 11));
    // Bytes 0-5 are the change time and bytes 6-10 the Pno, with NULs shown as spaces. Bytes 11 to
    // 511, 501 bytes, are kept as 1002 hex digits; the 0x0A at byte 11 and the 0xFF at byte 511
    // mark both ends.
    p[11] = 0x0A;
    p[511] = char(0xFF);
    EXPECT_TRUE(r.SetData(p));
    ASSERT_EQ(r.DataCount(), 1);
    const auto& e = r.Event(0);
    EXPECT_EQ(e.ChangeDate, QDateTime(QDate(2024, 3, 15), QTime(13, 45, 10)));
    EXPECT_EQ(e.Pno, "A B C");
    EXPECT_EQ(e.SettingData.size(), 1002);
    EXPECT_TRUE(e.SettingData.startsWith("0A00"));
    EXPECT_TRUE(e.SettingData.endsWith("00FF"));
    // SeqNo stays 0 until the entry is stored.
    EXPECT_EQ(e.SeqNo, 0);
}

TEST(clsSettingEvent, ZeroPageHasTheEmptyDateAndBlankPno)
{
    clsSettingEvent r;
    r.SetData(page());
    // Zero date fields give the empty date, and five NULs give a Pno of five spaces.
    EXPECT_EQ(r.Event(0).ChangeDate, VbDate::EmptyDate());
    EXPECT_EQ(r.Event(0).Pno, "     ");
    EXPECT_EQ(r.Event(0).SettingData, QString(1002, u'0'));
}

TEST(clsSettingEvent, PnoInTheLoadedLanguagesCodePage)
{
    const int saved = CodePage::Ansi();
    // The Pno bytes are read with the ANSI code page in force during SetData. The page is restored
    // before the check, so the text was fixed when decoded.
    CodePage::setAnsi(CodePage::Japanese);
    clsSettingEvent r;
    r.SetData(page(QByteArray("\x18\x03\x0F\x0D\x2D\x0A" "\x83\x4B" "\xB6" "1\0", 11)));
    CodePage::setAnsi(saved);
    EXPECT_EQ(r.Event(0).Pno, QStringLiteral("ガｶ1 "));
}

TEST(clsSettingEvent, EachPageTakesTheNextEntryUntilTheListIsFull)
{
    clsSettingEvent r;
    r.SetData(page(QByteArray("\x18\x01\x01\x00\x00\x01", 6)));
    r.SetData(page(QByteArray("\x18\x01\x01\x00\x00\x02", 6)));
    EXPECT_EQ(r.DataCount(), 2);
    EXPECT_EQ(r.Event(1).ChangeDate.time().second(), 2);
    // ChangeEntries is the list size, 513 as the count shows. Once the list is full, SetData
    // raises SubscriptOutOfRange and keeps the count.
    for (int i = 2; i < clsSettingEvent::ChangeEntries; ++i)
        r.SetData(page());
    EXPECT_EQ(r.DataCount(), 513);
    EXPECT_EQ(ErrorNumber([&] { r.SetData(page()); }), VbError::SubscriptOutOfRange);
    EXPECT_EQ(r.DataCount(), 513);
    clsSettingEvent s;
    // A page one byte short of 512 is refused with the list untouched.
    EXPECT_EQ(ErrorNumber([&] { s.SetData(QByteArray(511, '\0')); }), VbError::SubscriptOutOfRange);
    EXPECT_EQ(s.DataCount(), 0);
}

TEST(clsSettingEvent, DataCountWriteIsClampedAbove)
{
    clsSettingEvent r;
    // The setter caps the count at 512, one below the 513 that SetData reaches. It keeps
    // negatives, on which SetData fails.
    r.setDataCount(600);
    EXPECT_EQ(r.DataCount(), 512);
    r.setDataCount(-3);
    EXPECT_EQ(r.DataCount(), -3);
    EXPECT_EQ(ErrorNumber([&] { r.SetData(page()); }), VbError::SubscriptOutOfRange);
}

TEST(clsSettingEvent, ClearedRecordAnswersAsAPowerRecord)
{
    // The same header defaults and field rules as the power record.
    gMain().DataBasePath = "/somewhere/QV-4820.mdb";
    clsSettingEvent r;
    EXPECT_EQ(r.DbPath(), "/somewhere/QV-4820.mdb");
    EXPECT_EQ(r.GasBaseInfo(8).toString(), QString(20, u'-'));
    EXPECT_EQ(r.GasBaseInfo(6).toString(), QString(16, u'-'));
    EXPECT_EQ(r.GasBaseInfo(2).toDateTime(), VbDate::EmptyDate());
    EXPECT_TRUE(r.GasBaseInfo(4).isNull());
    EXPECT_FALSE(r.GasListInfo(6, 0).isValid());
    EXPECT_TRUE(r.GasListInfo(0, 16).isNull());
    EXPECT_TRUE(r.GasListInfo(0, 19).isNull());
    EXPECT_FLOAT_EQ(r.GasListInfo(5, 13).toFloat(), -10000.0f);
    EXPECT_FALSE(r.GasListInfo(0, 10).toBool());

    r.setGasListInfo(0, 1, "no number");
    EXPECT_FLOAT_EQ(r.GasListInfo(0, 1).toFloat(), -10000.0f);
    EXPECT_EQ(ErrorNumber([&] { r.setGasListInfo(0, 18, "no number"); }), VbError::TypeMismatch);
    r.setGasListInfo(6, 0, "out of reach");
    EXPECT_EQ(ErrorNumber([&] { r.setGasBaseInfo(1, 40000); }), VbError::Overflow);
    r.setGasBaseInfo(1, 7);
    EXPECT_EQ(r.GasBaseInfo(1).toInt(), 7);

    r.SetData(page());
    r.setSeqNo(9);
    r.setError(true);
    // ClearDatas here also resets SeqNo and empties each entry's block.
    r.ClearDatas();
    EXPECT_EQ(r.DataCount(), 0);
    EXPECT_EQ(r.SeqNo(), 0);
    EXPECT_FALSE(r.Error());
    EXPECT_EQ(r.Event(0).SettingData, "");
    EXPECT_EQ(r.GasBaseInfo(1).toInt(), 7); // the log number stays
    // Cleared so later tests see no default path.
    gMain().DataBasePath.clear();
}

TEST(clsSettingEvent, GetChangeDataGivesLinesAndTheirCount)
{
    clsSettingEvent r;
    const QString block = SettingPages::Sample().hex();
    QStringList lines = {"earlier", "lines"};
    qint16 cnt = -1;
    // Equal blocks give a count of 0 and replace the list with one empty line, so earlier lines
    // are dropped.
    r.getChangeData(block, block, lines, cnt);
    EXPECT_EQ(cnt, 0);
    EXPECT_EQ(lines, QStringList{QString()});

    // An all-F block against the sample gives 143 lines, each a label, a tab and a value.
    r.getChangeData(QString(block.size(), u'F'), block, lines, cnt);
    EXPECT_EQ(cnt, 143);
    EXPECT_EQ(lines.size(), 143);
    EXPECT_EQ(lines.front(), QStringLiteral("★ガス1番号\t100"));
}

struct Bin2DecCase
{
    const char* text;
    int value; // -1: overflow
};

TEST(clsSettingEvent, Bin2DecAndDec2Bin)
{
    // Dec2Bin writes no leading zeros and gives "" for 0 and for negatives.
    EXPECT_EQ(clsSettingEvent::Dec2Bin(6), "110");
    EXPECT_EQ(clsSettingEvent::Dec2Bin(1), "1");
    EXPECT_EQ(clsSettingEvent::Dec2Bin(0), "");
    EXPECT_EQ(clsSettingEvent::Dec2Bin(-5), "");
    EXPECT_EQ(clsSettingEvent::Dec2Bin(32767), QString(15, u'1'));

    // Bin2Dec reads base 2 into a 16-bit signed value. A character other than 1 counts as a 0
    // digit but keeps its place (1x1 is 5), and leading zeros or x's change nothing. Sixteen 1s,
    // 65535, overflow.
    const Bin2DecCase cases[] = {{"101", 5}, {"", 0}, {"1x1", 5}, {"0111111111111111", 32767},
                                 {"xx111111111111111", 32767}, {"1111111111111111", -1}};
    for (const auto& c : cases) {
        if (c.value < 0)
            EXPECT_EQ(ErrorNumber([&] { clsSettingEvent::Bin2Dec(c.text); }), VbError::Overflow) << c.text;
        else
            EXPECT_EQ(clsSettingEvent::Bin2Dec(c.text), c.value) << c.text;
    }
}

} // namespace
