#pragma once

#include <QString>

// The administrator password is kept only as a salted slow hash of its upper-cased text, so the
// settings file never holds it in a form that can be turned back, and the check ignores case.

// A new hash (fresh random salt) of `password` upper-cased. Throws std::runtime_error when the
// system cannot make one.
QString HashAdminPassword(const QString& password);

// True when `typed`, upper-cased, gives the stored hash. An empty or malformed hash matches nothing.
bool AdminPasswordMatches(const QString& storedHash, const QString& typed);

// Whether a stored value is a hash of ours rather than an old scrambled entry.
bool IsAdminPasswordHash(const QString& stored);

// The password that holds until the settings file gives another: "zup" when the English text table
// is loaded (text 101 "EN"), "Lomba" otherwise.
QString DefaultAdminPassword(const QString& languageCode);
