#pragma once

#include "FakeDownloadLink.h"
#include "app/window/frmMain.h"
#include "common/IniSettings.h"
#include "common/ResourceTexts.h"
#include "common/modMain.h"
#include "support/ScriptedDialogService.h"

#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextEdit>
#include <QTimer>

#include <gtest/gtest.h>

#include <utility>
#include <vector>

// The main window on the offscreen platform with a start folder of its own, a link the test scripts
// and a watch tick that counts TimerTicks as the USB watch does.
class DownloadWindow : public ::testing::Test
{
protected:
    struct Line
    {
        QString text;
        qint32 color = 0;
    };

    void SetUp() override
    {
        LoadResStrings(QStringLiteral("en"));
        resetMainGlobals();
        resetIniSettings();
        gMain().StartFolder = dir.path();
        w.tmrInter.stop();  // the test's own tick counts TimerTicks
        w.setDownloadLink(&link);
        w.EndProgram = [this] { ++programEnds; };
        w.AutoBoxesArmed = true;
        watch.setInterval(10);
        QObject::connect(&watch, &QTimer::timeout, &w, [this] { ++w.TimerTicks; });
        watch.start();
    }

    // The message log's lines after its first (empty) one, with the colour each was written in.
    std::vector<Line> lines() const
    {
        std::vector<Line> out;
        for (QTextBlock b = w.rtbLog->document()->begin(); b.isValid(); b = b.next()) {
            if (b.text().isEmpty())
                continue;
            const QColor c = b.begin().fragment().charFormat().foreground().color();
            out.push_back({b.text(), c.red() | c.green() << 8 | c.blue() << 16});
        }
        return out;
    }
    // Whether a line starts with the text of `id` (without its closing line break) in `color`.
    bool shown(qint16 id, qint32 color) const
    {
        const QString text = GetResString(id).trimmed();
        for (const Line& l : lines())
            if (l.text.trimmed() == text && l.color == color)
                return true;
        return false;
    }
    bool shownText(qint16 id) const
    {
        const QString text = GetResString(id).trimmed();
        for (const Line& l : lines())
            if (l.text.trimmed() == text)
                return true;
        return false;
    }
    int logged(const QString& prefix) const
    {
        int n = 0;
        for (const QString& l : link.log)
            n += l.startsWith(prefix) ? 1 : 0;
        return n;
    }
    // A log text up to its first argument.
    static QString head(qint16 id)
    {
        return GetResString(id, QStringLiteral("\x01"), QStringLiteral("\x02")).section(QChar(1), 0, 0);
    }

    QTemporaryDir dir;
    FakeDownloadLink link;
    frmMain w;
    ScriptedDialogService dialogs;
    QTimer watch;
    int programEnds = 0;
};

constexpr qint32 kGreen = 0x00C000;
constexpr qint32 kRed = 0x0000FF;
constexpr qint32 kNoData = 0x4040C0;
constexpr qint32 kAutoStart = 0x002080;
constexpr qint32 kAutoDone = 0x008020;
