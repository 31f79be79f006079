#pragma once

#include <QDateTime>
#include <QMainWindow>
#include <QPointer>
#include <QTimer>

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "app/download/DownloadLink.h"
#include "app/window/PageFillers.h"
#include "app/window/ExitStatus.h"
#include "app/window/frmMainControls.h"
#include "app/window/frmMainLayout.h"
#include "app/window/frmMainState.h"
#include "common/IniFile.h"
#include "instrument/clsInstrument.h"
#include "link/UploadHost.h"
#include "print/ReportPrinter.h"

class ExportTextSource;
class LogCollection;
class clsInterval;
class LogBrowser;
class LogPropertySheet;
class ReportPrinter;
class frmUpload;
class uclQvif;
struct LoaderTexts;

// The program's main window. Its pages (Download, Instrument Information, Data,
// Last Calibration, Set) are added by their own files.
class frmMain : public QMainWindow, public frmMainControls, public frmMainState, public UploadHost
{
    Q_OBJECT
public:
    explicit frmMain(QWidget* parent = nullptr);

    // Lays out the page frames, the first visible page and the page buttons for the
    // window's current size. Runs on every resize; code that shows a page or refills
    // one calls it too.
    void Form_Resize();

    // Where the layout has put each control, in twips, as it computed them.
    const ControlRects& LayoutPlaces() const { return m_places; }

    // The connected instrument's settings, created on first use.
    clsInstrument& CurrentInstrument()
    {
        if (!m_CurrentInstrument)
            m_CurrentInstrument = std::make_unique<clsInstrument>();
        return *m_CurrentInstrument;
    }

    // ---- Message log and link events ----
    // One coloured line (colour number 0x00BBGGRR) at the end of the message log.
    void AddInfo(const QString& Info, qint32 Colors) override;
    // What the progress dialog's Cancel reaches besides the message log.
    void setLinkCancel(bool on) override;
    void LinkAddLog(const QString& text) override;
    uclQvif* uclQV1750 = nullptr;      // the link to the instrument
    QPointer<frmUpload> UploadDialog;  // the progress dialog while one is shown
    std::array<float, 4> LiveValues{};  // live readings of channels 0 to 3
    bool LiveReceived = false;
    bool LiveView = false;             // the calibration frame shows the live readings
    // Ends the program at once with EndStatus(), without the shut-down sequence; tests replace it.
    std::function<void()> EndProgram;
    void uclQV1750_OnConnect();
    void uclQV1750_Densty(double Value1, double Value2, double Value3, double Value4, double Value5);
    void uclQV1750_ConnectRetry(qint16 RetryCount);
    void uclQV1750_InstMessage(const QString& MessageString);
    void uclQV1750_InterMessage(const QString& MessageString);
    void uclQV1750_AlarmMessage(const QString& MessageString);
    void uclQV1750_DumpMessage(const QString& MessageString);
    void uclQV1750_Disconnected();
    void uclQV1750_IrDAError(qint16 ErrorNumber);
    // The automatic download run by a connection while Automatic Download is set; true on success.
    bool AutoDownload();

    // ---- USB watch ----
    QTimer tmrInter;        // 100 ms
    qint32 TimerTicks = 0;  // watch ticks, the window's time base for waits
    void tmrInter_Timer();
    // Finds the USB serial converter and opens the link's port on it; true when one was found.
    bool OpenUsbPort();

    // ---- Instrument Information page ----
    bool SampleMode = false;  // set while a stored log's instrument record is shown
    void ShowInstrumentInfo(clsInstrument& inst);
    void ShowStatusIds();

