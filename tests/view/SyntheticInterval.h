#pragma once

#include <functional>

#include "logs/interval/clsInterval.h"
#include "platform/VbDate.h"

// An interval trend record filled in memory: six one-unit gas channels "G0" to "G5" (full scale
// 100, resolution 0.1, 1 decimal, ppm; only channel 0 enabled) and the temperature, with samples
// every 10 s whose channel-0 value `value(i)` gives.
inline void fillSynthetic(clsInterval& log, int samples, const std::function<float(int)>& value)
{
    log.ClearDatas();
    log.setGasBaseInfo(0, QStringLiteral("synthetic"));
    for (qint16 c = 0; c <= 6; ++c) {
        log.setGasListInfo(c, 0, c == 6 ? QStringLiteral("TEMP") : QStringLiteral("G%1").arg(c));
        log.setGasListInfo(c, 1, 100);
        log.setGasListInfo(c, 2, 0.1);
        log.setGasListInfo(c, 3, 1);
        log.setGasListInfo(c, 4, QStringLiteral("ppm"));
        log.setGasListInfo(c, 22, QStringLiteral("ppm"));
        log.setGasListInfo(c, 10, c == 0);
    }
    log.setDataCount(samples);
    const QDateTime start = VbDate::Make(QDate(2024, 5, 6), QTime(8, 0, 0));
    for (int i = 0; i < samples; ++i) {
        log.setDateTimes(i, start.addSecs(10LL * i));
        for (qint16 c = 0; c < 8; ++c)
            log.setGasValue(c, i, c == 0 ? value(i) : -10000.0f);
    }
}
