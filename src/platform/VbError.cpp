/*
 * Builds a run-time error from a number and an optional description: when the description is
 * empty, the number's standard text stands in, both in the std::runtime_error message and in
 * Description().
 */
#include "platform/VbError.h"

namespace {

// Used twice by the constructor, once for the base-class message and once for m_description, so
// both always hold the same text.
QString describe(int number, const QString& description)
{
    return description.isEmpty() ? VbError::StandardText(number) : description;
}

} // namespace

// VbError(53) gives what() "error 53: File not found" and Description() "File not found"; a given
// description replaces the standard text in both, and the number is kept as passed, whether or not
// it has a case below.
VbError::VbError(int number, const QString& description)
    : std::runtime_error(QStringLiteral("error %1: %2").arg(number).arg(describe(number, description)).toStdString())
    , m_number(number)
    , m_description(describe(number, description))
{
}

QString VbError::StandardText(int number)
{
    // A number with no case here, a negative or unknown one included, falls to the default text,
    // so every call returns a non-empty string.
    switch (number) {
    case InvalidProcedureCall: return QStringLiteral("Invalid procedure call or argument");
    case Overflow: return QStringLiteral("Overflow");
    case 7: return QStringLiteral("Out of memory");
    case SubscriptOutOfRange: return QStringLiteral("Subscript out of range");
    case DivisionByZero: return QStringLiteral("Division by zero");
    case TypeMismatch: return QStringLiteral("Type mismatch");
    case BadFileNameOrNumber: return QStringLiteral("Bad file name or number");
    case FileNotFound: return QStringLiteral("File not found");
    case FileAlreadyOpen: return QStringLiteral("File already open");
    case DeviceIoError: return QStringLiteral("Device I/O error");
    case FileAlreadyExists: return QStringLiteral("File already exists");
    case 61: return QStringLiteral("Disk full");
    case InputPastEndOfFile: return QStringLiteral("Input past end of file");
    case PermissionDenied: return QStringLiteral("Permission denied");
    case PathFileAccessError: return QStringLiteral("Path/File access error");
    case PathNotFound: return QStringLiteral("Path not found");
    case ObjectNotSet: return QStringLiteral("Object variable or With block variable not set");
    case InvalidUseOfNull: return QStringLiteral("Invalid use of Null");
    case InvalidPropertyValue: return QStringLiteral("Invalid property value");
    case KeyAlreadyAssociated:
        return QStringLiteral("This key is already associated with an element of this collection");
    case 3021: return QStringLiteral("No current record.");
    case 3024: return QStringLiteral("Could not find file.");
    case 3204: return QStringLiteral("Database already exists.");
    case 3265: return QStringLiteral("Item not found in this collection.");
    default: return QStringLiteral("Application-defined or object-defined error");
    }
}
