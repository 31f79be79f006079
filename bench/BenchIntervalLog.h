#pragma once

// An opened interval trend for the table and graph benchmarks: eight channels whose readings change
// on every sample, `samples` samples ten seconds apart from `start`, and `events` event rows.
#include <QDateTime>
#include <QString>
#include <cmath>

#include "logs/interval/clsInterval.h"

inline void FillBenchInterval(clsInterval& log, const QDateTime& start, int samples, int events)
{
    log.setGasBaseInfo(0, QStringLiteral("bench"));
    for (qint16 c = 0; c < 8; ++c) {
        log.setGasListInfo(c, 0, QStringLiteral("G%1").arg(c));
        log.setGasListInfo(c, 1, 100);
        log.setGasListInfo(c, 2, 0.1);
        log.setGasListInfo(c, 3, 1);
        log.setGasListInfo(c, 4, QStringLiteral("ppm"));
        log.setGasListInfo(c, 22, QStringLiteral("ppm"));
        log.setGasListInfo(c, 10, true);
    }
    log.setDataCount(samples);
    for (int i = 0; i < samples; ++i) {
        log.setDateTimes(i, start.addSecs(10LL * i));
        for (qint16 c = 0; c < 8; ++c)
            log.setGasValue(c, i, static_cast<float>(std::round(500 + 400 * std::sin(i / 700.0 + c)) / 10));
    }
    for (int j = 0; j < events; ++j)
        log.AddEvents(static_cast<qint16>(j % 6), start.addSecs(250LL * j + 5), -10002 - (j % 5), start, QString());
}
