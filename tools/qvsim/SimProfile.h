#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>

// The simulated instrument's settings: for every read command (as the link sends it, "IN,R,",
// "S4,R,03", "L9,R,00,01") the parameter text of its reply. Writes change the entries they stand for.
// A profile file holds "command<TAB>parameters" lines ('#' starts a comment) over the built-in ones.
class SimProfile
{
public:
    // A complete instrument: every read of the link's command table has an answer.
    static SimProfile Default();
    // The defaults with the lines of `path` over them; false and an error text when it cannot be read.
    bool load(const QString& path, QString* error);

    bool has(const QByteArray& command) const { return m_entries.contains(command); }
    QByteArray value(const QByteArray& command) const { return m_entries.value(command); }
    void set(const QByteArray& command, const QByteArray& parameters) { m_entries.insert(command, parameters); }
    QList<QByteArray> commands() const { return m_entries.keys(); }

private:
    QMap<QByteArray, QByteArray> m_entries;
};
