#pragma once

#include <QString>

class clsHistory;

// The texts of one gas of a calibration or bump test entry, as the data view's table and the export
// show them.
namespace HistoryCellText {

enum Reading { BeforeReading, AfterReading };

// The reading before or after the calibration (the test gas or the reading of a bump test), in the
// range its flag names.
QString ReadingText(const clsHistory& log, qint16 gas, qint16 entry, Reading which);
// "PASS", "FAIL", or "-----" when the entry holds no judgement.
QString JudgeText(float judge);

}  // namespace HistoryCellText
