/*
 * Builds alarm trend sectors for test images. MakeLog fills a header and 720 samples, and
 * SampleRecord packs one sample into bytes. WriteSector erases a sector, then writes headers A and
 * B at its start and the packed samples at SamplesAt. UsedSector and EraseSector prepare sectors
 * that hold no log.
 */
#include "support/AlarmImageBuilder.h"

namespace AlarmSectors {

QByteArray SampleRecord(const Sample& s)
{
    // The record is the mask, six codes high byte first, the temperature high byte first and the
    // sign: 1 + 12 + 2 + 1 = 16 bytes.
    QByteArray b;
    b.append(char(s.Mask));
    for (quint16 code : s.Codes) {
        b.append(char(code >> 8));
        b.append(char(code & 0xFF));
    }
    b.append(char(s.Temperature >> 8));
    b.append(char(s.Temperature & 0xFF));
    b.append(char(s.Sign));
    return b;
}

Log MakeLog(const QDateTime& alarm, int channels, quint16 interval, quint16 logNo)
{
    static const char* names[6] = {"CH4", "O2", "H2S", "CO", "SO2", "NH3"};
    static const quint8 units[6] = {0x11, 0x41, 0x21, 0x20, 0x21, 0x20};
    Log log;
    log.Header.LogNo = logNo;
    log.Header.Start = alarm;
    log.Header.Interval = interval;
    log.Header.Channels.clear();
    log.Header.Alarms.clear();
    for (int c = 0; c < channels && c < 6; ++c) {
        IntervalPages::Channel ch;
        ch.Code = quint8(0x02 + c);
        ch.Name = QString::fromLatin1(names[c]);
        ch.PointUnit = ch.PointUnitL = units[c];
        log.Header.Channels.append(ch);
        IntervalPages::AlarmPoints a;
        a.Code = quint8(0x12 + c);
        a.Points[0] = 100;
        a.Points[1] = 200;
        log.Header.Alarms.append(a);
    }
    for (int k = 0; k < Samples; ++k) {
        Sample s;
        // Three channels give mask 0x07.
        s.Mask = quint8((1 << channels) - 1);
        for (int c = 0; c < channels && c < 6; ++c)
            s.Codes[c] = quint16(k < 360 ? k / 4 : 300 - (k - 360) / 2 + c);
        // Temperatures cycle from 200 to 209.
        s.Temperature = quint16(200 + k % 10);
        log.Records.append(s);
    }
    return log;
}

void WriteSector(ImageBuilder& image, qint32 offset, const Log& log)
{
    EraseSector(image, offset);
    QByteArray head = IntervalPages::HeaderA(log.Header);
    if (log.WithHeaderB) {
        IntervalPages::Log b = log.Header;
        if (log.HeaderBLogNo)
            b.LogNo = *log.HeaderBLogNo;
        head.append(IntervalPages::HeaderB(b));
    }
    image.bytes(offset, head);
    QByteArray samples;
    // At most 720 records are written; with fewer, the rest of the sample area stays as the erase
    // left it.
    for (const Sample& s : log.Records.mid(0, Samples))
        samples.append(SampleRecord(s));
    image.bytes(offset + SamplesAt, samples);
}

void UsedSector(ImageBuilder& image, qint32 offset)
{
    EraseSector(image, offset);
    image.usedUnit(offset);
}

void EraseSector(ImageBuilder& image, qint32 offset)
{
    image.erasedUnit(offset, Size);
}

} // namespace AlarmSectors
