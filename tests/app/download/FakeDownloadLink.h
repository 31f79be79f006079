#pragma once

#include "app/download/DownloadLink.h"
#include "app/download/LogCollection.h"
#include "common/modMain.h"
#include "instrument/clsInstrument.h"
#include "platform/VbError.h"

#include <QFile>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

// A link whose answers the test sets: each command returns its scripted result (a list is used one
// entry per call, the last entry repeating) and may run a hook first, so a test can press Cancel or
// look at the window while the command "waits". Every call and every log line is recorded.
class FakeDownloadLink : public DownloadLink
{
public:
    bool connected = true;
    qint32 status = 6;
    bool cancel = false;
    bool binaryRetry = false;
    bool replySeen = false;  // what the "instrument" leaves in the reply flag after each command

    bool getInstrument = true;
    bool latestHistory = true;
    QList<bool> dumps{true};       // results of the image reads in turn
    QList<bool> dumpTimeouts{};    // whether each failed read was a block time-out
    bool dataClear = true;
    bool powerOff = true;
    QString failLine;              // left in the instrument's FailLine by a failed settings read
    qint64 clockOffsetMs = 0;
    bool dumpRaises = false;       // the image file cannot be written
    QByteArray image;              // the image a read leaves (empty: every log area erased)
    bool readFails = false;        // the image is not handed to the collections

    std::function<void(const QString&)> hook;  // runs at the start of each command with its name

    QStringList calls;
    QStringList log;
    qint32 firstBlock = -1, lastBlock = -1;

    bool Connected() const override { return connected; }
    QString ModelName() const override { return QStringLiteral("QV-4820"); }
    qint32 Status() const override { return status; }
    bool Cancel() const override { return cancel; }
    void setCancel(bool on) override { cancel = on; }
    bool BinaryRetry() const override { return binaryRetry; }

    bool GetInstrument(clsInstrument& inst) override
    {
        start(QStringLiteral("GetInstrument"));
        inst.ClearDatas();
        inst.setFailLine(getInstrument ? QString() : failLine);
        inst.setSysDateOffset(clockOffsetMs);
        return getInstrument && !cancel;
    }
    bool GetLatestHistory(clsInstrument&) override { return start(QStringLiteral("GetLatestHistory")), latestHistory; }
    bool GetLatestBumpHistory(clsInstrument&) override { return start(QStringLiteral("GetLatestBumpHistory")), true; }
    bool ClearFlag(clsInstrument&) override { return start(QStringLiteral("ClearFlag")), true; }
    bool GetInstPart(const QString& command, clsInstrument&) override
    {
        start(QStringLiteral("GetInstPart ") + command);
        return true;
    }
    bool GetBinDump(const QString& path, qint32 first, qint32 last) override
    {
        firstBlock = first;
        lastBlock = last;
        return dump(QStringLiteral("GetBinDump"), path);
    }
    bool GetFastBinDump(const QString& path) override { return dump(QStringLiteral("GetFastBinDump"), path); }
    // As the link: the collection's own verdict is not passed on; only an image hand-over that
    // fails (readFails) is a read that did not happen.
    bool ReadBinDump(const QString& path, LogCollection& collection) override
    {
        start(QStringLiteral("ReadBinDump"));
        if (readFails)
            return false;
        collection.ReadBinaryLog(path);
        return true;
    }
    bool GetRomDump2(const QString& path) override;
    bool BodyDataClear() override { return start(QStringLiteral("BodyDataClear")), dataClear; }
    bool BodyPowerOff() override
    {
        start(QStringLiteral("BodyPowerOff"));
        if (powerOff)
            connected = false;
        return powerOff;
    }
    void AddLog(const QString& text) override { log << text; }

    int count(const QString& prefix) const
    {
        int n = 0;
        for (const QString& c : calls)
            n += c.startsWith(prefix) ? 1 : 0;
        return n;
    }

private:
    void start(const QString& name)
    {
        calls << name;
        if (hook)
            hook(name);
        gMain().ReplyReceived = replySeen;
    }
    // A read that succeeds leaves the image of an instrument with erased logs (or `image`).
    bool dump(const QString& name, const QString& path)
    {
        cancel = false;  // each read starts clean
        binaryRetry = false;
        const int k = m_dumpCalls++;
        start(name);
        if (dumpRaises)
            throw VbError(75);
        const bool ok = dumps.value(k, dumps.isEmpty() ? true : dumps.last());
        if (!ok && dumpTimeouts.value(k, false))
            cancel = binaryRetry = true;
        if (ok && !cancel) {
            QFile file(path);
            if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
                file.write(image.isEmpty() ? QByteArray(0x100000, char(0xFF)) : image);
        }
        return ok && !cancel;
    }
    int m_dumpCalls = 0;
};
