#include "common/IniFile.h"

#include "common/AdminPassword.h"
#include "common/ByteLines.h"
#include "common/IniKeys.h"
#include "common/IniLine.h"
#include "common/IniSettings.h"
#include "common/IniValue.h"
#include "common/IniWindowItems.h"
#include "common/IniWindowStage.h"
#include "common/LineSettings.h"
#include "common/LinkSettingLimits.h"
#include "common/PasswordScramble.h"
#include "common/clsToken.h"
#include "common/modMain.h"
#include "platform/CodePage.h"
#include "platform/VbError.h"

#include <QFile>
#include <QHash>
#include <QStringDecoder>
#include <QStringList>

#include <algorithm>
#include <functional>
#include <limits>
#include <optional>

namespace {

using namespace IniValue;
using namespace IniRead;
namespace Limits = LinkSettingLimits;

void readFont(const IniLine& l, FontChoice& font)
{
    l.text(1, font.Name);
    if (auto v = l.value(2)) {
        const float size = Single(*v, 9);
        if (!(size > 0))
            throw VbError(VbError::InvalidPropertyValue);
        font.Size = size;
    }
    l.boolean(3, font.Bold);
    l.boolean(4, font.Italic);
    l.boolean(5, font.Underline);
}

void readGraphColor(const IniLine& l, IniSettings& s, IniWindowItems& window)
{
    l.int32To(1, 1, [&](qint32 c) { window.setScaleColor(c); });
    l.int32To(2, 15790320, [&](qint32 c) { window.setBackColor(c); });
    l.int32To(3, 16728128, [&](qint32 c) { window.setCursorColor(c); });
    for (int i = 0; i < IniSettings::kGasChannels; ++i)
        l.int32(4 + i, s.GraphColor[i], 0);
}

void readChgGas(const IniLine& l, IniSettings& s)
{
    // Both numbers must be numbers before either is taken.
    for (int position : {1, 2}) {
        const std::optional<QString> text = l.value(position);
        if (!text || !Number(*text))
            return;
    }
    const qint16 ch = *lineIndex(l, 1, IniSettings::kGasChannels);
    const qint16 n = *lineIndex(l, 2, IniSettings::kChgGasEntries);
    ChgGasEntry& e = s.ChgGas[ch][n];
    l.text(3, e.Name);
    l.boolean(4, e.Enabled);
    l.boolean(5, e.Locked);
    l.int16(6, e.Points, 0);
    l.text(7, e.Unit);
    l.single(8, e.Warning, 0);
    l.single(9, e.Alarm, 0);
    l.singleTo(10, 0, [&](float v) { e.Stel = alarmPoint(v); });
    l.singleTo(11, 0, [&](float v) { e.Twa = alarmPoint(v); });
    l.single(12, e.Digit, 0);
    l.single(13, e.FullScale, 0);
    l.single(14, e.AutoCal, 0);
}

// Text the serial line would not take as its settings is no setting: the port would go on with the
// settings it had, and the file would keep and write back what the port never used.
void readCommSettings(const IniLine& l, IniSettings& s)
{
    const std::optional<QString> text = l.value(1);
    if (!text)
        return;
    if (!ParseLineSettings(*text))
        throw VbError(VbError::InvalidPropertyValue);
    s.CommSettings = *text;
}

void readAdminPassword(const IniLine& l, IniSettings& s)
{
    const std::optional<QString> stored = l.value(1);
    if (!stored)
        return;
    if (IsAdminPasswordHash(*stored)) {
        s.AdminPassword = *stored;
        return;
    }
    // An entry of an older file, scrambled twice: taken over once; the next write stores its hash.
    QString password = DecodePassword(DecodePassword(*stored));
    s.AdminPassword = HashAdminPassword(password);
    password.fill(QChar(0));
}

using Handler = std::function<void(const IniLine&, IniSettings&, IniWindowItems&)>;

const QHash<QString, Handler>& keyTable()
{
    using W = IniWindowItems;
    static const QHash<QString, Handler> table = [] {
        QHash<QString, Handler> t;
        auto add = [&t](const QString& key, Handler h) { t.insert(key.toUpper(), std::move(h)); };
        add(IniKeys::ExecuteCount, [](const IniLine& l, IniSettings& s, W&) { l.int32(1, s.ExecuteCount, 0); });
        add(IniKeys::SerialLogFile, [](const IniLine& l, IniSettings& s, W&) {
            if (auto v = l.value(1))
                s.SerialLogFile = Switch(*v);
        });
        add(IniKeys::FactoryRecordSuffix, [](const IniLine& l, IniSettings& s, W&) { l.text(1, s.FactoryRecordSuffix); });
        add(IniKeys::CommPortNumber, [](const IniLine& l, IniSettings& s, W&) { l.int16(1, s.CommPortNumber, 4); });
        add(IniKeys::CommSettings, [](const IniLine& l, IniSettings& s, W&) { readCommSettings(l, s); });
        add(IniKeys::Timeout, [](const IniLine& l, IniSettings& s, W&) {
            l.int16Within(1, s.TimeoutSeconds, 3, Limits::kLeastTimeoutSeconds, Limits::kMostTimeoutSeconds);
        });
        add(IniKeys::Delay, [](const IniLine& l, IniSettings& s, W&) {
            l.int16Within(1, s.ClearPollDelay, 100, Limits::kLeastClearPollDelay, std::numeric_limits<qint16>::max());
        });
        add(IniKeys::Retry, [](const IniLine& l, IniSettings& s, W&) {
            l.int16Within(1, s.RetryCount, 3, Limits::kLeastRetry, std::numeric_limits<qint16>::max());
        });
        add(IniKeys::AutoLoadMode, [](const IniLine& l, IniSettings& s, W&) {
            l.boolean(1, s.AutoLoad);
            l.boolean(2, s.AutoRemove);
            l.boolean(3, s.AutoTerminate);
        });
        add(IniKeys::Font, [](const IniLine& l, IniSettings& s, W&) { readFont(l, s.ProgramFont); });
        add(IniKeys::GraphColor, [](const IniLine& l, IniSettings& s, W& w) { readGraphColor(l, s, w); });
        add(IniKeys::LimitDays, [](const IniLine& l, IniSettings& s, W&) { l.int16(1, s.LimitDays, 0); });
        add(IniKeys::CalibRange, [](const IniLine& l, IniSettings& s, W&) {
            for (int i = 0; i < IniSettings::kGasChannels; ++i)
                l.int32To(1 + i, 0, [&](qint32 v) { s.CalibRange[i] = static_cast<float>(v); });
        });
        add(IniKeys::ChgGas, [](const IniLine& l, IniSettings& s, W&) { readChgGas(l, s); });
        add(IniKeys::CalUnitOnWait, [](const IniLine& l, IniSettings& s, W&) { l.int16(1, s.CalUnitOnWait, 120); });
        add(IniKeys::CalSpanOnWait, [](const IniLine& l, IniSettings& s, W&) { l.int16(1, s.CalSpanOnWait, 120); });
        add(IniKeys::CalSpanOffWait, [](const IniLine& l, IniSettings& s, W&) { l.int16(1, s.CalSpanOffWait, 30); });
        add(IniKeys::DataSelect, [](const IniLine& l, IniSettings&, W& w) {
            for (int i = 0; i < 3; ++i)
                if (auto v = l.value(1 + i))
                    w.setChkLogValue(i, Boolean(*v) ? 1 : 0);
        });
        add(IniKeys::SizeValues, [](const IniLine& l, IniSettings&, W& w) {
            // The first value, the window state, is not taken back.
            l.singleTo(2, 7680, [&](float v) { w.setWidth(v); });
            l.singleTo(3, 5760, [&](float v) { w.setHeight(v); });
        });
        add(IniKeys::PrtWidth, [](const IniLine& l, IniSettings& s, W&) {
            l.single(1, s.PrtWidth[0], 1);
            l.single(2, s.PrtWidth[1], 1);
        });
        add(IniKeys::CompletelyView, [](const IniLine& l, IniSettings& s, W&) { l.boolean(1, s.CompletelyView); });
        add(IniKeys::TrendSearch, [](const IniLine& l, IniSettings& s, W&) {
            l.int16(1, s.TrendSearchBefore, 0);
            l.int16(2, s.TrendSearchAfter, 0);
        });
        add(IniKeys::CompletelyRead, [](const IniLine& l, IniSettings& s, W&) { l.boolean(1, s.CompletelyRead); });
        add(IniKeys::AdminPassword, [](const IniLine& l, IniSettings& s, W&) { readAdminPassword(l, s); });
        add(IniKeys::DataLocation, [](const IniLine& l, IniSettings& s, W&) { l.text(1, s.DataLocation); });
        return t;
    }();
    return table;
}

// The longest line the file can hold: a data folder of the longest path with its key, and room to
// spare. A longer line is damage, not a setting.
constexpr qsizetype kLongestLine = 8192;
// How much of a skipped line's key its report shows.
constexpr qsizetype kShownKey = 40;

// UTF-8, or the Windows code page of older files when the bytes are not UTF-8. Line by line, so that
// one damaged line cannot turn the texts of all the others into the wrong characters.
QString decodeLine(const QByteArray& bytes)
{
    // Stateless: a sequence cut off at the line's end is an error, not a wait for more bytes.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringConverter::Flag::Stateless);
    QString text = utf8(bytes);
    if (!utf8.hasError())
        return text;
    return CodePage::ToUnicode(bytes, CodePage::Western);
}

// A control character of ASCII other than the tab. The range 0x80 to 0x9F is left alone: the code
// page fallback gives it for bytes of other code pages, which are text, if shown wrong.
bool isControl(QChar c)
{
    return (c.unicode() < 0x20 && c != QLatin1Char('\t')) || c.unicode() == 0x7F;
}

// A line the program never writes: far too long, or with control characters other than the tab.
bool isDamaged(const QString& line)
{
    return line.size() > kLongestLine || std::any_of(line.cbegin(), line.cend(), isControl);
}

// The key of a skipped line as its report shows it: printable and short.
QString shownKey(const QString& line)
{
    QString key = line.left(kShownKey + 1).section(QLatin1Char('\t'), 0, 0);
    std::replace_if(key.begin(), key.end(), isControl, QLatin1Char('?'));
    if (key.size() > kShownKey)
        key = key.left(kShownKey) + QStringLiteral("...");
    return key;
}

}  // namespace

