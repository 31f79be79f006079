#pragma once

#include <QString>
#include <QStringList>
#include <vector>

// The parameters of the instrument's setting block, in page order: where each lies in the 512-byte
// setting-change page, how many bytes decide a change, its label and how its value is shown.
// Multi-byte numbers are stored low byte first.
namespace SettingParameters {

enum class Shown : quint8 {
    Byte,       // 0 to 255
    Word,       // 16-bit unsigned
    Long,       // 32-bit
    OnOff,      // "ON" / "OFF"
    Choice,     // a text of the row's list
    SensorType, // the sensor type name
    Text,       // bytes in the instrument's code page, 0 read as a blank, not trimmed
    ValueCode,  // alarm value code, or one of the marks "Off", "Invalid", "FFFF"
    Digits,     // each byte in decimal, no separator
    BarList,    // each byte in decimal, "|" between them
    FourDigits, // Word with at least four digits
    JoinedText, // Text at Offset followed by Text at TailOffset
};

enum class ChoiceList : quint8 { None, Ratio, DateFormat, UpsideDown, Language };

struct Parameter
{
    qint16 Offset = 0;
    qint16 Bytes = 0;
    // Label as shown; a member of a group row already carries its gas number.
    QString Label;
    Shown Kind = Shown::Byte;
    ChoiceList Choices = ChoiceList::None;
    // Password numbers: listed when they change, never shown.
    bool Hidden = false;
    // The second text of a JoinedText row.
    qint16 TailOffset = 0;
    qint16 TailBytes = 0;
};

// Every parameter, group rows expanded to their seven members, in page order (143 entries).
const std::vector<Parameter>& List();

// The texts of a choice list, by byte value.
const QStringList& ChoiceTexts(ChoiceList list);

} // namespace SettingParameters
