#pragma once

#include "link/CommandTable.h"
#include "link/IrdaPortBase.h"
#include "link/SerialPortBase.h"

#include <QByteArray>
#include <QDateTime>
#include <QObject>
#include <QString>
#include <QTimer>
#include <QVariant>

#include <array>
#include <functional>
#include <memory>

class clsInstrument;
class ILogCollection;
class QFile;

// The link to the instrument: owns the serial and infrared transports, frames every command, cuts the
// replies out of the incoming bytes and hands them to the reply parser, runs the connection probe, the
// reply time-outs, resends and retries on its 100 ms protocol timer, and keeps the communication log.
// Everything runs on the GUI thread: the transports' events and the timer ticks are ordinary events, and
// the command methods wait by running the event loop until Status leaves its waiting value.
class uclQvif : public QObject
{
    Q_OBJECT
public:
    // Values of Status.
    enum StatusValues : qint32 {
        kIdle = 0,
        kReady = 2,
        kSequence = 4,
        kSingle = 5,
        kDone = 6,
        kFailed = 7,
        kCancelled = 8,
        kBinaryBlock = 9,
    };
    // Values of ConnectStatus.
    enum ConnectValues : qint32 {
        kNoInstrument = 0,
        kRequested = 2,
        kConnected = 3,
    };
    static constexpr int kBlockBufferSize = 531;

    explicit uclQvif(QObject* parent = nullptr);
    // With the given transports (tests pass scripted ones).
    uclQvif(std::unique_ptr<SerialPortBase> serial, std::unique_ptr<IrdaPortBase> irda, QObject* parent = nullptr);
    ~uclQvif() override;

    // Port properties; each goes to the transport in use (the infrared one only while SerialComm is off
    // and an adapter is present).
    bool Enabled() const { return m_enabled; }
    void setEnabled(bool on) { m_enabled = on; }
    QString CommPort() const;
    void setCommPort(const QString& port);  // always the serial line
    bool SerialComm() const { return m_serialComm; }
    void setSerialComm(bool on) { m_serialComm = on; }
    bool PortOpen() const;
    void setPortOpen(bool open);
    bool DTREnable() const;
    void setDTREnable(bool on);
    qint16 Handshaking() const;
    void setHandshaking(qint16 mode);
    bool RTSEnable() const;
    void setRTSEnable(bool on);
    QString Settings() const;
    // False when the serial line does not take the text as line settings (its old ones stay).
    bool setSettings(const QString& settings);
    // What the open serial port refused of its settings, and why; empty when it took them all.
    QString SettingsRefusal() const;
    bool LOGEnable() const { return m_serial->LOGEnable(); }
    void setLOGEnable(bool on) { m_serial->setLOGEnable(on); }
    QString ModelName() const { return m_modelName; }
    qint32 FactCal(int index) const;
    void setFactCal(int index, qint32 value);
    void setSystemBlock(const QVariant&) {}

    // Link state.
    qint32 Status() const { return m_status; }
    void setStatus(qint32 value) { m_status = value; }
    qint32 ConnectStatus() const { return m_connectStatus; }
    void setConnectStatus(qint32 value);
    bool Connected() const { return m_connectStatus == kConnected; }
    void setConnected(bool) {}
    qint16 Timeout() const;
    void setTimeout(qint16 seconds);
    qint16 Retry() const { return m_retry; }
    void setRetry(qint16 count) { m_retry = count; }
    bool Cancel() const { return m_cancel; }
    void setCancel(bool on) { m_cancel = on; }
    bool BinaryRetry() const { return m_binaryRetry; }
    void setBinaryRetry(bool on) { m_binaryRetry = on; }
    bool TimerEnabled() const { return m_timer.isActive(); }
    void setTimerEnabled(bool on);
    // Tick counter 0, Status ready; always false. The port and ConnectStatus stay.
    bool DisConnect();

    // The instrument record that replies fill.
    clsInstrument* Instrument() const { return m_instrument; }
    void setInstrument(clsInstrument* instrument);

