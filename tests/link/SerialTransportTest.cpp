#include "link/SerialTransport.h"

#include <gtest/gtest.h>

TEST(SerialTransport, ParsesLineSettings)
{
    struct Case
    {
        const char* text;
        bool ok;
        qint32 baud;
        QSerialPort::Parity parity;
        QSerialPort::DataBits bits;
        QSerialPort::StopBits stop;
    };
    const Case cases[] = {
        {"921600,n,8,1", true, 921600, QSerialPort::NoParity, QSerialPort::Data8, QSerialPort::OneStop},
        {"9600,E,7,2", true, 9600, QSerialPort::EvenParity, QSerialPort::Data7, QSerialPort::TwoStop},
        {"19200,o,8,1.5", true, 19200, QSerialPort::OddParity, QSerialPort::Data8, QSerialPort::OneAndHalfStop},
        {"921600,n,8", false, 0, {}, {}, {}},
        {"fast,n,8,1", false, 0, {}, {}, {}},
        {"9600,x,8,1", false, 0, {}, {}, {}},
        {"9600,n,9,1", false, 0, {}, {}, {}},
        {"9600,n,8,3", false, 0, {}, {}, {}},
    };
    for (const Case& c : cases) {
        SerialTransport::LineSettings s;
        EXPECT_EQ(SerialTransport::ParseSettings(QString::fromLatin1(c.text), &s), c.ok) << c.text;
        if (!c.ok)
            continue;
        EXPECT_EQ(s.baud, c.baud) << c.text;
        EXPECT_EQ(s.parity, c.parity) << c.text;
        EXPECT_EQ(s.dataBits, c.bits) << c.text;
        EXPECT_EQ(s.stopBits, c.stop) << c.text;
    }
}

TEST(SerialTransport, KeepsItsSettingsAndRefusesBadOnes)
{
    SerialTransport port;
    EXPECT_EQ(port.Settings(), QStringLiteral("921600,n,8,1"));
    EXPECT_FALSE(port.setSettings(QStringLiteral("nonsense")));
    EXPECT_EQ(port.Settings(), QStringLiteral("921600,n,8,1"));
    EXPECT_FALSE(port.PortOpen());
    EXPECT_EQ(port.ModemStatus(), 0);
    EXPECT_FALSE(port.Output("x"));
    port.setCommPort(QStringLiteral("/nonexistent/tty"));
    EXPECT_FALSE(port.setPortOpen(true));
    EXPECT_FALSE(port.PortOpen());
}
