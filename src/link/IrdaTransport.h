/*
 * Gives the link an infrared port object with no device behind it: every query reports no port, no
 * name, no data and no error. Line switches, settings text, handshaking mode and block length are
 * plain stored values, read back unchanged. Every action (open, output, service, image creation,
 * block store) does nothing.
 */
#pragma once

#include "link/IrdaPortBase.h"

// Linux has no infrared stack: this adapter always reports itself unavailable, so the link uses the
// serial line. It keeps the switches it is given and never raises an event.
class IrdaTransport : public IrdaPortBase
{
    Q_OBJECT
public:
    using IrdaPortBase::IrdaPortBase;

    bool Available() const override { return false; }
    QString CommPort() const override { return {}; }
    bool PortOpen() const override { return false; }
    // Opening never fails and never throws, and PortOpen() still reads false afterwards.
    void setPortOpen(bool) override {}
    bool DTREnable() const override { return m_dtr; }
    void setDTREnable(bool on) override { m_dtr = on; }
    bool RTSEnable() const override { return m_rts; }
    void setRTSEnable(bool on) override { m_rts = on; }
    qint16 Handshaking() const override { return m_handshaking; }
    void setHandshaking(qint16 mode) override { m_handshaking = mode; }
    QString Settings() const override { return m_settings; }
    void setSettings(const QString& settings) override { m_settings = settings; }

    qint16 CommEvent() const override { return 0; }
    QString DeviceName() const override { return {}; }
    qint16 ErrorCode() const override { return 0; }
    qint32 InBufferCount() const override { return 0; }
    // Always empty, matching the InBufferCount() of 0.
    QByteArray Input() override { return {}; }
    void Output(const QByteArray&) override {}
    void Service() override {}

    qint32 BlockLength() const override { return m_blockLength; }
    // The length is only kept for BlockLength() to return; CreateImage and StoreBlock ignore it.
    void setBlockLength(qint32 length) override { m_blockLength = length; }
    void setImagePath(const QString&) override {}
    void CreateImage(qint32) override {}
    void StoreBlock(qint32) override {}

private:
    bool m_dtr = false;
    bool m_rts = false;
    qint16 m_handshaking = 0;
    QString m_settings;
    qint32 m_blockLength = 0;
};
