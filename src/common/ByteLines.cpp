/*
 * Splits bytes into lines at CR, LF or CR LF, keeping empty lines between line ends.
 */
#include "common/ByteLines.h"

QList<QByteArray> ByteLines(const QByteArray& bytes)
{
    QList<QByteArray> lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const char c = bytes.at(i);
        if (c != '\r' && c != '\n')
            continue;
        lines.append(bytes.mid(start, i - start));
        // A CR LF counts as one line end: "a\r\nb" gives "a" and "b", while "a\n\nb" gives "a", ""
        // and "b".
        if (c == '\r' && i + 1 < bytes.size() && bytes.at(i + 1) == '\n')
            ++i;
        start = i + 1;
    }
    if (start < bytes.size())
        lines.append(bytes.mid(start));
    return lines;
}