    // Sends one complete frame on the transport in use and arms the reply wait; InitFlag resets the
    // retry counter.
    void DataSend(const QByteArray& Datas, bool InitFlag);
    void AddLog(const QString& text) { WriteSerialLog(text); }
    void WriteSerialLog(const QString& text);

    // One tick of the protocol timer (the timer calls it every 100 ms; tests call it as their clock).
    void tmrTimer_Timer();
    // The transports' events.
    void mscComm_OnComm();
    void IrDA1_OnEvent();

    // One received frame: true when the reply was understood.
    bool ParseResponse(const QByteArray& frame);

    // Sends `frame` as a single command and waits for its end; nothing when `ok` is already false.
    void SendAndWait(bool& ok, bool& changed, const QByteArray& frame);
    // Runs the event loop while Status keeps `value`.
    void WaitWhileStatus(qint32 value);

    // State the command methods and the tests read.
    QByteArray LastFrameSent() const { return m_lastFrame; }
    QByteArray ReceiveBuffer() const { return m_receiveBuffer; }
    qint16 RetryCounter() const { return m_retryCounter; }
    void setRetryCounter(qint16 count) { m_retryCounter = count; }
    qint16 ReplyCountdown() const { return m_replyCountdown; }
    qint32 TickCount() const { return m_tickCount; }
    void setTickCount(qint32 ticks) { m_tickCount = ticks; }
    bool CommandSucceeded() const { return m_commandSucceeded; }
    void setCommandSucceeded(bool on) { m_commandSucceeded = on; }
    bool AckFlag() const { return m_ackFlag; }
    void setAckFlag(bool on) { m_ackFlag = on; }
    bool EndOfList() const { return m_endOfList; }
    void setEndOfList(bool on) { m_endOfList = on; }
    qint16 IrdaKeepAliveReload() const { return m_irdaReload; }

    // Memory download: block reception.
    QString BinDumpPath() const { return m_binDumpPath; }
    void setBinDumpPath(const QString& path) { m_binDumpPath = path; }
    qint32 BlockSize() const { return m_blockSize; }
    void setBlockSize(qint32 size) { m_blockSize = size; }
    qint32 BlockOffset() const { return m_blockOffset; }
    void setBlockOffset(qint32 offset) { m_blockOffset = offset; }
    qint32 BlockByteCount() const { return m_blockByteCount; }
    void setBlockByteCount(qint32 count) { m_blockByteCount = count; }

    // FRAM dump page that the "EF,R" replies fill (16 lines of 32 hexadecimal digits).
    struct DumpPage
    {
        std::array<QString, 16> lines;
        std::array<qint32, 16> addresses{};
        qint16 count = 0;
    };
    DumpPage& DumpList() { return m_dump; }
    // Writes a full dump page; the dump list writer sets it.
    void setDumpPageWriter(std::function<void()> writer) { m_dumpPageWriter = std::move(writer); }
    void WriteDumpPage()
    {
        if (m_dumpPageWriter)
            m_dumpPageWriter();
    }

    // ---- Settings read and write ----
    const CommandTable::Table& Commands() const { return m_commands; }
    // Reads the identity (version, sum, spec and serial number).
    bool GetRomNo(clsInstrument* iObj);
    // Clears the record and reads every setting of the command table into it.
    bool GetInstrument(clsInstrument* iObj);
    // Writes every group whose change flag is set, then has the instrument store them; Done tells
    // whether at least one write was accepted. Only a store the instrument confirmed is a success.
    bool SetInstrument(clsInstrument* iObj, bool& Done);
    // The last SetInstrument failed after its store command: the instrument never confirmed the
    // store ("DW,C" answered busy until the poll time ran out, or not answered).
    bool StoreUnconfirmed() const { return m_storeUnconfirmed; }

