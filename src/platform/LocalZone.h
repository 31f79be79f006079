#pragma once

// Local time without a look at the zone file on every conversion.
//
// With TZ unset the C library checks the system's zone file again on each local-time conversion
// (Qt asks it for every QDateTime in local time): a file system call per date, hundreds of
// thousands for one memory image. Naming that same file in TZ gives the same results and has the
// library read it once. A TZ that is set already is kept as it is: the library reads it once.
//
// Call once at the start of a program, before any other thread runs (the environment is not
// thread-safe). A change of the system's zone is then seen by the next start.
namespace LocalZone {

inline constexpr const char* SystemZoneFile = "/etc/localtime";

// Sets TZ to ":<zoneFile>" when TZ is unset; true when it did.
bool ReadOnce(const char* zoneFile = SystemZoneFile);

} // namespace LocalZone
