#include "logs/TrendFileWriter.h"

#include <QFileInfo>

#include "common/SaveFileAtOnce.h"
#include "common/modTrendFile.h"
#include "platform/VbDate.h"
#include "platform/VbError.h"

TrendFileWriter::~TrendFileWriter()
{
    // Close() is called explicitly on every normal path; here the walk is already failing.
    (void)Close();
}

void TrendFileWriter::Open(const QString& path)
{
    (void)Close(); // every walk closes its last log itself before the next one starts
    m_path = path;
    m_open = true;
    m_changed = false;
    m_failure.clear();
    m_existed = QFileInfo::exists(path);
    if (!m_existed)
        return;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        fail(file.errorString());
        return;
    }
    m_records = file.read(qint64(MemoryRecords) * TrendFile::RecordSize);
    if (file.error() != QFileDevice::NoError)
        fail(file.errorString());
}

void TrendFileWriter::Write(qint32 recNo, qint16 gas, float value, const QDateTime& time, qint16 flagBits)
{
    Write(recNo, gas, value, VbDate::ToDayNumber(time), flagBits);
}

void TrendFileWriter::Write(qint32 recNo, qint16 gas, float value, double day, qint16 flagBits)
{
    if (!m_open)
        throw VbError(VbError::BadFileNameOrNumber);
    if (recNo < 1 || gas < 1 || gas > 8)
        throw VbError(VbError::SubscriptOutOfRange);
    if (!m_failure.isEmpty())
        return; // this log's store fails anyway
    if (recNo <= MemoryRecords) {
        WriteTrendValue(recNo, m_records, gas, value, day, flagBits);
        m_changed = true;
        return;
    }
    try {
        WriteTrendValue(recNo, directFile(), gas, value, VbDate::FromDayNumber(day), flagBits);
    } catch (const VbError& e) {
        fail(e.Description());
    }
}

void TrendFileWriter::fail(const QString& reason)
{
    if (m_failure.isEmpty())
        m_failure = QStringLiteral("The trend file %1 was not written: %2").arg(m_path, reason);
}

// The file itself, for the records past the memory bound; a failure to open it is VbError.
QFile& TrendFileWriter::directFile()
{
    if (!m_file.isOpen()) {
        // The records before the bound are written back at Close; the file must be there to seek.
        m_file.setFileName(m_path);
        if (!m_file.open(QIODevice::ReadWrite))
            throw VbError(VbError::PathFileAccessError, m_file.errorString());
    }
    return m_file;
}

QString TrendFileWriter::writeBack()
{
    if (!m_file.isOpen()) {
        if (!m_changed && m_existed)
            return {};
        // A log without data records still gets its (empty) trend file.
        return SaveFileAtOnce(m_path, [this](QIODevice& out) { return out.write(m_records) == m_records.size(); });
    }
    // A file past the memory bound is amended where it lies: the records before the bound go back
    // over their old place and everything is pushed to the disk before the file counts as written.
    QString failure;
    if (m_changed && !m_file.seek(0))
        failure = m_file.errorString();
    else if (m_changed && m_file.write(m_records) != m_records.size())
        failure = RefusedWriteReason(m_file);
    if (failure.isEmpty())
        failure = FlushToDisk(m_file);
    m_file.close();
    return failure;
}

QString TrendFileWriter::Close()
{
    if (!m_open)
        return {};
    m_open = false;
    if (m_failure.isEmpty()) {
        if (const QString failure = writeBack(); !failure.isEmpty())
            fail(failure);
    }
    if (m_file.isOpen())
        m_file.close();
    m_records = QByteArray();
    m_changed = false;
    return std::exchange(m_failure, QString());
}
