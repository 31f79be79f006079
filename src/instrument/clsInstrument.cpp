/*
 * Implements the instrument record's reset, its bulk change-flag writes, the log-header load and
 * the latest-history write, and the accessors too irregular for the header's macros. The
 * constructor runs ClearDatas, which stores defaults straight into fields, places the channels
 * through setPortCh and ends with ClearChangeFlags, so flags raised on the way are lowered again.
 * Both data base methods open the file named by gMain().DataBasePath and stop quietly when it is
 * unset or absent. Number conversions throw a VbError overflow instead of wrapping.
 */
#include "instrument/clsInstrument.h"

#include "instrument/GasInfoRecord.h"
#include "common/modHelpers.h"
#include "common/RoundHalfEven.h"
#include "common/modMain.h"
#include "instrument/LatestHistoryWriter.h"
#include "instrument/LogHeaderLoader.h"
#include "platform/Database.h"

#include <QFileInfo>

namespace
{
// Count text written into channel 6's five A7 points by ClearDatas in place of the usual
// asterisks.
const QString kNoAlarm = QStringLiteral("--------");
} // namespace

clsInstrument::clsInstrument()
{
    // The bitset starts all false, so on a new record even the seven flags that ClearDatas cannot
    // lower begin lowered.
    ClearDatas();
}

// On a record already in use, a reset leaves the seven flags skipped by SetChangeFlags and channel
// 8's per-gas flags as they were; this method also does not write SpecNo, the gas-factor lists,
// the linearity tables, the LK codes or the analog values.
void clsInstrument::ClearDatas()
{
    m_Key.clear();
    m_MessageString.clear();
    m_CommFlags = false;
    m_UserID = DispText(QString(), DispUserId);
    m_StationID = DispText(QString(), DispStationId);
    m_SerialNo = DispText(QString(), DispSerialNo);
    m_DummySerial = DispText(QString(), DispSerialNo2);
    m_RomNumber = 0;
    m_SysDate = VbDate::Zero();
    m_SysDateOffset = 0;

    // Plain assignments to the members the macros declared, so none of these defaults raises a
    // change flag.
    m_HcMode = m_AlarmMode = m_Intervals = m_DispCalLimit = 0;
    m_CalLimit = 1;
    m_CalCheck = m_LogOverWrite = m_LcdBackLight = 0;
    m_AlarmO2 = 1;
    m_AutoZero = m_DemandZero = m_UseUserPassword = 0;
    m_UserPassword2 = QStringLiteral("8461");
    m_BLEfunction = 0;
    m_BumpFunction = m_autoBackLight = m_AlarmOnOff = m_StelTwaOnOff = m_BumpThreshold = m_BumpFailAfter = 1;
    m_BLEsuspendON = m_DateDispType = m_CalInitialGo = m_BumpInitialGo = m_PeakBar = m_Lc_PpmAuto = m_LELtype = 0;
    m_BumpTime = 2;
    m_BumpFailCalTime = m_LcBhMode = m_BhTime = m_LcBuzzer = 0;

    // Entries 0 to 127 become sixteen dashes; slot 128 is outside this loop and keeps whatever it
    // held.
    for (int i = 0; i < ListEntries - 1; ++i) {
        m_StationList[i] = QString(16, u'-');
        m_UserList[i] = QString(16, u'-');
    }

    m_SpecType = QStringLiteral("0");
    m_WB.fill(0);
    for (RangePoint* p : {&m_A4_Lower, &m_A4_Upper, &m_A3_1st, &m_A3_2nd, &m_A3_3rd, &m_A3_Stel, &m_A3_Twa})
        p->reset();

    // Straight into the fields: channels 7 and 8 keep these, 0 to 6 are overwritten below.
    for (GasChannel& g : m_gas) {
        // These -10000 defaults match what LogHeaderLoader writes into a channel whose row columns
        // are all empty.
        g.gasName.clear();
        g.AutoCalib = -10000;
        g.GasDesit = 0;
        g.GasEnabled = false;
        g.GasPoint = 0;
        g.Warning = g.Alarm = g.Stel = g.Twa = -10000;
        g.AlarmLoFlag = 0;
        g.CalibAfter = g.CalibBefore = -10000;
        g.CalibDate = VbDate::UnsetDate();
        g.GasLifeWarning = -10000;
        g.ratio = -10000;
        g.Suppress = g.Zero = g.OverScale = g.I2C = g.I2 = g.Wrange = g.SensorType = 0;
        g.GasFullScale_l = g.GasDigit_l = -10000;
        g.GasPoint_l = -10000;
        g.GasUnit_l = QStringLiteral("-10000");
        g.Factor_l = -10000;
        // All ten per-gas points of every channel go back to range H with asterisks before channel
        // 6's alarm points are rewritten below.
        for (RangePoint* p : {&g.S4_HILower, &g.S4_HIUpper, &g.SA_HI, &g.B9_Lower, &g.B9_Upper, &g.A7_1st,
                              &g.A7_2nd, &g.A7_3rd, &g.A7_Stel, &g.A7_Twa})
            p->reset();
    }
    // Channel 6 has no alarm points.
    GasChannel& g6 = m_gas[6];
    // Only the count text differs: the range stays H, and channel 6's SA, S4 and B9 points keep
    // their asterisks.
    for (RangePoint* p : {&g6.A7_1st, &g6.A7_2nd, &g6.A7_3rd, &g6.A7_Stel, &g6.A7_Twa})
        p->reset(kNoAlarm);

    // Called after the field defaults, so whatever SetGasInfo stores for these channels takes
    // their place.
    for (qint16 i = 0; i <= 6; ++i)
        SetGasInfo(GasInfoClearRequest(), *this, i);
    // Channel i gets 0-based position i; each call raises F_PortCh, which the flag clear below
    // lowers again.
    for (qint16 i = 0; i <= 5; ++i)
        setPortCh(i, i);

    // Must stay last, or the flags raised by the setter calls above would leave a fresh record
    // marked as changed.
    ClearChangeFlags();
}

