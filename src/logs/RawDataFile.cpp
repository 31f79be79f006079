/*
 * Writes a log's text as an ANSI-encoded .csv, named after the log, into the start folder through
 * SaveFileAtOnce. Any failure text becomes a DeviceIoError that carries the path.
 */
#include "logs/RawDataFile.h"

#include <QDir>

#include "common/SaveFileAtOnce.h"
#include "common/modMain.h"
#include "common/modTrendFile.h"
#include "platform/CodePage.h"
#include "platform/VbError.h"

void WriteRawDataFile(const QString& logName, const QString& text)
{
    const QString path = QDir(gMain().StartFolder).filePath(SafeFileName(logName) + QStringLiteral(".csv"));
    const QByteArray bytes = CodePage::TextToAnsi(text);
    // The lambda counts a short write as a failure by comparing the bytes written with the size.
    const QString failure = SaveFileAtOnce(path, [&](QIODevice& out) { return out.write(bytes) == bytes.size(); });
    if (!failure.isEmpty())
        throw VbError(VbError::DeviceIoError, path + QStringLiteral(": ") + failure);
}
