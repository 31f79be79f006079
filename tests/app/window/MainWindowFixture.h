#pragma once

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <gtest/gtest.h>

#include "app/window/frmMain.h"
#include "common/IniSettings.h"
#include "common/ResourceTexts.h"
#include "common/modMain.h"
#include "common/modSchema.h"
#include "instrument/InstrumentDefaults.h"
#include "link/UsbPortFinder.h"
#include "link/modAddLib.h"
#include "link/uclQvif.h"
#include "platform/VbError.h"
#include "support/ScriptedDialogService.h"
#include "support/SerialLogLines.h"

// Readable texts in the failure messages.
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

// A port finder that reports what the test says, counting its look-ups.
class FakePortFinder : public UsbPortFinder
{
public:
    FakePortFinder() { m_previous = setPortFinder(this); }
    ~FakePortFinder() override { setPortFinder(m_previous); }
    QStringList FindPorts(const QString& deviceId) const override
    {
        ++calls;
        lastId = deviceId;
        if (fails)
            throw VbError(VbError::TypeMismatch);
        return ports;
    }
    QStringList ports;
    bool fails = false;  // the look-up raises a run-time error
    mutable int calls = 0;
    mutable QString lastId;

private:
    UsbPortFinder* m_previous = nullptr;
};

// A main window with its timers stopped, so the tests tick the watch and the link themselves, in a
// fresh program state with the English texts and the start folder in a temporary folder.
class MainWindowTest : public ::testing::Test
{
protected:
    MainWindowTest()
    {
        LoadResStrings(QStringLiteral("en"));
        resetMainGlobals();
        resetIniSettings();
        resetInstrumentDefaults();
        resetUsbSerialPortReports();
        gMain().StartFolder = dir.path();
        w = std::make_unique<frmMain>();
        w->tmrInter.stop();
        w->uclQV1750->setTimerEnabled(false);
        w->EndProgram = [this] { ++ended; };
    }
    ~MainWindowTest() override
    {
        w.reset();
        resetMainGlobals();
        resetIniSettings();
        resetInstrumentDefaults();
        resetUsbSerialPortReports();
    }

    // A new data base and trend folder in the start folder.
    void useNewDataBase()
    {
        gMain().DataBasePath = dir.filePath("QV-4820.mdb");
        gMain().TrendDataFolder = dir.filePath("Data");
        QDir().mkpath(gMain().TrendDataFolder);
        CreateDatabase(gMain().DataBasePath);
    }

    // The message log's lines; the first is the empty line before the first message.
    QStringList logLines() const { return w->rtbLog->toPlainText().split(u'\n'); }
    // The colour (0x00BBGGRR) of the message log's line `n`.
    qint32 lineColor(int n) const
    {
        const QTextBlock block = w->rtbLog->document()->findBlockByNumber(n);
        const QColor c = block.begin().fragment().charFormat().foreground().color();
        return c.red() | (c.green() << 8) | (c.blue() << 16);
    }
    // The lines of the communication log without their time stamps.
    QStringList serialLog() const { return SerialLogLines(dir.path()); }
    // Runs watch ticks until TimerTicks reaches `tick`.
    void tickTo(qint32 tick)
    {
        while (w->TimerTicks < tick)
            w->tmrInter_Timer();
    }

    QTemporaryDir dir;
    std::unique_ptr<frmMain> w;
    int ended = 0;
};
