#include "common/SaveFileAtOnce.h"

#include <QSaveFile>

#include "platform/VbError.h"

namespace {

QString errorText(const std::exception& e)
{
    const auto* vb = dynamic_cast<const VbError*>(&e);
    return vb ? vb->Description() : QString::fromLocal8Bit(e.what());
}

} // namespace

QString SaveFileAtOnce(const QString& path, const std::function<bool(QIODevice& out)>& write)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    try {
        if (!write(file))
            return file.errorString();
    } catch (const std::exception& e) {
        return errorText(e); // the unfinished file is dropped with `file`
    }
    if (!file.commit())
        return file.errorString();
    return {};
}