    // --- Download control: commands, settings and log download, loaders, automatic mode ---
    void cmdDown_Click(int Index);
    void cmdInportDat_Click();
    void chkAutoLoad_Click(int Index);
    bool DownloadInstrument();
    bool DownloadLogData();
    void DownloadDumpList();
    void ResetAfterPowerOff();
    void EnsureInstrument();
    bool LoadIntervalTrends();
    bool LoadSnapShots();
    bool LoadAlarmTrends();
    bool LoadAlarmEvents();
    bool LoadTroubleEvents();
    bool LoadCalibrationHistory();
    bool LoadPowerEvents();
    bool LoadSettingEvents();
    // One loader of the family over `collection`; none: the kind has no decoder, and an area the
    // instrument wrote fails the loader.
    bool RunLoader(const LoaderTexts& texts, LogCollection* collection);
    // The link the download commands talk through: the window's link control unless a test puts
    // another in its place (not owned).
    DownloadLink* downloadLink() const { return m_downloadLink; }
    void setDownloadLink(DownloadLink* link) { m_downloadLink = link ? link : m_linkView.get(); }
    // The memory-image file in the start folder.
    QString DumpFilePath() const;
    // Ends the program without the shut-down sequence (EndProgram), once no transfer runs any more.
    void EndProgramAutomatically();

    bool LogListDirty = false;    // stored logs changed since the log tree was built
    bool AutoBoxesArmed = false;  // the automatic-mode boxes answer clicks

    // ---- Data page ----
    // The log tree, the log list and the current selection of the Data page.
    LogBrowser& Browser() const { return *m_LogBrowser; }
    LogPropertySheet& PropertySheet() const { return *m_PropertySheet; }

    // ---- Data view ----
    qint16 UnitIR = -10131;      // range of the two-unit channels: -10131 %LEL, -10133 vol%
    bool IrOptionGuard = false;  // set while the graph filling selects a range option
    // Loads the opened log (the browser's selection) into trendGraph; keepRange keeps the range and
    // the series ticks the operator chose.
    void DrawBrowseGraph(bool keepRange);
    qint32 CountGraphSamples(const clsInterval& interval) const;
    bool ViewSwitched = false;   // the option buttons have built the opened log's table or graph
    // "View Data" once the browser has a selection: the Table option when neither view is chosen,
    // the condensed flag from the settings, the log opened and its page shown (an alarm trend
    // scrolled to its alarm moment).
    void OpenSelectedLog();
    // Loads the browser's selection into its record and sets the page up for its kind.
    void ShowBrowseData();
    // Fills the summary and, with "Table" chosen, the table of the opened log.
    void ShowBrowseTable();
    // Resource text of a kind's name in the page caption; 0 for a kind the data view does not show.
    static qint16 KindCaptionText(qint32 kind);
    // Option handlers of the data view page.
    void optBrowse_Click(int Index);
    void optIr_Click(int Index);
    void chkBrowse_Click(int Index);
    void chkEvent_Click();
    void chkOutline_Click();
    void chkRawData_Click();
    void cmbBrowse_Click();

    // ---- Data view commands ----
    // Data view button Index: 0 Print, 1 To clipboard, 2 Export (text or bitmap), 3 Summary, 4 Return.
    void cmdBrowse_Click(int Index);
    // Print, To clipboard and Export take the opened log's table ("Table" chosen, or a bar-hole log)
    // rather than its graph.
    bool BrowseTableForm() const;
    // The last file the Export command wrote, text or bitmap; the defaults clear it under this name.
    QString& LastExportFile = LastSavePath;
    // The file type last chosen in the Export command's file dialog: the clipboard text follows it too.
    int ExportFilterIndex = 1;
private:
    // The print service Printer refers to when the window is made.
    std::unique_ptr<ReportPrinter> m_printService;
public:
    // The opened log's export text and the report printer (not owned). The window makes its own, so a
    // command always has one; a test puts its own in their place.
    std::reference_wrapper<ExportTextSource> ExportText;
    std::reference_wrapper<ReportPrinter> Printer;
private:
    void printBrowseData();
    void copyBrowseData();
    // The two exports; false when the command ended early (dialog cancelled, or a failure reported).
    bool exportBrowseText();
    bool exportBrowseBitmap();
    // The Export command's proposed name with the extension `ext` ("csv", "bmp").
    QString proposedExportName(const QString& ext) const;
public:

    // ---- Page switch ----
    // Page button Index (0 to 6): refreshes the page it stands for, then shows it; 5 (Exit)
    // closes the window instead.
    void cmdInst_Click(int Index);
    // Hides every page frame, shows fraMenu(frame) and lays the window out again.
    void ShowPageFrame(int frame);
    PageFillers Fillers;

