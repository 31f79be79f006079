#pragma once

#include <QtGlobal>

// The values of the link's settings ("Timeout", "Retry", "Delay") that the link can work with. A line
// of the settings file outside them is not taken: the setting keeps its value.
namespace LinkSettingLimits {

// The reply time-out in seconds. The link counts it down in ticks of its 100 ms timer and gives up on
// the tick after the count has run out: with 0, or a negative count, it gives up on the first tick
// after a send, which may come at once, so no reply can be waited for. The ticks are held in 16 bits:
// more than 3276 seconds overflow them.
inline constexpr qint16 kLeastTimeoutSeconds = 1;
inline constexpr qint16 kMostTimeoutSeconds = 32767 / 10;

// Resends of a command, and connection probes in a row. The probe is sent only while fewer have
// been sent than this: with 0 (or less) no probe is ever sent and no instrument ever connects.
inline constexpr qint16 kLeastRetry = 1;

// Ticks of the link's timer waited between two polls of a data clear; 0 polls again at once. A
// negative count is none the link can wait: it would wait no tick, while the file went on holding a
// number the link does not follow.
inline constexpr qint16 kLeastClearPollDelay = 0;

}  // namespace LinkSettingLimits
