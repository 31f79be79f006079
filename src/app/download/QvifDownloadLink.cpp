/*
 * Implements DownloadLink by forwarding each call to the window's uclQvif link, so the download
 * code can work against the interface alone. Most calls pass straight through. The adapter only
 * turns references into the pointers the link takes, the command string into Latin-1 bytes and the
 * block range into 16-bit numbers.
 */
#include "app/download/QvifDownloadLink.h"

#include "app/download/LogCollection.h"
#include "link/uclQvif.h"

bool QvifDownloadLink::Connected() const { return m_link.Connected(); }
QString QvifDownloadLink::ModelName() const { return m_link.ModelName(); }
qint32 QvifDownloadLink::Status() const { return m_link.Status(); }
bool QvifDownloadLink::Cancel() const { return m_link.Cancel(); }
void QvifDownloadLink::setCancel(bool on) { m_link.setCancel(on); }
bool QvifDownloadLink::BinaryRetry() const { return m_link.BinaryRetry(); }

bool QvifDownloadLink::GetInstrument(clsInstrument& instrument) { return m_link.GetInstrument(&instrument); }
bool QvifDownloadLink::GetLatestHistory(clsInstrument& instrument) { return m_link.GetLatestHistory(&instrument); }
bool QvifDownloadLink::GetLatestBumpHistory(clsInstrument& instrument) { return m_link.GetLatestBumpHistory(&instrument); }
bool QvifDownloadLink::ClearFlag(clsInstrument& instrument) { return m_link.ClearFlag(&instrument); }

bool QvifDownloadLink::GetInstPart(const QString& command, clsInstrument& instrument)
{
    // The link takes bytes: a command character outside Latin-1 has no byte of its own, so
    // commands stay within that set.
    return m_link.GetInstPart(command.toLatin1(), &instrument);
}

bool QvifDownloadLink::GetBinDump(const QString& path, qint32 firstBlock, qint32 lastBlock)
{
    // Block numbers are narrowed to qint16, so callers keep them within -32768 to 32767.
    return m_link.GetBinDump(path, qint16(firstBlock), qint16(lastBlock));
}

bool QvifDownloadLink::GetFastBinDump(const QString& path) { return m_link.GetFastBinDump(path); }
bool QvifDownloadLink::ReadBinDump(const QString& path, LogCollection& collection) { return m_link.ReadBinDump(path, &collection); }
bool QvifDownloadLink::GetRomDump2(const QString& path) { return m_link.GetRomDump2(path); }
bool QvifDownloadLink::BodyDataClear() { return m_link.BodyDataClear(); }
bool QvifDownloadLink::BodyPowerOff() { return m_link.BodyPowerOff(); }
void QvifDownloadLink::AddLog(const QString& text) { m_link.AddLog(text); }
