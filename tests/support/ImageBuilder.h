#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include "common/MemoryImage.h"

// Builds memory images for tests: starts erased (all 0xFF, 1 MiB) and writes record marks, dates,
// value codes, texts and ring units at given offsets. Log kinds add their own records on top.
class ImageBuilder
{
public:
    explicit ImageBuilder(qint32 size = MemoryImage::ImageSize);

    // EE EE, the log number (big-endian) and the type byte (0x00 or 0x40 for a log's first header).
    ImageBuilder& mark(qint32 offset, quint16 logNo = 1, quint8 type = 0x00);
    // YY MM DD hh mm ss, each a plain binary byte.
    ImageBuilder& date(qint32 offset, const QDateTime& value);
    ImageBuilder& dateBytes(qint32 offset, quint8 yy, quint8 mo, quint8 dd, quint8 hh, quint8 mi, quint8 ss);
    // A reading: the count with bit 15 set for the second range.
    ImageBuilder& value(qint32 offset, quint16 count, bool secondRange = false);
    // Any 16-bit word high byte first (the marks FDFD, FEFE, FFFF included).
    ImageBuilder& word(qint32 offset, quint16 w);
    // Latin-1 text padded with 0x00 to `width` bytes (cut when longer).
    ImageBuilder& text(qint32 offset, const QString& s, int width);
    ImageBuilder& bytes(qint32 offset, const QByteArray& b);
    ImageBuilder& fill(qint32 offset, qint32 length, quint8 b);
    // Marks a ring unit written (its first four bytes not 0xFF) without a record mark, or erases it.
    ImageBuilder& usedUnit(qint32 offset);
    ImageBuilder& erasedUnit(qint32 offset, qint32 unitSize);

    const QByteArray& data() const { return m_data; }
    MemoryImage image() const { return MemoryImage(m_data); }
    // Writes the image to a file; false when that fails.
    bool save(const QString& path) const;

private:
    QByteArray m_data;
};
