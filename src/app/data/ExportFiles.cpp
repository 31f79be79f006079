#include "app/data/ExportFiles.h"

#include <QDir>
#include <QImage>
#include <QSaveFile>

#include "app/data/ExportTextSource.h"
#include "platform/CodePage.h"
#include "platform/DialogService.h"
#include "platform/VbError.h"

namespace {

const QByteArray kByteOrderMark("\xEF\xBB\xBF");
const QByteArray kLineEnd("\r\n");

QString errorText(const std::exception& e)
{
    const auto* vb = dynamic_cast<const VbError*>(&e);
    return vb ? vb->Description() : QString::fromLocal8Bit(e.what());
}

// Opens `file`, runs `write` on it and commits; the reason of the first failure, or "".
template <typename Write>
QString saveAtOnce(QSaveFile& file, Write write)
{
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    try {
        if (!write(file))
            return file.errorString();
    } catch (const std::exception& e) {
        return errorText(e);  // the unfinished file is dropped with `file`
    }
    if (!file.commit())
        return file.errorString();
    return {};
}

} // namespace

QString WriteExportTextFile(const QString& path, ExportTextSource& source, const QString& separator,
                            bool unitColumns, bool lineByLine)
{
    QSaveFile file(path);
    return saveAtOnce(file, [&](QSaveFile& out) {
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

QString WriteAnsiTextFile(const QString& path, const std::function<void(const AnsiLineSink&)>& produce)
{
    QSaveFile file(path);
    return saveAtOnce(file, [&](QSaveFile& out) {
        bool ok = true;
        const int codePage = CodePage::Ansi();
        produce([&](const QString& line) {
            if (!ok)
                return;
            const QByteArray bytes = CodePage::FromUnicode(line, codePage) + kLineEnd;
            ok = out.write(bytes) == bytes.size();
        });
        return ok;
    });
}

QString ProposedExportName(const QString& lastExport, const QString& startFolder, const QString& ext)
{
    if (lastExport.isEmpty())
        return QDir(startFolder).filePath(QStringLiteral("Sample.") + ext);
    if (lastExport.right(3).toUpper() == ext.toUpper())
        return lastExport;
    return lastExport.left(qMax(0, lastExport.size() - 3)) + ext;
}

QString WriteBitmapFile(const QString& path, const QImage& image)
{
    if (image.isNull())
        return QStringLiteral("The graph holds no picture.");
    QSaveFile file(path);
    return saveAtOnce(file, [&](QSaveFile& out) { return image.save(&out, "BMP"); });
}

void ReportFileNotWritten(const QString& path, const QString& reason)
{
    Dialogs().MsgBox(QStringLiteral("The file \"%1\" could not be written; nothing was changed.\n%2").arg(path, reason),
                     Vb::vbExclamation);
}
