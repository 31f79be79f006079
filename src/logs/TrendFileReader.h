#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QFile>
#include <QString>
#include <array>

// Reads a trend file's records in order, a block at a time.
class TrendFileReader
{
public:
    struct Record
    {
        QDateTime Time;
        // Gases 1 to 8: an unwritten cell reads -10000 (no data), the true-zero mark 0.
        std::array<float, 8> Values{};
        qint16 Flags = 0;
    };

    // False when the file cannot be opened (see error()).
    bool Open(const QString& path);
    QFileDevice::FileError error() const { return m_file.error(); }
    QString errorString() const { return m_file.errorString(); }

    // Whole records in the file, a partial last one rounded half to even.
    qint64 Count() const { return m_count; }
    // The next record; false after the last. A cut-short last record reads as zeros.
    bool Next(Record& r);

    // Why the trend file at `path` of the log named `logName` gives none or not all of its samples,
    // for the operator; `reason` is the system's or the reader's own text.
    static QString ReadFailure(const QString& logName, const QString& path, const QString& reason);

private:
    QFile m_file;
    qint64 m_count = 0;
    qint64 m_next = 0;
    QByteArray m_buf;
    qint64 m_bufFirst = 0;
};
