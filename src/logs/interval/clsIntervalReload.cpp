// Reading a stored interval trend or bar-hole log back: its head row, the samples of its trend
// file, its event rows and, when asked, the raw-data file.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QtEndian>
#include <array>

#include "common/RoundHalfEven.h"
#include "common/VbDateFormat.h"
#include "common/modGasCommon.h"
#include "common/modHelpers.h"
#include "common/modMain.h"
#include "common/modTrendFile.h"
#include "logs/HeadRowReader.h"
#include "logs/RowValues.h"
#include "logs/interval/clsInterval.h"
#include "platform/CodePage.h"
#include "platform/Database.h"
#include "platform/Recordset.h"
#include "platform/VbDate.h"
#include "platform/VbError.h"

namespace {

constexpr qint32 CondensedAbove = 54000;

struct TrendRecord
{
    QDateTime Time;
    std::array<float, IntervalStoredChannels> Values{};
    qint16 Flags = 0;
};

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
        if (m_dcount > CondensedAbove)
            gMain().CondensedView = true;
        reloadSamples();
        reloadEvents(db);
        db.Close();
    }
    if (gMain().ExportRawData)
        writeRawData();
}

void clsInterval::reloadHead(Database& db)
{
    HeadRowReader r;
    if (!r.Load(db, m_seqNo, m_modelName))
        return;
    m_names = r.text(QStringLiteral("Names"), QStringLiteral("Name None"));
    m_dates = r.date(QStringLiteral("Dates"), QDateTime::currentDateTime());
    m_last = r.date(QStringLiteral("Last"), VbDate::EmptyDate());
    m_userId = DispText(r.text(QStringLiteral("UserID"), QStringLiteral(" ")), DispUserId);
    m_stationId = DispText(r.text(QStringLiteral("StationID"), QStringLiteral(" ")), DispStationId);
    m_serialNo = DispText(r.text(QStringLiteral("SerialNo"), QStringLiteral(" ")), DispSerialNo);
    m_interval = r.integer(QStringLiteral("Interval"), 0);
    m_sampling = r.integer16(QStringLiteral("Sampling"), 0);
    m_dcount = r.integer(QStringLiteral("Dcount"), 0);
    m_folderId = r.text(QStringLiteral("FolderID"), QStringLiteral("00/00"));
    m_lunchBreak = r.integer16(QStringLiteral("LunchBreak"), 0);
    for (int g = 0; g < IntervalStoredChannels; ++g)
        r.ReadChannel(g + 1, m_channels[g]);
}

void clsInterval::reloadSamples()
{
    if (m_names.isEmpty()) {
        m_dataCount = m_valueCount = 0;
        return;
    }
    QFile file(TrendFilePath());
    if (!file.open(QIODevice::ReadOnly))
        throw VbError(file.exists() ? VbError::PathFileAccessError : VbError::FileNotFound, file.errorString());
    const qint64 n = qint64(roundHalfEven(double(file.size()) / double(TrendFile::RecordSize)));
    m_dataCount = m_valueCount = qint32(n);

    const bool condensed = gMain().CondensedView;
    TrendRecord prev;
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

    constexpr qint64 Chunk = 4096;
    QByteArray buf;
    qint64 bufFirst = 0;
    for (qint64 j = 0; j < n; ++j) {
        if (j - bufFirst >= buf.size() / TrendFile::RecordSize) {
            bufFirst = j;
            buf = file.read(Chunk * TrendFile::RecordSize);
            // A short last record reads as zeros.
            const qint64 whole = std::min<qint64>(Chunk, n - j) * TrendFile::RecordSize;
            if (buf.size() < whole)
                buf.append(QByteArray(whole - buf.size(), '\0'));
        }
        const char* rec = buf.constData() + (j - bufFirst) * TrendFile::RecordSize;
        TrendRecord r;
        r.Time = VbDate::FromDayNumber(qFromLittleEndian<double>(rec));
        r.Flags = qFromLittleEndian<qint16>(rec + 40);
        for (int c = 0; c < IntervalStoredChannels; ++c) {
            float v = qFromLittleEndian<float>(rec + 8 + 4 * c);
            if (v == TrendFile::Unwritten)
                v = TrendFile::NoData;
            else if (v == TrendFile::TrueZero)
                v = 0.0f;
            const ChannelInfo& ch = m_channels[c];
            const bool mainRange = (r.Flags & (1 << c)) == 0;
            if (mainRange && ch.Unit != ch.Unit_l && v != -10253.0f && v != -10254.0f && v != -10000.0f
                && ch.Desit_l != 0.0f) {
                v = ConvertUnit(v, ch.Unit, qint32(roundHalfEven(ch.Ratio)), ch.Unit_l);
                v = float(roundHalfEven(double(v / ch.Desit_l))) * ch.Desit_l;
            }
            r.Values[c] = v;
        }

        bool keep = true;
        bool changed = false;
        if (j != n - 1 && kept != 0) {
            changed = r.Values != prev.Values;
            keep = changed;
        }
        if (condensed && !prevKept && changed)
            append(prev);
        if (keep || !condensed)
            append(r);
        prev = r;
        prevKept = keep;
    }
    m_dataCount = m_valueCount = kept;
}

void clsInterval::reloadEvents(Database& db)
{
    Recordset rs = db.OpenRecordset(
        QStringLiteral("Select * From Interval_Event Where RelNo=? AND BaseDate=? Order by SeqNo;"),
        {m_seqNo, m_dates});
    const qint32 count = rs.RecordCount();
    if (count <= 0)
        return;
    rs.MoveFirst();
    m_eventCount = count;
    if (m_events.size() < size_t(count))
        m_events.resize(size_t(count));
    const RowValues r(rs);
    for (qint32 k = 0; k < count; ++k, rs.MoveNext()) {
        EventRow& e = m_events[size_t(k)];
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
    QString folder = gMain().StartFolder;
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    QFile file(folder + SafeFileName(m_names) + QStringLiteral(".csv"));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw VbError(VbError::PathFileAccessError, file.errorString());
    QString out;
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
    const QByteArray bytes = CodePage::TextToAnsi(out);
    if (file.write(bytes) != bytes.size())
        throw VbError(VbError::DeviceIoError, file.errorString());
}
