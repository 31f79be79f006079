// Reading a stored alarm trend log back: its head row, the samples of its trend file and, when
// asked, the raw-data file.
#include <QFileInfo>
#include <algorithm>

#include "common/NumberText.h"
#include "common/RoundHalfEven.h"
#include "common/VbDateFormat.h"
#include "common/modGasCommon.h"
#include "common/modHelpers.h"
#include "common/modMain.h"
#include "common/modTrendFile.h"
#include "logs/HeadRowReader.h"
#include "logs/TrendFileReader.h"
#include "logs/alarm/clsAlarm.h"
#include "platform/Database.h"
#include "platform/VbError.h"
#include "logs/RawDataFile.h"

namespace {

bool convertibleUnit(const QString& unit)
{
    return unit == u"vol%" || unit == u"%" || unit == u"%LEL" || unit == u"ppm" || unit == u"ppb";
}

bool isSentinel(float v)
{
    return v == -10000.0f || v == -10253.0f || v == -10254.0f;
}

// A first-range reading in the second range's unit, rounded half to even on its resolution. Only
// between the known units, with a resolution above 0 and, into %LEL, a ratio: anything else would
// give 0 or divide by 0.
float inSecondRange(float v, const ChannelInfo& ch)
{
    if (ch.Unit_l == ch.Unit || isSentinel(v) || !convertibleUnit(ch.Unit) || !convertibleUnit(ch.Unit_l)
        || !(ch.Desit_l > 0.0f))
        return v;
    const qint32 lelPpm = qint32(roundHalfEven(ch.Ratio));
    if (lelPpm == 0 && ch.Unit_l == u"%LEL")
        return v;
    v = ConvertUnit(v, ch.Unit, lelPpm, ch.Unit_l);
    // Through a 64-bit whole number: ppm readings on a 1 ppm step leave the 16-bit range.
    constexpr double Bound = 9.0e18;
    const double steps = std::clamp(roundHalfEven(double(v / ch.Desit_l)), -Bound, Bound);
    return float(qint64(steps)) * ch.Desit_l;
}

} // namespace

void clsAlarm::ReLoad()
{
    if (!QFileInfo(m_dbPath).isFile())
        return;
    Database db(m_dbPath);
    reloadHead(db);
    reloadSamples();
    if (gMain().ExportRawData)
        writeRawData();
    db.Close();
}

void clsAlarm::reloadHead(Database& db)
{
    HeadRowReader r;
    if (!r.Load(db, m_seqNo, m_modelName))
        return;
    m_head.Load(r);
    for (int g = 0; g < ReadableChannels; ++g)
        r.ReadChannel(g + 1, m_channels[size_t(g)]);
}

void clsAlarm::reloadSamples()
{
    // A missing file, or one that the stored names would place outside the trend root, has no rows;
    // a damaged one the rows read before the damage. Either is said, never hidden by the rows of
    // the log shown before.
    m_dataCount = 0;
    m_trendFailure.clear();
    if (m_head.Names.isEmpty())
        return;
    const QString path = TrendFileInside(gMain().TrendDataFolder, m_head.FolderID, m_head.Names);
    TrendFileReader file;
    if (path.isEmpty() || !file.Open(path)) {
        m_trendFailure = TrendFileReader::ReadFailure(
            m_head.Names, path.isEmpty() ? TrendFilePath() : path,
            path.isEmpty() ? QStringLiteral("it lies outside the trend folder") : file.errorString());
        return;
    }
    qint16 n = 0;
    try {
        readSamples(file, n);
    } catch (const VbError& e) {
        m_trendFailure = TrendFileReader::ReadFailure(m_head.Names, path, e.Description());
    }
    m_dataCount = n;
    if (m_trendFailure.isEmpty() && file.Count() < qint64(m_head.Dcount))
        m_trendFailure = TrendFileReader::ReadFailure(
            m_head.Names, path, QStringLiteral("it holds %1 of the %2 samples of the log").arg(file.Count()).arg(m_head.Dcount));
}

void clsAlarm::readSamples(TrendFileReader& file, qint16& n)
{
    TrendFileReader::Record rec;
    while (n < SampleCount && file.Next(rec)) {
        Sample& s = m_samples[size_t(n)];
        s.RowNo = n;
        s.DateTimes = rec.Time;
        s.LoFlag = rec.Flags;
        for (int c = 0; c < Channels; ++c) {
            const bool firstRange = (rec.Flags & (1 << c)) == 0;
            const float v = rec.Values[size_t(c)];
            s.Value[size_t(c)] = firstRange ? inSecondRange(v, m_channels[size_t(c)]) : v;
        }
        ++n;
    }
}

void clsAlarm::writeRawData() const
{
    QString out;
    for (qint32 i = 0; i < m_dataCount; ++i) {
        const Sample& s = m_samples[size_t(i)];
        out += VbDateFormat::Format(s.DateTimes, QStringLiteral("General Date"));
        for (int c = 0; c < Channels; ++c)
            out += QLatin1Char(',') + NumberText::general(double(s.Value[size_t(c)]));
        out += QStringLiteral("\r\n");
    }
    WriteRawDataFile(m_head.Names, out);
}
