/*
 * Splits the source text into tokens. Three lists of up to ten characters each classify every
 * single character of the source. Parse walks the source once, gathering plain characters into a
 * pending token, and stores finished tokens in order through setTokens, so the 51-slot bound
 * throws from there. The lists must be filled first: assigning the source runs Parse at once, and
 * changing a list does not split the text again.
 */
#include "common/clsToken.h"

#include "platform/VbError.h"

namespace {

[[noreturn]] void subscriptOutOfRange()
{
    throw VbError(VbError::SubscriptOutOfRange);
}

}  // namespace

void clsToken::CharList::add(const QString& ch)
{
    // An eleventh entry is dropped silently, so count never passes kListSize.
    if (count >= kListSize)
        return;
    entries[count] = ch;
    ++count;
}

void clsToken::CharList::clear()
{
    entries.fill(QString());
    count = 0;
}

QString clsToken::CharList::get(int i) const
{
    if (i < 0 || i >= count)
        return {};
    return entries[i];
}

// Writes a slot without changing count, so a character set at or above count is ignored by holds
// and get.
void clsToken::CharList::set(int i, const QString& ch)
{
    if (i >= 0 && i < kListSize)
        entries[i] = ch;
}

bool clsToken::CharList::holds(const QString& ch) const
{
    for (int i = 0; i < count && i < kListSize; ++i)
        if (entries[i] == ch)
            return true;
    return false;
}

void clsToken::AddDelimiters(const QString& ch) { m_delimiters.add(ch); }
void clsToken::AddStrings(const QString& ch) { m_strings.add(ch); }
void clsToken::AddComments(const QString& ch) { m_comments.add(ch); }
void clsToken::ClearDelimiters() { m_delimiters.clear(); }
void clsToken::ClearStrings() { m_strings.clear(); }
void clsToken::ClearComments() { m_comments.clear(); }

QString clsToken::Delimiters(int i) const { return m_delimiters.get(i); }
void clsToken::setDelimiters(int i, const QString& ch) { m_delimiters.set(i, ch); }
QString clsToken::StringRanges(int i) const { return m_strings.get(i); }
void clsToken::setStringRanges(int i, const QString& ch) { m_strings.set(i, ch); }
QString clsToken::Comments(int i) const { return m_comments.get(i); }
void clsToken::setComments(int i, const QString& ch) { m_comments.set(i, ch); }

QString clsToken::Tokens(int i) const
{
    if (i < 0 || i >= kTokenSlots - 1)
        return {};
    return m_tokens[i];
}

void clsToken::setTokens(int i, const QString& text)
{
    if (i < 0 || i >= kTokenSlots)
        subscriptOutOfRange();
    m_tokens[i] = text;
}

void clsToken::setSource(const QString& text)
{
    m_source = text;
    Parse();
}

// 0 plain (and the empty text), 1 delimiter, 2 quote, 3 comment; the later list wins.
int clsToken::CharKind(const QString& ch) const
{
    if (ch.isEmpty())
        return 0;
    int kind = 0;
    if (m_delimiters.holds(ch))
        kind = 1;
    if (m_strings.holds(ch))
        kind = 2;
    if (m_comments.holds(ch))
        kind = 3;
    return kind;
}

// Stores a token in slot TokenCount and counts it.
void clsToken::store(const QString& text)
{
    setTokens(m_tokenCount, text);
    ++m_tokenCount;
}

// With delimiters space and comma, quote " and comment ', the line a, "b c" 'x gives token 0 "a"
// and token 1 "b c" (the space inside quotes is kept), TokenCount 2 and slot 2 "x".
void clsToken::Parse()
{
    m_tokenCount = 0;
    QString pending;
    bool inQuote = false;
    for (qsizetype pos = 0; pos < m_source.size(); ++pos) {
        const QString ch = m_source.mid(pos, 1);
        switch (CharKind(ch)) {
        case 1:
            if (inQuote) {
                pending += ch;
            } else {
                if (!pending.isEmpty())
                    store(pending);
                pending.clear();
            }
            break;
        // Any character of the quote list opens or closes a quote. A closing quote stores its text
        // even when it is empty, so two quotes in a row give an empty token.
        case 2:
            if (inQuote)
                store(pending);
            inQuote = !inQuote;
            pending.clear();
            break;
        case 3:
            if (inQuote) {
                pending += ch;
            } else {
                // The early return also skips the final flush below, so nothing after the comment
                // character is counted.
                setTokens(m_tokenCount, m_source.mid(pos + 1));
                return;
            }
            break;
        default:
            pending += ch;
            break;
        }
    }
    // Text still pending at the end, including an unclosed quote's text, becomes the last token.
    if (!pending.isEmpty())
        store(pending);
}
