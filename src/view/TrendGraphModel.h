#pragma once

#include <QDateTime>
#include <QString>
#include <QtGlobal>
#include <vector>

// The trend graph's data and state: series of single-precision samples on one time axis, marks per
// series and one common set of marks, and the numbers the layout leaves for the drawing and the
// conversions. Indexes outside a table raise VbError 9, a 16-bit count that overflows VbError 6.
//
// The series table always ends with one spare record: the series count is its upper bound, which is
// the number of series once one exists and 1 before. The samples and marks of a record are held
// only once written; unwritten ones read as 0 and empty.
class TrendGraphModel
{
public:
    static constexpr int LastSample = 16360;   // highest sample and time index
    static constexpr int SampleSlots = LastSample + 1;
    static constexpr int LastEvent = 2048;     // highest event and flag index
    static constexpr int EventSlots = LastEvent + 1;
    static constexpr float NoData = -0.01f;    // a sample without a value

    struct Series
    {
        QString Name;
        QString Unit;
        qint32 Color = 0;
        qint16 LastIndex = 0;
        QString FormatY;
        QString FormatL;
        float FullScale_l = 0;
        float MinY = 0;
        float MaxY = 0;
        float FullScale = 0;
        float YStep = 0;
        float YFactor = 0;
        bool Visible = false;
        std::vector<float> Data; // empty until a sample is written, then SampleSlots values

        float sample(int index) const { return Data.empty() ? 0.0f : Data[static_cast<size_t>(index)]; }
    };

    struct EventMark
    {
        QDateTime Date;
        qint32 Seconds = 0;
    };

    struct EventSet
    {
        bool Visible = false;
        std::vector<EventMark> Events; // empty until a mark is written, then EventSlots records
        std::vector<QString> Flags;    // likewise
        float MarkerY = 0;

        const QString& flag(int index) const;
    };

    TrendGraphModel();

    // Series table.
    int SeriesCount() const { return static_cast<int>(m_series.size()) - 1; }
    // Left-side label columns go to the series below this: half the series count, halves to even.
    int LeftSeriesCount() const;
    qint16 AddSample(const QString& names, qint32 Colors, const QString& unit, const QString& Formats,
                     float FullScale, const QString& Formats_l, float FullScale_l);
    void Clear();

    // A record of the series table (the spare one included); VbError 9 outside it.
    const Series& series(int index) const;
    Series& series(int index);
    const EventSet& eventSet(int index) const;
    EventSet& eventSet(int index);
    qint16 EventCount(int index) const;
    void setEventCount(int index, qint16 count);
    EventSet& CommonEvents() { return m_common; }
    const EventSet& CommonEvents() const { return m_common; }

    // Time axis.
    const QDateTime& valueX(int number) const;
    void setValueX(int number, const QDateTime& date);
    void setDataX(int number, const QDateTime& date);
    qint32 Seconds(int number) const { return m_seconds[static_cast<size_t>(number)]; }

    // Samples.
    float valueY(int seriesIndex, int number) const;
    void setValueY(int seriesIndex, int number, float value);

    // Marks.
    const QDateTime& EventX(int gasNo, int number) const;
    void setEventX(int gasNo, int number, const QDateTime& date);
    QString EventFlag(int sampleNum, int number) const;
    void setEventFlag(int sampleNum, int number, const QString& text);
    bool EventVisible(int sampleNum) const;
    void setEventVisible(int sampleNum, bool visible);

    // Series fields with the series-count rules: Lets ignore an index at or beyond the count.
    bool SampleVisible(int index) const { return series(index).Visible; }
    void setSampleVisible(int index, bool visible);
    float MinY(int index) const { return series(index).MinY; }
    void setMinY(int index, float value);
    float MaxY(int index) const { return series(index).MaxY; }
    void setMaxY(int index, float value);
    QString ValueName(qint32 index) const;
    void setValueName(qint32 index, const QString& name);
    qint32 ValueColor(qint32 index) const;
    void setValueColor(qint32 index, qint32 color);

    qint16 SampleCount() const { return m_sampleCount; }
    void setSampleCount(qint16 count) { m_sampleCount = count; }
    // How many samples of the axis the drawing, layout and search may walk: SampleCount, but never
    // past the stored samples.
    int StoredSampleCount() const;
    // Likewise for the marks of a series.
    int StoredEventCount(int index) const;

    // Conversions between data and target coordinates with the last layout.
    float xPos(float seconds) const;
    float yPos(float value, int seriesIndex) const;
    float xData(float x) const;
    float yData(float y, int seriesIndex) const;

    // Scalar state, set by the control and the layout.
    float MinX = 0;
    float MaxX = 0;
    float PlotLeft = 0;
    float PlotTop = 0;
    float PlotWidth = 0;
    float PlotHeight = 0;
    float XStep = 0;
    float XFactor = 0;
    QString XLabelFormat;
    QString TitleTop;
    QString TitleBottom;
    qint32 ScaleColor = 0;
    float DrawLineWidth = 1;
    float ScaleLineWidth = 1;
    float SetDrawLeft = 0;
    float SetDrawTop = 0;
    float SetDrawWidth = 1000;
    float SetDrawHeight = 1000;
    qint16 Zoom = 1;
    float CursorIndex = 0;
    float ReadoutOffset = 0;

private:
    void resetTables();
    // Whole seconds from sample 0's date, halves to even.
    qint32 secondsFromStart(const QDateTime& date) const;
    void checkSeries(qint64 index) const;

    std::vector<Series> m_series;
    std::vector<EventSet> m_events;
    std::vector<qint16> m_eventCounts;
    bool m_anySeries = false;
    EventSet m_common;
    std::vector<QDateTime> m_dates;
    std::vector<qint32> m_seconds;
    qint16 m_sampleCount = 0;
};
