#pragma once

#include "link/SerialPortBase.h"

#include <QSerialPort>
#include <QTimer>

// The serial line over QSerialPort. Arrivals raise OnComm with comEvReceive. Changes of CTS and DSR are
// found by watching the modem lines every 100 ms while the port is open; a device without modem lines
// (a pseudo-terminal) reports both on. A line that goes away reports both lines off, then closes.
class SerialTransport : public SerialPortBase
{
    Q_OBJECT
public:
    explicit SerialTransport(QObject* parent = nullptr);
    ~SerialTransport() override;

    QString CommPort() const override { return m_port.portName(); }
    void setCommPort(const QString& port) override;
    bool PortOpen() const override { return m_port.isOpen(); }
    bool setPortOpen(bool open) override;
    bool DTREnable() const override { return m_dtr; }
    void setDTREnable(bool on) override;
    bool RTSEnable() const override { return m_rts; }
    void setRTSEnable(bool on) override;
    qint16 Handshaking() const override { return m_handshaking; }
    void setHandshaking(qint16 mode) override;
    QString Settings() const override { return m_settings; }
    bool setSettings(const QString& settings) override;
    bool LOGEnable() const override { return m_logEnable; }
    void setLOGEnable(bool on) override { m_logEnable = on; }

    qint16 CommEvent() const override { return m_commEvent; }
    qint32 InBufferCount() const override;
    QByteArray Input() override;
    bool Output(const QByteArray& bytes) override;
    qint32 ModemStatus() const override;
    QString SettingsRefusal() const override { return m_refusal; }

    // Closes every port of the program still open, which removes their lock files: an end of the
    // program that does not come back (no destructors run) calls it first, or the next start, another
    // user's above all, would find the device locked.
    static void CloseEveryPort();

private:
    void raise(qint16 event);
    void applyLineSettings();
    void applyModemLines();
    void watchModemLines();
    void lineLost();

    QSerialPort m_port;
    QTimer m_watch;
    QString m_settings = QStringLiteral("921600,n,8,1");
    bool m_dtr = false;
    bool m_rts = false;
    qint16 m_handshaking = 2;
    bool m_logEnable = false;
    qint16 m_commEvent = 0;
    qint32 m_lastModem = 0;
    bool m_lost = false;
    QString m_refusal;  // what the open port refused of its settings, and why
};
