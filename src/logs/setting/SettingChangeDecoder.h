#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// Compares two copies of the instrument's setting block, each kept as the hex text of page bytes
// 11 to 511 (two digits a byte), and writes one line per parameter that changed: its label, a tab
// and its value in the newer copy.
namespace SettingChangeDecoder {

constexpr int PageSize = 512;
// Page offset of the first byte of the hex text.
constexpr int BlockOffset = 11;

// The 512-byte page a hex text describes. A byte the text does not give (past its end, a pair
// that is not two hex digits) reads 0, as do bytes 0 to 10; digits past byte 511 are ignored.
QByteArray PageFromHex(const QString& hex);

// The lines of the parameters that differ, in page order; none when nothing changed.
QStringList ChangedLines(const QString& oldHex, const QString& newHex);

} // namespace SettingChangeDecoder
