#pragma once

#include <QByteArray>
#include <QList>
#include <optional>

#include "support/ImageBuilder.h"
#include "support/IntervalImageBuilder.h"

// Alarm trend sectors for test images: the ring of ten 16 KB sectors at 0x20000-0x47FFF, each log
// in a sector of its own: header A at its start, header B after it, 720 sample records of 16 bytes
// from offset 0x980. The headers are laid out as the interval trend's (IntervalPages::HeaderA/B).
namespace AlarmSectors {

constexpr qint32 First = 0x20000;
constexpr qint32 Size = 0x4000;
constexpr int Count = 10;
constexpr qint32 SamplesAt = 0x980;
constexpr int Samples = 720;

// The sector at ring position i (0 to 9).
constexpr qint32 Sector(int i)
{
    return First + i * Size;
}

struct Sample
{
    quint8 Mask = 0x01;                  // bit c: channel c has a value (FF counts as none)
    quint16 Codes[6] = {0, 0, 0, 0, 0, 0}; // value codes, bit 15 the second range
    quint16 Temperature = 250;           // tenths of a degree, signed
    quint8 Sign = 0;                     // bit c: channel c negative
};

QByteArray SampleRecord(const Sample& s);

struct Log
{
    // Header A and B as for an interval log; for an alarm trend the H2 block code is 0x19.
    IntervalPages::Log Header;
    // Header B is written unless cleared; HeaderBLogNo writes it under another log number.
    bool WithHeaderB = true;
    std::optional<quint16> HeaderBLogNo;
    // Samples 0 to 719 in order; records not given stay erased (FF).
    QList<Sample> Records;
};

// A log whose alarm moment is `alarm`, with `channels` gas channels (CH4, O2, H2S, CO, ...), an
// interval of `interval` seconds and 720 samples that rise towards the alarm.
Log MakeLog(const QDateTime& alarm, int channels = 1, quint16 interval = 5, quint16 logNo = 1);

// Writes the log into the sector at `offset` (the sector is erased first).
void WriteSector(ImageBuilder& image, qint32 offset, const Log& log);
// A sector written with something other than a log (its first four bytes not FF, no mark).
void UsedSector(ImageBuilder& image, qint32 offset);
void EraseSector(ImageBuilder& image, qint32 offset);

} // namespace AlarmSectors
