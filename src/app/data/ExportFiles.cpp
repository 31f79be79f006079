/*
 * Writes the Export command's files through SaveFileAtOnce, whose writer lambda returns whether
 * every write succeeded, and proposes file names.
 */
#include "app/data/ExportFiles.h"

#include <QDir>
#include <QImage>

#include "app/data/ExportTextSource.h"
#include "common/SaveFileAtOnce.h"

namespace {

const QByteArray kByteOrderMark("\xEF\xBB\xBF");
const QByteArray kLineEnd("\r\n");

} // namespace

QString WriteExportTextFile(const QString& path, ExportTextSource& source, const QString& separator,
                            bool unitColumns, bool lineByLine)
{
    return SaveFileAtOnce(path, [&](QIODevice& out) {
        // Each write must report its full size; after a failure later lines are skipped, though
        // the source still makes them.
        bool ok = out.write(kByteOrderMark) == kByteOrderMark.size();
        if (lineByLine) {
            source.MakeExportText(separator, unitColumns, [&](const QString& line) {
                if (!ok)
                    return;
                const QByteArray bytes = line.toUtf8();
                ok = out.write(bytes) == bytes.size() && out.write(kLineEnd) == kLineEnd.size();
            });
        } else {
            const QByteArray bytes = source.MakeExportText(separator, unitColumns).toUtf8();
            ok = ok && out.write(bytes) == bytes.size();
        }
        return ok;
    });
}

QString ProposedExportName(const QString& lastExport, const QString& startFolder, const QString& ext)
{
    if (lastExport.isEmpty())
        return QDir(startFolder).filePath(QStringLiteral("Sample.") + ext);
    // Only the last three characters are compared, in any case: "run.CSV" with ext "csv" is kept,
    // and "run.txt" becomes "run.csv".
    if (lastExport.right(3).toUpper() == ext.toUpper())
        return lastExport;
    return lastExport.left(qMax(0, lastExport.size() - 3)) + ext;
}

QString WriteBitmapFile(const QString& path, const QImage& image)
{
    // Checked before any file is opened, so the old file stays untouched.
    if (image.isNull())
        return QStringLiteral("The graph holds no picture.");
    return SaveFileAtOnce(path, [&](QIODevice& out) { return image.save(&out, "BMP"); });
}
