#include "logs/RawDataFile.h"

#include <QDir>
#include <QFile>

#include "common/modMain.h"
#include "common/modTrendFile.h"
#include "platform/CodePage.h"
#include "platform/VbError.h"

void WriteRawDataFile(const QString& logName, const QString& text)
{
    QFile file(QDir(gMain().StartFolder).filePath(SafeFileName(logName) + QStringLiteral(".csv")));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw VbError(VbError::PathFileAccessError, file.errorString());
    const QByteArray bytes = CodePage::TextToAnsi(text);
    if (file.write(bytes) != bytes.size())
        throw VbError(VbError::DeviceIoError, file.errorString());
}
