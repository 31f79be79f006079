#pragma once

#include <QtGlobal>

// The colours of the message log's lines, as colour numbers (0x00BBGGRR).
namespace MessageColors {

inline constexpr qint32 Success = 0x00C000;        // 0,192,0: a step starts or succeeds; a connection attempt
inline constexpr qint32 Failure = 0x0000FF;        // 255,0,0: a step failed
inline constexpr qint32 NoData = 0x4040C0;         // 192,64,64: a log kind had no data
inline constexpr qint32 AutoStart = 0x002080;      // 128,32,0: the automatic download starts; the dump list
inline constexpr qint32 AutoComplete = 0x008020;   // 32,128,0: the automatic download succeeded
inline constexpr qint32 Connection = 0xFF0000;     // 0,0,255: the connection is made or lost
inline constexpr qint32 Progress = 0xC00000;       // 0,0,192: progress texts relayed from the link
inline constexpr qint32 UsbRemoved = 0x0000C0;     // 192,0,0: the USB converter was removed
inline constexpr qint32 Cancelled = 0x0000DC;      // 220,0,0: the user cancelled a transfer

}  // namespace MessageColors
