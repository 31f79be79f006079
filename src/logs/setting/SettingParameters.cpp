/*
 * Builds, on first use, the ordered table of every parameter in the setting block, and maps each
 * choice list to its texts. Constant row tables hold each parameter's offset, byte count, label
 * and display kind. Build appends the tables in ascending offset order. Rows that exist once per
 * gas are expanded into seven members: each member's offset is moved by a stride, and its label
 * gets the member number. List hands out the one shared vector, and ChoiceTexts the one shared
 * text list for a ChoiceList.
 */
#include "logs/setting/SettingParameters.h"

#include <initializer_list>

namespace SettingParameters {
namespace {

// Same fields as Parameter, but the label is a UTF-16 literal, so the tables can be constexpr. The
// defaults let most rows give only offset, bytes, label and kind.
struct Row
{
    qint16 Offset;
    qint16 Bytes;
    const char16_t* Label;
    Shown Kind;
    ChoiceList Choices = ChoiceList::None;
    bool Hidden = false;
    // Used only by the JoinedText row at 244: 12 bytes there, then 8 bytes at 268.
    qint16 TailOffset = 0;
    qint16 TailBytes = 0;
};

// Gas records and display options.
constexpr Row GasRows[] = {
    {12, 2, u"★ガス1番号", Shown::Word},
    {14, 1, u"センサ1タイプ", Shown::SensorType},
    {15, 2, u"読替ガス番号", Shown::Word},
    {17, 3, u"表示用ガス1名3文字", Shown::Text},
    {20, 2, u"★ガス2番号", Shown::Word},
    {22, 1, u"センサ2タイプ", Shown::SensorType},
    {23, 3, u"表示用ガス2名3文字", Shown::Text},
    {26, 2, u"★ガス3番号", Shown::Word},
    {28, 1, u"センサ3タイプ", Shown::SensorType},
    {29, 3, u"表示用ガス3名3文字", Shown::Text},
    {32, 2, u"★ガス4番号", Shown::Word},
    {34, 1, u"センサ4タイプ", Shown::SensorType},
    {35, 3, u"表示用ガス4名3文字", Shown::Text},
    {38, 2, u"★ガス5番号", Shown::Word},
    {40, 1, u"センサ5タイプ", Shown::SensorType},
    {41, 3, u"表示用ガス5名3文字", Shown::Text},
    {44, 20, u"シリアル5No.", Shown::Text},
    {64, 2, u"★ガス6番号", Shown::Word},
    {66, 1, u"センサ6タイプ", Shown::SensorType},
    {67, 3, u"表示用ガス6名3文字", Shown::Text},
    {70, 20, u"シリアル6No.", Shown::Text},
    {90, 2, u"★ガス7番号", Shown::Word},
    {92, 1, u"センサ7タイプ", Shown::SensorType},
    {93, 3, u"表示用ガス7名3文字", Shown::Text},
    {96, 1, u"レシオ(LEL)設定", Shown::Choice, ChoiceList::Ratio},
    {97, 1, u"NCR制限状態有効無効設定", Shown::OnOff},
    {98, 1, u"日付フォーマット", Shown::Choice, ChoiceList::DateFormat},
    {99, 1, u"コントラスト設定値", Shown::Byte},
    {100, 1, u"バックグラウンド設定", Shown::OnOff},
    {101, 1, u"上下反転設定", Shown::Choice, ChoiceList::UpsideDown},
    {102, 1, u"言語設定", Shown::Choice, ChoiceList::Language},
    {103, 1, u"中国語(SC)使用許可フラグ", Shown::OnOff},
    {104, 1, u"ミュートあり／なし", Shown::OnOff},
    {105, 1, u"自己保持あり／なし", Shown::OnOff},
    {106, 1, u"警報判定使用あり／なし", Shown::OnOff},
};

// The alarm points of gas 1; gas n lies 10 x (n - 1) further on, its label ends in n.
constexpr qint16 AlarmPointStride = 10;
// Rows for gas 1, covering bytes 107 to 116. Each gas uses 10 bytes, matching the stride, so gas 7
// ends at 176, just before the group rows at 177.
constexpr Row AlarmPointRows[] = {
    {107, 2, u"1st警報点 ｶﾞｽ", Shown::ValueCode},
    {109, 2, u"2nd警報点 ｶﾞｽ", Shown::ValueCode},
    {111, 2, u"3rd警報点 ｶﾞｽ", Shown::ValueCode},
    {113, 2, u"STEL警報点 ｶﾞｽ", Shown::ValueCode},
    {115, 2, u"TWA警報点 ｶﾞｽ", Shown::ValueCode},
};

// Plain rows of 7 bytes each, the same count as GroupMembers, shown byte by byte. They are not
// expanded.
constexpr Row AlarmGroupRows[] = {
    {177, 7, u"警報点タイプ", Shown::Digits},
    {184, 7, u"サプレスタイプ", Shown::Digits},
    {191, 7, u"ゼロ追尾ON/OFF", Shown::Digits},
};

// The calibration concentration of gas 1; gas n lies 2 x (n - 1) further on.
constexpr qint16 CalibrationStride = 2;
// Expanded to bytes 198 to 211 for gases 1 to 7, which ends right before OptionRows at 212.
constexpr Row CalibrationRow = {198, 2, u"調整用濃度 ｶﾞｽ", Shown::ValueCode};

// Up to the bump test due block. Bytes 256 to 267 lie between the two texts of the board number
// and belong to no parameter.
constexpr Row OptionRows[] = {
    {212, 1, u"寿命予測ONOFF設定", Shown::OnOff},
    {213, 7, u"寿命期限フラグ", Shown::Digits},
    {220, 1, u"ステルスON/OFF", Shown::OnOff},
    {221, 1, u"ステルス振動ON/OFF", Shown::OnOff},
    {222, 2, u"バックライト点灯時間", Shown::Word},
    {224, 20, u"シリアル番号", Shown::Text},
    {244, 12, u"外注基板番号", Shown::JoinedText, ChoiceList::None, false, 268, 8},
    {276, 10, u"SPE番号", Shown::Text},
    {286, 1, u"仕向先設定", Shown::Byte},
    {287, 1, u"EN仕様フラグ", Shown::OnOff},
    {288, 2, u"インターバルトレンド周期", Shown::Word},
    {290, 1, u"ランチブレークONOFFフラグ", Shown::OnOff},
    {291, 1, u"コンファメーションビープ選択", Shown::Byte},
    {292, 1, u"NCIリセットに最終BUMP履歴取得を含めるか", Shown::OnOff},
    {293, 2, u"コンファメーションビープ時間設定", Shown::Word},
    {295, 1, u"BUMP期限表示ON/OFF設定", Shown::OnOff},
    {296, 1, u"BUMP期限切れ動作設定", Shown::Byte},
    {297, 2, u"BUMP期限日数設定", Shown::Word},
    {299, 7, u"BUMP期限確認対象ガス種", Shown::Digits},
};

// From the calibration due block to the end of the compared range (bytes 432 on belong to nothing).
constexpr Row DueAndModeRows[] = {
    {306, 1, u"調整期限表示ON/OFF設定", Shown::OnOff},
    {307, 1, u"調整期限切れ動作設定", Shown::Byte},
    {308, 2, u"調整期限日数設定", Shown::Word},
    {310, 7, u"調整期限確認対象ガス種", Shown::Digits},
    {317, 1, u"メンテ期限表示ON/OFF設定", Shown::OnOff},
    {318, 1, u"メンテ期限切れ動作設定", Shown::Byte},
    {319, 2, u"メンテ期限日数設定", Shown::Word},
    {321, 7, u"メンテ期限確認対象ガス種", Shown::Digits},
    {328, 7, u"ガスシリンダー設定", Shown::Digits},
    {335, 1, u"バンプ時間秒", Shown::Byte},
    {336, 1, u"バンプ許容差％", Shown::Byte},
    {337, 1, u"バンプ失敗後の校正時間秒", Shown::Byte},
    {338, 1, u"バンプ失敗後校正ONOFF", Shown::OnOff},
    {339, 1, u"ユーザーパスワードON/OFF", Shown::OnOff},
    {340, 1, u"メンテナンスパスワードON/OFF", Shown::OnOff},
    {341, 2, u"ユーザーパスワード番号", Shown::FourDigits, ChoiceList::None, true},
    {343, 2, u"メンテナンスパスワード番号", Shown::FourDigits, ChoiceList::None, true},
    {345, 1, u"パスワード保護ON/OFF", Shown::OnOff},
    {346, 25, u"表示非表示設定", Shown::Digits},
    {371, 1, u"CO2AIR調整ONOFF設定", Shown::OnOff},
    {372, 4, u"CO2AIR調整を行うppm濃度", Shown::Long},
    {376, 1, u"ピークバーONOFF設定", Shown::OnOff},
    {377, 1, u"リークモードON/OFF", Shown::OnOff},
    {378, 1, u"バーホールON/OFF", Shown::OnOff},
    {379, 1, u"イナートON/OFF", Shown::OnOff},
    {380, 7, u"表示位置設定", Shown::Digits},
    {387, 7, u"年", Shown::BarList},
    {394, 7, u"月", Shown::BarList},
    {401, 7, u"日", Shown::BarList},
    {408, 1, u"BLE機能ON/OFF", Shown::OnOff},
    {409, 1, u"BLEモードCentral設定許可フラグ", Shown::OnOff},
    {410, 1, u"BLE自動停止遷移フラグ", Shown::OnOff},
    {411, 1, u"SPAN調整後自動起動", Shown::OnOff},
    {412, 1, u"BUMPテスト後自動起動", Shown::OnOff},
    {413, 7, u"代替ガス有効無効設定", Shown::Digits},
    {420, 1, u"バーホール測定時間", Shown::Byte},
    {421, 1, u"マンダウンONOFF", Shown::OnOff},
    {422, 2, u"マンダウン予備警報1時間", Shown::Word},
    {424, 2, u"マンダウン予備警報2時間", Shown::Word},
    {426, 2, u"マンダウン本警報時間", Shown::Word},
    {428, 1, u"パニックONOFF", Shown::OnOff},
    {429, 1, u"リークアラームサイレンス", Shown::OnOff},
    {430, 1, u"リーク表示内容設定", Shown::Byte},
    {431, 1, u"IrDAストリーミングONOFF", Shown::OnOff},
};

// The number of members each group row expands to. The labels get the numbers 1 to 7.
constexpr qint16 GroupMembers = 7;

// Member 0 means a plain row: the offset is unchanged and no number is added to the label. Member
// n above 0 shifts the offset by stride × (n − 1). For example, the 2nd-point row (109) with
// member 3 and stride 10 gives offset 129 and a label ending in "3".
Parameter FromRow(const Row& row, qint16 member = 0, qint16 stride = 0)
{
    Parameter p;
    p.Offset = qint16(row.Offset + stride * (member > 0 ? member - 1 : 0));
    p.Bytes = row.Bytes;
    // fromUtf16 reads up to the literal's terminating zero.
    p.Label = QString::fromUtf16(row.Label);
    if (member > 0)
        p.Label += QString::number(member);
    p.Kind = row.Kind;
    p.Choices = row.Choices;
    p.Hidden = row.Hidden;
    p.TailOffset = row.TailOffset;
    p.TailBytes = row.TailBytes;
    return p;
}

// Works for any range of Row, such as the constexpr arrays above. Each row is added unexpanded, in
// table order.
template <class Rows>
void Append(std::vector<Parameter>& list, const Rows& rows)
{
    for (const Row& row : rows)
        list.push_back(FromRow(row));
}

// Appending in this order keeps the list sorted by offset. The alarm loop must keep gas as the
// outer loop: swapping the loops would put all 1st points before all 2nd points, which breaks page
// order.
std::vector<Parameter> Build()
{
    std::vector<Parameter> list;
    Append(list, GasRows);
    // The alarm points go gas by gas: gas 1's five points, then gas 2's, ...
    for (qint16 n = 1; n <= GroupMembers; ++n)
        for (const Row& row : AlarmPointRows)
            list.push_back(FromRow(row, n, AlarmPointStride));
    Append(list, AlarmGroupRows);
    for (qint16 n = 1; n <= GroupMembers; ++n)
        list.push_back(FromRow(CalibrationRow, n, CalibrationStride));
    Append(list, OptionRows);
    Append(list, DueAndModeRows);
    return list;
}

// Turns UTF-16 literals into a QStringList. The list position becomes the byte value the text
// stands for.
QStringList Texts(std::initializer_list<const char16_t*> texts)
{
    QStringList list;
    for (const char16_t* text : texts)
        list << QString::fromUtf16(text);
    return list;
}

} // namespace

// A function-local static, built once and thread-safe under C++11 initialisation. The returned
// reference stays valid for the whole program.
const std::vector<Parameter>& List()
{
    static const std::vector<Parameter> list = Build();
    return list;
}

// The index into the returned list is the stored byte value; for example, language byte 4 picks
// entry 4 of sixteen. Callers must check the byte against the list size, since a byte past the end
// has no text.
const QStringList& ChoiceTexts(ChoiceList list)
{
    // Kept static so the reference returned for None, or for a value matching no case, stays
    // valid.
    static const QStringList none;
    static const QStringList ratio = Texts({u"ISO", u"IEC", u"STANDARD"});
    static const QStringList dateFormat = Texts({u"日月年", u"月日年", u"年月日"});
    static const QStringList upsideDown = Texts({u"OFF", u"ON", u"AUTO"});
    static const QStringList language = Texts({
        u"英語",         // 0
        u"日本語",       // 1
        u"イタリア語",   // 2
        u"スペイン語",   // 3
        u"ドイツ語",     // 4
        u"フランス語",   // 5
        u"ポルトガル語", // 6
        u"ロシア語",     // 7
        u"韓国語",       // 8
        u"中国語(SC)",   // 9
        u"中国語(TC)",   // 10
        u"ベトナム語",   // 11
        u"ポーランド語", // 12
        u"トルコ語",     // 13
        u"スロバキア語", // 14
        u"チェコ語",     // 15
    });
    // There is no default case. An enumerator that is not handled, or a value outside the enum,
    // falls through to the empty list.
    switch (list) {
    case ChoiceList::Ratio: return ratio;
    case ChoiceList::DateFormat: return dateFormat;
    case ChoiceList::UpsideDown: return upsideDown;
    case ChoiceList::Language: return language;
    case ChoiceList::None: break;
    }
    return none;
}

} // namespace SettingParameters
