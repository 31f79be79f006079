#pragma once

#include <QByteArray>
#include <QString>

// Texts in the Windows "ANSI" code pages that the instrument, its memory image and the settings of
// the original use: 1252 (Western) and 932 (Japanese, Shift-JIS with the Windows extensions).
// The current ANSI page follows the loaded language table.
namespace CodePage {

constexpr int Western = 1252;
constexpr int Japanese = 932;

// The current ANSI code page (1252 until set).
int Ansi();
// Accepts 1252 and 932; any other page is VbError::InvalidProcedureCall and changes nothing.
void setAnsi(int codePage);

// Bytes of the given page as text. Bytes the page does not define come out as U+FFFD, except the
// five bytes 1252 leaves open (0x81, 0x8D, 0x8F, 0x90, 0x9D), which come out as the control
// characters of the same number, as Windows gives them.
QString ToUnicode(const QByteArray& bytes, int codePage);
// Text as bytes of the given page; a character the page cannot hold becomes "?".
QByteArray FromUnicode(const QString& text, int codePage);

inline QString AnsiToText(const QByteArray& bytes) { return ToUnicode(bytes, Ansi()); }
inline QByteArray TextToAnsi(const QString& text) { return FromUnicode(text, Ansi()); }

// The character code of a text's first character in the ANSI page: 0 to 255 for a single byte,
// a double-byte character as lead * 256 + trail taken as a signed 16-bit number (as the original's
// Asc gave it). An empty text is VbError::InvalidProcedureCall.
int AnsiAsc(const QString& text);
// The character of an ANSI code: 0 to 255, or a double-byte code as AnsiAsc gives it.
QString AnsiChr(int code);

} // namespace CodePage
