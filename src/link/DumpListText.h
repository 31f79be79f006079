#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <array>

// The lines of the FRAM dump list file: a header, pages of 16 lines of 16 bytes in hexadecimal and
// as characters, and a footer with the download time.
namespace DumpListText {

// The four lines before the first page.
QStringList Header(const QDateTime& now);
// The heading and dash lines, the 16 data lines and an empty line of one page.
QStringList Page(const std::array<QString, 16>& lines, const std::array<qint32, 16>& addresses);
// The empty line and the time line after the last page.
QStringList Footer(qint64 elapsedSeconds);
// 16 bytes given as 32 hexadecimal digits: each byte in hexadecimal with an extra blank after the
// eighth, then the printable characters ("." for the others).
QString HexDumpLine(const QString& digits);
// The progress text of a page: its first and last byte address.
QString PageMessage(const std::array<qint32, 16>& addresses);
// `seconds` as hours, minutes and seconds ("HH:NN:SS").
QString Elapsed(qint64 seconds);

}  // namespace DumpListText
