#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVariant>

#include "export/LogExportText.h"

// The working state of one export: the separator, the unit spacer and where finished lines go.
class ExportLines
{
public:
    ExportLines(const QString& separator, bool unitColumns, const ExportLine& out)
        : Sep(separator), Spacer(unitColumns ? separator : QString()), m_out(out)
    {
    }

    const QString Sep;
    // Stands between a reading and its unit: the separator when units have columns of their own.
    const QString Spacer;

    void Line(const QString& text) const { m_out(text); }
    void Empty() const { m_out(QString()); }
    void Cells(const QStringList& cells) const { m_out(cells.join(Sep)); }
    // A label from the string table and one value.
    void Property(qint16 label, const QString& value) const;

private:
    const ExportLine& m_out;
};

namespace ExportCells {

const QString kNoData = QStringLiteral("-----");
const QString kNotInUse = QStringLiteral("----(---)");

// A date and time in the general date form; a Null or missing date is an empty cell.
QString Date(const QVariant& value);
QString Date(const QDateTime& value);
// A stored value in its plain text form; Null is an empty cell.
QString Text(const QVariant& value);
// A string table text.
QString Res(qint16 id);

} // namespace ExportCells
