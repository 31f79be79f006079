// Reading a stored interval trend or bar-hole log back: its head row, the samples of its trend
// file, its event rows and, when asked, the raw-data file.
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <array>

#include "common/RoundHalfEven.h"
#include "common/VbDateFormat.h"
#include "common/modGasCommon.h"
#include "common/modHelpers.h"
#include "common/modMain.h"
#include "common/modTrendFile.h"
#include "logs/HeadRowReader.h"
#include "logs/RowValues.h"
#include "logs/TrendFileReader.h"
#include "logs/interval/clsInterval.h"
#include "platform/Database.h"
#include "platform/Recordset.h"
#include "platform/VbDate.h"
#include "platform/VbError.h"
#include "logs/RawDataFile.h"

namespace {

// Rebuilds an interval log from storage: the Log_Head row gives the head and channels, the trend
// file gives the samples and the Interval_Event rows give the events. All of them can also be
// written out as raw-data text. reloadHead runs first, because reading the samples needs the
// channel units and the file name. ReLoad then compares the samples in the file with Dcount minus
// the events to catch a short file. Sample-read failures are kept in m_trendFailure, not thrown,
// and SaveLog refuses to store while that text is set.
constexpr qint32 CondensedAbove = 54000;

using TrendRecord = TrendFileReader::Record;

// The general date-and-time text (short date, time with its seconds); the date alone at midnight.
QString generalDate(const QDateTime& dt)
{
    return VbDateFormat::Format(dt, QStringLiteral("General Date"));
}

} // namespace

void clsInterval::ReLoad()
{
    if (QFileInfo::exists(m_dbPath)) {
        Database db(m_dbPath);
        reloadHead(db);
        // A log with more than 54000 rows switches the global condensed view on before the samples
        // are read, so this reload already condenses them; nothing here switches it back off.
        if (m_head.Dcount > CondensedAbove)
            gMain().CondensedView = true;
        const qint64 inFile = reloadSamples();
        reloadEvents(db);
        // A file cut short (a full disk, a copy that stopped) is not the log the head row counts.
        const qint64 expected = qint64(m_head.Dcount) - m_eventCount;
        // Only an earlier empty failure is replaced, so the first reason found is the one kept.
        if (m_trendFailure.isEmpty() && !m_head.Names.isEmpty() && inFile < expected)
            m_trendFailure = TrendFileReader::ReadFailure(
                m_head.Names, TrendFilePath(),
                QStringLiteral("it holds %1 of the %2 samples of the log").arg(inFile).arg(expected));
        db.Close();
    }
    if (gMain().ExportRawData)
        writeRawData();
}

void clsInterval::reloadHead(Database& db)
{
    HeadRowReader r;
    // Without a head row, the head and channels keep whatever they held before.
    if (!r.Load(db, m_seqNo, m_modelName))
        return;
    m_head.Load(r);
    m_head.Last = r.date(QStringLiteral("Last"), VbDate::EmptyDate());
    m_head.Dcount = r.integer(QStringLiteral("Dcount"), 0);
    m_head.LunchBreak = r.integer16(QStringLiteral("LunchBreak"), 0);
    // Channel columns in the row are numbered from 1.
    for (int g = 0; g < IntervalStoredChannels; ++g)
        r.ReadChannel(g + 1, m_channels[g]);
}

