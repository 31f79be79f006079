#pragma once

#include <QString>

#include <array>

// Splits one line into tokens by single-character classes: delimiters, quote characters and comment
// characters. Assigning Source splits at once. One object is reused for many lines; the token entries are
// never cleared, so entries at and above TokenCount hold tokens of earlier lines, and after a comment slot
// TokenCount holds the comment text.
class clsToken
{
public:
    static constexpr int kListSize = 10;
    static constexpr int kTokenSlots = 51;

    void AddDelimiters(const QString& ch);
    void AddStrings(const QString& ch);
    void AddComments(const QString& ch);
    void ClearDelimiters();
    void ClearStrings();
    void ClearComments();

    QString Delimiters(int i) const;
    void setDelimiters(int i, const QString& ch);
    QString StringRanges(int i) const;
    void setStringRanges(int i, const QString& ch);
    QString Comments(int i) const;
    void setComments(int i, const QString& ch);

    qint16 TokenCount() const { return m_tokenCount; }
    void setTokenCount(qint16 n) { m_tokenCount = n; }

    // Slot i; "" outside 0..49 (slot 50 is written but never read back).
    QString Tokens(int i) const;
    // Writes slot i; i outside 0..50 throws the subscript-out-of-range error.
    void setTokens(int i, const QString& text);

    QString Source() const { return m_source; }
    // Stores the text and splits it. More than 51 tokens (or a comment after 51) throws the
    // subscript-out-of-range error; the source, the 51 tokens and the count 51 stay.
    void setSource(const QString& text);

private:
    struct CharList
    {
        std::array<QString, kListSize> entries;
        qint16 count = 0;

        void add(const QString& ch);
        void clear();
        QString get(int i) const;
        void set(int i, const QString& ch);
        bool holds(const QString& ch) const;
    };

    int CharKind(const QString& ch) const;
    void Parse();
    void store(const QString& text);

    QString m_source;
    CharList m_delimiters;
    CharList m_strings;
    CharList m_comments;
    std::array<QString, kTokenSlots> m_tokens;
    qint16 m_tokenCount = 0;
};
