/*
 * Records the call, writes one fixed line to the dump file and always reports success.
 */
#include "FakeDownloadLink.h"

#include <QFile>

bool FakeDownloadLink::GetRomDump2(const QString& path)
{
    start(QStringLiteral("GetRomDump2"));
    QFile f(path);
    if (f.open(QIODevice::WriteOnly))
        f.write("0000 FFFF\r\n");
    return true;
}
