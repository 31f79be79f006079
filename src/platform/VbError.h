#pragma once

#include <QString>
#include <stdexcept>

// A run-time error that an operation hands to its caller, carrying the error number and text the
// original run-time used, so callers can test the number and show the text.
class VbError : public std::runtime_error
{
public:
    // Well-known error numbers.
    enum : int {
        InvalidProcedureCall = 5,
        Overflow = 6,
        SubscriptOutOfRange = 9,
        DivisionByZero = 11,
        TypeMismatch = 13,
        BadFileNameOrNumber = 52,
        FileNotFound = 53,
        FileAlreadyOpen = 55,
        DeviceIoError = 57,
        FileAlreadyExists = 58,
        InputPastEndOfFile = 62,
        PermissionDenied = 70,
        PathFileAccessError = 75,
        PathNotFound = 76,
        ObjectNotSet = 91,
        InvalidUseOfNull = 94,
        InvalidPropertyValue = 380,
        KeyAlreadyAssociated = 457,
    };

    // An empty description takes the standard text of the number.
    explicit VbError(int number, const QString& description = {});

    int Number() const noexcept { return m_number; }
    const QString& Description() const noexcept { return m_description; }

    // The run-time's own text for a number ("Subscript out of range"), or "Application-defined or
    // object-defined error" for a number it has no text for.
    static QString StandardText(int number);

private:
    int m_number;
    QString m_description;
};
