#pragma once

#include "platform/DialogService.h"

#include <QString>

#include <array>

// One gas a channel can be changed to (a "ChgGas" line of the settings file).
struct ChgGasEntry
{
    bool Enabled = false;  // listed by the gas selection dialog only when set
    QString Name;
    bool Locked = false;
    QString Unit;
    float FullScale = 0;
    float Digit = 0;  // value of one display digit
    qint16 Points = 0;  // decimal places
    float Warning = 0;
    float Alarm = 0;
    float Stel = 0;  // -10000: not set
    float Twa = 0;  // -10000: not set
    float Ratio = 0;  // not kept in the file
    float AutoCal = 0;
    qint16 Zero = 0;  // not kept in the file
};

// The program-wide settings that QV-4820.ini keeps from one run to the next. The start-up gives them
// their start values before the file is read; a key missing from the file leaves its field as it was.
struct IniSettings
{
    static constexpr int kGasChannels = 6;
    static constexpr int kChgGasEntries = 9;  // entries 0..7 are written; 8 is read only

    qint32 ExecuteCount = 0;
    bool SerialLogFile = false;
    QString FactoryRecordSuffix;
    qint16 CommPortNumber = 0;
    QString CommSettings;
    qint16 TimeoutSeconds = 0;
    qint16 ClearPollDelay = 0;  // link timer ticks between the polls of the data clear commands
    qint16 RetryCount = 0;
    bool AutoLoad = false;
    bool AutoRemove = false;
    bool AutoTerminate = false;
    FontChoice ProgramFont;  // name, size, bold, italic, underline
    std::array<qint32, 7> GraphColor{};  // gas channels 1..6, then the temperature (not in the file)
    qint16 LimitDays = 0;  // read, never written
    std::array<float, kGasChannels> CalibRange{};
    std::array<bool, 7> GasLocked{};  // slot 6 is not in the file
    std::array<float, kGasChannels> FactAutoCal{};
    std::array<std::array<ChgGasEntry, kChgGasEntries>, kGasChannels> ChgGas{};
    qint16 CalUnitOnWait = 0;
    qint16 CalSpanOnWait = 0;
    qint16 CalSpanOffWait = 0;
    std::array<float, 2> PrtWidth{};  // printed data line, printed scale line
    bool CompletelyView = false;
    qint16 TrendSearchBefore = 0;
    qint16 TrendSearchAfter = 0;
    bool CompletelyRead = false;
    // The administrator password as a salted slow hash of its upper-cased text, never the text
    // itself (see AdminPassword.h); empty until the start-up sets the default.
    QString AdminPassword;
    QString DataLocation;
};

IniSettings& gIniSettings();
void resetIniSettings();
