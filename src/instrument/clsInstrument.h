/*
 * Declares the instrument record as one class whose accessors are stamped out by macros, each
 * family pairing a getter and a setter with one index rule and one way of marking a change. Scalar
 * values sit in m_-prefixed members, per-gas values in the nine-entry m_gas array, and change
 * marks either in the m_flags bitset indexed by the ScalarFlag enumerators or in booleans inside
 * each GasChannel, the lists and the LS table. Setters only store and mark; ClearDatas and
 * SetChangeFlags lower the marks in bulk, and LogHeaderLoader, a friend, writes fields directly
 * without marking. The macros are undefined after the class so they do not reach files that
 * include this header.
 */
#pragma once

#include "instrument/GasChannel.h"
#include "instrument/GasFactorList.h"
#include "instrument/IndexRules.h"
#include "instrument/LinearityEntry.h"
#include "instrument/RangePoint.h"

#include <QDateTime>
#include <QString>
#include <array>
#include <bitset>

// Everything the program knows about one detector: identity, clock, switches, station and user lists,
// per-gas channels with their alarm-point tables, the gas-factor library and the change flags that
// say which settings were stored since they were last sent or read.
//
// It is a passive holder: setters store what they are given unchanged (no range checks) and raise
// their change flag even when the value does not change; only `Intervals` compares first. Per-gas
// accessors follow one of two index rules: strict (channels 0 to 8, a subscript error outside) or
// silent (channels 0 to 7, outside a getter returns the zero value and a setter does nothing).

