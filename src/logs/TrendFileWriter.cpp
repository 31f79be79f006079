#include "logs/TrendFileWriter.h"

#include "common/modTrendFile.h"
#include "platform/VbDate.h"
#include "platform/VbError.h"

TrendFileWriter::~TrendFileWriter()
{
    try {
        Close();
    } catch (const VbError&) {
        // Close() is called explicitly on every normal path; here the walk is already failing.
    }
}

void TrendFileWriter::Open(const QString& path)
{
    Close();
    m_path = path;
    m_file.setFileName(path);
    if (!m_file.open(QIODevice::ReadWrite))
        throw VbError(VbError::PathFileAccessError, m_file.errorString());
    m_records = m_file.read(qint64(MemoryRecords) * TrendFile::RecordSize);
    m_open = true;
    m_changed = false;
}

void TrendFileWriter::Write(qint32 recNo, qint16 gas, float value, const QDateTime& time, qint16 flagBits)
{
    Write(recNo, gas, value, VbDate::ToDayNumber(time), flagBits);
}

void TrendFileWriter::Write(qint32 recNo, qint16 gas, float value, double day, qint16 flagBits)
{
    if (!m_open)
        throw VbError(VbError::BadFileNameOrNumber);
    if (recNo <= MemoryRecords) {
        WriteTrendValue(recNo, m_records, gas, value, day, flagBits);
        m_changed = true;
    } else {
        WriteTrendValue(recNo, m_file, gas, value, VbDate::FromDayNumber(day), flagBits);
    }
}

void TrendFileWriter::Close()
{
    if (!m_open)
        return;
    m_open = false;
    const bool write = m_changed;
    m_changed = false;
    const QByteArray records = std::move(m_records);
    m_records.clear();
    bool ok = true;
    if (write)
        ok = m_file.seek(0) && m_file.write(records) == records.size();
    const QString error = m_file.errorString();
    m_file.close();
    if (!ok)
        throw VbError(VbError::DeviceIoError, error);
}