    // ---- Last Calibration page: the due lists ----
    // Rebuild a due list from the data base in the layout its selected option chooses.
    void ShowCalHistoryList();
    void ShowBumpHistoryList();
    void optHistory_Click(int Index);
    void optBumpHistory_Click(int Index);
    // The moment the due lists compare with; unset: the clock (tests fix it).
    QDateTime DueListNow;
private:
    void createCalibrationPages(QWidget* calibrationPage, QWidget* timePage);
public:

    // ---- Time summary page (debug mode) ----
    // Lists the stored serial numbers in cmbSerial and shows the table of the first.
    void LoadSerialList();
    // Rebuilds vfgTimeSummary for the serial number in cmbSerial; hidden columns stay hidden.
    void cmbSerial_Click();
    // Shows or hides the column the box Index names.
    void chkItem_Click(int Index);
    // "Export": asks for a file (Time.csv in the start folder) and writes the table to it.
    void cmdSave_Click();
    // Writes every cell of the table, hidden columns too, in the 8-bit code page; false after a
    // failure it reported (the old file is then kept).
    bool SaveData(const QString& path);
    // ---- Last Calibration page: due list commands ----
    // Print the list (report kind 4 or 12) when its grid has a row.
    void cmdLastCal_Click();
    void cmdLastBump_Click();
    // A right button in layout 0 or 1 offers the list's Delete.
    void vfgHistory_MouseDown(qint16 Button, qint16 Shift, float X, float Y);
    void vfgBumpHistory_MouseDown(qint16 Button, qint16 Shift, float X, float Y);
    // Removes the instrument and user of the current row after the password and a confirmation.
    void mnuHistDel_Click();
    void mnuBumpHistDel_Click();
    class QMenu* mnuHistDels = nullptr;  // pop-up only; its one item is mnuHistDel ("Delete")
    class QAction* mnuHistDel = nullptr;
    class QMenu* mnuBumpHistDels = nullptr;
    class QAction* mnuBumpHistDel = nullptr;
private:
    void connectDueListCommands();
    void printDueList(FlexGrid& grid, qint32 dataType);
    void deleteDueListRow(FlexGrid& grid, bool calibration);
    void connectTimeSummaryPage();
    void fitTimeSummaryColumns();
public:

    // ---- Data view pointers and trend search ----
    // Event pointers over the graph's marks and the interval table's event cells; a click on one opens
    // the alarm trend recorded around it; a right click on a calibration entry offers its certificate.
    void trendGraph_MouseMove(qint16 Button, qint16 Shift, float X, float Y);
    void trendGraph_MouseDown(qint16 Button, qint16 Shift, float X, float Y);
    void vfgBrowse_MouseMove(qint16 Button, qint16 Shift, float X, float Y);
    void vfgBrowse_MouseDown(qint16 Button, qint16 Shift, float X, float Y);
    void btnCertificate_Click();
    // The pointer pictures over an alarm or mode event: on the graph ("0") and on the table ("G").
    QPixmap Alarm0, Interval0, AlarmG, IntervalG;
    class QMenu* mnuCertificate = nullptr;  // pop-up only; its one item is btnCertificate ("Report")
    class QAction* btnCertificate = nullptr;
    // Shows the certificate menu at the pointer and returns when it closes; tests replace it.
    std::function<void(class QMenu&)> PopupMenu;
    // The trend detail window and the certificate editor (not owned). The window makes its own, so an
    // action always has one; a test puts its own in their place.
    std::reference_wrapper<class TrendDetailWindow> TrendWindow;
    std::reference_wrapper<class CertificateEditor> Certificates;
    // The times of the rows of the interval table shown in vfgBrowse, kept as the table is shown.
    void KeepBrowseRowTimes(const class GridContent& table);
    // vfgBrowse's columns with what their texts need, measured as the table was filled: the layout
    // widens a column too narrow for them.
    BrowseColumns BrowseColumnFit() const;
private:
    qint32 SearchTrendLog(qint32 SeqNo, const QString& SerialNo, const QDateTime& EventTime, const QString& Model);
    // The search from an event of the opened interval trend and the trend window on what it finds;
    // `setPointer` sets the pointer of the control clicked.
    void openTrendAround(const QDateTime& eventTime, const std::function<void(qint16)>& setPointer);
    QVector<QDateTime> m_browseRowTimes;
    std::vector<int> m_browseColNeeds;
public:

