/*
 * DataRecord encodes the readings and trailer bytes, high byte first. Block puts header A and two
 * zero bytes in front and pads with 0xFF to 256 bytes. Write places the result in its 256-byte
 * slot of the area.
 */
#include "support/SnapshotImageBuilder.h"

#include <stdexcept>

namespace SnapshotBlocks {

QByteArray DataRecord(const Snapshot& s)
{
    QByteArray b;
    for (const Reading& r : s.Readings) {
        // Unlike the setting pages, codes here go high byte first; each group is code, status and
        // three zero bytes.
        b.append(char(r.Code >> 8));
        b.append(char(r.Code & 0xFF));
        b.append(char(r.Status));
        b.append(QByteArray(3, '\0'));
    }
    b.append(char(s.Sign));
    // The two's-complement bits go high byte first: -5 (0xFFFB) is written as FF FB.
    b.append(char(quint16(s.Temperature) >> 8));
    b.append(char(quint16(s.Temperature) & 0xFF));
    b.append(char(s.Alarm));
    b.append('\0');
    return b;
}

QByteArray Block(const Snapshot& s)
{
    QByteArray b = IntervalPages::HeaderA(s.Header);
    b.append(QByteArray(2, '\0'));
    b.append(DataRecord(s));
    // Header, the 2 skipped bytes, 6 per channel and the 5 trailing bytes must fit in 256; a
    // longer block throws instead of running into the next one.
    if (b.size() > 256)
        throw std::length_error("SnapshotBlocks: a snapshot longer than its block");
    b.append(QByteArray(256 - b.size(), char(0xFF)));
    return b;
}

ImageBuilder& Write(ImageBuilder& image, int index, const Snapshot& s)
{
    if (index < 0 || index >= Count)
        throw std::out_of_range("SnapshotBlocks: no such block");
    return image.bytes(First + 256 * index, Block(s));
}

Snapshot Sample(int channels)
{
    Snapshot s;
    s.Header.Channels.clear();
    static const char* names[] = {"CH4", "O2", "H2S", "CO", "SO2", "NH3"};
    // Names repeat after six channels while codes keep rising: the seventh channel is 0x08 and
    // named CH4.
    for (int c = 0; c < channels; ++c) {
        IntervalPages::Channel ch;
        ch.Code = quint8(0x02 + c);
        ch.Name = QString::fromLatin1(names[c % 6]);
        s.Header.Channels << ch;
        s.Readings << Reading{0x0064, 0};
    }
    return s;
}

} // namespace SnapshotBlocks
