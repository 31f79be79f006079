#pragma once

#include <QString>

#include <functional>

// The opened log as delimited text, as the export and the clipboard copy take it: a first line
// naming the log, then its rows with the fields joined by `separator`. With `unitColumns` the units
// stand in columns of their own. A text that cannot be made throws (VbError): the export then keeps
// the old file and reports it, where an empty text would be written as a file holding nothing.
class ExportTextSource
{
public:
    virtual ~ExportTextSource() = default;

    // The whole text, each line ended by CR LF.
    virtual QString MakeExportText(const QString& separator, bool unitColumns) = 0;
    // Each line without its end, handed to `line` as soon as it is made.
    virtual void MakeExportText(const QString& separator, bool unitColumns,
                                const std::function<void(const QString&)>& line) = 0;
};
