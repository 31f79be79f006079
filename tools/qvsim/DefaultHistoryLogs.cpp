// The calibration and bump test part of the default image: the demo instrument's calibrations of
// its four gases on two days and a bump test in between, all passed, in the first history blocks.
#include "qvsim/DefaultImage.h"

#include "support/HistoryImageBuilder.h"

namespace {

struct PlannedRecord
{
    bool Bump;
    QDateTime When;
};

// In block order, which is the order of the log numbers.
QList<PlannedRecord> plannedRecords()
{
    const QDateTime first(QDate(2024, 5, 13), QTime(9, 15, 0));
    return {{false, first}, {true, first.addDays(1)}, {false, first.addDays(30)}};
}

// 50 %LEL methane, air, 25 ppm H2S, 50 ppm CO; every gas passed (judge 0) and no sensor near its end.
QList<std::pair<quint16, quint16>> readings()
{
    return {{480, 500}, {205, 209}, {240, 250}, {48, 50}};
}

DemoHistoryRecord newest(bool bump)
{
    DemoHistoryRecord r;
    for (const PlannedRecord& p : plannedRecords())
        if (p.Bump == bump && (!r.When.isValid() || p.When > r.When))
            r.When = p.When;
    r.Readings = readings();
    return r;
}

}  // namespace

DemoHistoryRecord DemoLastCalibration()
{
    return newest(false);
}

DemoHistoryRecord DemoLastBumpTest()
{
    return newest(true);
}

void addHistoryLogs(ImageBuilder& image)
{
    using namespace HistoryBlocks;
    auto channel = [](quint8 code, const char* name, quint16 full, quint8 pointUnit) {
        IntervalPages::Channel c;
        c.Code = code;
        c.Name = QString::fromLatin1(name);
        c.Full = full;
        c.PointUnit = c.PointUnitL = pointUnit;
        return c;
    };
    auto block = [&](bool bump, const QDateTime& when, quint16 logNo) {
        const quint8 group = bump ? 0x40 : 0x00;
        Block b;
        const IntervalPages::Log demo = DemoInstrument();
        b.Log.LogNo = logNo;
        b.Log.UserID = demo.UserID;
        b.Log.StationID = demo.StationID;
        b.Log.SerialNo = demo.SerialNo;
        b.Log.Channels = {channel(group | 0x02, "CH4", 1000, 0x11), channel(group | 0x03, "O2", 250, 0x41),
                          channel(group | 0x04, "H2S", 300, 0x21), channel(group | 0x05, "CO", 500, 0x20)};
        b.Log.Alarms.clear();
        for (quint8 c = 0; c < 4; ++c) {
            IntervalPages::AlarmPoints a;
            a.Code = quint8(0x12 + c);
            b.Log.Alarms << a;
        }
        b.Log.Start = when;
        const quint8 code = bump ? 0xB0 : 0xA0;
        const QList<std::pair<quint16, quint16>> values = readings();
        for (quint8 c = 0; c < values.size(); ++c)
            b.Results << Result{quint8(code | c), values[c].first, values[c].second, 0, 0, 0};
        return b;
    };
    const QList<PlannedRecord> records = plannedRecords();
    for (int n = 0; n < records.size(); ++n)
        Write(image, n, block(records[n].Bump, records[n].When, quint16(n + 1)));
}
