/*
 * Fills the data view's trend graph from the log the browser has open. The filler is built anew
 * for each draw from the current unit, fill settings, model switch and graph colour.
 */
#include "app/data/DataViewGraphControls.h"
#include "app/window/frmMain.h"
#include "app/data/LogBrowser.h"
#include "common/IniSettings.h"
#include "common/modMain.h"
#include "logs/alarm/clsAlarm.h"
#include "logs/interval/clsInterval.h"
#include "view/AlarmTrendSource.h"
#include "view/TrendGraphFiller.h"

void frmMain::DrawBrowseGraph(bool keepRange)
{
    DataViewGraphControls controls(*this, IrOptionGuard);
    TrendGraphFiller filler(*trendGraph, controls, DataViewFill, UnitIR, gMain().ModelSwitch,
                            gIniSettings().GraphColor);
    BrowseDatasType& opened = Browser().BrowseDatas;
    // Kind 1 fills from the interval log and kind 2 from the alarm log through an alarm trend
    // adapter. Any other kind gives an empty graph.
    if (opened.Types == 1)
        filler.FillInterval(opened.Interval(), keepRange);
    else if (opened.Types == 2)
        filler.FillAlarm(AlarmTrendOf<clsAlarm>(opened.Alarm()), keepRange);
    else
        filler.FillNone(keepRange);
}

qint32 frmMain::CountGraphSamples(const clsInterval& interval) const
{
    return ::CountGraphSamples(interval);
}
