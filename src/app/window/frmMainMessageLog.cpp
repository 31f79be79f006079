#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextEdit>

#include "app/window/MessageColors.h"
#include "app/window/NewestLineInView.h"
#include "app/window/frmMain.h"
#include "link/uclQvif.h"
#include "platform/gui/QtDialogService.h"

namespace {

// An unattended station adds lines for days; the oldest go once the log holds this many.
constexpr int kMessageLogLines = 5000;

// The red lines: a step failed, the converter went away, the user cancelled.
bool isFailureLine(qint32 colors)
{
    return colors == MessageColors::Failure || colors == MessageColors::UsbRemoved
        || colors == MessageColors::Cancelled;
}

}  // namespace

// Each message starts a line of its own; a text that ends in a line break leaves an empty line
// after it. New lines always go to the end, wherever the user has put the caret; the view goes with
// them unless the operator has scrolled up to read an older line.
void frmMain::AddInfo(const QString& Info, qint32 Colors)
{
    QTextDocument* doc = rtbLog->document();
    if (doc->maximumBlockCount() != kMessageLogLines)
        doc->setMaximumBlockCount(kMessageLogLines);
    QTextCharFormat format;
    format.setForeground(QtDialogService::ToQColor(static_cast<quint32>(Colors)));
    QTextCursor cursor(doc);
    cursor.movePosition(QTextCursor::End);
    QString text = QStringLiteral("\n") + Info;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    cursor.insertText(text, format);
    if (m_logView->Follows()) {
        rtbLog->setTextCursor(cursor);
        m_logView->Follow();
    }
    // The communication log of a failed run goes to ErrorLogs/ and must tell what failed and why.
    if (isFailureLine(Colors) && uclQV1750) {
        QString line = Info;
        while (line.endsWith(u'\n') || line.endsWith(u'\r'))
            line.chop(1);
        uclQV1750->AddLog(line);
    }
}
