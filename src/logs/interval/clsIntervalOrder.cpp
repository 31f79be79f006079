// Samples and events of a log walked together in time order, and the searches for the first row
// after a time.
#include <QDateTime>

#include "common/modHelpers.h"
#include "logs/interval/clsInterval.h"
#include "platform/VbError.h"

namespace {

// Merges a log's samples and events into one time-ordered sequence, and finds the first row after
// a given time. Results carry their source in the sign: n > 0 is sample row n-1, -n is event row
// n-1, and 0 means none. setgetOrder puts both cursors at one start, and each later getOrder call
// advances one cursor and reports that row. SerchDatas and SerchEvent scan only the filled rows
// (m_dataCount, m_eventCount), and SerchValue combines them, returning 0 for times at or beyond a
// fixed floor or ceiling.
const QDateTime& searchFloor()
{
    static const QDateTime d(QDate(1998, 1, 1), QTime(0, 0));
    return d;
}

const QDateTime& searchCeiling()
{
    static const QDateTime d(QDate(2199, 1, 1), QTime(0, 0));
    return d;
}

// Scans from StrDim up to count - 1, also capped by the vector size, for the earliest time
// strictly after Dates. Because of >=, a tie keeps the later index. Returns -1 when no row
// qualifies; a negative start with rows present raises SubscriptOutOfRange.
template <typename Rows>
qint32 firstAfter(const Rows& rows, qint32 count, const QDateTime& Dates, qint32 StrDim)
{
    if (StrDim < 0 && count > 0)
        throw VbError(VbError::SubscriptOutOfRange);
    qint32 result = -1;
    for (qint32 i = StrDim; i < count && size_t(i) < rows.size(); ++i) {
        const QDateTime& t = rows[size_t(i)].DateTimes;
        if (t > Dates && (result == -1 || rows[size_t(result)].DateTimes >= t))
            result = i;
    }
    return result;
}

} // namespace

void clsInterval::setgetOrder(qint32 dat)
{
    m_orderSample = dat;
    m_orderEvent = dat;
}

// On equal times the sample goes first, since diff is 0. For example, a sample at 10:00:00 and an
// event at 10:00:30 give diff 30, so sample s is returned as s + 1. Once both lists are used up,
// the result is 0.
qint32 clsInterval::getOrder()
{
    const qint32 s = m_orderSample;
    const qint32 e = m_orderEvent;
    const bool sampleLeft = s < m_dataCount;
    const bool eventLeft = e < m_eventCount;
    // A cursor that is still below its count but outside its vector raises SubscriptOutOfRange
    // instead of indexing past the rows.
    if ((sampleLeft && (s < 0 || size_t(s) >= m_samples.size()))
        || (eventLeft && (e < 0 || size_t(e) >= m_events.size())))
        throw VbError(VbError::SubscriptOutOfRange);
    if (sampleLeft && eventLeft) {
        const qint64 diff = m_samples[size_t(s)].DateTimes.secsTo(m_events[size_t(e)].DateTimes);
        if (diff >= 0) {
            m_orderSample = s + 1;
            return s + 1;
        }
        m_orderEvent = e + 1;
        return -(e + 1);
    }
    if (sampleLeft) {
        m_orderSample = s + 1;
        return s + 1;
    }
    if (eventLeft) {
        m_orderEvent = e + 1;
        return -(e + 1);
    }
    return 0;
}

qint32 clsInterval::SerchDatas(const QDateTime& Dates, qint32 StrDim) const
{
    return firstAfter(m_samples, m_dataCount, Dates, StrDim);
}

qint32 clsInterval::SerchEvent(const QDateTime& Dates, qint32 StrDim) const
{
    return firstAfter(m_events, m_eventCount, Dates, StrDim);
}

// Both searches start at row 0; a row whose time is not after the floor is treated as absent.
qint32 clsInterval::SerchValue(const QDateTime& Dates) const
{
    if (Dates <= searchFloor() || Dates >= searchCeiling())
        return 0;
    const qint32 s = SerchDatas(Dates, 0);
    const qint32 e = SerchEvent(Dates, 0);
    const bool sampleUsable = s >= 0 && m_samples[size_t(s)].DateTimes > searchFloor();
    const bool eventUsable = e >= 0 && m_events[size_t(e)].DateTimes > searchFloor();
    if (sampleUsable && eventUsable) {
        const QString fmt = QStringLiteral("yyyy/MM/dd HH:mm:ss");
        // The times are compared as formatted text, so sub-second parts are ignored, and a pair
        // equal to the second picks the event. This is the reverse of getOrder's tie rule.
        if (m_samples[size_t(s)].DateTimes.toString(fmt) >= m_events[size_t(e)].DateTimes.toString(fmt))
            return -(e + 1);
        return s + 1;
    }
    if (sampleUsable)
        return s + 1;
    if (eventUsable)
        return -(e + 1);
    return 0;
}

// Numeric text returns its value. Otherwise the first three letters, in any case, pick the
// channel's full scale (OVE), maximum (MAX) or minimum (MIN), and anything else gives 0. GasNo is
// checked only when a channel is actually needed.
float clsInterval::StateText(qint16 GasNo, const QString& Text) const
{
    try {
        return ValLocale(Text);
    } catch (const VbError&) {
        // Not a number: a state text, read below.
    }
    const QString head = Text.left(3).toUpper();
    auto channel = [&]() -> const ChannelInfo& {
        if (GasNo < 0 || GasNo >= IntervalChannels)
            throw VbError(VbError::SubscriptOutOfRange);
        return m_channels[GasNo];
    };
    if (head == QLatin1String("OVE"))
        return channel().Full;
    if (head == QLatin1String("MAX"))
        return channel().Max;
    if (head == QLatin1String("MIN"))
        return channel().Min;
    return 0.0f;
}
