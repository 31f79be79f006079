#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

// What the link uses of an infrared adapter: availability, the port switches, text in and out, the
// events of its link layer and the block store of the memory download.
class IrdaPortBase : public QObject
{
    Q_OBJECT
public:
    // Kinds of OnEvent.
    enum EventKinds : qint16 {
        kData = 2,
        kDeviceFound = 1020,
        kSocketError = 1021,
    };

    using QObject::QObject;

    virtual bool Available() const = 0;
    virtual QString CommPort() const = 0;
    virtual bool PortOpen() const = 0;
    // Opens or closes the adapter; throws VbError when that fails.
    virtual void setPortOpen(bool open) = 0;
    virtual bool DTREnable() const = 0;
    virtual void setDTREnable(bool on) = 0;
    virtual bool RTSEnable() const = 0;
    virtual void setRTSEnable(bool on) = 0;
    virtual qint16 Handshaking() const = 0;
    virtual void setHandshaking(qint16 mode) = 0;
    virtual QString Settings() const = 0;
    virtual void setSettings(const QString& settings) = 0;

    virtual qint16 CommEvent() const = 0;
    virtual QString DeviceName() const = 0;
    virtual qint16 ErrorCode() const = 0;
    virtual qint32 InBufferCount() const = 0;
    // Takes the data waiting.
    virtual QByteArray Input() = 0;
    virtual void Output(const QByteArray& bytes) = 0;
    // Keeps the adapter's link layer alive; called from the protocol timer.
    virtual void Service() = 0;

    // Memory download: the image file, its creation, the expected block length and the store of the
    // block just received at a byte position of the file.
    virtual qint32 BlockLength() const = 0;
    virtual void setBlockLength(qint32 length) = 0;
    virtual void setImagePath(const QString& path) = 0;
    virtual void CreateImage(qint32 size) = 0;
    virtual void StoreBlock(qint32 position) = 0;

signals:
    void OnEvent();
};
