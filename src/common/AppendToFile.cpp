#include "common/AppendToFile.h"

#include <QFile>

#include "common/SaveFileAtOnce.h"

QString AppendToFile(const QString& path, const QByteArray& bytes)
{
    const bool existed = QFile::exists(path);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append))
        return file.errorString();
    const qint64 before = file.size();
    QString failure;
    if (file.write(bytes) != bytes.size())
        failure = RefusedWriteReason(file);
    else
        failure = FlushToDisk(file);
    if (failure.isEmpty())
        return {};
    // What did not fit is dropped first, so the cut below is not undone when the file closes.
    file.close();
    if (existed)
        QFile::resize(path, before);
    else
        QFile::remove(path);
    return failure;
}
