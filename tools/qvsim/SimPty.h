#pragma once

#include "qvsim/SimDatabaseHold.h"
#include "qvsim/SimEngine.h"
#include "qvsim/SimFaults.h"

#include <QByteArrayList>
#include <QObject>
#include <QElapsedTimer>
#include <QSocketNotifier>

#include <memory>

// The simulator's line: a pseudo-terminal whose slave a program opens as its serial port. Requests
// are cut at their terminator, answered by the engine, and the replies written with the faults of
// the plan applied.
class SimPty : public QObject
{
    Q_OBJECT
public:
    explicit SimPty(SimEngine& engine, QObject* parent = nullptr);
    ~SimPty() override;

    // Opens the pair; false with an error text when the system has none to give.
    bool open(QString* error);
    // The device the link opens (/dev/pts/N).
    QString slavePath() const { return m_slavePath; }
    void setFaults(const SimFaults& faults)
    {
        m_faults = faults;
        m_damagedBlocks.clear();
    }
    // The data base the holddb fault holds (not owned).
    void setDatabaseHold(SimDatabaseHold* hold) { m_hold = hold; }
    // Paces the line like a serial line of `bytesPerSecond` in each direction: a request holds its
    // reply back for its own time on the wire, and a reply goes out no faster than the rate. The
    // simulator's thread is held while a reply is on the wire, so a paced simulator runs in a
    // thread or process of its own. 0 delivers at once.
    void setLineRate(int bytesPerSecond);
    // Closes the line: the other end sees it go away.
    void close();
    bool isOpen() const { return m_master >= 0; }

    // The requests received so far, in order.
    const QByteArrayList& requests() const { return m_requests; }

signals:
    void requestReceived(const QByteArray& frame);

private:
    void readMaster();
    void handle(const QByteArray& frame);
    void send(const QByteArray& bytes);
    void write(const QByteArray& bytes);
    void sleepUntil(double ms) const;

    SimEngine& m_engine;
    SimFaults m_faults;
    int m_master = -1;
    int m_slaveKeep = -1;
    QString m_slavePath;
    std::unique_ptr<QSocketNotifier> m_notifier;
    QByteArray m_pending;
    QByteArrayList m_requests;
    QList<int> m_damagedBlocks;  // blocks whose reply the badblock fault has damaged once
    SimDatabaseHold* m_hold = nullptr;
    int m_rate = 0;
    QElapsedTimer m_lineClock;
    double m_lineFreeMs = 0;  // when the line has carried everything so far
};
