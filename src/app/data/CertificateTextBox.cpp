/*
 * Keeps the certificate text boxes within their stored length: every text change checks the length
 * again, and setMaxLength checks the current text at once. Line breaks change at the boundary, CR
 * LF in Text and setText and plain LF inside the editor.
 */
#include "app/data/CertificateTextBox.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextOption>

CertificateTextBox::CertificateTextBox(QWidget* parent) : QPlainTextEdit(parent)
{
    connect(this, &QPlainTextEdit::textChanged, this, [this] { enforceMaxLength(); });
}

int CertificateTextBox::StoredLength(const QString& editText)
{
    // Each LF becomes CR LF when stored, so "ab\ncd" is 5 characters but stores as 6.
    return int(editText.size() + editText.count(QLatin1Char('\n')));
}

void CertificateTextBox::setMaxLength(int length)
{
    m_maxLength = length;
    enforceMaxLength();
}

QString CertificateTextBox::Text() const
{
    QString t = toPlainText();
    t.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return t;
}

void CertificateTextBox::setText(const QString& crlfText)
{
    QString t = crlfText;
    // CR LF goes first, then any lone CR; the other order would turn each CR LF into two breaks.
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    setPlainText(t);
}

void CertificateTextBox::setAlignment(Qt::Alignment alignment)
{
    QTextOption option = document()->defaultTextOption();
    option.setAlignment(alignment);
    document()->setDefaultTextOption(option);
    // Blocks already there keep their own format: give them the alignment too.
    QTextCursor all(document());
    all.select(QTextCursor::Document);
    QTextBlockFormat format;
    format.setAlignment(alignment);
    all.mergeBlockFormat(format);
}

void CertificateTextBox::enforceMaxLength()
{
    // The flag stops the removal below, which emits textChanged again, from re-entering; a limit
    // of 0 or less means none.
    if (m_enforcing || m_maxLength <= 0)
        return;
    const QString text = toPlainText();
    if (StoredLength(text) <= m_maxLength)
        return;
    // Keep the longest head that fits; the cursor stays where it was, or at the end of what is left.
    qsizetype keep = 0;
    int length = 0;
    // With a limit of 5 and "ab\ncd", the characters a, b, the break (4) and c (5) fit, while d
    // would make 6: keep is 4 and "ab\nc" stays.
    while (keep < text.size()) {
        const int add = text[keep] == QLatin1Char('\n') ? 2 : 1;
        if (length + add > m_maxLength)
            break;
        length += add;
        ++keep;
    }
    m_enforcing = true;
    const int position = textCursor().position();
    QTextCursor cut(document());
    // Plain-text indices equal document positions, since each block break takes one position.
    cut.setPosition(int(keep));
    cut.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
    cut.removeSelectedText();
    QTextCursor c = textCursor();
    c.setPosition(qMin(position, int(keep)));
    setTextCursor(c);
    m_enforcing = false;
}
