#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include "support/ImageBuilder.h"

// Setting-change pages for test images: 128 pages of 512 bytes from 0x10000, each the change time
// (YY MM DD hh mm ss), the five-byte Pno and the whole setting block in bytes 11 to 511. Numbers
// inside the block are written low byte first.
namespace SettingPages {

constexpr qint32 First = 0x10000;
constexpr qint32 PageSize = 512;
constexpr int PageCount = 128;

// A setting block written by page offset (11 to 511); starts with every byte 0.
class Block
{
public:
    Block();

    Block& byte(int offset, quint8 value);
    Block& word(int offset, quint16 value);
    Block& longValue(int offset, quint32 value);
    // Raw bytes of the instrument's code page, padded with 0x00 to `width` (cut when longer).
    Block& text(int offset, const QByteArray& value, int width);
    Block& bytes(int offset, const QByteArray& value);
    Block& fill(int offset, int length, quint8 value);

    // The 1,002 upper-case hex digits of bytes 11 to 511, as the store keeps them.
    QString hex() const;
    // The whole 512-byte page; bytes 0 to 10 are 0.
    const QByteArray& page() const { return m_page; }

private:
    QByteArray m_page;
};

// A block with every parameter set to a plausible value of its own, no byte 0xFF.
Block Sample();

struct Page
{
    QDateTime When;
    QByteArray Pno = "P0001"; // five bytes, cut or padded with 0x00
    Block Settings;
};

// The 512 bytes of a page.
QByteArray Bytes(const Page& page);
// Writes a page into page slot `index` (0 to 127) of the setting-change area.
void Write(ImageBuilder& image, int index, const Page& page);

} // namespace SettingPages
