/*
 * Reads the bytes from first to last of an image file and answers whether any differs from 0xFF; a
 * missing or unreadable file throws VbError.
 */
#include "common/ImageAreaUse.h"

#include "platform/VbError.h"

#include <QFile>

#include <algorithm>

bool ImageAreaWritten(const QString& path, qint32 first, qint32 last)
{
    QFile file(path);
    if (!file.exists())
        throw VbError(VbError::FileNotFound, path);
    if (!file.open(QIODevice::ReadOnly))
        throw VbError(VbError::PathFileAccessError, file.errorString());
    if (first < 0 || last < first || !file.seek(first))
        return false;
    // Past the end fewer bytes come back: first=10, last=19 on a 15-byte file reads 5, the rest
    // counting as erased.
    const QByteArray bytes = file.read(qint64(last) - first + 1);
    if (file.error() != QFileDevice::NoError)
        throw VbError(VbError::PathFileAccessError, file.errorString());
    return std::any_of(bytes.begin(), bytes.end(), [](char b) { return quint8(b) != 0xFF; });
}
