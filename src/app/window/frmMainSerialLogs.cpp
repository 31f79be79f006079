#include "app/window/frmMain.h"
#include "common/modMain.h"
#include "link/SerialLog.h"
#include "link/SerialLogRotation.h"
#include "link/uclQvif.h"

namespace {

// How long a log file may take to vanish after its deletion.
constexpr int kDeleteWaitMs = 3000;

}  // namespace

QString frmMain::RotateSerialLog()
{
    QString problem;
    if (SerialLogRotation::Rotate(gMain().StartFolder, kDeleteWaitMs, &problem))
        return {};
    return QStringLiteral("Log generations not moved on: %1 could not be replaced").arg(problem);
}

// Every run starts a new communication log.
void frmMain::DeleteCurrentSerialLog()
{
    const QString path = SerialLog::FilePath(gMain().StartFolder);
    if (!SerialLogRotation::DeleteAndWait(path, kDeleteWaitMs, true))
        uclQV1750->AddLog(QStringLiteral("The log of the previous run could not be deleted; this run's lines follow it"));
}
