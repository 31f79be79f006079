#pragma once

#include <QByteArray>
#include <QList>

#include "support/ImageBuilder.h"
#include "support/IntervalImageBuilder.h"

// Snapshot blocks for test images: one 256-byte block per snapshot in the snapshot area
// (0x4F000-0x5FFFF, 272 blocks): header A, two bytes the reader skips, then the data record (one
// 6-byte group per enabled channel in channel order, the sign byte, the temperature, the alarm
// byte and one spare byte); the rest of the block stays erased.
namespace SnapshotBlocks {

constexpr qint32 First = 0x4F000;
constexpr int Count = 272;

// One channel's group: value code (bit 15 the second range, or a mark FD FD / FE FE / FF FF) and
// status byte (alarm flags as the status table reads them: 0x00 normal, 0x02 ALARM, 0x40 MINUS).
struct Reading
{
    quint16 Code = 0;
    quint8 Status = 0;
};

struct Snapshot
{
    // Identity, channel blocks, time (Start), mode byte (Mode: 0/1 normal, 2 peak, 3 base, 4/5
    // benzene) and interval.
    IntervalPages::Log Header;
    QList<Reading> Readings; // one per enabled channel, in channel order
    quint8 Sign = 0;         // bit k negates the k-th group
    qint16 Temperature = 250; // tenths of a degree Celsius
    quint8 Alarm = 0;        // bit j adds 256 to channel j's status
};

// The 256 bytes of a block.
QByteArray Block(const Snapshot& snapshot);
// The data record alone (what follows header A and the two skipped bytes).
QByteArray DataRecord(const Snapshot& snapshot);
// Writes the block at index 0 to 271 of the area.
ImageBuilder& Write(ImageBuilder& image, int index, const Snapshot& snapshot);
// A snapshot with `channels` enabled gas channels (codes 0x02 onwards, CH4-like: 0.1 %LEL per count,
// full scale 100) reading 0x0064 each.
Snapshot Sample(int channels = 1);

} // namespace SnapshotBlocks
