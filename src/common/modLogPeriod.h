#pragma once

#include <QDateTime>
#include <QString>

// The measuring period around a moment for one instrument: from the stored interval trend logs
// (the latest start before `dt` to the earliest end after it) or, with `byPower`, from the stored
// power events (the last power-on before `dt` to the first power-off after it). Both comparisons
// are strict. Without a start, both dates are `dt`; without an end, `toDate` is `dt`.
// Reads the data base at DataBasePath; its errors go to the caller.
void GetLogPeriod(const QString& model, const QString& serial, const QDateTime& dt, QDateTime& fromDate,
                  QDateTime& toDate, bool byPower);
