/*
 * Redraws the browse graph from whatever the log browser has open. Counting an interval's graph
 * samples is passed on to the free function of the same name.
 */
#include "app/DataViewGraphControls.h"
#include "app/frmMain.h"
#include "browse/LogBrowser.h"
#include "common/IniSettings.h"
#include "common/modMain.h"
#include "logs/interval/clsInterval.h"
#include "view/TrendGraphFiller.h"

void frmMain::DrawBrowseGraph(bool keepRange)
{
    DataViewGraphControls controls(*this, IrOptionGuard);
    TrendGraphFiller filler(*trendGraph, controls, DataViewFill, UnitIR, gMain().ModelSwitch,
                            gIniSettings().GraphColor);
    BrowseDatasType& opened = Browser().BrowseDatas;
    const AlarmTrendSource* alarm = nullptr;
    // Types 1 plots the open interval trend. Types 2 plots the alarm trend only when
    // OpenedAlarmTrend is set and returns one. Anything else draws an empty graph, and every case
    // passes keepRange on.
    if (opened.Types == 2 && OpenedAlarmTrend)
        alarm = OpenedAlarmTrend();
    if (opened.Types == 1)
        filler.FillInterval(opened.Interval(), keepRange);
    else if (alarm)
        filler.FillAlarm(*alarm, keepRange);
    else
        filler.FillNone(keepRange);
}

qint32 frmMain::CountGraphSamples(const clsInterval& interval) const
{
    return ::CountGraphSamples(interval);
}
