#pragma once

#include <QString>
#include <functional>

// Text in the 8-bit code page of the loaded language (CodePage::Ansi), no byte-order mark, each
// line ended by CR LF: `produce` hands the lines to the sink one by one. A character the page cannot
// hold is written as "?". The file at `path` is replaced only once the new one is whole (see
// SaveFileAtOnce); returns the reason of a failure, or an empty text.
using AnsiLineSink = std::function<void(const QString& line)>;
QString WriteAnsiTextFile(const QString& path, const std::function<void(const AnsiLineSink&)>& produce);