void clsInstrument::SetChangeFlags(bool flags)
{
    // Walks the enumerators by value, so a flag added before ScalarFlagCount is included unless it
    // joins the seven cases below.
    for (int f = 0; f < ScalarFlagCount; ++f) {
        switch (f) {
        case F_FlowLevel:
        case F_pressOffset:
        case F_BumpFunction:
        case F_BumpCheck:
        case F_BumpLimit:
        case F_DispBumpLimit:
        case F_IsCustom:
            // These seven change only through their own setChange_ accessors or, where one exists,
            // their value's setter.
            break;
        default:
            m_flags.set(f, flags);
        }
    }
    // Stops below ListEntries - 1, so the flags of entry 128 are left alone.
    for (int i = 0; i < ListEntries - 1; ++i)
        m_Change_StationList[i] = m_Change_UserList[i] = flags;
    // i < LastChannel covers channels 0 to 7; channel 8's per-gas flags, its SA and A7 group flags
    // included, are not written.
    for (int i = 0; i < LastChannel; ++i) {
        GasChannel& g = m_gas[i];
        g.Change_Zero = g.Change_OverScale = g.Change_AutoCal = g.Change_Ratio = flags;
        g.Change_Twa = g.Change_Stel = g.Change_Alarm = g.Change_Warn = flags;
        g.Change_GasLifeWarning = g.Change_GasEnable = g.Change_GasPoint = flags;
        g.Change_SA = g.Change_A7 = flags;
    }
    m_Change_LSData.fill(flags);
}

