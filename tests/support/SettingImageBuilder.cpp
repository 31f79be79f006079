/*
 * A Block holds one 512-byte page, written through little-endian helpers that all funnel into
 * Block::bytes. Sample fills a block with a fixed value for every parameter. Bytes stamps the
 * change time and Pno into bytes 0 to 10. Write copies the page into a numbered slot of the image.
 */
#include "support/SettingImageBuilder.h"

#include <stdexcept>

namespace SettingPages {

Block::Block() : m_page(PageSize, '\0') {}

Block& Block::bytes(int offset, const QByteArray& value)
{
    // Keeps bytes 0 to 10 free for Bytes to fill later; a word at 510 fits (510 + 2 = 512), but
    // one at 511 throws.
    if (offset < 11 || offset + value.size() > PageSize)
        throw std::out_of_range("SettingPages: write outside the setting block");
    m_page.replace(offset, value.size(), value);
    return *this;
}

Block& Block::byte(int offset, quint8 value)
{
    return bytes(offset, QByteArray(1, char(value)));
}

Block& Block::word(int offset, quint16 value)
{
    // Low byte first: 0x1234 is written as 34 12.
    const char b[] = {char(value & 0xFF), char(value >> 8)};
    return bytes(offset, QByteArray(b, sizeof b));
}

Block& Block::longValue(int offset, quint32 value)
{
    const char b[] = {char(value & 0xFF), char(value >> 8 & 0xFF), char(value >> 16 & 0xFF), char(value >> 24)};
    return bytes(offset, QByteArray(b, sizeof b));
}

Block& Block::text(int offset, const QByteArray& value, int width)
{
    // E.g. "SN-GAS5-0001" at width 20 is its 12 bytes plus 8 zero bytes; a longer value is cut to
    // the width.
    QByteArray b = value.left(width);
    b.append(QByteArray(width - b.size(), '\0'));
    return bytes(offset, b);
}

Block& Block::fill(int offset, int length, quint8 value)
{
    return bytes(offset, QByteArray(length, char(value)));
}

QString Block::hex() const
{
    // The 11 header bytes are left out, so only the setting block is encoded.
    return QString::fromLatin1(m_page.mid(11).toHex().toUpper());
}

Block Sample()
{
    Block b;
    // Gas records: number, sensor type, display name; gas 1 a substitute number, gases 5 and 6 a serial.
    const quint8 sensors[] = {1, 2, 3, 4, 5, 6, 7};
    const char* names[] = {"CH4", "O2 ", "H2S", "CO ", "H2 ", "NO2", "SO2"};
    // Gas g's record starts at gasAt[g] with its number (100 + g) as a word, then the sensor byte.
    // The name follows at +3, except for the first gas, whose name sits at +5, past the substitute
    // number written at 15.
    const int gasAt[] = {12, 20, 26, 32, 38, 64, 90};
    for (int g = 0; g < 7; ++g) {
        const int at = gasAt[g];
        b.word(at, quint16(100 + g)).byte(at + 2, sensors[g]);
        const int nameAt = g == 0 ? at + 5 : at + 3;
        b.text(nameAt, names[g], 3);
    }
    b.word(15, 300);
    b.text(44, "SN-GAS5-0001", 20).text(70, "SN-GAS6-0002", 20);
    // Options 96 to 106.
    b.byte(96, 1).byte(97, 1).byte(98, 2).byte(99, 8).byte(100, 0).byte(101, 2).byte(102, 1);
    b.byte(103, 0).byte(104, 1).byte(105, 1).byte(106, 1);
    // Alarm points: gas n's five points 10 bytes apart; gas 7 has its points switched off.
    for (int n = 0; n < 6; ++n)
        for (int k = 0; k < 5; ++k)
            b.word(107 + 10 * n + 2 * k, quint16(10 * (n + 1) + k));
    // The seventh gas's points at 167 to 176 follow the sixth's, which end at 166.
    for (int k = 0; k < 5; ++k)
        b.word(167 + 2 * k, 0xFDFD);
    // Overwrites the first gas's second point (10 + 1 = 11 from the loop) at 109, so it must come
    // after the loop.
    b.word(109, 0x8000 | 250); // a second-range point
    // Seven per-gas bytes each at 177, 184 and 191, seven words at 198 to 211, then seven bytes at
    // 213 to 219.
    for (int i = 0; i < 7; ++i) {
        b.byte(177 + i, quint8(i % 2)).byte(184 + i, 1).byte(191 + i, quint8(i < 3 ? 1 : 0));
        b.word(198 + 2 * i, quint16(500 + i));
        b.byte(213 + i, 0);
    }
    b.byte(212, 1).byte(220, 0).byte(221, 1).word(222, 30);
    b.text(224, "QV0001", 20).text(244, "BOARD-0001", 12).fill(256, 12, 0x5A).text(268, "REV-A", 8);
    b.text(276, "SPE-123", 10);
    b.byte(286, 3).byte(287, 1).word(288, 600).byte(290, 0).byte(291, 2).byte(292, 1).word(293, 15);
    // Bump, calibration and maintenance due blocks.
    const int dueAt[] = {295, 306, 317};
    // Each due block is 11 bytes: a 1, its own index, a word of 30, 60 or 90, then seven per-gas
    // bytes that are 1 for the first four gases.
    for (int d = 0; d < 3; ++d) {
        b.byte(dueAt[d], 1).byte(dueAt[d] + 1, quint8(d)).word(dueAt[d] + 2, quint16(30 * (d + 1)));
        for (int i = 0; i < 7; ++i)
            b.byte(dueAt[d] + 4 + i, quint8(i < 4 ? 1 : 0));
    }
    for (int i = 0; i < 7; ++i)
        b.byte(328 + i, quint8(i + 1));
    b.byte(335, 60).byte(336, 50).byte(337, 90).byte(338, 1).byte(339, 1).byte(340, 1);
    b.word(341, 1234).word(343, 42).byte(345, 1);
    for (int i = 0; i < 25; ++i)
        b.byte(346 + i, quint8(i % 2));
    b.byte(371, 1).longValue(372, 400).byte(376, 1).byte(377, 0).byte(378, 0).byte(379, 0);
    for (int i = 0; i < 7; ++i)
        b.byte(380 + i, quint8(i)).byte(387 + i, quint8(24 + i)).byte(394 + i, quint8(i + 1)).byte(401 + i, quint8(10 + i));
    b.byte(408, 1).byte(409, 0).byte(410, 1).byte(411, 1).byte(412, 0);
    for (int i = 0; i < 7; ++i)
        b.byte(413 + i, 0);
    // Byte 431 is the last one set; bytes 432 to 511 stay 0.
    b.byte(420, 30).byte(421, 1).word(422, 20).word(424, 40).word(426, 60).byte(428, 0).byte(429, 1);
    b.byte(430, 2).byte(431, 0);
    return b;
}

QByteArray Bytes(const Page& page)
{
    QByteArray b = page.Settings.page();
    const QDateTime& w = page.When;
    // Only the last two digits of the year fit: 2024 is stored as 24.
    const char date[] = {char(w.date().year() % 100), char(w.date().month()), char(w.date().day()),
                         char(w.time().hour()), char(w.time().minute()), char(w.time().second())};
    b.replace(0, 6, QByteArray(date, sizeof date));
    // Pno is cut or zero-padded to exactly five bytes at 6 to 10; "P1" becomes 'P', '1' and three
    // zero bytes.
    QByteArray pno = page.Pno.left(5);
    pno.append(QByteArray(5 - pno.size(), '\0'));
    b.replace(6, 5, pno);
    return b;
}

void Write(ImageBuilder& image, int index, const Page& page)
{
    // A slot starts at 0x10000 plus index times 512, so slot 2 starts at 0x10400.
    if (index < 0 || index >= PageCount)
        throw std::out_of_range("SettingPages: no such page slot");
    image.bytes(First + index * PageSize, Bytes(page));
}

} // namespace SettingPages
