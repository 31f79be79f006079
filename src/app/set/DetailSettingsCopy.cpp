/*
 * Copies the detail settings between two instruments, either in full or only the items whose
 * change flag is set in the source. CopyDetailSettings copies the grid rows from the
 * DetailSettingRows table, then both ID lists, then the identity and per-channel gas items. The
 * full path covers channels 0 to 6, plus ROM number, dates, gas names, desits, units, full scales
 * and auto calibration. The changed-only path covers channels 0 to 3 and reads none of those extra
 * items. Every value is assigned through the target's setter.
 */
#include "app/set/DetailSettingsCopy.h"

#include "app/set/DetailSettingRows.h"
#include "instrument/clsInstrument.h"

namespace {

// Both lists are walked over these 128 entries in either mode.
constexpr qint16 kListEntries = 128;  // entries 0 to 127 of the station and user lists
constexpr qint16 kLastFullChannel = 6;
constexpr qint16 kLastChangedChannel = 3;

void copyRows(clsInstrument& target, const clsInstrument& source, bool changedOnly)
{
    // Row 0 is the heading. Rows without a setter (19, 20, 23) are skipped by the r.set test.
    // Every table row that has a setter also has a getter and a change flag, so the later
    // member-pointer calls never go through null.
    for (int row = 1; row < DetailSettingRows::kRows; ++row) {
        const DetailSettingRows::Row r = DetailSettingRows::At(row);
        if (r.set && (!changedOnly || (source.*r.changed)()))
            (target.*r.set)((source.*r.get)());
    }
    // The flow level is a read-only row with no setter in the table, so it is copied here with its
    // own change flag.
    if (!changedOnly || source.Change_FlowLevel())
        target.setFlowLevel(source.FlowLevel());
}

void copyLists(clsInstrument& target, const clsInstrument& source, bool changedOnly)
{
    for (qint16 i = 0; i < kListEntries; ++i) {
        // The station and user entries are tested on their own flags, so a change to one list
        // never pulls in the other.
        if (!changedOnly || source.Change_StationList(i))
            target.setStationList(i, source.StationList(i));
        if (!changedOnly || source.Change_UserList(i))
            target.setUserList(i, source.UserList(i));
    }
}

void copyIdentityInFull(clsInstrument& target, const clsInstrument& source)
{
    // Items the dialog only keeps are copied too, so the work copy carries them back unchanged.
    target.setRomNumber(source.RomNumber());
    target.setUserID(source.UserID());
    target.setStationID(source.StationID());
    target.setSerialNo(source.SerialNo());
    target.setSysDate(source.SysDate());
    target.setSysDateOffset(source.SysDateOffset());
    target.setDummySerial(source.DummySerial());
    target.setSpecType(source.SpecType());
    target.setUseUserPassword(source.UseUserPassword());
    target.setUserPassword2(source.UserPassword2());
    // Inclusive bound: seven channels, 0 to 6.
    for (qint16 ch = 0; ch <= kLastFullChannel; ++ch) {
        target.setGasName(ch, source.gasName(ch));
        target.setGasDesit(ch, source.GasDesit(ch));
        target.setGasPoint(ch, source.GasPoint(ch));
        target.setGasUnit(ch, source.GasUnit(ch));
        target.setGasFullScale(ch, source.GasFullScale(ch));
        target.setGasEnabled(ch, source.GasEnabled(ch));
        target.setWarning(ch, source.Warning(ch));
        target.setAlarm(ch, source.Alarm(ch));
        target.setStel(ch, source.Stel(ch));
        target.setTwa(ch, source.Twa(ch));
        target.setAutoCalib(ch, source.AutoCalib(ch));
        target.setZero(ch, source.Zero(ch));
        target.setOverScale(ch, source.OverScale(ch));
    }
}

void copyChangedIdentity(clsInstrument& target, const clsInstrument& source)
{
    if (source.Change_UserID())
        target.setUserID(source.UserID());
    if (source.Change_StationID())
        target.setStationID(source.StationID());
    if (source.Change_SerialNo())
        target.setSerialNo(source.SerialNo());
    if (source.Change_DummySerial())
        target.setDummySerial(source.DummySerial());
    if (source.Change_SpecType())
        target.setSpecType(source.SpecType());
    if (source.Change_UseUserPassword())
        target.setUseUserPassword(source.UseUserPassword());
    if (source.Change_UserPassword2())
        target.setUserPassword2(source.UserPassword2());
    // Only channels 0 to 3 are read here. Change flags on channels 4 to 6 are not consulted, so
    // those channels never come back.
    for (qint16 ch = 0; ch <= kLastChangedChannel; ++ch) {
        if (source.Change_GasPoint(ch))
            target.setGasPoint(ch, source.GasPoint(ch));
        if (source.Change_GasEnable(ch))
            target.setGasEnabled(ch, source.GasEnabled(ch));
        if (source.Change_Warn(ch))
            target.setWarning(ch, source.Warning(ch));
        if (source.Change_Alarm(ch))
            target.setAlarm(ch, source.Alarm(ch));
        if (source.Change_Stel(ch))
            target.setStel(ch, source.Stel(ch));
        if (source.Change_Twa(ch))
            target.setTwa(ch, source.Twa(ch));
        if (source.Change_Zero(ch))
            target.setZero(ch, source.Zero(ch));
        if (source.Change_OverScale(ch))
            target.setOverScale(ch, source.OverScale(ch));
    }
}

}  // namespace

void CopyDetailSettings(clsInstrument& target, const clsInstrument& source, bool changedOnly)
{
    // Grid rows first, then the lists, then identity. Each step writes disjoint items, so the
    // order does not change the result.
    copyRows(target, source, changedOnly);
    copyLists(target, source, changedOnly);
    if (changedOnly)
        copyChangedIdentity(target, source);
    else
        copyIdentityInFull(target, source);
}