    // ---- Instrument commands ----
    bool BodyDataClear();
    bool PowerDataClear();
    bool DefaultInstrument();
    bool BodyPowerOff();
    bool SetDateTime(const QDateTime& vData);
    bool SetPump(bool Values);
    bool ZeroCal(const QString& text);
    bool SpanCal(const QString& text);
    bool ZeroStatus(qint16 Index) const;
    bool SpanStatus(qint16 Index) const;
    QString ZeroStatusText() const { return m_zeroStatus; }
    void setZeroStatusText(const QString& text) { m_zeroStatus = text; }
    QString SpanStatusText() const { return m_spanStatus; }
    void setSpanStatusText(const QString& text) { m_spanStatus = text; }
    bool GetLatestHistory(clsInstrument* iObj);
    bool GetLatestBumpHistory(clsInstrument* iObj);
    bool ClearFlag(clsInstrument* iObj);
    bool GetInstPart(const QByteArray& strCmd, clsInstrument* iObj);
    bool GetGasInfo(clsInstrument* iObj);
    bool GetAutoCalDensty(clsInstrument* iObj);
    // The live readings poll, one "DN,R," a second while on.
    bool RunDensty() const { return m_densTimer.isActive(); }
    void setRunDensty(bool on);
    // One tick of the readings timer (the timer calls it every second).
    void tmrDenst_Timer();
    // The most time the clear, store, default and calibration polls may take (ms); by default ten
    // full reply waits with every retry, so it follows the Timeout and Retry settings.
    qint32 PollTimeLimit() const;
    void setPollTimeLimit(qint32 ms) { m_pollTimeLimit = ms; }

    // ---- Memory image download and dump list ----
    bool GetBinDump(const QString& FilePath, qint16 sb, qint16 eb);
    bool GetFastBinDump(const QString& FilePath);
    bool GetBinDump2(qint16 sb, qint16 eb, qint16 recsize);
    // 1 only erased records seen, 2 only written ones, 3 both (the block at `address` of the image).
    qint16 inRecord(qint32 address, qint16 recsize, bool breakOnErased);
    // Throws when the list file cannot be opened or the disk does not take it whole.
    bool GetRomDump2(const QString& FileNames);
    // Adds lines to the dump list; the first refused write is kept and the rest is dropped.
    void writeDumpListLines(const QStringList& lines);
    // Hands the image file to a log collection's reader; nothing happens for no collection.
    bool ReadBinDump(const QString& FilePath, ILogCollection* obj);

    SerialPortBase& SerialPort() { return *m_serial; }
    IrdaPortBase& IrdaPort() { return *m_irda; }
    // True while the infrared adapter carries the link.
    bool IrdaActive() const;

signals:
    void OnConnect();
    void Densty(double Value1, double Value2, double Value3, double Value4, double Value5);
    void ConnectRetry(qint16 RetryCount);
    void InstMessage(const QString& MessageString);
    void InterMessage(const QString& MessageString);
    void AlarmMessage(const QString& MessageString);
    void DumpMessage(const QString& MessageString);
    void Disconnected();
    void IrDAError(qint16 ErrorNumber);
    void StsTransmit();
    void StsIdle();

private:
    friend class ReplyParser;
    // Marks a command method as running for as long as it lives.
    struct BusyScope
    {
        explicit BusyScope(uclQvif& link) : link(link)
        {
            ++link.m_busy;
            link.m_densOpen = false;
        }
        ~BusyScope() { --link.m_busy; }
        uclQvif& link;
    };
    // The probe was answered: connected, and OnConnect once the receive handler has returned.
    void connectionMade();
    void init();
    void receiveSerial();
    void receiveBlock(const QByteArray& arrived);
    void lineChanged();
    void lineFailure(qint32 status);
    enum class Transport { Serial, Infrared };
    void frameLoop(Transport transport);
    bool neverResent() const;
    // The code ("IN,R") of the command sent last.
    QByteArray sentCode() const { return m_lastFrame.mid(5, 4); }
    // A well-formed reply with `code` answers the command that waits: one waits (the probe
    // included) and sent that code, and the reply is not one owed to an earlier send of it.
    bool awaited(const QByteArray& code) const;
    // Logs and drops a reply that answers nothing that waits.
    void dropUnexpected(const QByteArray& code);
    // Before a command of the same code as the one answered last: the replies still owed to that
    // one's resends are let in and dropped, so none of them can answer the new command.
    void drainLateReplies(const QByteArray& frame);
    // A command that waits was answered.
    void replyTaken(const QByteArray& code);
    // One read of a settings sequence: Status 4, send, relay the record's messages while waiting.
    bool readCommand(clsInstrument& iObj, const QByteArray& command, void (uclQvif::*relay)(const QString&));
    bool readRomSlots(clsInstrument& iObj, int lastSlot);
    void readGasFactorLists(clsInstrument& iObj, const QByteArray& command, bool& result);
    // Sends one command in `waitState` and waits for its end; true when it was understood.
    bool exchange(const QByteArray& command, qint32 waitState);
    // Polls `command` until it is acknowledged: true then; false on a failed exchange, a cancel or
    // when the poll time limit runs out. `pause` waits before each poll, at most the milliseconds
    // of the limit that are left; false when cancelled.
    bool pollAcknowledged(const QByteArray& command, qint32 waitState, const std::function<bool(int)>& pause);
    // Protocol timer ticks, or clock seconds, at most `limitMs` (-1: no limit); false on a cancel.
    bool waitTicks(qint32 ticks, int limitMs = -1);
    bool waitClockSeconds(int seconds, int limitMs = -1);
    bool dataClear(const QByteArray& write, const QByteArray& poll);
    bool getLatest(clsInstrument* iObj, const QByteArray& command);
    void prepareImage(const QString& path, bool create);
    void startDownload(const QString& path);
    bool readBlock(qint16 n);
    bool getDumpArea(qint16 first, qint16 last, qint16 recsize);
    bool fastAlarmSectors();
    bool fastIntervalArea();
    bool endDownload(bool logElapsed, const QDateTime& start);
    void closeImage();
    void writeDumpListPage();

