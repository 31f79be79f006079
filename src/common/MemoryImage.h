#pragma once

#include <QByteArray>
#include <QString>

// The instrument's log memory as downloaded into the image file, read into memory once. Every log
// reader works on this buffer; a byte outside it reads as erased memory (0xFF), so a read that runs
// past the end finds no record mark and never touches memory outside the buffer.
class MemoryImage
{
public:
    static constexpr qint32 ImageSize = 1'048'576; // 2048 blocks of 512 bytes

    MemoryImage() = default;
    explicit MemoryImage(QByteArray bytes) : m_bytes(std::move(bytes)) {}

    // Reads the whole file; VbError 53 when it is missing, 75 when it cannot be read.
    static MemoryImage Load(const QString& path);
    // The same for a reader that only needs to know whether the file was read: false, `image`
    // untouched, when it is missing or unreadable.
    static bool TryLoad(const QString& path, MemoryImage& image);

    qsizetype size() const { return m_bytes.size(); }
    const QByteArray& bytes() const { return m_bytes; }

    // The byte at an offset; 0xFF outside the buffer.
    quint8 byteAt(qint64 offset) const
    {
        return offset >= 0 && offset < m_bytes.size() ? static_cast<quint8>(m_bytes[offset]) : 0xFF;
    }

private:
    QByteArray m_bytes;
};
