#pragma once

#include <QByteArray>

class ImageBuilder;

// The log memory qvsim serves when no image is given: logs of the kinds the manager decodes, laid
// out as the instrument writes them. The engine itself starts erased.
QByteArray DefaultImage();

// Each log kind writes its part of the default image in a file of its own.
void addIntervalLogs(ImageBuilder& image);
void addAlarmTrendLogs(ImageBuilder& image);
void addHistoryLogs(ImageBuilder& image);
void addSnapshotLogs(ImageBuilder& image);
void addSettingLogs(ImageBuilder& image);
