#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QFile>
#include <QString>

// Writes sample cells into one trend file while a log is decoded. The file's records are amended in
// memory and written back once at Close, so a log costs one read and one write of its file instead
// of several file operations per sample. Records past a bound are written to the file directly,
// so an image with absurdly long runs cannot make the memory grow without limit.
//
// A file that cannot be read or written whole does not stop the decode: the writer drops the rest
// of that log's cells and Close names the file and the reason, so the caller can fail that log's
// store while the other logs go on. A file written back from memory replaces the old one only once
// it is whole.
class TrendFileWriter
{
public:
    // Records kept in memory (about 10 MB).
    static constexpr qint32 MemoryRecords = 250'000;

    TrendFileWriter() = default;
    ~TrendFileWriter();
    TrendFileWriter(const TrendFileWriter&) = delete;
    TrendFileWriter& operator=(const TrendFileWriter&) = delete;

    // Starts the log of the file at `path`, reading what the file already holds; a file that is
    // there but cannot be read is a failure that Close reports.
    void Open(const QString& path);
    bool IsOpen() const { return m_open; }
    const QString& Path() const { return m_path; }

    // Cell of gas 1 to 8 in record recNo (from 1); a value of 0 is kept as the true-zero mark and
    // the flag bits are ORed into the record's range word. VbError when no log is started or the
    // cell is outside the records.
    void Write(qint32 recNo, qint16 gas, float value, const QDateTime& time, qint16 flagBits);
    // The same with the time as a day number.
    void Write(qint32 recNo, qint16 gas, float value, double day, qint16 flagBits);

    // Writes the records (only when something changed or the file is new) and ends the log. Returns
    // why the file is not whole ("The trend file <path> was not written: No space left on device"),
    // or an empty text; nothing to report when no log was started.
    [[nodiscard]] QString Close();

private:
    void fail(const QString& reason);
    QFile& directFile();
    QString writeBack();

    QString m_path;
    QFile m_file; // open only once a record past the memory bound is written
    QByteArray m_records;
    QString m_failure;
    bool m_open = false;
    bool m_changed = false;
    bool m_existed = false;
};
