#include <QDateTime>

#include "app/set/FactoryRecordSuffix.h"
#include "app/window/MessageColors.h"
#include "app/window/frmMain.h"
#include "common/IniSettings.h"
#include "common/modMain.h"
#include "instrument/FactoryRecord.h"

void frmMain::WriteFactoryRecord(const clsInstrument& instrument)
{
    const QString suffix = gIniSettings().FactoryRecordSuffix;
    // A suffix from a hand-edited settings file may not lead the name out of the start folder.
    if (!FactoryRecordSuffixAllowed(suffix)) {
        AddInfo(FactoryRecordSuffixRefusal(suffix), MessageColors::Failure);
        return;
    }
    const QString path = FactoryRecord::FilePath(gMain().StartFolder, suffix);
    QString problem;
    if (!FactoryRecord::Append(path, instrument, QDateTime::currentDateTime(), &problem))
        AddInfo(QStringLiteral("The factory record file %1 could not be written: %2").arg(path, problem),
                MessageColors::Failure);
}