    // ---- Set page (app/set/) ----
    bool SetPageBusy = false;  // set while the page is filled; the alarm point grid's edits wait
    // Fills the Set page from CurrentInstrument; writes nothing into the model.
    void ShowSettings();
    // The page's direct edits, each written into CurrentInstrument (raising its change flag).
    void Check1_Click(int Index);
    void chkO4_Click();
    void cmbDateFormat_Click();
    void cmbInterval_Click();
    void cmbStation_Click();
    void cmbUser_Click();
    // A character typed into an ID box; KeyAscii 0 swallows it.
    void txtOption_KeyPress(int Index, int& KeyAscii);
    void txtOption_Validate(int Index);
    void txtSuffix_Validate();
    // 0 Update, 1 Date/Time Set, 2 Calibration.
    void cmdOption_Click(int Index);
    // 0 Zero, 2 back to the settings.
    void cmdCal_Click(int Index);
    void ShowCalTable();
    void ShowCalReadings();
    // The model holds settings read over the connection that is up now: only those may be sent.
    bool SettingsReadOnThisLine() const;
    // The PC clock that Date/Time Set gives the instrument; tests pin it.
    std::function<QDateTime()> SetPageNow = [] { return QDateTime::currentDateTime(); };
private:
    void createSetPage(QWidget* page);
    void connectSetPage();
    // Writes every ID box the operator changed into the model, as leaving it would.
    void commitIdBoxes();
    void UploadSettings();
    void SetInstrumentClock();
    void ShowCalibrationFrame();
    // The start and the end of an upload: the question, the page held, the progress dialog, the lines.
    bool beginUpload();
    void endUpload();
    std::vector<QWidget*> heldDuringUpload() const;
    bool setPageLinkBusy() const;
    qint32 m_connections = 0;       // connections made so far
    qint32 m_settingsLine = -1;     // the connection the settings were last read over
    std::vector<bool> m_heldEnabled;
public:

    // ---- Set page: the sensor and inert gas dialogs, in-place editing of the alarm point grid (app/set/) ----
    // Shows a dialog modally and returns its result; tests answer the dialog through it.
    std::function<int(class QDialog&)> ShowDialogModal;
    class frmSensor& SensorDialog();
    class frmInert& InertDialog();
    // A press on the alarm point grid: a channel row opens the sensor dialog, the inert row the inert
    // gas dialog; the page is filled again after OK.
    void vfgOption_MouseDown();
    void vfgOption_BeforeEdit(int Row, int Col, bool& Cancel);
    void vfgOption_ValidateEdit(int Row, int Col, bool& Cancel);
    void MarkOptionErrors();
    void MarkOptionRangeErrors();
private:
    void connectSetGrid();
    class frmSensor* m_frmSensor = nullptr;
    class frmInert* m_frmInert = nullptr;
public:

    // ---- Set page: the factory record file (app/set/) ----
    // Appends one line of the instrument's settings to the factory record file in the start folder;
    // a failed write is reported in the message log.
    void WriteFactoryRecord(const clsInstrument& instrument);
    // The display buttons of the Set page: 0 the program font, 1 to 6 the graph colours of gas
    // channels 0 to 5, 7 the detail settings dialog, 8 ("FRAM DUMP") reads the dump list.
    void cmdOptionDisp_Click(int Index);
private:
    void chooseProgramFont();           // app/set/frmMainFontAndColors.cpp
    void chooseGraphColor(int Index);   // app/set/frmMainFontAndColors.cpp
    void ShowDetailSettings();          // app/set/frmMainDetailSettings.cpp
public:

