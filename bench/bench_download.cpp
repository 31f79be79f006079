// A complete memory image download (2048 blocks) from the simulator over a pseudo-terminal, as fast
// as the pseudo-terminal goes and paced to the 921600 baud line. The simulator runs in a thread of
// its own, as an instrument would; the link runs on the main thread as in the program.
//
// Counters: blocks_per_s; wire_ratio, the time of a download over the wire time of its requests and
// replies at 92160 bytes/s; wire_ratio_blocks, the same without the link's fixed 1 s pause before
// the first block. Goal: the link adds no more than 10% to the wire time.

#include <benchmark/benchmark.h>

#include "common/modMain.h"
#include "link/LinkFrame.h"
#include "link/uclQvif.h"
#include "platform/EventWait.h"
#include "qvsim/SimEngine.h"
#include "qvsim/SimPty.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QThread>

#include <memory>

namespace {

constexpr int kBlocks = 2048;
constexpr int kReplyBytes = 531;
constexpr double kLineBytesPerSecond = 92160.0;
constexpr double kStartPauseSeconds = 1.0;

QCoreApplication& app()
{
    static int argc = 1;
    static char name[] = "bench_download";
    static char* argv[] = {name, nullptr};
    static QCoreApplication instance(argc, argv);
    return instance;
}

// The simulator on its own thread: created, opened and deleted there.
class SimThread
{
public:
    explicit SimThread(int rate)
    {
        m_thread.start();
        m_context.moveToThread(&m_thread);
        QMetaObject::invokeMethod(
            &m_context,
            [this, rate] {
                m_pty = new SimPty(m_engine);
                m_pty->open(&m_error);
                m_pty->setLineRate(rate);
            },
            Qt::BlockingQueuedConnection);
    }
    ~SimThread()
    {
        QThread* const home = QThread::currentThread();
        QMetaObject::invokeMethod(
            &m_context,
            [this, home] {
                delete m_pty;
                m_context.moveToThread(home);
            },
            Qt::BlockingQueuedConnection);
        m_thread.quit();
        m_thread.wait();
    }
    QString slavePath() const { return m_pty ? m_pty->slavePath() : QString(); }
    QString error() const { return m_error; }

private:
    QThread m_thread;
    QObject m_context;
    SimEngine m_engine;
    SimPty* m_pty = nullptr;
    QString m_error;
};

void BM_CompleteDownload(benchmark::State& state)
{
    app();
    QTemporaryDir dir;
    resetMainGlobals();
    gMain().StartFolder = dir.path();
    SimThread sim(int(state.range(0)));
    if (!sim.error().isEmpty()) {
        state.SkipWithError(sim.error().toStdString().c_str());
        return;
    }
    uclQvif link;
    link.setTimeout(3);
    link.setRetry(3);
    link.setSerialComm(true);
    link.setCommPort(sim.slavePath());
    link.setSettings(QStringLiteral("921600,n,8,1"));
    link.setPortOpen(true);
    link.setConnectStatus(uclQvif::kRequested);
    if (!EventWait::WaitUntil([&] { return link.Connected(); }, 10000)) {
        state.SkipWithError("no connection");
        return;
    }
    const QString image = dir.filePath(QStringLiteral("QV4820.DAT"));
    double seconds = 0;
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        if (!link.GetBinDump(image, 0, kBlocks - 1)) {
            state.SkipWithError("download failed");
            return;
        }
        seconds += clock.nsecsElapsed() / 1e9;
    }
    const double perDownload = seconds / double(state.iterations());
    const double requestBytes = LinkFrame::MakeFrame("EP,R,0000").size();
    const double wire = kBlocks * (kReplyBytes + requestBytes) / kLineBytesPerSecond;
    state.counters["blocks_per_s"] = kBlocks / perDownload;
    state.counters["wire_ratio"] = perDownload / wire;
    state.counters["wire_ratio_blocks"] = (perDownload - kStartPauseSeconds) / wire;
}

}  // namespace

BENCHMARK(BM_CompleteDownload)
    ->ArgName("bytes_per_s")
    ->Arg(0)
    ->Arg(int(kLineBytesPerSecond))
    ->Iterations(2)
    ->UseRealTime()
    ->Unit(benchmark::kSecond);
