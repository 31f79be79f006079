#pragma once

#include <QList>
#include <QString>

// Faults to inject, each on the reply to the request with the given number (1 for the first request
// the simulator receives):
//   noreply:N        no reply at all              badsum:N     a wrong check value
//   nak:N            the reply with NAK           split:N:K    the reply in two writes, cut after byte K
//   splitcr:N        cut right after its first CR double:N     the reply twice in one write
//   junk:N           bytes before its STX         slow:N:MS    the reply MS milliseconds late
//   drop:N           the line goes away instead of replying
// and faults of the whole line:
//   lag:MS           every reply MS milliseconds late
//   badblock:B       the first reply to the request of image block B (decimal) has a wrong check value
//   holddb:N[:MS]    from request N on, another program holds the data base (SimPty::setDatabaseHold),
//                    for MS milliseconds when given, else until the simulator ends
class SimFaults
{
public:
    enum class Kind { NoReply, BadSum, Nak, Split, SplitCr, Double, Junk, Slow, Drop, Lag, BadBlock, HoldDb };
    struct Fault
    {
        Kind kind;
        int request;    // 0: every request (lag, badblock)
        int value = 0;  // the cut of split, the delay of slow and lag, the block of badblock, the hold of holddb
    };

    // Adds one fault from its text; false with an error text when it is not one.
    bool add(const QString& spec, QString* error);
    void add(const Fault& fault) { m_faults.append(fault); }
    // The faults of one request.
    QList<Fault> forRequest(int request) const;
    bool isEmpty() const { return m_faults.isEmpty(); }

private:
    QList<Fault> m_faults;
};
