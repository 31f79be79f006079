/*
 * Reads fixed-size trend records in blocks of 4096. Open works out the record count from the file
 * size. Next reloads the buffer when the cursor passes the buffered block, then decodes one
 * record: a little-endian day number at offset 0, eight floats from offset 8 and flags at offset
 * 40.
 */
#include "logs/TrendFileReader.h"

#include <QtEndian>
#include <algorithm>

#include "common/RoundHalfEven.h"
#include "common/modTrendFile.h"
#include "platform/VbDate.h"

namespace {

constexpr qint64 Chunk = 4096;

} // namespace

bool TrendFileReader::Open(const QString& path)
{
    m_file.setFileName(path);
    m_count = m_next = m_bufFirst = 0;
    m_buf.clear();
    if (!m_file.open(QIODevice::ReadOnly))
        return false;
    // The count rounds half to even, so a file of 3.5 records counts 4 and a file of 2.5 counts 2.
    m_count = qint64(roundHalfEven(double(m_file.size()) / double(TrendFile::RecordSize)));
    return true;
}

QString TrendFileReader::ReadFailure(const QString& logName, const QString& path, const QString& reason)
{
    return QStringLiteral("The trend file of the log \"%1\" cannot be read whole: %2\n%3\n"
                          "The log is shown with the samples that could be read.")
        .arg(logName, reason, path);
}

bool TrendFileReader::Next(Record& r)
{
    if (m_next >= m_count)
        return false;
    // On the first call the buffer is empty, so 0 >= 0 loads the first block.
    if (m_next - m_bufFirst >= m_buf.size() / TrendFile::RecordSize) {
        m_bufFirst = m_next;
        m_buf = m_file.read(Chunk * TrendFile::RecordSize);
        const qint64 whole = std::min<qint64>(Chunk, m_count - m_next) * TrendFile::RecordSize;
        // A short read is padded with zeros up to the records still counted, so a last record
        // counted by rounding up reads as zeros.
        if (m_buf.size() < whole)
            m_buf.append(QByteArray(whole - m_buf.size(), '\0'));
    }
    const char* rec = m_buf.constData() + (m_next - m_bufFirst) * TrendFile::RecordSize;
    r.Time = VbDate::FromDayNumber(qFromLittleEndian<double>(rec));
    r.Flags = qFromLittleEndian<qint16>(rec + 40);
    for (size_t c = 0; c < r.Values.size(); ++c) {
        float v = qFromLittleEndian<float>(rec + 8 + 4 * c);
        // The unwritten mark becomes the no-data value and the true-zero mark becomes 0; every
        // other value is kept as read.
        if (v == TrendFile::Unwritten)
            v = TrendFile::NoData;
        else if (v == TrendFile::TrueZero)
            v = 0.0f;
        r.Values[c] = v;
    }
    ++m_next;
    return true;
}
