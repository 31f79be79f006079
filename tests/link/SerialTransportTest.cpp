/*
 * Tests the serial transport: its default line settings, its refusal of malformed settings, and
 * its behaviour while closed. On the simulator's pseudo-terminal it also checks the lock file that
 * appears on open and goes on every kind of close, the take-over of a lock left by an ended
 * process, and the report of a setting the device refuses. The fixture opens the pty, requires
 * WaitForPortLock on the slave path to pass, then keeps PortLockFile's path so each test can watch
 * that file.
 */
#include "link/SerialTransport.h"

#include "qvsim/SimPty.h"
#include "support/PtyPortLock.h"

#include <QFile>
#include <QSysInfo>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include <sys/wait.h>
#include <unistd.h>

TEST(SerialTransport, KeepsItsSettingsAndRefusesBadOnes)
{
    SerialTransport port;
    EXPECT_EQ(port.Settings(), QStringLiteral("921600,n,8,1"));
    // A malformed string is refused, and the previous settings stay in place, as the next check
    // confirms.
    EXPECT_FALSE(port.setSettings(QStringLiteral("nonsense")));
    EXPECT_EQ(port.Settings(), QStringLiteral("921600,n,8,1"));
    EXPECT_FALSE(port.PortOpen());
    EXPECT_EQ(port.ModemStatus(), 0);
    // With no port open, the modem status reads 0 and output fails.
    EXPECT_FALSE(port.Output("x"));
    port.setCommPort(QStringLiteral("/nonexistent/tty"));
    // Opening a path that does not exist fails and leaves the port closed.
    EXPECT_FALSE(port.setPortOpen(true));
    EXPECT_FALSE(port.PortOpen());
}

namespace {

// A serial line of its own: the simulator's pseudo-terminal, whose slave the transport opens.
class SerialTransportLock : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QString error;
        ASSERT_TRUE(pty.open(&error)) << error.toStdString();
        ASSERT_TRUE(WaitForPortLock(pty.slavePath(), 10000));
        lock = PortLockFile(pty.slavePath());
        // The tests check this path's existence as a file, so an empty path would make every check
        // meaningless.
        ASSERT_FALSE(lock.isEmpty());
    }
    bool open(SerialTransport& port)
    {
        port.setCommPort(pty.slavePath());
        return port.setPortOpen(true);
    }

    SimEngine engine;
    SimPty pty{engine};
    QString lock;
};

// A process id no program runs under any more: a child that has ended and been reaped.
qint64 goneProcessId()
{
    // The child exits at once, and waitpid reaps it, so its id no longer belongs to a live
    // process; that is what makes a lock naming it stale.
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(0);
    ::waitpid(child, nullptr, 0);
    return child;
}

}  // namespace

TEST_F(SerialTransportLock, EveryWayOfClosingReleasesTheLockFile)
{
    // Each way runs on a fresh heap port, so the destroy case can reset the pointer; after that
    // case the pointer is null and the PortOpen check is skipped.
    const struct {
        const char* way;
        std::function<void(std::unique_ptr<SerialTransport>&)> close;
    } ways[] = {
        {"closed", [](auto& port) { port->setPortOpen(false); }},
        {"destroyed", [](auto& port) { port.reset(); }},
        {"every port closed at the program's end", [](auto&) { SerialTransport::CloseEveryPort(); }},
    };
    for (const auto& w : ways) {
        SCOPED_TRACE(w.way);
        auto port = std::make_unique<SerialTransport>();
        ASSERT_TRUE(open(*port));
        EXPECT_TRUE(QFile::exists(lock));
        w.close(port);
        // The lock must be gone after every way, including the static CloseEveryPort, which is
        // given no port.
        EXPECT_FALSE(QFile::exists(lock));
        if (port) {
            EXPECT_FALSE(port->PortOpen());
        }
    }
}

TEST_F(SerialTransportLock, ALockWhoseProgramIsGoneDoesNotStopTheOpen)
{
    {
        QFile stale(lock);
        ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
        // The stale lock holds a process id, a program name line and this host's name, each ending
        // in a newline; because the id is of a reaped child, the open must take the lock over.
        const QByteArray text = QByteArray::number(goneProcessId()) + "\nqv4820\n" + QSysInfo::machineHostName().toLocal8Bit() + "\n";
        ASSERT_EQ(stale.write(text), text.size());
        ASSERT_TRUE(stale.flush());
    }
    SerialTransport port;
    EXPECT_TRUE(open(port));
    port.setPortOpen(false);
    // Closing removes the lock that the open took over; the stale one is not left behind.
    EXPECT_FALSE(QFile::exists(lock));
}

// A pseudo-terminal keeps no parity: the device refuses even parity, which the transport tells with
// the system's reason while the port stays open.
TEST_F(SerialTransportLock, ASettingTheDeviceRefusesIsNamedWithItsReason)
{
    SerialTransport port;
    // Even parity is accepted as a setting string; a refusal appears only once the setting is
    // applied to the open device.
    ASSERT_TRUE(port.setSettings(QStringLiteral("921600,e,8,1")));
    EXPECT_EQ(port.SettingsRefusal(), QString()) << "nothing is given to a closed port";
    ASSERT_TRUE(open(port));
    const QString refusal = port.SettingsRefusal();
    EXPECT_TRUE(refusal.startsWith(QStringLiteral("parity: "))) << refusal.toStdString();
    EXPECT_GT(refusal.size(), QStringLiteral("parity: ").size()) << "the reason follows";
    EXPECT_TRUE(port.PortOpen());

    // Going back to no parity clears the refusal, and setting even parity again on the open port
    // brings it back; so the refusal follows each applied setting, and closing clears it.
    ASSERT_TRUE(port.setSettings(QStringLiteral("921600,n,8,1")));
    EXPECT_EQ(port.SettingsRefusal(), QString());
    ASSERT_TRUE(port.setSettings(QStringLiteral("921600,e,8,1")));
    EXPECT_FALSE(port.SettingsRefusal().isEmpty());
    port.setPortOpen(false);
    EXPECT_EQ(port.SettingsRefusal(), QString());
}
