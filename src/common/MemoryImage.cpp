/*
 * Loads the image file whole and reports each failure as a VbError; TryLoad wraps Load for callers
 * that only want success or failure.
 */
#include "common/MemoryImage.h"

#include <QFile>
#include <QFileInfo>

#include "platform/VbError.h"

MemoryImage MemoryImage::Load(const QString& path)
{
    QFile file(path);
    if (!QFileInfo(path).isFile())
        throw VbError(VbError::FileNotFound);
    if (!file.open(QIODevice::ReadOnly))
        throw VbError(VbError::PathFileAccessError, file.errorString());
    QByteArray bytes = file.readAll();
    // A read error part-way through is caught here, so a short image is never returned as if it
    // were the whole file.
    if (file.error() != QFileDevice::NoError)
        throw VbError(VbError::DeviceIoError, file.errorString());
    return MemoryImage(std::move(bytes));
}

bool MemoryImage::TryLoad(const QString& path, MemoryImage& image)
{
    try {
        image = Load(path);
    } catch (const VbError&) {
        return false;
    }
    return true;
}
