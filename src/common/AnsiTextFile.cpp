/*
 * Writes text lines in the ANSI code page with CR LF ends through SaveFileAtOnce. After the first
 * short write the sink ignores all further lines, and the false result makes the save fail.
 */
#include "common/AnsiTextFile.h"

#include <QIODevice>

#include "common/SaveFileAtOnce.h"
#include "platform/CodePage.h"

namespace {

const QByteArray kLineEnd("\r\n");

} // namespace

QString WriteAnsiTextFile(const QString& path, const std::function<void(const AnsiLineSink&)>& produce)
{
    return SaveFileAtOnce(path, [&](QIODevice& out) {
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
