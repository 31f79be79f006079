#pragma once

#include <QString>

// What the memory image download needs of a log collection: reading the records of its log kind
// out of the downloaded image file. The result says whether the collection's area was read; errors
// that a collection does not trap reach the caller.
class ILogCollection
{
public:
    virtual ~ILogCollection() = default;
    virtual bool ReadBinaryLog(const QString& fpath) = 0;
};
