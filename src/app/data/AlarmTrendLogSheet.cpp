/*
 * Reads the log number from the key, loads the alarm moment and reads the channel table for that
 * model and number. The table is written into the grid with row 0 merged, and it gets the
 * property-sheet look only when it holds more than one row.
 */
#include "app/data/AlarmTrendLogSheet.h"

#include "logs/browse/AlarmMoment.h"
#include "logs/browse/AlarmTrendSheet.h"
#include "logs/browse/LogHeadQuery.h"
#include "logs/gui/ChannelTableGrid.h"
#include "platform/gui/FlexGrid.h"

void ShowAlarmTrendLog(FlexGrid& vfgLog, const QString& key, const QString& model, Database& db,
                       const QString& trendRoot)
{
    const std::optional<qint32> number = KeyNumber(key);
    if (!number)
        return;
    // Read takes the moment, so the moment is loaded first.
    const AlarmMoment moment = LoadAlarmMoment(db, *number, model, trendRoot);
    const ChannelTable::Table table = AlarmTrendSheet::Read(db, model, *number, moment);
    ChannelTableGrid::Write(vfgLog, table);
    vfgLog.setMergeRow(0, true);
    // Without a head row the sheet is its header over empty rows.
    if (table.Rows.size() > 1)
        ChannelTableGrid::Finish(vfgLog, ChannelTableGrid::PropertySheetLook);
}
