#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>

#include <utility>

class ImageBuilder;
namespace IntervalPages {
struct Log;
}

// The log memory qvsim serves when no image is given: one instrument's month in logs of the kinds
// the manager decodes, laid out as the instrument writes them. The engine itself starts erased.
QByteArray DefaultImage();

// Each log kind writes its part of the default image in a file of its own.
void addIntervalLogs(ImageBuilder& image);
void addAlarmTrendLogs(ImageBuilder& image);
void addHistoryLogs(ImageBuilder& image);
void addSnapshotLogs(ImageBuilder& image);
void addAlarmEventLogs(ImageBuilder& image);
void addTroubleEventLogs(ImageBuilder& image);
void addPowerEventLogs(ImageBuilder& image);
void addSettingLogs(ImageBuilder& image);

// The demonstration instrument of the default image's logs: the identity the simulated instrument
// reports, four gas channels with their alarm points, one-minute interval, no start time.
IntervalPages::Log DemoInstrument();

// One calibration or bump test record of the default image's history: when, and per gas channel
// (CH4, O2, H2S, CO) the two readings in value codes: before and after a span calibration, or a
// bump test's reading and its test gas.
struct DemoHistoryRecord
{
    QDateTime When;
    QList<std::pair<quint16, quint16>> Readings;
};
// The newest calibration and the newest bump test of the default image, which the simulated
// instrument reports as its latest ones.
DemoHistoryRecord DemoLastCalibration();
DemoHistoryRecord DemoLastBumpTest();
