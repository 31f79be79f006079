#pragma once

#include <QString>
#include <QtGlobal>

// Colours of the message log lines the download control writes (0x00BBGGRR).
namespace DownloadColor {
constexpr qint32 Rgb(qint32 r, qint32 g, qint32 b) { return r | (g << 8) | (b << 16); }
constexpr qint32 Green = Rgb(0, 192, 0);
constexpr qint32 Red = Rgb(255, 0, 0);
constexpr qint32 NoData = Rgb(192, 64, 64);
constexpr qint32 AutoStart = Rgb(128, 32, 0);
constexpr qint32 AutoDone = Rgb(32, 128, 0);
}  // namespace DownloadColor

// Resource text with "~1" as the present date and time in the general date format.
QString DatedText(qint16 id);
// The same with "~2" as the time since `startMs` (a monotonic tick) as hh:nn:ss.
QString DatedElapsedText(qint16 id, qint64 startMs);
// The present date and time in the general date format.
QString GeneralDateNow();
// A span of milliseconds as hh:nn:ss.
QString ElapsedText(qint64 ms);
// The monotonic millisecond tick.
qint64 TickNow();
