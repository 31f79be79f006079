/*
 * Adapts the window's uclQvif link control to the DownloadLink interface that the download
 * commands use, and each override forwards to the link's call of the same name. The adapter holds
 * only a reference, so the link must outlive it.
 */
#pragma once

#include "app/download/DownloadLink.h"

class uclQvif;

// The download control's view of the window's link control.
class QvifDownloadLink : public DownloadLink
{
public:
    explicit QvifDownloadLink(uclQvif& link) : m_link(link) {}

    bool Connected() const override;
    QString ModelName() const override;
    qint32 Status() const override;
    bool Cancel() const override;
    void setCancel(bool on) override;
    bool BinaryRetry() const override;

    bool GetInstrument(clsInstrument& instrument) override;
    bool GetLatestHistory(clsInstrument& instrument) override;
    bool GetLatestBumpHistory(clsInstrument& instrument) override;
    bool ClearFlag(clsInstrument& instrument) override;
    bool GetInstPart(const QString& command, clsInstrument& instrument) override;

    bool GetBinDump(const QString& path, qint32 firstBlock, qint32 lastBlock) override;
    bool GetFastBinDump(const QString& path) override;
    bool ReadBinDump(const QString& path, LogCollection& collection) override;
    bool GetRomDump2(const QString& path) override;

    bool BodyDataClear() override;
    bool BodyPowerOff() override;

    void AddLog(const QString& text) override;

private:
    // Not owned: bound once by the constructor and never reseated.
    uclQvif& m_link;
};
