#pragma once

#include <QString>

#include <exception>

// The reason an error gives, for a message or a log line: "error 3260: database is locked" for the
// program's and the data base's own errors, the library's text for any other.
QString ErrorReason(const std::exception& e);
