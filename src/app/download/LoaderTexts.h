#pragma once

#include "common/modBinaryDump.h"

#include <QtGlobal>

// The texts and ways of one log loader. A text of 0 is none.
struct LoaderTexts
{
    // Message log: start, updating, complete, failed, no data.
    qint16 start = 0, updating = 0, complete = 0, failed = 0, noData = 0;
    // Communication log: start, finished, fail-line heading, failed.
    qint16 logStart = 0, logFinished = 0, logFailLine = 0, logFailed = 0;
    bool snapshotLogLines = false;   // fixed start and finished lines, no fail-line or failed lines
    bool messagesNeedModelSwitch = false;  // message log texts only with the model switch
    bool archiveOnStoreError = false;  // a failed store moves the communication log to the error logs
    bool silent = false;             // no messages and no log lines (the calibration history)
    // The kind's area of the memory image: when the instrument wrote into it, its logs are to be stored.
    qint32 areaFirst = -1, areaLast = -1;
};

namespace LoaderTable {
using namespace ImageLayout;
constexpr LoaderTexts IntervalTrends{5418, 5419, 5420, 5421, 5443, 5523, 5525, 5526, 5527, false, false, true, false,
                                     IntervalFirst, IntervalLast};
constexpr LoaderTexts SnapShots{5467, 5468, 5469, 5470, 5471, 0, 0, 0, 0, true, false, false, false,
                                SnapshotFirst, SnapshotLast};
constexpr LoaderTexts AlarmTrends{5423, 5424, 5425, 5426, 5444, 5530, 5531, 5532, 5533, false, false, true, false,
                                  AlarmTrendFirst, AlarmTrendLast};
constexpr LoaderTexts AlarmEvents{5447, 5448, 5449, 5450, 5451, 5571, 5573, 5574, 5575, false, false, false, false,
                                  AlarmEventFirst, AlarmEventLast};
constexpr LoaderTexts TroubleEvents{5452, 5453, 5454, 5455, 5456, 5577, 5579, 5580, 5581, false, false, false, false,
                                    TroubleEventFirst, TroubleEventLast};
// Silent, but a failure is still shown, with a text of its own.
constexpr LoaderTexts CalibrationHistory{0, 0, 0, 20110, 0, 0, 0, 0, 0, false, false, true, true,
                                         HistoryFirst, HistoryLast};
constexpr LoaderTexts PowerEvents{5457, 5458, 5459, 5460, 5461, 5583, 5585, 5586, 5587, false, true, false, false,
                                  PowerEventFirst, PowerEventLast};
constexpr LoaderTexts SettingEvents{5487, 5488, 5489, 5490, 5491, 5593, 5595, 5596, 5597, false, true, false, false,
                                    SettingChangeFirst, SettingChangeLast};
}  // namespace LoaderTable
