#pragma once

#include <QString>
#include <functional>

class clsAlarm;
class clsInterval;

// The delimited export text of the trend shown in the trend detail window: a title line, the
// log's properties, one line per gas with its scale, statistics and set points, an empty line, a
// data header and one line per sample (and, for an interval trend, per event in time order).
// Fields are never quoted: a separator inside a name is written as it stands.
namespace TrendDetailExportText {

struct Options
{
    QString Separator = QStringLiteral(",");
    bool UnitColumns = false; // each reading's unit in a field of its own
    bool DebugMode = false;   // range-change events are listed
};

// Receives each line without its line end.
using LineSink = std::function<void(const QString& line)>;

// The lines of the text of a log of `kind`: 1 interval trend and 9 bar-hole log from `interval`,
// 2 alarm trend from `alarm`. Any other kind gives no line. `yield` runs once per walked row of
// an interval trend, so that a long export can let the window breathe.
void Make(qint32 kind, clsInterval& interval, const clsAlarm& alarm, const Options& options, const LineSink& line,
          const std::function<void()>& yield = {});

} // namespace TrendDetailExportText
