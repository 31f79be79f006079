#pragma once

#include <QByteArray>

#include <array>

// The link's table of settings reads: 332 slots of (command, expansion), slots without a command are
// skipped. A full settings read walks it in slot order.
namespace CommandTable {

constexpr int kSlots = 332;
constexpr int kLastWalked = 330;  // the walks stop here; the last slot is empty anyway

struct Slot
{
    QByteArray command;
    QByteArray parameter;  // "", "0~6" (one decimal digit 0..6) or "00~06" (the gas-factor lists)
};

using Table = std::array<Slot, kSlots>;

// The table as the link fills it at creation.
Table Build();

// n as two upper-case hexadecimal digits.
QByteArray Hex2(int n);

}  // namespace CommandTable
