#pragma once

#include <QDateTime>
#include <QString>

#include "common/ResourceTexts.h"

// Program-wide state that the start-up fills and the rest of the program reads.
// Tests reset it with resetMainGlobals().
struct MainGlobals
{
    QString StartFolder;      // folder that was current when the main window loaded
    bool DebugMode = false;   // "-DEBUG" on the command line
    bool ModelSwitch = false; // "-4820" on the command line
    QString DataFolderArg;    // the data folder of "-D:" on the command line; "" without one
    QString DataBasePath;     // full path of the data base file
    QString TrendDataFolder;  // root folder of the trend files
    QString DataBaseGuid;     // the data base's identity, for the certificate numbering
    qint16 RunState = 0;      // busy state of the download control
    bool ReplyReceived = false;     // something arrived on the line since the last frame was sent
    qint32 LastActivityTick = 0;    // tick count (ms) of the last line activity
    QString IrCommPort;       // device path of the USB serial converter; "" when none is attached
    bool AdminMode = false;   // set by a correct administrator password; callers reset it before asking
    qint32 OsPlatformId = 0;  // operating system family, set by GetOsVersion
    qint32 OsVersionCode = 0; // operating system version code, set by GetOsVersion
    bool CondensedView = false; // data view: show only the samples where a reading changes
    bool ExportRawData = false; // data view: each trend reload also writes its raw-data file
    // The last trend search from an event, for the trend detail window.
    qint32 TrendSearchSeqNo = 0;  // Log_head.SeqNo of the log found
    qint32 TrendSearchKind = 0;   // its kind: 1 interval trend, 2 alarm trend (always 2 after a search)
    QDateTime TrendSearchDate;    // the event time the search started from
    qint16 CertificateRow = 0;    // the "Before" row of the calibration entry chosen for a certificate
};

MainGlobals& gMain();
void resetMainGlobals();