    // ---- Life cycle: start-up, activation, shut-down ----
    // Runs the start-up and shows the window; false when the start was refused and the program ends.
    bool Show();
    bool Form_Load();
    void Form_Activate();
    // Shift: 1 Shift, 2 Ctrl, 4 Alt, added. True when the key was one of the window's chords.
    bool Form_KeyDown(int KeyCode, int Shift);
    // True when the window may close: no command runs and the user said Yes to "End ?".
    bool Form_QueryUnload();
    void Form_Unload();
    void InitDefaults();
    bool OpenDataBase();
    // Why the start-up ended the program (an ExitStatus); Complete while it has not.
    int StartupExitStatus() const { return m_startupExitStatus; }
    // The status the automatic end gives the program: Complete only after a complete run.
    int AutomaticExitStatus() const
    {
        return m_lastAutoRunComplete ? ExitStatus::Complete : ExitStatus::AutomaticRunFailed;
    }
    // The status EndProgram ends the program with.
    int EndStatus() const { return m_endStatus; }
    // Moves the communication log generations on. Returns the line to write into this run's log
    // when they could not all be moved, else "".
    QString RotateSerialLog();
    void SetCaptions();
    void SaveDisplaySettings();
    // A text for the settings file (a font name, a folder) as it is entered: false, with the
    // reason shown, when the file could not hold it.
    bool SettingTextAccepted(const QString& text);

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

    // The client area's resizes run the layout: its size is the layout's inner size.
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void Form_Initialize();
    void ShowDisplaySettingButtons();
    void DeleteCurrentSerialLog();
    void createPages();
    void createDownloadPage(QWidget* page);
    void createInstrumentPage(QWidget* page);
    void createDataPage(QWidget* page);
    void createDataViewPage(QWidget* page);
    MainLayoutInput layoutInput();
    void updateMinimumSize();
    void createLinkControl();
    void createLogBrowser();
    void connectPageButtons();
    // The data view page's option controls, command buttons, and mouse actions on its graph and table.
    void connectDataViewOptions();
    void connectDataViewCommands();
    void connectDataViewPointers();
    void setCommands(bool connected);
    void tickSetPageClocks();
    void showIntervalTable();
    void showSensorChangeTable();

    QString m_openFailureReported;  // the port whose open failure the message log has shown
    class NewestLineInView* m_logView = nullptr;  // rtbLog's view of its newest line (owned by rtbLog)

    // Download control helpers.
    void connectDownloadControls();
    // One Download command; true when the clock check follows.
    bool RunDownloadCommand(int Index);
    void DisableCommands();
    void RestoreCommands();
    void EndDownloadSequence();
    void RefreshInstrument();
    void EnableAfterRead();
    void EnableAutoBoxes();
    void ClockCheck();
    void ShowUpload(const QString& caption);
    void UnloadUpload();
    bool UploadCanceled() const;
    void ReportStepFailure(qint16 successText, qint16 failureText);
    // The eight loaders in their order; true when every log the image holds is stored.
    bool runLoaders();
    // The instrument wrote into the loader's area of the image (or the image cannot be read).
    bool LogAreaInUse(const LoaderTexts& texts) const;
    void ArchiveSerialLog();
    // Ends the start-up with `status`: the message is shown, and logged in the automatic mode.
    bool startupFailure(int status, const QString& message, int icon);
    // Tells of the settings file's lines that were skipped: one message once the start-up is over,
    // or a line of the communication log in the automatic mode.
    void ReportSkippedSettings(const IniSkippedLines& skipped);
    void waitTicks(qint32 ticks);
    QString DumpListPath() const;
    void RenameWithStamp(const QString& path, const QString& stamp);

    std::unique_ptr<clsInstrument> m_CurrentInstrument;
    std::unique_ptr<DownloadLink> m_linkView;  // uclQV1750 as the download control sees it
    DownloadLink* m_downloadLink = nullptr;
    int m_transfers = 0;          // download sequences running (nested in the link's waits)
    bool m_endRequested = false;  // the program ends when the last of them returns
    bool m_lastUploadCanceled = false;  // the progress dialog's Cancel state after it was unloaded
    int m_startupExitStatus = ExitStatus::Complete;
    int m_endStatus = ExitStatus::Complete;
    bool m_lastAutoRunComplete = false;  // the last automatic run ended complete
    qint32 m_disconnections = 0;          // instruments lost so far: a run clears only the one it read
    int m_loaderFailures = 0;     // loaders of this run that left logs of the image unstored

    LogBrowser* m_LogBrowser = nullptr; // owned as a child object
    LogPropertySheet* m_PropertySheet = nullptr; // owned as a child object
    ControlRects m_places;  // where the layout has put each control, in twips
};
