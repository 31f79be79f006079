/*
 * Holds the whole image as one byte array that starts erased (all 0xFF). Every writer builds its
 * few bytes and passes them to bytes(), which is where bounds are checked. Each writer returns the
 * builder, so calls can be chained. save() writes the array out to a file.
 */
#include "support/ImageBuilder.h"

#include <QFile>
#include <stdexcept>

ImageBuilder::ImageBuilder(qint32 size) : m_data(size, char(0xFF)) {}

ImageBuilder& ImageBuilder::bytes(qint32 offset, const QByteArray& b)
{
    // The end is summed as qsizetype so it cannot overflow. A write ending exactly at the image's
    // end is allowed, and nothing is written when it throws.
    if (offset < 0 || qsizetype(offset) + b.size() > m_data.size())
        throw std::out_of_range("ImageBuilder: write outside the image");
    m_data.replace(offset, b.size(), b);
    return *this;
}

ImageBuilder& ImageBuilder::mark(qint32 offset, quint16 logNo, quint8 type)
{
    // logNo 0x0102 and type 0x40 give EE EE 01 02 40.
    const char b[] = {char(0xEE), char(0xEE), char(logNo >> 8), char(logNo & 0xFF), char(type)};
    return bytes(offset, QByteArray(b, sizeof b));
}

ImageBuilder& ImageBuilder::dateBytes(qint32 offset, quint8 yy, quint8 mo, quint8 dd, quint8 hh, quint8 mi, quint8 ss)
{
    const char b[] = {char(yy), char(mo), char(dd), char(hh), char(mi), char(ss)};
    return bytes(offset, QByteArray(b, sizeof b));
}

ImageBuilder& ImageBuilder::date(qint32 offset, const QDateTime& v)
{
    // Only the last two digits of the year are kept, so 2021 is written as 21.
    return dateBytes(offset, quint8(v.date().year() % 100), quint8(v.date().month()), quint8(v.date().day()),
                     quint8(v.time().hour()), quint8(v.time().minute()), quint8(v.time().second()));
}

ImageBuilder& ImageBuilder::word(qint32 offset, quint16 w)
{
    const char b[] = {char(w >> 8), char(w & 0xFF)};
    return bytes(offset, QByteArray(b, sizeof b));
}

ImageBuilder& ImageBuilder::value(qint32 offset, quint16 count, bool secondRange)
{
    // The count is masked to 15 bits so bit 15 comes only from secondRange: count 0x8005 without
    // the second range is written as 0x0005.
    return word(offset, quint16((count & 0x7FFF) | (secondRange ? 0x8000 : 0)));
}

ImageBuilder& ImageBuilder::text(qint32 offset, const QString& s, int width)
{
    // Longer text is cut to `width`; shorter text is padded with zero bytes up to it.
    QByteArray b = s.toLatin1().left(width);
    b.append(QByteArray(width - b.size(), '\0'));
    return bytes(offset, b);
}

ImageBuilder& ImageBuilder::fill(qint32 offset, qint32 length, quint8 b)
{
    return bytes(offset, QByteArray(length, char(b)));
}

ImageBuilder& ImageBuilder::usedUnit(qint32 offset)
{
    // Four zero bytes make the unit's start differ from erased 0xFF without forming the EE EE
    // mark.
    return fill(offset, 4, 0x00);
}

ImageBuilder& ImageBuilder::erasedUnit(qint32 offset, qint32 unitSize)
{
    return fill(offset, unitSize, 0xFF);
}

bool ImageBuilder::save(const QString& path) const
{
    QFile f(path);
    // Truncate shrinks an older, longer file, and a short write returns false.
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(m_data) == m_data.size();
}
