#pragma once

#include <QByteArray>
#include <QList>

// The lines of a text file as bytes; CR LF, LF and a lone CR all end a line, and no empty line
// follows the last line end. Split before decoding: no byte of a double-byte character of the
// code pages in use is a CR or LF, and a line that is not UTF-8 can be decoded on its own.
QList<QByteArray> ByteLines(const QByteArray& bytes);
