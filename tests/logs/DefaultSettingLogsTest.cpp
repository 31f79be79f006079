// The setting changes of the simulator's default image decode, store and read as lines.
#include "SettingLogFixture.h"

#include "logs/browse/BrowseDatasType.h"
#include "qvsim/DefaultImage.h"

namespace {

class DefaultSettingLogs : public SettingLogFixture
{
};

// Reads the four setting changes of the default image and checks how consecutive changes are
// turned into "label tab value" lines.
TEST_F(DefaultSettingLogs, FourChangesOfTheDemoInstrument)
{
    image.bytes(0, DefaultImage());
    clsSettingEvents logs;
    EXPECT_EQ(download(logs), 0);
    ASSERT_EQ(logs.Count(), 4);
    // The key is the record's offset followed by " L", the same form AlarmLogFixture::key builds.
    EXPECT_EQ(logs.Item(4)->Key(), "67072 L");
    EXPECT_EQ(rows("Select * From Log_Head Where Types=14;"), 1);
    EXPECT_EQ(rows("Select * From Setting_Event;"), 4);
    // Downloading the same image again stores no second copy of the four events.
    download();
    EXPECT_EQ(rows("Select * From Setting_Event;"), 4);

    // As the data view lists them: by change time, each against the one before.
    BrowseDatasType selection;
    clsSettingEvent& r = selection.Setting();
    r.setSeqNo(1);
    r.setModelName("QV-4820");
    r.ReLoad();
    ASSERT_EQ(r.DataCount(), 4);
    QStringList lines;
    qint16 cnt = 0;
    // The first event has no predecessor, so it is compared with a string of 1002 'F' characters.
    // That gives a count of 143; the lines from this call are not checked.
    r.getChangeData(QString(1002, u'F'), r.Event(0).SettingData, lines, cnt);
    EXPECT_EQ(cnt, 143);
    // Each later comparison yields exactly the two settings that changed. A password value is
    // shown as asterisks, and an unusable concentration as "Invalid".
    r.getChangeData(r.Event(0).SettingData, r.Event(1).SettingData, lines, cnt);
    EXPECT_EQ(lines, (QStringList{QStringLiteral("言語設定\t英語"), QStringLiteral("バックライト点灯時間\t60")}));
    r.getChangeData(r.Event(1).SettingData, r.Event(2).SettingData, lines, cnt);
    EXPECT_EQ(lines, (QStringList{QStringLiteral("1st警報点 ｶﾞｽ1 (HiDigit)\t15"), QStringLiteral("調整用濃度 ｶﾞｽ2\tInvalid")}));
    r.getChangeData(r.Event(2).SettingData, r.Event(3).SettingData, lines, cnt);
    EXPECT_EQ(lines, (QStringList{QStringLiteral("BUMP期限日数設定\t14"), QStringLiteral("ユーザーパスワード番号\t****")}));
}

} // namespace
