#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

// What the link uses of a serial line: the port switches, the line settings, the modem lines and the
// bytes. A port raises OnComm for every cause the link handles; CommEvent() tells which.
class SerialPortBase : public QObject
{
    Q_OBJECT
public:
    // Causes of OnComm, as the link knows them.
    enum CommEvents : qint16 {
        comEvSend = 1,
        comEvReceive = 2,
        comEvCTS = 3,
        comEvDSR = 4,
        comEvCD = 5,
        comEvRing = 6,
        comEvEOF = 7,
        comEventBreak = 1001,
        comEventFrame = 1004,
        comEventOverrun = 1006,
        comEventRxOver = 1008,
        comEventRxParity = 1009,
        comEventTxFull = 1010,
        comEventDCB = 1011,
    };
    // Bits of the modem status word.
    static constexpr qint32 kCts = 0x10;
    static constexpr qint32 kDsr = 0x20;

    using QObject::QObject;

    // The port is named by its device path (/dev/ttyUSB0).
    virtual QString CommPort() const = 0;
    virtual void setCommPort(const QString& port) = 0;
    virtual bool PortOpen() const = 0;
    // Opens or closes the port; false (and the port as it was) when that failed.
    virtual bool setPortOpen(bool open) = 0;
    virtual bool DTREnable() const = 0;
    virtual void setDTREnable(bool on) = 0;
    virtual bool RTSEnable() const = 0;
    virtual void setRTSEnable(bool on) = 0;
    // 0 none, 1 XON/XOFF, 2 RTS/CTS, 3 both.
    virtual qint16 Handshaking() const = 0;
    virtual void setHandshaking(qint16 mode) = 0;
    // "baud,parity,data bits,stop bits", for example "921600,n,8,1".
    virtual QString Settings() const = 0;
    // False when the text is not a valid line setting (the old one stays).
    virtual bool setSettings(const QString& settings) = 0;
    // What the open port refused of its settings (and handshaking) when they were last given to it,
    // with the system's reason, e.g. "parity: Invalid argument"; empty when it took them all.
    virtual QString SettingsRefusal() const = 0;
    virtual bool LOGEnable() const = 0;
    virtual void setLOGEnable(bool on) = 0;

    virtual qint16 CommEvent() const = 0;
    virtual qint32 InBufferCount() const = 0;
    // Takes every byte waiting.
    virtual QByteArray Input() = 0;
    // Writes the bytes; false when the write failed.
    virtual bool Output(const QByteArray& bytes) = 0;
    // kCts and kDsr bits; a line without modem lines reports both on, a closed port neither.
    virtual qint32 ModemStatus() const = 0;

signals:
    void OnComm();
};
