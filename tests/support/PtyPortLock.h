#pragma once

#include <QString>

// The serial port refuses a device whose lock file a running program still holds. A program whose
// pseudo-terminal went away (a test of a lost line) closes the device a moment before it removes the
// lock, and the system hands the freed number to the next pseudo-terminal at once: a test that opens
// one in that moment would find its own device locked. This waits until the device can be opened
// (false when it still cannot after `timeoutMs`); no other program can take the lock afterwards, as
// the number stays the caller's while its pseudo-terminal is open.
bool WaitForPortLock(const QString& device, int timeoutMs);

// The lock file the serial port takes for `device` while it is open ("LCK..pts_3" in the system's
// lock folder, or in the temporary folder when no lock folder may be written).
QString PortLockFile(const QString& device);