qint64 clsInterval::reloadSamples()
{
    m_trendFailure.clear();
    m_dataCount = m_valueCount = 0;
    if (m_head.Names.isEmpty())
        return 0;
    // A missing or damaged file leaves the log with the samples read so far, and says why; it never
    // leaves the rows of the log shown before.
    TrendFileReader file;
    if (!file.Open(TrendFilePath())) {
        m_trendFailure = TrendFileReader::ReadFailure(m_head.Names, TrendFilePath(), file.errorString());
        return 0;
    }
    const qint64 n = file.Count();
    // The counts start at the file's record count and are reset to the kept rows at the end.
    m_dataCount = m_valueCount = qint32(n);

    const bool condensed = gMain().CondensedView;
    TrendRecord prev;
    // prev starts at -99 in every channel; the first row is kept whatever its values, because kept
    // is 0.
    prev.Values.fill(-99.0f);
    bool prevKept = true;
    qint32 kept = 0;
    auto append = [&](const TrendRecord& r) {
        if (m_samples.size() <= size_t(kept))
            m_samples.resize(size_t(kept) + 1);
        SampleRow& row = m_samples[size_t(kept)];
        row.DateTimes = r.Time;
        for (int c = 0; c < IntervalStoredChannels; ++c)
            row.GasValue[c] = r.Values[c];
        row.LoFlag = r.Flags;
        ++kept;
    };

    TrendRecord r;
    try {
        for (qint64 j = 0; file.Next(r); ++j) {
            for (int c = 0; c < IntervalStoredChannels; ++c) {
                float& v = r.Values[c];
                const ChannelInfo& ch = m_channels[c];
                // A main-range value in a channel whose two units differ is converted to the
                // second unit and rounded to a multiple of Desit_l. For example, 12.34 after
                // conversion with Desit_l 0.1 gives 123 × 0.1 = 12.3. The three listed values and
                // a zero Desit_l are left as read.
                const bool mainRange = (r.Flags & (1 << c)) == 0;
                if (mainRange && ch.Unit != ch.Unit_l && v != -10253.0f && v != -10254.0f && v != -10000.0f
                    && ch.Desit_l != 0.0f) {
                    v = ConvertUnit(v, ch.Unit, qint32(roundHalfEven(ch.Ratio)), ch.Unit_l);
                    v = float(roundHalfEven(double(v / ch.Desit_l))) * ch.Desit_l;
                }
            }

            bool keep = true;
            bool changed = false;
            // The first kept row and the file's last row are always kept; any other row is kept
            // only when some channel differs from the row before it.
            if (j != n - 1 && kept != 0) {
                changed = r.Values != prev.Values;
                keep = changed;
            }
            // In condensed view, the row just before a change is added back. Values 5, 5, 5, 7, 7
            // keep rows 0, 2, 3 and 4; the last row itself never brings back its predecessor.
            if (condensed && !prevKept && changed)
                append(prev);
            if (keep || !condensed)
                append(r);
            prev = r;
            prevKept = keep;
        }
    } catch (const VbError& e) {
        m_trendFailure = TrendFileReader::ReadFailure(m_head.Names, TrendFilePath(), e.Description());
    }
    m_dataCount = m_valueCount = kept;
    // Returns the file's record count, not the kept count, so ReLoad measures what the file holds.
    return n;
}

void clsInterval::reloadEvents(Database& db)
{
    Recordset rs = db.OpenRecordset(
        QStringLiteral("Select * From Interval_Event Where RelNo=? AND BaseDate=? Order by SeqNo;"),
        {m_seqNo, m_head.Dates});
    const qint32 count = rs.RecordCount();
    // With no matching rows, m_eventCount and the event rows are left as they were.
    if (count <= 0)
        return;
    rs.MoveFirst();
    m_eventCount = count;
    // The vector only grows; rows past count keep old contents, and count bounds every use of
    // them.
    if (m_events.size() < size_t(count))
        m_events.resize(size_t(count));
    const RowValues r(rs);
    for (qint32 k = 0; k < count; ++k, rs.MoveNext()) {
        EventRow& e = m_events[size_t(k)];
        // A missing date becomes the current time, and a missing gas column becomes -10000.
        e.DateTimes = r.date(QStringLiteral("DateTimes"), QDateTime::currentDateTime());
        for (int c = 0; c < IntervalStoredChannels; ++c) {
            const QVariant v = r.value(QStringLiteral("Gas%1Event").arg(c + 1));
            e.GasEvent[c] = v.isValid() ? float(v.toDouble()) : -10000.0f;
        }
        e.CommonData = r.text(QStringLiteral("CommonData"), QString());
    }
}

void clsInterval::writeRawData() const
{
    QString out;
    // Each line is the date followed by the values to 7 significant digits, ended with CRLF. All
    // events follow after all samples rather than merged by time, their values passing through
    // FormatValueOrStatus.
    for (qint32 i = 0; i < m_dataCount && size_t(i) < m_samples.size(); ++i) {
        const SampleRow& s = m_samples[size_t(i)];
        out += generalDate(s.DateTimes);
        for (int c = 0; c < IntervalStoredChannels; ++c)
            out += QLatin1Char(',') + QString::number(double(s.GasValue[c]), 'g', 7);
        out += QStringLiteral("\r\n");
    }
    for (qint32 i = 0; i < m_eventCount && size_t(i) < m_events.size(); ++i) {
        const EventRow& e = m_events[size_t(i)];
        out += generalDate(e.DateTimes);
        for (int c = 0; c < IntervalStoredChannels; ++c)
            out += QLatin1Char(',') + FormatValueOrStatus(e.GasEvent[c], 0);
        out += QStringLiteral("\r\n");
    }
    WriteRawDataFile(m_head.Names, out);
}
