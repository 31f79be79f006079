#pragma once

#include <QString>

class clsAlarm;
class clsHistory;
class clsInterval;
class clsLeak;
class clsSettingEvent;
class clsSnapShot;
class FlexGrid;
struct CertificatePage;

// What a report of the opened log is printed from.
struct PrintRequest
{
    qint16 PrintType = 0;    // 0 the summary and table pages, -1 the graph page
    qint16 UnitIR = -10131;  // range of the two-unit channels on the graph page
    qint32 DataType = 0;     // the report kind: Log_head.Types of the log
    qint32 SeqNo = 0;        // Log_head.SeqNo of the log; the event pages query by it
    QString ModelName;
    // The log's record of its kind; none for the event kinds 5 to 8, whose pages read the data base.
    clsInterval* IntervalData = nullptr;  // 1, 9
    clsAlarm* AlarmData = nullptr;        // 2
    clsSnapShot* SnapData = nullptr;      // 11, 16
    clsLeak* LeakData = nullptr;          // 13
    clsSettingEvent* SettingData = nullptr;  // 14
    clsHistory* HistData = nullptr;       // 3, 10
    // The calling view's grids, as shown when the print starts: the summary block copies the
    // per-gas rows of the first, the data table the rows of the second.
    FlexGrid* Summary = nullptr;
    FlexGrid* Table = nullptr;
};

// The report printer: asks for the printer and prints the pages of a request. Every print is one
// run from one request; nothing of an earlier run carries over.
class ReportPrinter
{
public:
    virtual ~ReportPrinter() = default;
    virtual void GoPrinter(const PrintRequest& request) = 0;
    // The calibration certificate page, printed with the same printer choice, portrait, under the
    // "CALIBRATION REPORT" title. A printer without that page prints nothing. False when the page
    // could not be printed (the failure was shown); a printer choice given up is no failure.
    virtual bool PrintCertificate(const CertificatePage& page)
    {
        Q_UNUSED(page);
        return true;
    }
};