void clsInstrument::LoadDatabase(qint64 SeqNo, const QString& ModelName)
{
    const QString path = gMain().DataBasePath;
    // Without a data base file the record is left exactly as it was.
    if (path.isEmpty() || !QFileInfo::exists(path))
        return;
    Database db(path);
    Recordset row = db.OpenRecordset(QStringLiteral("Select * From Log_Head Where SeqNo=? And Model=?"),
                                     {SeqNo, ModelName});
    if (row.RecordCount() < 1)
        return;
    // When several rows match, only the first is loaded.
    row.MoveFirst();
    LogHeaderLoader::Load(*this, row);
}

bool clsInstrument::HistoryUpdate() const
{
    const QString path = gMain().DataBasePath;
    if (path.isEmpty() || !QFileInfo::exists(path))
        return false;
    Database db(path);
    LatestHistoryWriter::Write(*this, db, QDateTime::currentDateTime());
    // Returned after a write just as after a missing file, so the result cannot tell the two
    // apart.
    return false;
}

// Normalising again on read means a field written without the setter still reads in display form.
QString clsInstrument::SerialNo() const { return DispText(m_SerialNo, DispSerialNo); }
void clsInstrument::setSerialNo(const QString& value)
{
    m_SerialNo = DispText(value, DispSerialNo);
    m_flags.set(F_SerialNo);
}

QString clsInstrument::DummySerial() const { return DispText(m_DummySerial, DispSerialNo2); }
void clsInstrument::setDummySerial(const QString& value)
{
    m_DummySerial = DispText(value, DispSerialNo2);
    m_flags.set(F_DummySerial);
}

QString clsInstrument::StationID() const { return DispText(m_StationID, DispStationId); }
void clsInstrument::setStationID(const QString& value)
{
    m_StationID = DispText(value, DispStationId);
    m_flags.set(F_StationID);
}

QString clsInstrument::UserID() const { return DispText(m_UserID, DispUserId); }
void clsInstrument::setUserID(const QString& value)
{
    m_UserID = DispText(value, DispUserId);
    m_flags.set(F_UserID);
}

void clsInstrument::setIntervals(qint16 value)
{
    if (value == m_Intervals)
        return;
    m_Intervals = value;
    // The flag is named after Interval, read back as Change_Interval.
    m_flags.set(F_Interval);
}

QString clsInstrument::StationList(qint16 i) const
{
    // An index that silent rejects reads as an empty text rather than raising an error.
    return IndexRules::silent(i, ListEntries - 1) ? m_StationList[i] : QString();
}

void clsInstrument::setStationList(qint16 i, const QString& value)
{
    if (!IndexRules::silent(i, ListEntries - 1))
        return;
    // Stored as given, with no DispText normalising, and only this entry's flag is raised.
    m_StationList[i] = value;
    m_Change_StationList[i] = true;
}

QString clsInstrument::UserList(qint16 i) const
{
    return IndexRules::silent(i, ListEntries - 1) ? m_UserList[i] : QString();
}

void clsInstrument::setUserList(qint16 i, const QString& value)
{
    if (!IndexRules::silent(i, ListEntries - 1))
        return;
    m_UserList[i] = value;
    m_Change_UserList[i] = true;
}

qint16 clsInstrument::PortCh(qint16 i) const
{
    IndexRules::strict(i, 6);
    return i == 6 ? m_PortCh[0] : m_PortCh[i];
}

void clsInstrument::setPortCh(qint16 i, qint16 value)
{
    IndexRules::strict(i, 6);
    m_PortCh[i] = value;
    // One flag covers every position, so moving a single channel marks the whole position set
    // changed.
    m_flags.set(F_PortCh);
}

qint16 clsInstrument::AnalogValue(qint16 i) const
{
    IndexRules::strict(i, 16);
    return m_AnalogValue[i];
}

void clsInstrument::setAnalogValue(qint16 i, qint16 value)
{
    IndexRules::strict(i, 16);
    m_AnalogValue[i] = value;
}

void clsInstrument::setI2(qint16 i, qint16 value)
{
    // Outside the silent range neither the value nor F_I2 changes.
    if (!IndexRules::silent(i))
        return;
    m_gas[i].I2 = value;
    m_flags.set(F_I2);
}

