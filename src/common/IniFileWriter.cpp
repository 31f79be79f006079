/*
 * Builds the whole settings file as text in memory and saves it in one step. WriteIniFileLines
 * reads the global settings and passes one IniLines buffer through the header, the program lines,
 * the caller's instrument lines, the changeable gas table and the tail. That call order is the
 * order of the lines in the file. Window-owned values (colours, size, log grouping boxes) come
 * from the IniWindowItems passed in, not from the settings. The text is encoded as UTF-8 and
 * handed to SaveFileAtOnce, and any failure it reports becomes a VbError carrying the path.
 */
#include "common/IniFile.h"

#include "common/IniKeys.h"
#include "common/IniLines.h"
#include "common/IniSettings.h"
#include "common/IniValue.h"
#include "common/IniWindowItems.h"
#include "common/SaveFileAtOnce.h"
#include "common/VbDateFormat.h"
#include "platform/VbError.h"

#include <QDateTime>
#include <QIODevice>
#include <QStringList>

namespace {

using namespace IniValue;
using namespace IniWrite;

void writeHeader(IniLines& out)
{
    // The header is only comment lines that start with ';', plus one blank line, and only the date
    // line changes from one save to the next.
    out.line(QStringLiteral(";"));
    out.line(QStringLiteral(";            QV-4820 Data logger program"));
    // Formats the current local time with the "General Date" pattern, so two saves differ here
    // even when no setting changed.
    out.line(QStringLiteral(";      Last update = ")
             + VbDateFormat::Format(QDateTime::currentDateTime(), QStringLiteral("General Date")));
    out.line(QStringLiteral(";         Delimiter is tab,comma(,) character"));
    out.line(QStringLiteral(";           This file is changed set menu"));
    out.line(QStringLiteral(";"));
    out.line(QStringLiteral(";"));
    out.line({});
}

void writeProgramLines(IniLines& out, const IniSettings& s, const IniWindowItems& window)
{
    // Writes one more than the stored count, so the next start reads this run as counted; s itself
    // is not changed here.
    out.key(IniKeys::ExecuteCount, num(s.ExecuteCount + 1));
    out.key(IniKeys::SerialLogFile, SwitchText(s.SerialLogFile));
    out.key(IniKeys::FactoryRecordSuffix, s.FactoryRecordSuffix);
    out.key(IniKeys::CommPortNumber, num(s.CommPortNumber));
    out.key(IniKeys::CommSettings, s.CommSettings);
    // A zero field is written as a default instead: TimeoutSeconds 0 gives 3, ClearPollDelay 0
    // gives 50 and RetryCount 0 gives 3; any other value is written as it is.
    out.key(IniKeys::Timeout, num(s.TimeoutSeconds == 0 ? 3 : s.TimeoutSeconds));
    out.key(IniKeys::Delay, num(s.ClearPollDelay == 0 ? 50 : s.ClearPollDelay));
    out.key(IniKeys::Retry, num(s.RetryCount == 0 ? 3 : s.RetryCount));

    out.note(QStringLiteral("; Formats = Autoload enable, Auto remove data enable"));
    // Three True/False values go on one tab-separated line, and AutoTerminate follows the two the
    // note names.
    out.key(IniKeys::AutoLoadMode, {BooleanText(s.AutoLoad), BooleanText(s.AutoRemove), BooleanText(s.AutoTerminate)});

    out.note(QStringLiteral("; Formats = Name , Size , Bold , Italic , Underline (Font setting)"));
    const FontChoice& f = s.ProgramFont;
    // The font name is wrapped in single quotes, so spaces stay inside one value; with a '.'
    // decimal point a size of 9.75 is written "9.75" and 10 is written "10".
    out.key(IniKeys::Font, {quoted(f.Name), FontSizeText(static_cast<float>(f.Size)), BooleanText(f.Bold),
                            BooleanText(f.Italic), BooleanText(f.Underline)});

    out.note(QStringLiteral("; Formats = Scale , Back , Cursor (RGB) (Color datas), Gas1, Gas2, Gas3, Gas4, Gas5, Gas6"));
    // Nine values: the three window colours first, then one per gas channel; GraphColor slot 6 is
    // not written.
    QStringList colors{num(window.ScaleColor()), num(window.BackColor()), num(window.CursorColor())};
    for (int i = 0; i < IniSettings::kGasChannels; ++i)
        colors << num(s.GraphColor[i]);
    out.key(IniKeys::GraphColor, colors);

    out.note(QStringLiteral("; Formats = Gas1...Gas6 (Calibration Range ... Serial Value Format)"));
    QStringList ranges;
    // One value for each gas channel, in channel order.
    for (float r : s.CalibRange)
        ranges << SingleText(r);
    out.key(IniKeys::CalibRange, ranges);
    out.line({});
}

void writeChangeableGases(IniLines& out, const IniSettings& s)
{
    out.line({});
    out.line(QStringLiteral(";"));
    out.line(QStringLiteral(";Changed Gas Lists"));
    out.line(QStringLiteral("; Format = GasNo , No , Name , Enabled , Locked , Points , Unit , Warning , Alarm , STEL , "
                            "TWA , Digit , FullSacle , AutoCal"));
    out.line(QStringLiteral(";"));
    // Each channel gets its own "; GasNo n" comment, then its entries numbered from 1; Enabled is
    // written in upper case, unlike the other booleans on the line.
    for (int ch = 0; ch < IniSettings::kGasChannels; ++ch) {
        out.line(QStringLiteral("; GasNo ") + num(ch + 1));
        for (int n = 0; n < 8; ++n) {  // the ninth entry is not kept
            const ChgGasEntry& e = s.ChgGas[ch][n];
            out.key(IniKeys::ChgGas,
                    {num(ch + 1), num(n + 1), quoted(e.Name), UpperBooleanText(e.Enabled), BooleanText(e.Locked),
                     num(e.Points), quoted(e.Unit), SingleText(e.Warning), SingleText(e.Alarm), SingleText(e.Stel),
                     SingleText(e.Twa), SingleText(e.Digit), SingleText(e.FullScale), SingleText(e.AutoCal)});
        }
    }
    out.line(QStringLiteral(";"));
}

void writeTail(IniLines& out, const IniSettings& s, const IniWindowItems& window)
{
    out.line(QStringLiteral("; Calibration Timer 1 : Cal.Unit On After Zero Calib, Bitween wait time."));
    out.key(IniKeys::CalUnitOnWait, num(s.CalUnitOnWait));
    out.line(QStringLiteral("; Calibration Timer 2 : Span Gas valve On To Span Calib, Bitween wait time."));
    out.key(IniKeys::CalSpanOnWait, num(s.CalSpanOnWait));
    out.line(QStringLiteral("; Calibration Timer 3 : Span valve Off After Cal.Unit Off, Bitween wait time."));
    out.key(IniKeys::CalSpanOffWait, num(s.CalSpanOffWait));

    out.line({});
    out.line(QStringLiteral("; "));
    out.line(QStringLiteral("; Format = SerialNo,StationID,UserID"));
    QStringList boxes;
    // A box is written True only when the window reports exactly 1; any other value is written as
    // False.
    for (int i = 0; i < 3; ++i)
        boxes << BooleanText(window.chkLogValue(i) == 1);
    out.key(IniKeys::DataSelect, boxes);

    out.note(QStringLiteral("; Formats = Form status , Form width , Form height (Twips value)"));
    // Width and height are written in twips as the window reports them, and the window state as
    // its number.
    out.key(IniKeys::SizeValues, {num(window.WindowState()), SingleText(window.Width()), SingleText(window.Height())});
    out.note(QStringLiteral("; Formats = Printing Data Line Width, Printing Scale Line Width"));
    out.key(IniKeys::PrtWidth, {SingleText(s.PrtWidth[0]), SingleText(s.PrtWidth[1])});
    out.note(QStringLiteral("; Format = True or False"));
    out.key(IniKeys::CompletelyView, BooleanText(s.CompletelyView));
    out.note(QStringLiteral("; ; Format = Before Event , After Event"));
    out.key(IniKeys::TrendSearch, {num(s.TrendSearchBefore), num(s.TrendSearchAfter)});

    out.line({});
    out.line(QStringLiteral(";"));
    out.key(IniKeys::CompletelyRead, BooleanText(s.CompletelyRead));
    out.line(QStringLiteral(";"));
    // Only ever the hash (AdminPassword.h), never the password.
    out.key(IniKeys::AdminPassword, s.AdminPassword);
    out.line(QStringLiteral(";"));
    // DataLocation is the last line written, and no blank line follows it.
    out.key(IniKeys::DataLocation, s.DataLocation);
}

}  // namespace

void WriteIniFileLines(const IniWindowItems& window, const IniInstrumentLines& instrumentLines)
{
    // The settings are only read here; nothing in this writer changes them.
    const IniSettings& s = gIniSettings();
    IniLines out;
    writeHeader(out);
    writeProgramLines(out, s, window);
    // The caller supplies these lines, and calling it here puts them between the calibration
    // ranges and the gas table.
    instrumentLines(out, s);
    writeChangeableGases(out, s);
    writeTail(out, s, window);

    const QString path = IniFilePath();
    // The whole file is built and encoded once, so the save gets a single byte buffer.
    const QByteArray bytes = out.text().toUtf8();
    // The callback counts as successful only when every byte was written, so a short write is
    // reported as a failure; an empty returned text means the save succeeded.
    const QString failure = SaveFileAtOnce(path, [&](QIODevice& file) { return file.write(bytes) == bytes.size(); });
    // Any failure text from the save becomes a path access error that names the file.
    if (!failure.isEmpty())
        throw VbError(VbError::PathFileAccessError, path + QStringLiteral(": ") + failure);
}
