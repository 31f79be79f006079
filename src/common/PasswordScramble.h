#pragma once

#include <QString>

// The keyless scramble older settings files used for the administrator password. It is only read
// now, to take over such an entry once; new files hold a hash (AdminPassword.h).

// Each character (its ANSI code plus its 0-based position) becomes two letters from "F" upwards:
// the low then the high four bits. The result is twice as long.
QString EncodePassword(const QString& text);

// The inverse: each pair of letters gives one character; a last odd letter is ignored. A pair
// that gives no ANSI character throws VbError 5 (invalid procedure call).
QString DecodePassword(const QString& text);
