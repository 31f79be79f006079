/*
 * These are the key texts that start the lines of the settings file, each followed by
 * tab-separated values, and the writer emits them exactly as spelled. A file saved by one run is
 * read by the next, so changing any of these texts stops lines already on disk from matching.
 */
#pragma once

#include <QString>

// The keys of the settings file as they are written; the reader compares them in upper case.
namespace IniKeys {
inline const QString ExecuteCount = QStringLiteral("Execute Count");
inline const QString SerialLogFile = QStringLiteral("Serial Log File");
inline const QString FactoryRecordSuffix = QStringLiteral("Factory Record Suffix");
// The text differs from the constant's name, and only the text is stored in the file.
inline const QString CommPortNumber = QStringLiteral("IrCOMM Num");
inline const QString CommSettings = QStringLiteral("COMM Settings");
inline const QString Timeout = QStringLiteral("Timeout");
inline const QString Delay = QStringLiteral("Delay");
inline const QString Retry = QStringLiteral("Retry");
inline const QString AutoLoadMode = QStringLiteral("Auto Load Mode");
inline const QString Font = QStringLiteral("Font");
inline const QString GraphColor = QStringLiteral("Graph Color");
// WriteIniFileLines writes no line with this key, so LimitDays is read from the file but not saved
// by it.
inline const QString LimitDays = QStringLiteral("LIMITDAYS");
inline const QString CalibRange = QStringLiteral("Calib. Range");
inline const QString DefaultValue1 = QStringLiteral("DefaultValue1");
inline const QString DefaultValue2 = QStringLiteral("DefaultValue2");
inline const QString GasInst = QStringLiteral("Gas Inst");
inline const QString ChgGas = QStringLiteral("ChgGas");
inline const QString CalUnitOnWait = QStringLiteral("CalUnitOnWait");
inline const QString CalSpanOnWait = QStringLiteral("CalSpanOnWait");
inline const QString CalSpanOffWait = QStringLiteral("CalSpanOffWait");
inline const QString DataSelect = QStringLiteral("Data Select");
inline const QString SizeValues = QStringLiteral("Size Values");
inline const QString PrtWidth = QStringLiteral("Prt Width");
inline const QString CompletelyView = QStringLiteral("Completely View");
inline const QString TrendSearch = QStringLiteral("Trend Search");
inline const QString CompletelyRead = QStringLiteral("Completely Read");
// The administrator password hash is stored under this key, and the key text itself has no link to
// the password.
inline const QString AdminPassword = QStringLiteral("QV-4820");  // the model name
inline const QString DataLocation = QStringLiteral("DataLocation");
}  // namespace IniKeys
