/*
 * Reads the command-line switches, matching each argument whole and in upper case, and takes the
 * folder only from the first "-D:".
 */
#include "common/CommandLine.h"

namespace {

QString folderText(QString text)
{
    text = text.trimmed();
    if (text.startsWith(u'"')) {
        const qsizetype close = text.indexOf(u'"', 1);
        // An unclosed quote gives an empty folder: `"abc` yields "".
        return close < 0 ? QString() : text.mid(1, close - 1);
    }
    return text;
}

}  // namespace

CommandLineSwitches ParseCommandLine(const QStringList& args)
{
    static const QString kFolder = QStringLiteral("-D:");
    CommandLineSwitches s;
    bool folderSeen = false;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString arg = args.at(i).trimmed();
        const QString upper = arg.toUpper();
        if (upper == QStringLiteral("-DEBUG")) {
            s.DebugMode = true;
        } else if (upper == QStringLiteral("-4820")) {
            s.ModelSwitch = true;
        } else if (upper.startsWith(kFolder)) {
            QString folder = arg.mid(kFolder.size());
            // "-D: folder" arrives as two arguments: the folder is the next one.
            if (folder.trimmed().isEmpty() && i + 1 < args.size())
                folder = args.at(++i);
            if (!folderSeen)
                s.DataFolderArg = folderText(folder);
            folderSeen = true;
        }
    }
    return s;
}
