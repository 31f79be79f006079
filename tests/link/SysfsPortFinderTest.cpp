/*
 * Tests the port finder that walks a sysfs tree for USB serial converters. FakeSysfs builds the
 * class/tty links and the USB device directories with idVendor and idProduct files in a temporary
 * directory. SysfsPortFinder, rooted there, must return the /dev paths of the ttys whose converter
 * ids match the device id string. Also checked are a missing tree, the environment variable that
 * names a device instead, and the default line settings stored in the ini settings.
 */
#include "common/IniSettings.h"
#include "link/SysfsPortFinder.h"
#include "link/modAddLib.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A sysfs tree as the kernel lays it out for USB serial converters and a virtual terminal.
class FakeSysfs
{
public:
    FakeSysfs() { QDir(dir.path()).mkpath(QStringLiteral("class/tty")); }

    // A converter with the ids on USB port `port` whose tty is `tty`.
    void addConverter(const QString& port, const QString& tty, const char* vendor, const char* product)
    {
        const QString usb = QStringLiteral("devices/pci0000:00/usb1/") + port;
        write(usb + QStringLiteral("/idVendor"), vendor);
        write(usb + QStringLiteral("/idProduct"), product);
        // The tty directory sits below the interface directory port:1.0 under the USB device, so
        // the ids are reached by going up from the tty; e.g. the device link resolves to
        // 1-1:1.0/ttyUSB0.
        const QString ttyDir = usb + u'/' + port + QStringLiteral(":1.0/") + tty + QStringLiteral("/tty/") + tty;
        QDir(dir.path()).mkpath(ttyDir);
        QFile::link(QStringLiteral("../../../") + tty, dir.filePath(ttyDir + QStringLiteral("/device")));
        // class/tty/name is a relative link back to the device directory, so the finder must
        // resolve links to reach the ids.
        QFile::link(QStringLiteral("../../") + ttyDir, dir.filePath(QStringLiteral("class/tty/") + tty));
    }

    void addVirtual(const QString& tty)
    {
        // A virtual tty has no USB parent with id files, so it must never be reported.
        const QString ttyDir = QStringLiteral("devices/virtual/tty/") + tty;
        QDir(dir.path()).mkpath(ttyDir);
        QFile::link(QStringLiteral("../../") + ttyDir, dir.filePath(QStringLiteral("class/tty/") + tty));
    }

    QString root() const { return dir.path(); }

private:
    void write(const QString& rel, const char* text)
    {
        QDir(dir.path()).mkpath(QFileInfo(dir.filePath(rel)).path());
        QFile f(dir.filePath(rel));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // Each id file ends in a newline, so the finder has to trim the value before comparing.
        f.write(QByteArray(text) + '\n');
    }

    QTemporaryDir dir;
};

struct FinderCase
{
    const char* name;
    std::function<void(FakeSysfs&)> build;
    QString deviceId;
    QStringList expected;
};

}  // namespace

TEST(SysfsPortFinder, FindsTheConvertersOfTheIds)
{
    const QString id = kConverterDeviceId;
    // The id match ignores case in the sysfs files (10C4/EA60) and in the id string. Results are
    // sorted by tty name whatever the build order. A matching vendor with another product does not
    // match, and a string not of the vid_&pid_ form finds nothing.
    const FinderCase cases[] = {
        {"one converter", [](FakeSysfs& s) { s.addConverter("1-1", "ttyUSB0", "10c4", "ea60"); s.addVirtual("tty0"); }, id,
         {"/dev/ttyUSB0"}},
        {"none", [](FakeSysfs& s) { s.addConverter("1-2", "ttyUSB1", "0403", "6001"); s.addVirtual("tty0"); }, id, {}},
        {"two, in name order",
         [](FakeSysfs& s) {
             s.addConverter("1-3", "ttyUSB2", "10C4", "EA60");
             s.addConverter("1-1", "ttyUSB0", "10c4", "ea60");
             s.addConverter("1-2", "ttyUSB1", "0403", "6001");
         },
         id, {"/dev/ttyUSB0", "/dev/ttyUSB2"}},
        {"same vendor, other product", [](FakeSysfs& s) { s.addConverter("1-1", "ttyUSB0", "10c4", "ea61"); }, id, {}},
        {"id in lower case", [](FakeSysfs& s) { s.addConverter("1-1", "ttyUSB0", "10c4", "ea60"); },
         QStringLiteral("vid_10c4&pid_ea60"), {"/dev/ttyUSB0"}},
        {"not an id", [](FakeSysfs& s) { s.addConverter("1-1", "ttyUSB0", "10c4", "ea60"); }, QStringLiteral("10C4:EA60"), {}},
    };
    for (const FinderCase& c : cases) {
        SCOPED_TRACE(c.name);
        FakeSysfs sysfs;
        c.build(sysfs);
        EXPECT_EQ(SysfsPortFinder(sysfs.root()).FindPorts(c.deviceId), c.expected);
    }
}

TEST(SysfsPortFinder, MissingTreeFindsNothing)
{
    // A root that does not exist gives an empty list, not an error.
    EXPECT_TRUE(SysfsPortFinder(QStringLiteral("/nonexistent/sys")).FindPorts(kConverterDeviceId).isEmpty());
}

TEST(SysfsPortFinder, EnvironmentNamesTheDeviceInstead)
{
    QTemporaryDir dir;
    const QString device = dir.filePath(QStringLiteral("pts7"));
    QFile(device).open(QIODevice::WriteOnly);
    // The old value is saved and put back afterwards, or unset if it was empty, so other tests see
    // the environment unchanged; the empty file made here is what DefaultPortFinder must return
    // alone.
    const QByteArray old = qgetenv("QV4820_PORT");
    qputenv("QV4820_PORT", device.toUtf8());
    EXPECT_EQ(DefaultPortFinder().FindPorts(kConverterDeviceId), QStringList{device});
    if (old.isEmpty())
        qunsetenv("QV4820_PORT");
    else
        qputenv("QV4820_PORT", old);
}

TEST(SysfsPortFinder, DefaultLineSettings)
{
    // The settings are reset first, so the default is checked on fresh settings rather than on
    // values left by another test.
    resetIniSettings();
    SetDefaultCommSettings();
    EXPECT_EQ(gIniSettings().CommSettings, QStringLiteral("921600,n,8,1"));
}
