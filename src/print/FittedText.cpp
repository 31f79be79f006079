#include "print/FittedText.h"

#include <algorithm>
#include <optional>

#include "view/TwipsTarget.h"

namespace TextFit {

namespace {

constexpr float Slack = 0.01f;  // twips a measure may pass its cell by rounding alone

// The text's own lines; blank lines at its end take no room.
QStringList paragraphsOf(const QString& text)
{
    QString t = text;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QStringList lines = t.split(QLatin1Char('\n'));
    while (lines.size() > 1 && lines.back().trimmed().isEmpty())
        lines.removeLast();
    return lines;
}

bool fits(const TwipsTarget& t, const QString& s, float width)
{
    return t.TextWidth(s) <= width + Slack;
}

// One of the text's lines wrapped at blanks into lines no wider than `width`; none when a word alone
// is wider, unless `breakWords`, which puts such a word on as many lines as it needs.
std::optional<QStringList> wrap(const TwipsTarget& t, const QString& paragraph, float width, bool breakWords)
{
    if (fits(t, paragraph, width))
        return QStringList{paragraph};
    QStringList lines;
    QString line;
    for (const QString& word : paragraph.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QString longer = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
        if (fits(t, longer, width)) {
            line = longer;
            continue;
        }
        if (!line.isEmpty())
            lines << line;
        line = word;
        if (fits(t, word, width))
            continue;
        if (!breakWords)
            return std::nullopt;
        line.clear();
        for (const QChar c : word) {
            if (!line.isEmpty() && !fits(t, line + c, width)) {
                lines << line;
                line.clear();
            }
            line += c;
        }
    }
    if (!line.isEmpty() || lines.isEmpty())
        lines << line;
    return lines;
}

std::optional<FittedText> attempt(TwipsTarget& t, const QStringList& paragraphs, float width, float size, bool bold,
                                  bool breakWords)
{
    t.setFontSize(size);
    t.setFontBold(bold);
    FittedText fitted;
    fitted.Size = size;
    fitted.LineHeight = t.TextHeight(QStringLiteral("Ag"));
    for (const QString& paragraph : paragraphs) {
        const std::optional<QStringList> lines = wrap(t, paragraph, width, breakWords);
        if (!lines)
            return std::nullopt;
        fitted.Lines << *lines;
    }
    return fitted;
}

} // namespace

FittedText Fit(TwipsTarget& target, const QString& text, float width, float height, float size, bool bold)
{
    const QStringList own = paragraphsOf(text);
    const QStringList joined{own.join(QLatin1Char(' '))};
    struct Way
    {
        const QStringList* paragraphs;
        bool breakWords;
    };
    // Whole words on the text's own lines first; its line breaks and then its words give way only
    // when nothing else fits.
    const Way ways[] = {{&own, false}, {&joined, false}, {&own, true}, {&joined, true}};
    for (const Way& way : ways) {
        if (way.paragraphs == &joined && own.size() == 1)
            continue;
        for (float s = size; s >= MinSize - Slack; s -= SizeStep) {
            const std::optional<FittedText> fitted = attempt(target, *way.paragraphs, width, s, bold, way.breakWords);
            if (fitted && fitted->Height() <= height + Slack)
                return *fitted;
        }
    }
    FittedText last = *attempt(target, joined, width, std::min(size, MinSize), bold, true);
    const qsizetype room = std::max<qsizetype>(1, qsizetype(height / last.LineHeight));
    if (last.Lines.size() > room)
        last.Lines.resize(room);
    return last;
}

} // namespace TextFit
