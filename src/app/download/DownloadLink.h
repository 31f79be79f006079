#pragma once

#include <QString>
#include <QtGlobal>

class clsInstrument;
class LogCollection;

// The instrument link as the download commands, the log loaders and the automatic mode use it.
// The main window's link control stands behind it; tests put a scripted link in its place to reach
// the failures an instrument rarely shows.
class DownloadLink
{
public:
    virtual ~DownloadLink() = default;

    virtual bool Connected() const = 0;
    virtual QString ModelName() const = 0;
    // 7: the last command failed.
    virtual qint32 Status() const = 0;
    virtual bool Cancel() const = 0;
    virtual void setCancel(bool on) = 0;
    // A block time-out ended the last image read; one repeat may follow.
    virtual bool BinaryRetry() const = 0;

    virtual bool GetInstrument(clsInstrument& instrument) = 0;
    virtual bool GetLatestHistory(clsInstrument& instrument) = 0;
    virtual bool GetLatestBumpHistory(clsInstrument& instrument) = 0;
    virtual bool ClearFlag(clsInstrument& instrument) = 0;
    virtual bool GetInstPart(const QString& command, clsInstrument& instrument) = 0;

    virtual bool GetBinDump(const QString& path, qint32 firstBlock, qint32 lastBlock) = 0;
    virtual bool GetFastBinDump(const QString& path) = 0;
    // Hands the image file to the collection's ReadBinaryLog between the link's log lines.
    virtual bool ReadBinDump(const QString& path, LogCollection& collection) = 0;
    virtual bool GetRomDump2(const QString& path) = 0;

    virtual bool BodyDataClear() = 0;
    virtual bool BodyPowerOff() = 0;

    // One line of the communication log.
    virtual void AddLog(const QString& text) = 0;
};