QString IniFilePath()
{
    QString folder = gMain().StartFolder;
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder + QStringLiteral("QV-4820.ini");
}

IniSkippedLines ReadIniFileLines(IniWindowItems& window, const IniLineHandlers& more)
{
    QFile file(IniFilePath());
    if (!file.exists() || !file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.readAll();
    file.close();

    clsToken token;
    token.ClearDelimiters();
    token.ClearStrings();
    token.ClearComments();
    token.AddDelimiters(QStringLiteral("\t"));
    token.AddStrings(QStringLiteral("'"));
    token.AddComments(QStringLiteral(";"));

    IniSettings& settings = gIniSettings();
    const auto& table = keyTable();
    IniSkippedLines skipped;
    int number = 0;
    for (const QByteArray& raw : ByteLines(bytes)) {
        ++number;
        const QString line = decodeLine(raw);
        if (isDamaged(line)) {
            skipped.append({number, shownKey(line)});
            continue;
        }
        // A line is taken whole or not at all: one value that cannot be kept (out of its range,
        // refused by the font or the window) would otherwise leave its setting half changed.
        const IniSettings kept = settings;
        try {
            token.setSource(line);
            if (token.TokenCount() < 2)
                continue;
            const QString key = token.Tokens(0).toUpper();
            if (const auto handler = table.find(key); handler != table.end()) {
                IniWindowStage stage(window);
                handler.value()(IniLine(token), settings, stage);
                stage.commit();
            } else if (const auto other = more.find(key); other != more.end()) {
                other.value()(IniLine(token), settings);
            }
        } catch (const std::exception&) {
            settings = kept;
            skipped.append({number, shownKey(line)});
        }
    }
    return skipped;
}

QString IniSkippedLinesMessage(const IniSkippedLines& skipped)
{
    // A file of garbage must not make a message of thousands of lines.
    constexpr qsizetype kNamed = 10;
    QStringList named;
    for (const IniSkippedLine& l : skipped.mid(0, kNamed))
        named.append(QStringLiteral("line %1 (%2)").arg(l.number).arg(l.key));
    if (skipped.size() > kNamed)
        named.append(QStringLiteral("%1 more").arg(skipped.size() - kNamed));
    return QStringLiteral("The settings file %1 has lines that could not be read or hold values that cannot be "
                          "used; they were skipped: %2. "
                          "Their settings keep the values they had, which the file holds again once it is "
                          "next written.")
        .arg(IniFilePath(), named.join(QStringLiteral(", ")));
}

bool IniCanKeepText(const QString& text)
{
    return !text.contains(QLatin1Char('\'')) && !text.contains(QLatin1Char(';'));
}

QString IniUnkeepableTextMessage(const QString& text)
{
    return QStringLiteral("\"%1\" cannot be kept in the settings file: it must not contain ' or ;.").arg(text);
}
