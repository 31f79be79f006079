#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QFile>
#include <QString>

// Writes sample cells into one trend file while a log is decoded. The file's records are amended in
// memory and written back once at Close, so a log costs one read and one write of its file instead
// of several file operations per sample. Records past a bound are written to the file directly,
// so an image with absurdly long runs cannot make the memory grow without limit.
class TrendFileWriter
{
public:
    // Records kept in memory (about 10 MB).
    static constexpr qint32 MemoryRecords = 250'000;

    TrendFileWriter() = default;
    ~TrendFileWriter();
    TrendFileWriter(const TrendFileWriter&) = delete;
    TrendFileWriter& operator=(const TrendFileWriter&) = delete;

    // Opens (or creates) the file and reads what it already holds. VbError when it cannot.
    void Open(const QString& path);
    bool IsOpen() const { return m_open; }
    const QString& Path() const { return m_path; }

    // Cell of gas 1 to 8 in record recNo (from 1); a value of 0 is kept as the true-zero mark and
    // the flag bits are ORed into the record's range word.
    void Write(qint32 recNo, qint16 gas, float value, const QDateTime& time, qint16 flagBits);
    // The same with the time as a day number.
    void Write(qint32 recNo, qint16 gas, float value, double day, qint16 flagBits);

    // Writes the amended records back (only when something changed) and closes. VbError on failure;
    // the file is closed either way.
    void Close();

private:
    QString m_path;
    QFile m_file;
    QByteArray m_records;
    bool m_open = false;
    bool m_changed = false;
};