    std::unique_ptr<SerialPortBase> m_serial;
    std::unique_ptr<IrdaPortBase> m_irda;
    QTimer m_timer;
    QString m_modelName = QStringLiteral("QV-4820");
    bool m_enabled = true;
    bool m_serialComm = false;
    std::array<qint32, 5> m_factCal{};

    qint32 m_status = kIdle;
    qint32 m_connectStatus = kNoInstrument;
    qint16 m_retry = 0;
    qint16 m_replyTimeout = 0;
    qint16 m_replyCountdown = 0;
    qint16 m_retryCounter = 0;
    qint32 m_tickCount = 0;
    bool m_cancel = false;
    bool m_binaryRetry = false;
    bool m_commandSucceeded = false;
    qint16 m_irdaCountdown = 0;
    qint16 m_irdaReload = 0;
    bool m_ackFlag = false;
    bool m_storeUnconfirmed = false;
    bool m_endOfList = false;
    bool m_linePresent = false;

    QByteArray m_lastFrame;
    QByteArray m_receiveBuffer;
    // Replies a command still owes after it was answered: one for each of its resends.
    qint32 m_sends = 0;            // times the waiting command has been sent
    qint64 m_firstSendMs = 0, m_lastSendMs = 0;  // monotonic times of its first and last send
    QByteArray m_lateCode;         // the code of the command answered last
    qint32 m_lateReplies = 0;      // replies it still owes
    qint64 m_lateUntilMs = 0;      // by when they are due
    bool m_draining = false;
    bool m_frameStarted = false;

    QString m_binDumpPath;
    qint32 m_blockSize = 0;
    qint32 m_blockOffset = 0;
    qint32 m_blockByteCount = 0;
    QByteArray m_blockBuffer;
    bool m_lateTextInBlock = false;  // a late text reply is being dropped ahead of the block

    CommandTable::Table m_commands;
    QTimer m_densTimer;
    qint32 m_busy = 0;  // command methods running; the readings poll stays out while any is
    bool m_densOpen = false;  // the readings poll's request is the open one
    qint32 m_pollTimeLimit = -1;
    QString m_zeroStatus;
    QString m_spanStatus;
    std::unique_ptr<QFile> m_imageFile;  // open while a download runs
    bool m_blockFailed = false;  // a block of the running download failed
    std::unique_ptr<QFile> m_dumpListFile;  // open while the dump list is written
    QString m_dumpListFailure;              // why the dump list is not whole; empty while it is

    DumpPage m_dump;
    std::function<void()> m_dumpPageWriter;
    clsInstrument* m_instrument = nullptr;
};