float clsInstrument::AlarmLoFlag(qint16 i) const
{
    IndexRules::strict(i, LastChannel);
    return m_gas[i].AlarmLoFlag;
}

void clsInstrument::setAlarmLoFlag(qint16 i, float value)
{
    IndexRules::strict(i, LastChannel);
    // Rounds half to even before the range test: 2.5 stores 2 and 3.5 stores 4; 32767.5 rounds to
    // 32768 and throws, while -32768.5 rounds to -32768 and is kept.
    const double rounded = roundHalfEven(double(value));
    // Written as a negated range test, so a NaN fails it as well and throws Overflow.
    if (!(rounded >= -32768.0 && rounded <= 32767.0))
        throw VbError(VbError::Overflow);
    m_gas[i].AlarmLoFlag = qint16(rounded);
}

qint16 clsInstrument::WB(qint16 i) const
{
    IndexRules::strict(i, 2);
    return m_WB[i];
}

void clsInstrument::setWB(qint16 i, qint16 value)
{
    IndexRules::strict(i, 2);
    m_WB[i] = value;
}

qint32 clsInstrument::FGasSize(qint16 i) const
{
    return i >= 0 && i < GasFactorLists ? m_fgas[i].lastIndex() : 0;
}

void clsInstrument::setFGasSize(qint16 i, qint32 value)
{
    // The value goes to resize as given; list i here is the one the F(i+1) accessors reach.
    if (i >= 0 && i < GasFactorLists)
        m_fgas[i].resize(value);
}

qint16 clsInstrument::LK(qint16 i) const
{
    IndexRules::strict(i, 7);
    return m_LK[i];
}

void clsInstrument::setLK(qint16 i, qint16 value)
{
    // The byte check comes before the index check, so setLK(9, 300) reports Overflow rather than a
    // subscript error; neither failure stores anything.
    const quint8 code = toByte(value);
    IndexRules::strict(i, 7);
    m_LK[i] = code;
}

bool clsInstrument::Change_SA(qint16 i) const
{
    IndexRules::strict(i, LastChannel);
    return m_gas[i].Change_SA;
}

void clsInstrument::setChange_SA(qint16 i, bool value)
{
    IndexRules::strict(i, LastChannel);
    m_gas[i].Change_SA = value;
}

bool clsInstrument::Change_A7(qint16 i) const
{
    IndexRules::strict(i, LastChannel);
    return m_gas[i].Change_A7;
}

void clsInstrument::setChange_A7(qint16 i, bool value)
{
    IndexRules::strict(i, LastChannel);
    m_gas[i].Change_A7 = value;
}

bool clsInstrument::Change_StationList(qint16 i) const
{
    // A rejected index reads false, the same as an unmarked entry.
    return IndexRules::silent(i, ListEntries - 1) && m_Change_StationList[i];
}

void clsInstrument::setChange_StationList(qint16 i, bool value)
{
    if (IndexRules::silent(i, ListEntries - 1))
        m_Change_StationList[i] = value;
}

bool clsInstrument::Change_UserList(qint16 i) const
{
    return IndexRules::silent(i, ListEntries - 1) && m_Change_UserList[i];
}

void clsInstrument::setChange_UserList(qint16 i, bool value)
{
    if (IndexRules::silent(i, ListEntries - 1))
        m_Change_UserList[i] = value;
}

bool clsInstrument::Change_LSData(qint16 i) const
{
    IndexRules::strict(i, 1);
    return m_Change_LSData[i];
}

void clsInstrument::setChange_LSData(qint16 i, bool value)
{
    IndexRules::strict(i, 1);
    m_Change_LSData[i] = value;
}

quint8 clsInstrument::toByte(qint16 value)
{
    // Both ends are checked: -1 and 256 throw, while 0 and 255 pass through unchanged.
    if (value < 0 || value > 255)
        throw VbError(VbError::Overflow);
    return quint8(value);
}
