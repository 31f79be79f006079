#pragma once

#include <QPlainTextEdit>

// A multi-line text box of the certificate form. Its text is given and taken with CR LF line breaks
// (as stored and printed) and edited with plain ones; its maximum length counts a line break as two
// characters and holds for typed and pasted text alike.
class CertificateTextBox : public QPlainTextEdit
{
public:
    explicit CertificateTextBox(QWidget* parent = nullptr);

    void setMaxLength(int length);
    int maxLength() const { return m_maxLength; }
    // With CR LF line breaks.
    QString Text() const;
    void setText(const QString& crlfText);
    void setAlignment(Qt::Alignment alignment);

    // Length of an edited text as stored: a line break counts twice.
    static int StoredLength(const QString& editText);

private:
    void enforceMaxLength();

    int m_maxLength = 0;  // 0: none
    bool m_enforcing = false;
};
