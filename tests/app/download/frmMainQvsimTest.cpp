#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "app/window/MainWindowSimFixture.h"
#include "support/PtyPortLock.h"
#include "due/DueDates.h"
#include "link/LinkClock.h"
#include "link/LinkFrame.h"
#include "platform/EventWait.h"
#include "platform/gui/FlexGrid.h"
#include "qvsim/SimEngine.h"
#include "qvsim/SimPty.h"

namespace {

constexpr int kDeliveryMs = 5000;  // a bound for the pseudo-terminal, not a timing the test relies on

// The main window against the simulator, found through QV4820_PORT as the program finds it.
class MainWindowOnSim : public MainWindowSimTest
{
protected:
    MainWindowOnSim() : MainWindowSimTest(kDeliveryMs) {}

    // The watch opens the port and asks for the connection; the link's probe connects.
    void connectThroughTheWatch()
    {
        EXPECT_TRUE(w->OpenUsbPort());  // the main window's load does this once
        ASSERT_TRUE(w->uclQV1750->PortOpen());
        gMain().LastActivityTick = LinkClock::TickCount();
        tickTo(10);
        ASSERT_EQ(w->uclQV1750->ConnectStatus(), uclQvif::kRequested);
        w->uclQV1750->tmrTimer_Timer();
        ASSERT_TRUE(waitFor([&] { return w->uclQV1750->Connected(); }));
        ASSERT_TRUE(waitFor([&] { return logLines().size() > 1; }));
    }

    void read(const char* command)
    {
        bool ok = true;
        bool changed = false;
        w->uclQV1750->SendAndWait(ok, changed, LinkFrame::MakeFrame(command));
        ASSERT_TRUE(ok) << command;
    }

};

}  // namespace

TEST_F(MainWindowOnSim, ConnectsReadsShowsAndLosesTheInstrument)
{
    connectThroughTheWatch();
    EXPECT_EQ(logLines(), QStringList({"", "QV-4820 ...Connection Successful."}));
    EXPECT_TRUE(w->cmdDown[0]->isEnabled());
    EXPECT_TRUE(w->cmdDown[4]->isEnabled());

    // The instrument's identity, gases, intervals, alarm points and latest history.
    w->uclQV1750->setTimerEnabled(true);
    clsInstrument& inst = w->CurrentInstrument();
    w->uclQV1750->setInstrument(&inst);
    for (const char* command : {"IN,R,", "XS,R,**", "XZ,R,**", "GJ,R,", "SC,R,", "BK,R,", "SO,R,", "BO,R,"})
        read(command);
    for (int g = 0; g <= 6; ++g)
        read(QByteArray("LK,R,").append(QByteArray::number(g)).constData());
    for (int g = 0; g <= 5; ++g)
        read(QByteArray("A7,R,0").append(QByteArray::number(g)).constData());
    inst.setCommFlags(true);
    w->uclQV1750->setStatus(uclQvif::kReady);
    w->uclQV1750->setTimerEnabled(false);

    w->ShowInstrumentInfo(inst);
    EXPECT_EQ(w->fraMenu[1]->title(), "Instrument Information [Connected]");
    EXPECT_EQ(w->lblInst[3]->text(), "QV0000001");
    const FlexGrid* g = w->vfgInst;
    ASSERT_EQ(g->Cols(), 7);
    // The newest calibration and bump test of the simulator's history logs.
    const QString calibrated = GetDateText(QDateTime(QDate(2024, 6, 12), QTime(9, 15)));
    const QString bumped = GetDateText(QDateTime(QDate(2024, 5, 14), QTime(9, 15)));
    for (int ch = 0; ch <= 3; ++ch) {
        SCOPED_TRACE(ch);
        EXPECT_EQ(g->TextMatrix(ch + 2, 1), "(Hi)");
        EXPECT_EQ(g->TextMatrix(ch + 2, 2), calibrated);
        EXPECT_EQ(g->TextMatrix(ch + 2, 5), g->TextMatrix(ch + 2, 4));
        EXPECT_EQ(g->TextMatrix(ch + 2, 6), "Now");  // 30 days after June 2024
        EXPECT_EQ(g->CellBackColor(ch + 2, 6), 0x0000FF);
        EXPECT_EQ(w->vfgBump->TextMatrix(ch + 2, 2), bumped);
        EXPECT_EQ(w->vfgBump->TextMatrix(ch + 2, 5), "Now");
    }
    EXPECT_EQ(g->TextMatrix(2, 0), "Methane(100.0%LEL)");
    EXPECT_EQ(g->TextMatrix(2, 3), "48.0 %LEL");  // before and after the span gas
    EXPECT_EQ(g->TextMatrix(2, 4), "50.0 %LEL");
    EXPECT_EQ(w->vfgBump->TextMatrix(2, 3), "48.0 %LEL");  // the bump test's result and its gas
    EXPECT_EQ(w->vfgBump->TextMatrix(2, 4), "50.0 %LEL");
    EXPECT_EQ(w->vfgBump->TextMatrix(3, 3), "20.5 vol%");
    EXPECT_EQ(g->TextMatrix(6, 2), "-----");  // channel 4 is not in use
    EXPECT_EQ(g->TextMatrix(6, 6), "-----");
    EXPECT_EQ(w->vfgInstSensor->TextMatrix(2, 0), "Methane(100.0%LEL)");

    // The simulator goes away: the link reports the loss.
    pty.close();
    ASSERT_TRUE(waitFor([&] { return logLines().last() == "Disconnected."; })) << w->rtbLog->toPlainText().toStdString();
    EXPECT_FALSE(w->cmdDown[0]->isEnabled());
    EXPECT_EQ(w->uclQV1750->ConnectStatus(), uclQvif::kNoInstrument);

    // Nothing to open while it is gone, and nothing reported.
    w->TimerTicks = 19;
    w->tmrInter_Timer();
    EXPECT_FALSE(w->uclQV1750->PortOpen());
    EXPECT_EQ(logLines().last(), "Disconnected.");

    // With no instrument the page goes back to the default gas table.
    w->uclQV1750->setStatus(uclQvif::kIdle);
    w->ShowInstrumentInfo(inst);
    EXPECT_EQ(w->fraMenu[1]->title(), "Instrument Information [No connected]");
    EXPECT_EQ(w->vfgInst->Cols(), 6);
}

TEST_F(MainWindowOnSim, ConverterGoneWhileTheLineIsQuiet)
{
    connectThroughTheWatch();
    // The line stays up but the device is no longer found.
    qputenv("QV4820_PORT", dir.filePath("gone").toUtf8());
    gMain().LastActivityTick = LinkClock::TickCount() - 4000;
    w->TimerTicks = 19;
    w->tmrInter_Timer();
    EXPECT_FALSE(w->uclQV1750->PortOpen());
    EXPECT_EQ(logLines(), QStringList({"", "QV-4820 ...Connection Successful.", "USB is disconnected", "Disconnected."}));
}
