/*
 * Builds the text lines of the FRAM dump list file: Header once, Page for each group of 16 lines,
 * then Footer. Page turns each line of 32 hexadecimal digits into an address, the bytes in
 * hexadecimal and their printable characters through HexDumpLine. PageMessage gives the progress
 * text for the same addresses, and Elapsed formats the download time.
 */
#include "link/DumpListText.h"

#include "common/VbDateFormat.h"

namespace DumpListText {

namespace {

QString hex6(qint32 n)
{
    // The quint32 cast shows a negative address as its 32-bit two's complement; six digits are a
    // minimum width, not a cap.
    return QString::number(quint32(n), 16).toUpper().rightJustified(6, u'0');
}

}  // namespace

QStringList Header(const QDateTime& now)
{
    return {QStringLiteral(";\tQV-4820 Data Logger Program"),
            QStringLiteral(";\tFRAM Dump (EF) List ") + VbDateFormat::Format(now, QStringLiteral("General Date")),
            QStringLiteral(";\tQV-4820 Data Logger Manager"), QString()};
}

QStringList Page(const std::array<QString, 16>& lines, const std::array<qint32, 16>& addresses)
{
    QStringList out{QStringLiteral("Adrs   +0 +1 +2 +3 +4 +5 +6 +7  +8 +9 +A +B +C +D +E +F   List Of ASCII   "),
                    QString(74, u'-')};
    for (int i = 0; i < 16; ++i)
        out << hex6(addresses[i]) + u' ' + HexDumpLine(lines[i]);
    out << QString();
    return out;
}

QStringList Footer(qint64 elapsedSeconds)
{
    return {QString(), QStringLiteral(";\tTotal Download Time = ") + Elapsed(elapsedSeconds)};
}

QString HexDumpLine(const QString& digits)
{
    QString hex;
    QString ascii;
    for (int i = 0; i < 16; ++i) {
        bool ok = false;
        // A missing or non-hexadecimal pair (short input, "G1") counts as byte 0, so every line
        // shows 16 bytes.
        const int b = digits.mid(2 * i, 2).toInt(&ok, 16);
        const int value = ok ? b : 0;
        hex += QString::number(value, 16).toUpper().rightJustified(2, u'0') + u' ';
        if (i == 7)
            hex += u' ';
        ascii += value >= 32 && value <= 126 ? QChar(value) : QChar(u'.');
    }
    return hex + QStringLiteral("  ") + ascii;
}

QString PageMessage(const std::array<qint32, 16>& addresses)
{
    // The last address is the start of the 16th line plus 15; for example, 0x0000F0 gives
    // "0000FF".
    return QStringLiteral("Get Dump ") + hex6(addresses[0]) + u'-' + hex6(addresses[15] + 15);
}

QString Elapsed(qint64 seconds)
{
    // Negative input counts as zero, and hours wrap at 24, so 90061 s (25 h 1 min 1 s) shows as
    // "01:01:01".
    const qint64 s = qMax<qint64>(seconds, 0);
    return QStringLiteral("%1:%2:%3")
        .arg(s / 3600 % 24, 2, 10, QChar(u'0'))
        .arg(s / 60 % 60, 2, 10, QChar(u'0'))
        .arg(s % 60, 2, 10, QChar(u'0'));
}

}  // namespace DumpListText
