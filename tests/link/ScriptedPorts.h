#pragma once

#include "link/IrdaPortBase.h"
#include "link/SerialPortBase.h"

#include <QByteArrayList>

// A serial line driven by the test: what the link writes is recorded, arrivals and line events are
// raised when the test says so.
class ScriptedSerialPort : public SerialPortBase
{
    Q_OBJECT
public:
    // Each buffer the link sent, in order; nothing is added while `failWrites` is set.
    QByteArrayList written;
    bool failWrites = false;
    // Reported by `ModemStatus` only while the port is open, and 0 when it is closed.
    qint32 modem = kCts | kDsr;

    QString CommPort() const override { return m_port; }
    void setCommPort(const QString& port) override { m_port = port; }
    bool PortOpen() const override { return m_open; }
    // Opening and closing always succeed here.
    bool setPortOpen(bool open) override
    {
        m_open = open;
        return true;
    }
    bool DTREnable() const override { return m_dtr; }
    void setDTREnable(bool on) override { m_dtr = on; }
    bool RTSEnable() const override { return m_rts; }
    void setRTSEnable(bool on) override { m_rts = on; }
    qint16 Handshaking() const override { return m_handshaking; }
    void setHandshaking(qint16 mode) override { m_handshaking = mode; }
    QString Settings() const override { return m_settings; }
    bool setSettings(const QString& settings) override
    {
        m_settings = settings;
        return true;
    }
    // An empty refusal: settings are never rejected.
    QString SettingsRefusal() const override { return QString(); }
    bool LOGEnable() const override { return m_log; }
    void setLOGEnable(bool on) override { m_log = on; }
    qint16 CommEvent() const override { return m_event; }
    qint32 InBufferCount() const override { return qint32(m_in.size()); }
    // `std::exchange` returns the pending bytes and leaves the buffer empty.
    QByteArray Input() override { return std::exchange(m_in, {}); }
    bool Output(const QByteArray& bytes) override
    {
        // A failed write records nothing and returns false to the link.
        if (failWrites)
            return false;
        written.append(bytes);
        return true;
    }
    qint32 ModemStatus() const override { return m_open ? modem : 0; }

    // Bytes arrive: the link's receive handler runs at once.
    void arrive(const QByteArray& bytes)
    {
        // Bytes are queued before the event, so the handler finds them in `InBufferCount` and
        // `Input`.
        m_in.append(bytes);
        raise(comEvReceive);
    }
    void raise(qint16 event)
    {
        // The event code is stored before the signal, so `CommEvent` reports it inside the
        // handler.
        m_event = event;
        emit OnComm();
    }

private:
    QString m_port;
    bool m_open = false;
    bool m_dtr = false;
    bool m_rts = false;
    qint16 m_handshaking = 0;
    QString m_settings;
    bool m_log = false;
    qint16 m_event = 0;
    QByteArray m_in;
};

// An infrared adapter driven by the test.
class ScriptedIrdaPort : public IrdaPortBase
{
    Q_OBJECT
public:
    // Returned by `Available`, so a test can take the adapter away.
    bool available = true;
    QByteArrayList written;
    // Positions passed to `StoreBlock`, in call order.
    QList<qint32> storedAt;
    // Counts calls to `Service`.
    int services = 0;
    QString deviceName;
    qint16 errorCode = 0;
    // Block length in force at the most recent `Output`; -1 until the first write.
    qint32 blockLengthWhileWriting = -1;

    bool Available() const override { return available; }
    QString CommPort() const override { return QStringLiteral("irda"); }
    bool PortOpen() const override { return m_open; }
    void setPortOpen(bool open) override { m_open = open; }
    bool DTREnable() const override { return false; }
    void setDTREnable(bool) override {}
    bool RTSEnable() const override { return false; }
    void setRTSEnable(bool) override {}
    qint16 Handshaking() const override { return 0; }
    void setHandshaking(qint16) override {}
    QString Settings() const override { return {}; }
    void setSettings(const QString&) override {}
    qint16 CommEvent() const override { return m_event; }
    QString DeviceName() const override { return deviceName; }
    qint16 ErrorCode() const override { return errorCode; }
    qint32 InBufferCount() const override { return qint32(m_in.size()); }
    QByteArray Input() override { return std::exchange(m_in, {}); }
    void Output(const QByteArray& bytes) override
    {
        blockLengthWhileWriting = m_blockLength;
        written.append(bytes);
    }
    void Service() override { ++services; }
    qint32 BlockLength() const override { return m_blockLength; }
    void setBlockLength(qint32 length) override { m_blockLength = length; }
    // Image handling does nothing here; only `StoreBlock` positions are recorded.
    void setImagePath(const QString&) override {}
    void CreateImage(qint32) override {}
    void StoreBlock(qint32 position) override { storedAt.append(position); }

    void arrive(const QByteArray& text)
    {
        // Text is queued before `kData` is raised, so the handler can read it at once.
        m_in.append(text);
        raise(kData);
    }
    void raise(qint16 kind)
    {
        m_event = kind;
        emit OnEvent();
    }

private:
    bool m_open = false;
    qint16 m_event = 0;
    qint32 m_blockLength = 0;
    QByteArray m_in;
};