// The accessor families below differ only in index rule and flag, so they are spelled once here.
#define QV_SCALAR(T, Name, Setter)                                                                         \
public:                                                                                                    \
    T Name() const { return m_##Name; }                                                                    \
    void Setter(T value) { m_##Name = value; }                                                             \
                                                                                                           \
private:                                                                                                   \
    T m_##Name{};

// Like QV_SCALAR it leaves the class in private:, which is why a hand-written public member after
// a run of these needs its own public: label. The member starts value-initialised: zero, false, an
// empty text or a null QDateTime.
#define QV_SCALAR_F(T, Name, Setter, Flag)                                                                 \
public:                                                                                                    \
    T Name() const { return m_##Name; }                                                                    \
    void Setter(T value)                                                                                   \
    {                                                                                                      \
        m_##Name = value;                                                                                  \
        m_flags.set(Flag);                                                                                 \
    }                                                                                                      \
                                                                                                           \
private:                                                                                                   \
    T m_##Name{};

// Declares no storage: it reads and writes bit F_Name of m_flags, so Name must match a ScalarFlag
// enumerator; QV_FLAG(HCMode) gives Change_HCMode for the value accessor HcMode.
#define QV_FLAG(Name)                                                                                      \
public:                                                                                                    \
    bool Change_##Name() const { return m_flags.test(F_##Name); }                                          \
    void setChange_##Name(bool value) { m_flags.set(F_##Name, value); }

// The flag is a Change_Name boolean inside GasChannel; IndexRules::silent with its default range
// decides which channels reach it, and a rejected index reads false and ignores writes.
#define QV_GAS_FLAG(Name)                                                                                  \
public:                                                                                                    \
    bool Change_##Name(qint16 i) const { return IndexRules::silent(i) && m_gas[i].Change_##Name; }          \
    void setChange_##Name(qint16 i, bool value)                                                            \
    {                                                                                                      \
        if (IndexRules::silent(i))                                                                         \
            m_gas[i].Change_##Name = value;                                                                \
    }

// No flag; an out-of-range read gives IndexRules::zero<T>() and an out-of-range write is dropped,
// so a caller cannot tell a missing channel from a zero value.
#define QV_GAS(T, Name, Setter)                                                                            \
public:                                                                                                    \
    T Name(qint16 i) const { return IndexRules::silent(i) ? m_gas[i].Name : IndexRules::zero<T>(); }       \
    void Setter(qint16 i, T value)                                                                         \
    {                                                                                                      \
        if (IndexRules::silent(i))                                                                         \
            m_gas[i].Name = value;                                                                         \
    }

// Flag names a GasChannel boolean that is only ever set to true, and only after an accepted store:
// setRatio(3, x) stores m_gas[3].ratio and raises m_gas[3].Change_Ratio.
#define QV_GAS_F(T, Name, Setter, Flag)                                                                    \
public:                                                                                                    \
    T Name(qint16 i) const { return IndexRules::silent(i) ? m_gas[i].Name : IndexRules::zero<T>(); }       \
    void Setter(qint16 i, T value)                                                                         \
    {                                                                                                      \
        if (IndexRules::silent(i)) {                                                                       \
            m_gas[i].Name = value;                                                                         \
            m_gas[i].Flag = true;                                                                          \
        }                                                                                                  \
    }

// The strict check comes before every array access, so an index such as 9 or -1 raises the
// subscript error and leaves the record untouched.
#define QV_GAS_STRICT(T, Name, Setter)                                                                     \
public:                                                                                                    \
    T Name(qint16 i) const                                                                                 \
    {                                                                                                      \
        IndexRules::strict(i, LastChannel);                                                                \
        return m_gas[i].Name;                                                                              \
    }                                                                                                      \
    void Setter(qint16 i, T value)                                                                         \
    {                                                                                                      \
        IndexRules::strict(i, LastChannel);                                                                \
        m_gas[i].Name = value;                                                                             \
    }

// A strict member whose per-gas flag reaches the channels up to FlagLast.
#define QV_GAS_STRICT_F(T, Name, Setter, Flag, FlagLast)                                                   \
public:                                                                                                    \
    T Name(qint16 i) const                                                                                 \
    {                                                                                                      \
        IndexRules::strict(i, LastChannel);                                                                \
        return m_gas[i].Name;                                                                              \
    }                                                                                                      \
    void Setter(qint16 i, T value)                                                                         \
    {                                                                                                      \
        IndexRules::strict(i, LastChannel);                                                                \
        m_gas[i].Name = value;                                                                             \
        if (i <= FlagLast)                                                                                 \
            m_gas[i].Flag = true;                                                                          \
    }

// Both texts of a per-gas range-and-value point (strict); Flag "" for none.
#define QV_GAS_POINT(Point, FlagStmt)                                                                      \
public:                                                                                                    \
    QString Point##_Rng(qint16 i) const                                                                    \
    {                                                                                                      \
        IndexRules::strict(i, LastChannel);                                                                \
        return m_gas[i].Point.Rng;                                                                         \
    }                                                                                                      \
    void set##Point##_Rng(qint16 i, QString value)                                                         \
    {                                                                                                      \
        IndexRules::strict(i, LastChannel);                                                                \
        m_gas[i].Point.Rng = value;                                                                        \
        FlagStmt;                                                                                          \
    }                                                                                                      \
    QString Point##_Data(qint16 i) const                                                                   \
    {                                                                                                      \
        IndexRules::strict(i, LastChannel);                                                                \
        return m_gas[i].Point.Data;                                                                        \
    }                                                                                                      \
    void set##Point##_Data(qint16 i, QString value)                                                        \
    {                                                                                                      \
        IndexRules::strict(i, LastChannel);                                                                \
        m_gas[i].Point.Data = value;                                                                       \
        FlagStmt;                                                                                          \
    }

// Both texts of an instrument-wide range-and-value point.
#define QV_POINT(Point, FlagStmt)                                                                          \
public:                                                                                                    \
    QString Point##_Rng() const { return m_##Point.Rng; }                                                  \
    void set##Point##_Rng(QString value)                                                                   \
    {                                                                                                      \
        m_##Point.Rng = value;                                                                             \
        FlagStmt;                                                                                          \
    }                                                                                                      \
    QString Point##_Data() const { return m_##Point.Data; }                                                \
    void set##Point##_Data(QString value)                                                                  \
    {                                                                                                      \
        m_##Point.Data = value;                                                                            \
        FlagStmt;                                                                                          \
    }                                                                                                      \
                                                                                                           \
private:                                                                                                   \
    RangePoint m_##Point;

// The five fields of one gas-factor list (numbered 1 to 7; list n belongs to channel n - 1).
#define QV_FGAS(n)                                                                                         \
public:                                                                                                    \
    QString F##n##GasName(qint16 i) const { return m_fgas[n - 1].at(i).GasName; }                           \
    void setF##n##GasName(qint16 i, QString value) { m_fgas[n - 1].grow(i).GasName = value; }               \
    qint32 F##n##GasRatioISO(qint16 i) const { return m_fgas[n - 1].at(i).RatioISO; }                       \
    void setF##n##GasRatioISO(qint16 i, qint32 value) { m_fgas[n - 1].grow(i).RatioISO = value; }           \
    qint32 F##n##GasRatioIEC(qint16 i) const { return m_fgas[n - 1].at(i).RatioIEC; }                       \
    void setF##n##GasRatioIEC(qint16 i, qint32 value) { m_fgas[n - 1].grow(i).RatioIEC = value; }           \
    qint32 F##n##GasRatioSTN(qint16 i) const { return m_fgas[n - 1].at(i).RatioSTN; }                       \
    void setF##n##GasRatioSTN(qint16 i, qint32 value) { m_fgas[n - 1].grow(i).RatioSTN = value; }           \
    qint16 F##n##GasBaseGasFlag(qint16 i) const { return m_fgas[n - 1].at(i).BaseGasFlag; }                 \
    void setF##n##GasBaseGasFlag(qint16 i, qint16 value)                                                   \
    {                                                                                                      \
        const quint8 flag = toByte(value);                                                                 \
        m_fgas[n - 1].grow(i).BaseGasFlag = flag;                                                          \
    }

// One getter and setter pair for one field of a linearity table; FlagStmt runs after the store and
// may use the index i.
#define QV_LINEAR(Table, Last, T, Field, FlagStmt)                                                         \
public:                                                                                                    \
    T Table##_##Field(qint16 i) const                                                                      \
    {                                                                                                      \
        IndexRules::strict(i, Last);                                                                       \
        return m_##Table[i].Field;                                                                         \
    }                                                                                                      \
    void set##Table##_##Field(qint16 i, T value)                                                           \
    {                                                                                                      \
        IndexRules::strict(i, Last);                                                                       \
        m_##Table[i].Field = value;                                                                        \
        FlagStmt;                                                                                          \
    }

// Fifteen pairs per table, one per LinearityEntry field, named Table_Field: QV_LINEAR_TABLE(LS, 1,
// ...) yields setLS_Ratio(1, x), which stores m_LS[1].Ratio and raises m_Change_LSData[1].
#define QV_LINEAR_TABLE(Table, Last, ElemVol, FlagStmt)                                                    \
    QV_LINEAR(Table, Last, QString, Name, FlagStmt)                                                        \
    QV_LINEAR(Table, Last, float, FullScale, FlagStmt)                                                     \
    QV_LINEAR(Table, Last, float, Digit, FlagStmt)                                                         \
    QV_LINEAR(Table, Last, qint16, Point, FlagStmt)                                                        \
    QV_LINEAR(Table, Last, QString, Unit, FlagStmt)                                                        \
    QV_LINEAR(Table, Last, ElemVol, elem_vol, FlagStmt)                                                    \
    QV_LINEAR(Table, Last, float, Ratio, FlagStmt)                                                         \
    QV_LINEAR(Table, Last, double, Linear1_a, FlagStmt)                                                    \
    QV_LINEAR(Table, Last, double, Linear1_b, FlagStmt)                                                    \
    QV_LINEAR(Table, Last, double, Linear1_c, FlagStmt)                                                    \
    QV_LINEAR(Table, Last, double, Linear1_d, FlagStmt)                                                    \
    QV_LINEAR(Table, Last, double, Linear2_a, FlagStmt)                                                    \
    QV_LINEAR(Table, Last, double, Linear2_b, FlagStmt)                                                    \
    QV_LINEAR(Table, Last, double, Linear2_c, FlagStmt)                                                    \
    QV_LINEAR(Table, Last, double, Linear2_d, FlagStmt)

// Table sizes are fixed by the arrays declared at the end; the gas-factor lists are the tables
// whose length changes, through setFGasSize and the grow(i) call in each F-n setter.
class clsInstrument
{
public:
    // Strict per-gas accessors accept 0 to LastChannel, but SetChangeFlags loops below it, so
    // channel 8's per-gas flags are left out of bulk writes.
    static constexpr int LastChannel = 8;    // per-gas array 0 to 8
    // Both lists and their flag arrays hold 129 slots; ClearDatas and SetChangeFlags stop below
    // ListEntries - 1 and so skip slot 128.
    static constexpr int ListEntries = 129;  // station and user lists 0 to 128
    // Bound used by FGasSize and setFGasSize, which check it inline instead of through IndexRules.
    static constexpr int GasFactorLists = 7; // one per channel 0 to 6

    // Delegates to ClearDatas, so a new record and a reset one hold the same defaults.
    clsInstrument();

    // Resets the record to its defaults and clears the change flags (see the .cpp for what it keeps).
    void ClearDatas();
    // Writes `flags` into every change flag except the seven that stay outside (flow level, pressure
    // offset, the four bump test items and IsCustom), and the list flags of entry 128.
    void SetChangeFlags(bool flags);
    // Inherits SetChangeFlags' exclusions: the seven skipped scalar flags, channel 8's per-gas
    // flags and the entry-128 list flags survive it, and lowering them takes their own setChange_
    // calls.
    void ClearChangeFlags() { SetChangeFlags(false); }

    // Fills identity, interval and channel set-up from the stored log header of that row number and
    // model, without a reset and without touching a change flag. Does nothing when the data base file
    // or the row is missing; engine errors go to the caller.
    void LoadDatabase(qint64 SeqNo, const QString& ModelName);
    // Replaces this instrument's rows of the latest calibration (and, with the bump test function,
    // the latest bump test) tables with the values now held. Always returns false.
    bool HistoryUpdate() const;

    // ---- Identity and link texts ----
    // The IDs are trimmed on the way in and out; an empty ID reads as a run of dashes.
    QString SerialNo() const;
    // Each setter raises its own flag, F_SerialNo, F_DummySerial, F_StationID or F_UserID, read
    // back through the Change_ accessor of the same name; DummySerial uses the separate
    // DispSerialNo2 kind.
    void setSerialNo(const QString& value);
    QString DummySerial() const;
    void setDummySerial(const QString& value);
    QString StationID() const;
    void setStationID(const QString& value);
    QString UserID() const;
    void setUserID(const QString& value);

    // The plain QV_SCALAR members of this group (RomNumber, SUM, Key, MessageString, FailLine,
    // CommFlags) have no change flag, so storing them never marks the record changed.
    QV_SCALAR(qint32, RomNumber, setRomNumber)
    QV_SCALAR(QString, SUM, setSUM)
    QV_SCALAR_F(QString, SpecNo, setSpecNo, F_SpecNo)
    QV_SCALAR_F(QString, SpecType, setSpecType, F_SpecType)
    QV_SCALAR(QString, Key, setKey)
    QV_SCALAR(QString, MessageString, setMessageString)
    QV_SCALAR(QString, FailLine, setFailLine)
    QV_SCALAR(bool, CommFlags, setCommFlags)

    // ---- Clock ----
    QV_SCALAR(QDateTime, SysDate, setSysDate)
    // How far the PC clock is ahead of the instrument clock, in milliseconds.
    QV_SCALAR(qint64, SysDateOffset, setSysDateOffset)
    QV_SCALAR_F(qint16, DateDispType, setDateDispType, F_DateDispType)

    // ---- Instrument-level switches and values ----
    QV_SCALAR_F(qint16, AlarmMode, setAlarmMode, F_AlarmMode)
    QV_SCALAR_F(qint16, CalLimit, setCalLimit, F_CalLimit)
    QV_SCALAR_F(qint16, CalCheck, setCalCheck, F_CalCheck)
    QV_SCALAR_F(qint16, DispCalLimit, setDispCalLimit, F_DispCalLimit)
    QV_SCALAR_F(qint16, AlarmOnOff, setAlarmOnOff, F_AlarmOnOff)
    QV_SCALAR_F(qint16, StelTwaOnOff, setStelTwaOnOff, F_StelTwaOnOff)
public:
    // The logging interval in seconds; storing the value it already holds does nothing at all.
    qint16 Intervals() const { return m_Intervals; }
    // Defined in the .cpp because of its comparison; it raises F_Interval, read back through
    // Change_Interval.
    void setIntervals(qint16 value);

    // F_BumpFunction, F_BumpLimit, F_BumpCheck, F_DispBumpLimit, F_FlowLevel and F_pressOffset are
    // raised by their setters below but are among the flags SetChangeFlags never writes.
    QV_SCALAR_F(qint16, BumpInitialGo, setBumpInitialGo, F_BumpInitialGo)
    QV_SCALAR_F(qint16, CalInitialGo, setCalInitialGo, F_CalInitialGo)
    QV_SCALAR(qint16, BLEfunction, setBLEfunction)
    QV_SCALAR_F(qint16, BLEsuspendON, setBLEsuspendON, F_BLEsuspendON)
    QV_SCALAR(qint16, LELtype, setLELtype)
    QV_SCALAR_F(qint16, BumpLimit, setBumpLimit, F_BumpLimit)
    QV_SCALAR_F(qint16, BumpFunction, setBumpFunction, F_BumpFunction)
    QV_SCALAR_F(qint16, LcdBackLight, setLcdBackLight, F_LcdBackLight)
    QV_SCALAR_F(qint16, autoBackLight, setAutoBackLight, F_autoBackLight)
    QV_SCALAR_F(qint16, LogOverWrite, setLogOverWrite, F_LogOverWrite)
    QV_SCALAR_F(qint16, BumpTime, setBumpTime, F_BumpTime)
    QV_SCALAR_F(qint16, BumpThreshold, setBumpThreshold, F_BumpThreshold)
    QV_SCALAR_F(qint16, BumpFailAfter, setBumpFailAfter, F_BumpFailAfter)
    QV_SCALAR_F(qint16, BumpFailCalTime, setBumpFailCalTime, F_BumpFailCalTime)
    QV_SCALAR_F(qint16, LcBhMode, setLcBhMode, F_LcBhMode)
    QV_SCALAR_F(qint16, BhTime, setBhTime, F_BhTime)
    QV_SCALAR_F(qint16, LcBuzzer, setLcBuzzer, F_LcBuzzer)
    QV_SCALAR_F(qint16, HcMode, setHcMode, F_HCMode)
    QV_SCALAR_F(qint16, AlarmO2, setAlarmO2, F_AlarmO2)
    QV_SCALAR_F(qint16, AutoZero, setAutoZero, F_AutoZero)
    QV_SCALAR_F(qint16, DemandZero, setDemandZero, F_DemandZero)
    QV_SCALAR_F(qint16, UseUserPassword, setUseUserPassword, F_UseUserPassword)
    QV_SCALAR_F(QString, UserPassword2, setUserPassword2, F_UserPassword2)
    QV_SCALAR_F(qint32, FlowLevel, setFlowLevel, F_FlowLevel)
    QV_SCALAR(qint16, FlowValue, setFlowValue)
    QV_SCALAR_F(qint16, PeakBar, setPeakBar, F_PeakBar)
    QV_SCALAR_F(qint16, Lc_PpmAuto, setLc_PpmAuto, F_Lc_PpmAuto)
    QV_SCALAR_F(qint16, DispID, setDispID, F_DispID)
    QV_SCALAR_F(qint16, DispBumpLimit, setDispBumpLimit, F_DispBumpLimit)
    QV_SCALAR_F(qint16, BumpCheck, setBumpCheck, F_BumpCheck)
    QV_SCALAR_F(qint16, LunchBreak, setLunchBreak, F_LunchBreak)
    QV_SCALAR_F(qint16, AlarmSilence, setAlarmSilence, F_AlarmSilence)
    QV_SCALAR_F(qint16, Confermation, setConfermation, F_Confermation)
    QV_SCALAR_F(qint16, pressOffset, setPressOffset, F_pressOffset)
    QV_SCALAR(qint16, ImportFlag, setImportFlag)

public:
    // ---- Station and user lists: entries 0 to 127 reachable, stored unchanged ----
    QString StationList(qint16 i) const;
    // A store marks only its own entry's flag; a rejected index stores and marks nothing.
    void setStationList(qint16 i, const QString& value);
    QString UserList(qint16 i) const;
    void setUserList(qint16 i, const QString& value);

    // ---- Positions and raw values ----
    // Display position of channel i (0 to 6); position 6 reads as channel 0's.
    qint16 PortCh(qint16 i) const;
    // Raises the single F_PortCh flag for any index; ShiftPositions stores through here too, so a
    // move leaves F_PortCh raised.
    void setPortCh(qint16 i, qint16 value);
    // Raw values 0 to 16, strict, with no change flag.
    qint16 AnalogValue(qint16 i) const;
    void setAnalogValue(qint16 i, qint16 value);
    QV_SCALAR(qint32, AdrealValue, setAdrealValue)

public:
    // ---- Per-gas channel identity and ranges (silent) ----
    QV_GAS(float, GasDesit, setGasDesit)
    QV_GAS(float, GasFullScale, setGasFullScale)
    QV_GAS_F(float, ratio, setRatio, Change_Ratio)
    QV_GAS(QString, gasName3, setGasName3)
    QV_GAS(QString, gasName, setGasName)
    QV_GAS(QString, IGName0, setIGName0)
    QV_GAS(QString, IGName1, setIGName1)
    QV_GAS(QString, IGName2, setIGName2)
    QV_GAS_F(qint16, GasPoint, setGasPoint, Change_GasPoint)
    QV_GAS(float, Factor_l, setFactor_l)
    QV_GAS(float, GasFullScale_l, setGasFullScale_l)
    QV_GAS(float, GasDigit_l, setGasDigit_l)
    QV_GAS(qint16, GasPoint_l, setGasPoint_l)
    QV_GAS(QString, GasUnit_l, setGasUnit_l)
    QV_GAS(bool, WarnIsLo, setWarnIsLo)
    QV_GAS(bool, AlarmIsLo, setAlarmIsLo)
    QV_GAS(bool, StelIsLo, setStelIsLo)
    QV_GAS(bool, TwaIsLo, setTwaIsLo)
    QV_GAS(bool, AutoCalIsLo, setAutoCalIsLo)
    QV_GAS(bool, BeforeIsLo, setBeforeIsLo)
    QV_GAS(bool, AfterIsLo, setAfterIsLo)
    QV_GAS(bool, BumpResultIsLo, setBumpResultIsLo)
    QV_GAS(bool, BumpConcentrationIsLo, setBumpConcentrationIsLo)
    QV_GAS(QString, GasUnit, setGasUnit)

    // ---- Per-gas alarm points and switches ----
    QV_GAS_STRICT_F(float, Warning, setWarning, Change_Warn, 7)
    QV_GAS_STRICT_F(float, Alarm, setAlarm, Change_Alarm, 7)
    QV_GAS_STRICT_F(float, Stel, setStel, Change_Stel, 7)
    QV_GAS_STRICT_F(float, Twa, setTwa, Change_Twa, 7)
    QV_GAS_F(float, AutoCalib, setAutoCalib, Change_AutoCal)
    QV_GAS_F(bool, GasEnabled, setGasEnabled, Change_GasEnable)
    QV_GAS_F(qint16, GasLifeWarning, setGasLifeWarning, Change_GasLifeWarning)
    QV_GAS_F(qint16, Zero, setZero, Change_Zero)
    QV_GAS(qint16, Suppress, setSuppress)
    QV_GAS_F(qint16, OverScale, setOverScale, Change_OverScale)
    QV_GAS(qint16, I2C, setI2C)
public:
    // Alternative gas selected; one flag for all channels.
    qint16 I2(qint16 i) const { return IndexRules::silent(i) ? m_gas[i].I2 : qint16(0); }
    // Silent: an index it rejects stores nothing and leaves F_I2 as it was.
    void setI2(qint16 i, qint16 value);
    // Wrange and SensorType are strict up to channel 8 and carry no flag.
    QV_GAS_STRICT(qint16, Wrange, setWrange)
    QV_GAS_STRICT(qint16, SensorType, setSensorType)
public:
    // Stored as a 16-bit integer: the setter rounds half to even, an overflow outside that range.
    float AlarmLoFlag(qint16 i) const;
    // The getter returns the stored whole number as a float, so a value of 2.5 reads back as 2 and
    // 3.5 as 4.
    void setAlarmLoFlag(qint16 i, float value);
    QV_GAS_STRICT(qint32, LimitValue, setLimitValue)

    // ---- Per-gas alarm-point and span tables (strict) ----
    QV_GAS_POINT(A7_1st, m_gas[i].Change_A7 = true)
    QV_GAS_POINT(A7_2nd, m_gas[i].Change_A7 = true)
    QV_GAS_POINT(A7_3rd, m_gas[i].Change_A7 = true)
    QV_GAS_POINT(A7_Stel, m_gas[i].Change_A7 = true)
    QV_GAS_POINT(A7_Twa, m_gas[i].Change_A7 = true)
    QV_GAS_POINT(SA_HI, m_gas[i].Change_SA = true)
    QV_GAS_POINT(S4_HILower, (void)0)
    QV_GAS_POINT(S4_HIUpper, (void)0)
    QV_GAS_POINT(B9_Lower, (void)0)
    QV_GAS_POINT(B9_Upper, (void)0)

    // ---- Instrument-wide tables of the inert gas mode ----
    QV_POINT(A3_1st, m_flags.set(F_A3))
    QV_POINT(A3_2nd, m_flags.set(F_A3))
    QV_POINT(A3_3rd, m_flags.set(F_A3))
    QV_POINT(A3_Stel, m_flags.set(F_A3))
    QV_POINT(A3_Twa, m_flags.set(F_A3))
    QV_POINT(A4_Lower, (void)0)
    QV_POINT(A4_Upper, (void)0)

public:
    // Three values, 0 to 2, strict and with no change flag; ClearDatas zeroes them.
    qint16 WB(qint16 i) const;
    void setWB(qint16 i, qint16 value);
    // These four texts have no change flag, and ClearDatas does not write them.
    QV_SCALAR(QString, LY_Lower, setLY_Lower)
    QV_SCALAR(QString, LY_Upper, setLY_Upper)
    QV_SCALAR(QString, LQ_Hi, setLQ_Hi)
    QV_SCALAR(QString, LQ_Lo, setLQ_Lo)

    // ---- Latest calibration and bump test as the instrument reports them (strict) ----
    QV_GAS_STRICT(QDateTime, SO_Hi_Date, setSO_Hi_Date)
    QV_GAS_STRICT(QString, SO_Hi_Before, setSO_Hi_Before)
    QV_GAS_STRICT(QString, SO_Hi_After, setSO_Hi_After)
    QV_GAS_STRICT(QDateTime, BO_Hi_Date, setBO_Hi_Date)
    QV_GAS_STRICT(QString, BO_Hi_Result, setBO_Hi_Result)
    QV_GAS_STRICT(QString, BO_Hi_Conc, setBO_Hi_Conc)
    QV_GAS_STRICT(qint16, CalCheckGas, setCalCheckGas)
    QV_GAS_STRICT(qint16, BumpCheckGas, setBumpCheckGas)

    // ---- Latest calibration and bump test in engineering units (silent) ----
    QV_GAS(QDateTime, CalibDate, setCalibDate)
    QV_GAS(float, CalibBefore, setCalibBefore)
    QV_GAS(float, CalibAfter, setCalibAfter)
    QV_GAS(QString, BeforeUnit, setBeforeUnit)
    QV_GAS(QString, AfterUnit, setAfterUnit)
    QV_GAS(QDateTime, BumpDates, setBumpDates)
    QV_GAS(float, BumpResult, setBumpResult)
    QV_GAS(float, BumpConcentration, setBumpConcentration)
    QV_GAS(QString, ResultUnit, setResultUnit)
    QV_GAS(QString, ConcentrationUnit, setConcentrationUnit)

    // ---- Statistics of a stored log (silent) ----
    QV_GAS(float, LogMax, setLogMax)
    QV_GAS(float, LogMin, setLogMin)
    QV_GAS(float, LogAvr, setLogAvr)
    QV_GAS(QDateTime, LogMaxDate, setLogMaxDate)
    QV_GAS(QDateTime, LogMinDate, setLogMinDate)

    // ---- Gas-factor library: seven lists, list n + 1 for channel n ----
public:
    // The last index of channel i's list (0 to 6); 0 and no effect for any other index.
    qint32 FGasSize(qint16 i) const;
    // The value goes to GasFactorList::resize as given; index i reaches the list that the F(i+1)
    // accessors use.
    void setFGasSize(qint16 i, qint32 value);
    // Getters read through at(i) and setters through grow(i) on list n - 1; the BaseGasFlag setter
    // converts with toByte first, so a value outside 0 to 255 throws Overflow before the list is
    // touched.
    QV_FGAS(1)
    QV_FGAS(2)
    QV_FGAS(3)
    QV_FGAS(4)
    QV_FGAS(5)
    QV_FGAS(6)
    QV_FGAS(7)
public:
    // Sensor code of channels 0 to 7.
    qint16 LK(qint16 i) const;
    // Strict over 0 to 7 with values 0 to 255; the byte conversion runs first, so an overflowing
    // value throws before a bad index is noticed.
    void setLK(qint16 i, qint16 value);

    // ---- Linearity tables: 31 entries (LI_) and 2 entries (LS_, each store flags its entry) ----
    QV_LINEAR_TABLE(LI, 30, qint16, (void)0)
    QV_LINEAR_TABLE(LS, 1, qint32, m_Change_LSData[i] = true)

    // ---- Change flags ----
public:
    // Enumerator order is the bit position in m_flags and ScalarFlagCount is the bitset's size, so
    // a new flag goes before ScalarFlagCount and is then covered by SetChangeFlags unless added to
    // its skip list.
    enum ScalarFlag {
        F_Interval, F_SpecType, F_FlowLevel, F_pressOffset, F_SpecNo, F_LcdBackLight, F_autoBackLight,
        F_AlarmOnOff, F_StelTwaOnOff, F_BumpTime, F_BumpThreshold, F_BumpFailAfter, F_BumpFailCalTime,
        F_LcBhMode, F_BhTime, F_LcBuzzer, F_LogOverWrite, F_Confermation, F_AlarmSilence, F_LunchBreak,
        F_CalCheck, F_CalLimit, F_DispCalLimit, F_CalInitialGo, F_BumpInitialGo, F_BumpFunction,
        // F_IsCustom has no value setter in this class, so only setChange_IsCustom changes it.
        F_BumpCheck, F_BumpLimit, F_DispBumpLimit, F_AutoZero, F_PeakBar, F_Lc_PpmAuto, F_IsCustom,
        F_DemandZero, F_UseUserPassword, F_UserPassword2, F_DispID, F_AlarmMode, F_AlarmO2, F_HCMode,
        // F_A3 is shared by the five A3 points, F_PortCh by every position and F_I2 by every
        // channel.
        F_DummySerial, F_SerialNo, F_StationID, F_UserID, F_A3, F_I2, F_PortCh, F_BLEsuspendON,
        F_DateDispType, ScalarFlagCount
    };

    // Each line expands to Change_ and setChange_ for one enumerator; setChange_ writes the bit
    // directly, which is how the seven flags skipped by SetChangeFlags are lowered.
    QV_FLAG(Interval)
    QV_FLAG(SpecType)
    QV_FLAG(FlowLevel)
    QV_FLAG(pressOffset)
    QV_FLAG(SpecNo)
    QV_FLAG(LcdBackLight)
    QV_FLAG(autoBackLight)
    QV_FLAG(AlarmOnOff)
    QV_FLAG(StelTwaOnOff)
    QV_FLAG(BumpTime)
    QV_FLAG(BumpThreshold)
    QV_FLAG(BumpFailAfter)
    QV_FLAG(BumpFailCalTime)
    QV_FLAG(LcBhMode)
    QV_FLAG(BhTime)
    QV_FLAG(LcBuzzer)
    QV_FLAG(LogOverWrite)
    QV_FLAG(Confermation)
    QV_FLAG(AlarmSilence)
    QV_FLAG(LunchBreak)
    QV_FLAG(CalCheck)
    QV_FLAG(CalLimit)
    QV_FLAG(DispCalLimit)
    QV_FLAG(CalInitialGo)
    QV_FLAG(BumpInitialGo)
    QV_FLAG(BumpFunction)
    QV_FLAG(BumpCheck)
    QV_FLAG(BumpLimit)
    QV_FLAG(DispBumpLimit)
    QV_FLAG(AutoZero)
    QV_FLAG(PeakBar)
    QV_FLAG(Lc_PpmAuto)
    QV_FLAG(IsCustom)
    QV_FLAG(DemandZero)
    QV_FLAG(UseUserPassword)
    QV_FLAG(UserPassword2)
    QV_FLAG(DispID)
    QV_FLAG(AlarmMode)
    QV_FLAG(AlarmO2)
    QV_FLAG(HCMode)
    QV_FLAG(DummySerial)
    QV_FLAG(SerialNo)
    QV_FLAG(StationID)
    QV_FLAG(UserID)
    QV_FLAG(A3)
    QV_FLAG(I2)
    QV_FLAG(PortCh)
    QV_FLAG(BLEsuspendON)
    QV_FLAG(DateDispType)

    QV_GAS_FLAG(Zero)
    QV_GAS_FLAG(OverScale)
    QV_GAS_FLAG(AutoCal)
    QV_GAS_FLAG(Ratio)
    QV_GAS_FLAG(Twa)
    QV_GAS_FLAG(Stel)
    QV_GAS_FLAG(Alarm)
    QV_GAS_FLAG(Warn)
    QV_GAS_FLAG(GasLifeWarning)
    QV_GAS_FLAG(GasEnable)
    QV_GAS_FLAG(GasPoint)

public:
    // The span and alarm-point group flags reach channel 8 and are strict.
    bool Change_SA(qint16 i) const;
    // Strict over 0 to 8; the A7 setters raise Change_A7 and the SA_HI setters raise Change_SA on
    // every channel, yet SetChangeFlags writes these only for channels 0 to 7.
    void setChange_SA(qint16 i, bool value);
    bool Change_A7(qint16 i) const;
    void setChange_A7(qint16 i, bool value);

    // Silent over the reachable entries; a rejected index reads false and ignores the write.
    bool Change_StationList(qint16 i) const;
    void setChange_StationList(qint16 i, bool value);
    bool Change_UserList(qint16 i) const;
    void setChange_UserList(qint16 i, bool value);

    // Entries 0 and 1, strict; each LS_ setter raises the entry it stored into, and SetChangeFlags
    // fills both.
    bool Change_LSData(qint16 i) const;
    void setChange_LSData(qint16 i, bool value);

private:
    // LogHeaderLoader assigns the private fields directly, so loading a log header moves no change
    // flag.
    friend class LogHeaderLoader;
    // Converts 0 to 255 to a byte and throws VbError Overflow for any other value; used by setLK
    // and the BaseGasFlag setters.
    static quint8 toByte(qint16 value);

    // One bit per ScalarFlag, all false when the record is constructed.
    std::bitset<ScalarFlagCount> m_flags;
    // Held in display form by the setters, ClearDatas and LogHeaderLoader; the getters apply
    // DispText again.
    QString m_SerialNo, m_DummySerial, m_StationID, m_UserID;
    qint16 m_Intervals = 0;
    // Indexed 0 to 128; the accessors' silent rule decides which of these indices callers can
    // reach.
    std::array<QString, ListEntries> m_StationList, m_UserList;
    std::array<bool, ListEntries> m_Change_StationList{}, m_Change_UserList{};
    // Seven slots: ClearDatas writes 0 to 5 with their own index, and PortCh(6) reads slot 0.
    std::array<qint16, 7> m_PortCh{};
    std::array<qint16, 17> m_AnalogValue{};
    // Nine channels; the per-gas change flags sit inside each GasChannel beside the values they
    // mark.
    std::array<GasChannel, LastChannel + 1> m_gas;
    std::array<qint16, 3> m_WB{};
    std::array<GasFactorList, GasFactorLists> m_fgas;
    // Sensor codes, one byte each, filled through toByte.
    std::array<quint8, 8> m_LK{};
    // LI entries 0 to 30 hold a 16-bit elem_vol and no change flag; LS entries 0 and 1 hold a
    // 32-bit elem_vol and are flagged per entry in m_Change_LSData.
    std::array<LinearityEntry<qint16>, 31> m_LI;
    std::array<LinearityEntry<qint32>, 2> m_LS;
    std::array<bool, 2> m_Change_LSData{};
};

#undef QV_SCALAR
#undef QV_SCALAR_F
#undef QV_FLAG
#undef QV_GAS_FLAG
#undef QV_GAS
#undef QV_GAS_F
#undef QV_GAS_STRICT
#undef QV_GAS_STRICT_F
#undef QV_GAS_POINT
#undef QV_POINT
#undef QV_FGAS
#undef QV_LINEAR
#undef QV_LINEAR_TABLE
