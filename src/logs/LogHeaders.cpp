/*
 * Decodes the two headers of a log section from one page buffer. The byte, count and text readers
 * throw OutsideBuffer for any field past the buffer's end. ReadHeaderA and ReadHeaderB catch it
 * and turn it into a rejection that moves st on by their skip length. Header A walks 24-byte
 * channel blocks until a code ends the list, then reads a 6-byte date, the mode byte and the
 * interval. Header B walks 14-byte alarm-point blocks, then reads an optional H2 block and a tail
 * that depends on the log kind.
 */
#include "logs/LogHeaders.h"

#include <cmath>

#include "common/modBinaryDump.h"
#include "common/modGasCommon.h"
#include "common/modHelpers.h"
#include "common/modValueCode.h"

namespace LogHeaders {

namespace {

// Thrown inside the readers when a field would lie outside the page buffer.
struct OutsideBuffer
{
};

quint8 byteAt(const QByteArray& buf, int pos)
{
    if (pos < 0 || pos >= buf.size())
        throw OutsideBuffer{};
    return static_cast<quint8>(buf[pos]);
}

quint16 countAt(const QByteArray& buf, int pos)
{
    // High byte first: bytes 01 2C give 300.
    return quint16(byteAt(buf, pos) << 8 | byteAt(buf, pos + 1));
}

QString textAt(const QByteArray& buf, int pos, int length)
{
    // The whole range is checked here because BytesToText is handed the bytes without a bound
    // check of its own.
    if (pos < 0 || pos + length > buf.size())
        throw OutsideBuffer{};
    return BytesToText(buf, pos, length);
}

// Value code decoded as a plain value: the count, or the sentinel of a raw mark.
double codeValue(quint8 hi, quint8 lo)
{
    qint32 value = 0;
    qint16 range = 0;
    bool mark = false;
    DecodeRawValue(hi, lo, value, range, mark);
    return double(value);
}

// Channel index and the effect on the bar-hole flag of a header A block code; false for a code
// that ends the block list.
bool channelCode(quint8 code, qint16& channel, qint16& sampling)
{
    // The low nibble must be 2 to 7 and gives channel 0 to 5. For example, 0x43 gives channel 1
    // with sampling 1, 0x23 gives channel 1 and leaves sampling alone, and 0x13 ends the list.
    const quint8 group = code & 0xF0;
    const quint8 low = code & 0x0F;
    if (low < 2 || low > 7)
        return false;
    channel = qint16(low - 2);
    switch (group) {
    case 0x00: sampling = 0; return true;
    case 0x40: sampling = 1; return true;
    case 0x20:
    case 0x30: return true;
    default: return false;
    }
}

float resolution(quint16 count, qint16 point)
{
    // Count 5 with point 1 gives 0.5; count 1000 with point 3 gives 1.
    return float(count / std::pow(10.0, point));
}

} // namespace

bool HasMark(const QByteArray& buf, int pos)
{
    // Checking pos + 1 < size covers both mark bytes.
    return pos >= 0 && pos + 1 < buf.size() && quint8(buf[pos]) == MarkByte && quint8(buf[pos + 1]) == MarkByte;
}

bool IsHeaderAType(quint8 type)
{
    return type == 0x00 || type == 0x40;
}

bool IsHeaderBType(quint8 type)
{
    return AlarmPointChannel(type) >= 0;
}

int AlarmPointChannel(quint8 code)
{
    if (code >= 0x12 && code <= 0x17)
        return code - 0x12;
    if (code >= 0x52 && code <= 0x57)
        return code - 0x52;
    return -1;
}

void PointUnit(quint8 dat, qint16& pt, QString& unit)
{
    static const QString units[] = {QStringLiteral("vol%"), QStringLiteral("%LEL"), QStringLiteral("ppm"),
                                    QStringLiteral("ppb"), QStringLiteral("%")};
    // Byte 0x21 gives point 1 and "ppm"; unit codes 5 to 15 give one blank.
    pt = qint16(dat & 0x0F);
    const int code = dat >> 4;
    unit = code < 5 ? units[code] : QStringLiteral(" ");
}

ScaledValue ScaleValueCode(quint8 hi, quint8 lo, float desit, float desitL)
{
    qint32 value = 0;
    qint16 range = 0;
    bool mark = false;
    DecodeRawValue(hi, lo, value, range, mark);
    ScaledValue out;
    out.IsMark = mark;
    if (mark) {
        out.Value = float(value);
        return out;
    }
    // Only range 1 picks the second resolution; every other range uses desit.
    out.SecondRange = range == 1;
    out.Value = float(double(value) * (out.SecondRange ? desitL : desit));
    return out;
}

bool ReadHeaderA(const QByteArray& buf, qint16& st, HeaderA& out)
{
    int p = st;
    try {
        // Offsets count from the first mark byte: the log number is at 2 and 3, the type byte at
        // 4, the user ID at 5 to 20, the station ID at 21 to 36 and the serial number at 38 to 57.
        out.LogNo = countAt(buf, p + 2);
        out.UserID = DispText(textAt(buf, p + 5, 16), DispUserId);
        out.StationID = DispText(textAt(buf, p + 21, 16), DispStationId);
        out.SerialNo = DispText(textAt(buf, p + 38, 20), DispSerialNo);
        if (!IsValidIdText(out.SerialNo)) {
            st = qint16(p + HeaderASkip);
            return false;
        }
        p += 58;
        qint16 channel = 0;
        for (;;) {
            // Sampling is only copied to out after the whole block has been read, so a block cut
            // off by the buffer's end does not change it.
            qint16 sampling = out.Sampling;
            if (!channelCode(byteAt(buf, p), channel, sampling))
                break;
            HeaderChannel ch;
            ch.Channel = channel;
            ch.Name = textAt(buf, p + 1, 10).trimmed();
            // PointUnit must run before resolution, because ch.Point sets the divisor of the count
            // at p + 15.
            PointUnit(byteAt(buf, p + 19), ch.Point, ch.Unit);
            ch.Desit = resolution(countAt(buf, p + 15), ch.Point);
            ch.Full = float(double(ch.Desit) * codeValue(byteAt(buf, p + 11), byteAt(buf, p + 12)));
            PointUnit(byteAt(buf, p + 20), ch.PointL, ch.UnitL);
            ch.DesitL = resolution(countAt(buf, p + 17), ch.PointL);
            ch.FullL = float(double(ch.DesitL) * codeValue(byteAt(buf, p + 13), byteAt(buf, p + 14)));
            const quint8 r0 = byteAt(buf, p + 21), r1 = byteAt(buf, p + 22);
            // The pair FE FE gets the fixed value -10254 rather than going through RawToValue.
            ch.Ratio = (r0 == 0xFE && r1 == 0xFE) ? -10254.0f : RawToValue(qint32(r0) << 8 | r1);
            ch.Pos = byteAt(buf, p + 23);
            out.Channels.append(ch);
            out.Sampling = sampling;
            p += 24;
        }
        // This steps over the code byte that ended the channel list.
        p += 1;
        // BytesToDate gets no bound check from these readers, so its 6 bytes are checked here.
        if (p + 6 > buf.size())
            throw OutsideBuffer{};
        out.Dates = BytesToDate(buf, p);
        p += 6;
        out.LunchBreak = byteAt(buf, p);
        p += 1;
        out.Interval = countAt(buf, p);
        p += 2;
    } catch (const OutsideBuffer&) {
        // p is where the reading stopped, such as the start of the channel block that ran off the
        // buffer, so the skip counts from there.
        st = qint16(p + HeaderASkip);
        return false;
    }
    st = qint16(p);
    return true;
}

bool ReadHeaderB(const QByteArray& buf, qint16& st, qint32 logNo, HeaderB& out, HeaderBKind kind)
{
    int p = st;
    try {
        // The log number at offsets 2 and 3 must match header A's; on a mismatch st moves 24 from
        // the section start.
        if (countAt(buf, p + 2) != logNo) {
            st = qint16(p + HeaderBSkip);
            return false;
        }
        p += 4;
        // Each block is a code byte, six 2-byte value codes and a flag byte; the first byte that
        // is not an alarm-point code ends the list.
        for (int k; (k = AlarmPointChannel(byteAt(buf, p))) >= 0; p += 14) {
            AlarmPointBlock block;
            block.Code = byteAt(buf, p);
            block.Channel = qint16(k);
            for (int i = 0; i < 6; ++i)
                block.Points[i] = countAt(buf, p + 1 + 2 * i);
            block.Flag = byteAt(buf, p + 13);
            // For the alarm trend, blocks 0x52 to 0x57 go into Blocks but are not listed. Blocks
            // 0x12, 0x52 and 0x13 give ListedBlocks {0, 2}, so the per-block lists hold two bytes.
            if (kind != HeaderBKind::AlarmTrend || block.Code <= 0x17)
                out.ListedBlocks.append(out.Blocks.size());
            out.Blocks.append(block);
        }
        const quint8 code = byteAt(buf, p);
        const bool h2 = kind == HeaderBKind::IntervalTrend ? (code == 0x59 || code == 0x19)
                        : kind == HeaderBKind::AlarmTrend  ? code == 0x19
                                                           : code == 0x59;
        if (h2) {
            // The full count is at offset 1, the resolution count at 3 and the point-unit byte at
            // 5, six bytes in all.
            out.H2 = H2Block{countAt(buf, p + 1), countAt(buf, p + 3), byteAt(buf, p + 5)};
            p += 6;
        }
        if (kind == HeaderBKind::History) {
            if (byteAt(buf, p) == 0x5A) {
                out.Text = textAt(buf, p + 1, 20);
                p += 21;
            }
        } else {
            auto perBlock = [&](quint8 listCode, std::optional<QByteArray>& into) {
                if (byteAt(buf, p) != listCode)
                    return;
                p += 1;
                QByteArray bytes;
                // Each list holds one byte per listed block. Ranges (0x1A) are read before
                // combinations (0x1B), and a list whose code is absent stays unset.
                for (qsizetype i = 0; i < out.ListedBlocks.size(); ++i, ++p)
                    bytes.append(char(byteAt(buf, p)));
                into = bytes;
            };
            perBlock(0x1A, out.Ranges);
            perBlock(0x1B, out.Combinations);
        }
    } catch (const OutsideBuffer&) {
        st = qint16(p + HeaderBSkip);
        return false;
    }
    st = qint16(p);
    return true;
}

} // namespace LogHeaders
