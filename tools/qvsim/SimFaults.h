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
class SimFaults
{
public:
    enum class Kind { NoReply, BadSum, Nak, Split, SplitCr, Double, Junk, Slow, Drop };
    struct Fault
    {
        Kind kind;
        int request;
        int value = 0;  // the cut of split, the delay of slow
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
