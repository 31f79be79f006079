#pragma once

#include <QLatin1Char>
#include <QString>
#include <QStringList>

// The settings file as it is written: lines with CR LF, key lines with tab-separated values, notes
// between ";" lines. Shared by the program's lines and the default instrument's lines.
namespace IniWrite {

inline QString quoted(const QString& text)
{
    return QLatin1Char('\'') + text + QLatin1Char('\'');
}

class IniLines
{
public:
    void line(const QString& text) { m_text += text + QStringLiteral("\r\n"); }
    void key(const QString& key, const QStringList& values) { line(key + QLatin1Char('\t') + values.join(QLatin1Char('\t'))); }
    void key(const QString& key, const QString& value) { this->key(key, QStringList{value}); }
    void note(const QString& text)
    {
        line({});
        line(QStringLiteral(";"));
        line(text);
        line(QStringLiteral(";"));
    }
    const QString& text() const { return m_text; }

private:
    QString m_text;
};

inline QString num(qint32 value)
{
    return QString::number(value);
}

}  // namespace IniWrite
