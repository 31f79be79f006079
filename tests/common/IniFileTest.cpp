/*
 * Tests the settings file. WriteIniFile writes gIniSettings(), the instrument defaults held by a
 * clsInstrument and the window values as tab-separated lines, each ended by CR LF, in the start
 * folder. ReadIniFile reads them back into the same three places and returns the lines it had to
 * skip, each with its key. The SettingsFile fixture points gMain().StartFolder at a temporary
 * folder, fixes the number locale and resets the global settings before and after each test. Tests
 * cover a full round trip, the exact written layout, reading fallbacks, the older password form,
 * text encodings, and damaged lines that are skipped and reported while the lines after them are
 * still read.
 */
#include <gtest/gtest.h>

#include "common/AdminPassword.h"
#include "common/IniFile.h"
#include "instrument/InstrumentIniLines.h"
#include "common/IniSettings.h"
#include "common/IniWindowValues.h"
#include "common/modMain.h"
#include "instrument/clsInstrument.h"
#include "platform/VbError.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QRegularExpression>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>
#include <memory>

namespace {

class SettingsFile : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The C locale keeps number formatting independent of the machine running the tests;
        // TearDown puts the system locale back.
        QLocale::setDefault(QLocale::c());
        resetMainGlobals();
        resetIniSettings();
        ASSERT_TRUE(dir.isValid());
        gMain().StartFolder = dir.path();
        // Each test gets a fresh clsInstrument, so instrument defaults cannot carry over from one
        // test to the next.
        defaults = std::make_unique<clsInstrument>();
    }
    void TearDown() override
    {
        resetMainGlobals();
        resetIniSettings();
        QLocale::setDefault(QLocale::system());
    }

    void writeRaw(const QByteArray& bytes)
    {
        QFile f(IniFilePath());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    // Joins the lines with CR LF and ends the last one too, as the writer does.
    void writeLines(const QStringList& lines) { writeRaw((lines.join(QStringLiteral("\r\n")) + "\r\n").toUtf8()); }
    QString fileText() const
    {
        QFile f(IniFilePath());
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return QString::fromUtf8(f.readAll());
    }
    QStringList fileLines() const
    {
        // Text that ends in CR LF splits into an empty last piece; checking for it shows the final
        // line was ended too.
        QStringList lines = fileText().split(QStringLiteral("\r\n"));
        EXPECT_TRUE(lines.last().isEmpty());  // every line ends with CR LF
        lines.removeLast();
        return lines;
    }
    // Both calls work on the fixture's instrument and window, which the reader fills and tests
    // then inspect.
    IniSkippedLines read() { return ReadIniFile(*defaults, window); }
    void write() { WriteIniFile(*defaults, window); }

    QTemporaryDir dir;
    std::unique_ptr<clsInstrument> defaults;
    IniWindowValues window;
};

// Values unlike every start value and fallback, so a field that is not written or not read shows.
void fillEverything(IniSettings& s, clsInstrument& d, IniWindowValues& w)
{
    s.ExecuteCount = 41;
    s.SerialLogFile = true;
    s.FactoryRecordSuffix = QStringLiteral("_B");
    s.CommPortNumber = 7;
    s.CommSettings = QStringLiteral("921600,n,8,1");
    s.TimeoutSeconds = 5;
    s.ClearPollDelay = 60;
    s.RetryCount = 4;
    s.AutoLoad = true;
    s.AutoRemove = false;
    s.AutoTerminate = true;
    s.ProgramFont = FontChoice{QStringLiteral("DejaVu Sans Mono"), 10.5, true, false, true, false};
    for (int i = 0; i < 6; ++i) {
        // The colours 0x102030, 0x204060 and so on grow with the gas index, so a value read into
        // the wrong gas shows.
        s.GraphColor[i] = 0x102030 * (i + 1);
        s.CalibRange[i] = float(100 + i);
        s.GasLocked[i] = (i % 2) == 0;
        s.FactAutoCal[i] = 50.5f + i;
        const qint16 g = qint16(i);
        d.setGasName(g, QStringLiteral("Gas %1").arg(i));
        d.setGasEnabled(g, i != 3);
        d.setGasPoint(g, qint16(i % 3));
        d.setGasUnit(g, i == 0 ? QStringLiteral("%LEL") : QStringLiteral("ppm"));
        d.setWarning(g, 10.5f + i);
        d.setAlarm(g, 20.25f + i);
        // Gas 1 gets -10000, the value the reader stores when a STEL of -1 is read.
        d.setStel(g, i == 1 ? -10000.0f : 30.0f + i);
        d.setTwa(g, 0.125f * i);
        d.setGasDesit(g, 0.1f);
        d.setGasFullScale(g, 100.0f * (i + 1));
        d.setAutoCalib(g, 55.5f + i);
        for (int n = 0; n < 8; ++n) {
            ChgGasEntry& e = s.ChgGas[i][n];
            // Entries 0, 3 and 6 are disabled and the rest enabled; odd entries are locked.
            e.Enabled = (n % 3) != 0;
            e.Name = QStringLiteral("G%1-%2").arg(i).arg(n);
            e.Locked = (n % 2) == 1;
            e.Unit = QStringLiteral("vol%");
            e.FullScale = 1000.0f + n;
            e.Digit = 0.5f;
            e.Points = qint16(n % 4);
            e.Warning = 1.5f * n;
            e.Alarm = 2.5f * n;
            e.Stel = n == 2 ? -10000.0f : 3.5f * n;
            e.Twa = 4.5f * n;
            e.AutoCal = 6.25f * n;
        }
    }
    s.CalUnitOnWait = 45;
    s.CalSpanOnWait = 90;
    s.CalSpanOffWait = 46;
    s.PrtWidth = {2.5f, 3.0f};
    s.CompletelyView = true;
    s.TrendSearchBefore = -30;
    s.TrendSearchAfter = 45;
    s.CompletelyRead = true;
    // Only the hash is kept; the round trip checks that it also matches the password typed in
    // capitals.
    s.AdminPassword = HashAdminPassword(QStringLiteral("Secret"));
    s.DataLocation = QStringLiteral("/srv/qv data");

    d.setCalLimit(180);
    d.setLcdBackLight(15);
    d.setAlarmMode(0);
    d.setIntervals(60);
    d.setDispCalLimit(1);
    d.setCalCheck(2);
    d.setLogOverWrite(0);
    d.setFlowValue(200);
    d.setAlarmO2(0);
    d.setAutoZero(1);
    d.setDemandZero(0);

    w.windowState = 2;
    w.width = 12000;
    w.height = 9000.5f;
    w.chkLog = {1, 0, 1};
    w.scaleColor = 255;
    w.backColor = 0xFFFFFF;
    w.cursorColor = 0x00FF00;
}

}  // namespace

TEST_F(SettingsFile, WrittenFileReadsBackTheSameSettings)
{
    IniSettings& s = gIniSettings();
    fillEverything(s, *defaults, window);
    // A copy of the settings as written, since the reset and the read below replace the global.
    const IniSettings written = s;
    write();

    // Everything is reset, so only what the file holds can come back.
    resetIniSettings();
    defaults = std::make_unique<clsInstrument>();
    window = IniWindowValues{};
    read();

    const IniSettings& r = gIniSettings();
    // Reading raises the execute count by one: 41 is written and 42 comes back.
    EXPECT_EQ(r.ExecuteCount, written.ExecuteCount + 1);
    EXPECT_EQ(r.SerialLogFile, written.SerialLogFile);
    EXPECT_EQ(r.FactoryRecordSuffix, written.FactoryRecordSuffix);
    EXPECT_EQ(r.CommPortNumber, written.CommPortNumber);
    EXPECT_EQ(r.CommSettings, written.CommSettings);
    EXPECT_EQ(r.TimeoutSeconds, written.TimeoutSeconds);
    EXPECT_EQ(r.ClearPollDelay, written.ClearPollDelay);
    EXPECT_EQ(r.RetryCount, written.RetryCount);
    EXPECT_EQ(r.AutoLoad, written.AutoLoad);
    EXPECT_EQ(r.AutoRemove, written.AutoRemove);
    EXPECT_EQ(r.AutoTerminate, written.AutoTerminate);
    EXPECT_EQ(r.ProgramFont, written.ProgramFont);
    EXPECT_EQ(r.CalibRange, written.CalibRange);
    EXPECT_EQ(r.FactAutoCal, written.FactAutoCal);
    EXPECT_EQ(r.CalUnitOnWait, written.CalUnitOnWait);
    EXPECT_EQ(r.CalSpanOnWait, written.CalSpanOnWait);
    EXPECT_EQ(r.CalSpanOffWait, written.CalSpanOffWait);
    EXPECT_EQ(r.PrtWidth, written.PrtWidth);
    EXPECT_EQ(r.CompletelyView, written.CompletelyView);
    EXPECT_EQ(r.TrendSearchBefore, written.TrendSearchBefore);
    EXPECT_EQ(r.TrendSearchAfter, written.TrendSearchAfter);
    EXPECT_EQ(r.CompletelyRead, written.CompletelyRead);
    EXPECT_EQ(r.AdminPassword, written.AdminPassword);
    // The password check ignores case: "Secret" was hashed, and "SECRET" matches.
    EXPECT_TRUE(AdminPasswordMatches(r.AdminPassword, QStringLiteral("SECRET")));
    EXPECT_EQ(r.DataLocation, written.DataLocation);
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(r.GraphColor[i], written.GraphColor[i]);
        EXPECT_EQ(r.GasLocked[i], written.GasLocked[i]);
        for (int n = 0; n < 8; ++n) {
            const ChgGasEntry& a = r.ChgGas[i][n];
            const ChgGasEntry& b = written.ChgGas[i][n];
            EXPECT_EQ(a.Enabled, b.Enabled);
            EXPECT_EQ(a.Name, b.Name);
            EXPECT_EQ(a.Locked, b.Locked);
            EXPECT_EQ(a.Unit, b.Unit);
            EXPECT_EQ(a.FullScale, b.FullScale);
            EXPECT_EQ(a.Digit, b.Digit);
            EXPECT_EQ(a.Points, b.Points);
            EXPECT_EQ(a.Warning, b.Warning);
            EXPECT_EQ(a.Alarm, b.Alarm);
            EXPECT_EQ(a.Stel, b.Stel);
            EXPECT_EQ(a.Twa, b.Twa);
            EXPECT_EQ(a.AutoCal, b.AutoCal);
        }
        const qint16 g = qint16(i);
        EXPECT_EQ(defaults->gasName(g), QStringLiteral("Gas %1").arg(i));
        EXPECT_EQ(defaults->GasEnabled(g), i != 3);
        EXPECT_EQ(defaults->GasPoint(g), i % 3);
        EXPECT_EQ(defaults->GasUnit(g), i == 0 ? QStringLiteral("%LEL") : QStringLiteral("ppm"));
        EXPECT_EQ(defaults->Warning(g), 10.5f + i);
        EXPECT_EQ(defaults->Alarm(g), 20.25f + i);
        EXPECT_EQ(defaults->Stel(g), i == 1 ? -10000.0f : 30.0f + i);
        EXPECT_EQ(defaults->Twa(g), 0.125f * i);
        EXPECT_EQ(defaults->GasDesit(g), 0.1f);
        EXPECT_EQ(defaults->GasFullScale(g), 100.0f * (i + 1));
        EXPECT_EQ(defaults->AutoCalib(g), 55.5f + i);
    }
    EXPECT_EQ(defaults->CalLimit(), 180);
    EXPECT_EQ(defaults->LcdBackLight(), 15);
    EXPECT_EQ(defaults->AlarmMode(), 0);
    EXPECT_EQ(defaults->Intervals(), 60);
    EXPECT_EQ(defaults->DispCalLimit(), 1);  // written as a number, read back as one
    EXPECT_EQ(defaults->CalCheck(), 2);
    EXPECT_EQ(defaults->LogOverWrite(), 0);
    EXPECT_EQ(defaults->FlowValue(), 200);
    EXPECT_EQ(defaults->AlarmO2(), 0);
    EXPECT_EQ(defaults->AutoZero(), 1);
    EXPECT_EQ(defaults->DemandZero(), 0);

    EXPECT_EQ(window.windowState, 0);  // written, not read back
    EXPECT_EQ(window.width, 12000.0f);
    EXPECT_EQ(window.height, 9000.5f);
    EXPECT_EQ(window.chkLog, (std::array<qint16, 3>{1, 0, 1}));
    EXPECT_EQ(window.scaleColor, 255);
    EXPECT_EQ(window.backColor, 0xFFFFFF);
    EXPECT_EQ(window.cursorColor, 0x00FF00);
}

TEST_F(SettingsFile, WrittenLayout)
{
    IniSettings& s = gIniSettings();
    s.CommSettings = QStringLiteral("921600,n,8,1");
    // FontChoice holds a name, a size and four flags, but the written Font line carries only the
    // first three flags.
    s.ProgramFont = FontChoice{QStringLiteral("MS Sans Serif"), 8.25, false, true, false, false};
    s.AdminPassword = HashAdminPassword(QStringLiteral("zup"));
    s.DataLocation = QStringLiteral("/data");
    s.GasLocked[0] = true;
    defaults->setGasName(0, QStringLiteral("CH4"));
    defaults->setGasEnabled(0, true);
    defaults->setGasUnit(0, QStringLiteral("%LEL"));
    defaults->setGasFullScale(0, 100);
    defaults->setCalLimit(90);
    window.windowState = 2;
    write();

    // The file expected line by line. The third line carries the write date and is checked
    // separately, so it is left empty here.
    QStringList expected = {
        QStringLiteral(";"),
        QStringLiteral(";            QV-4820 Data logger program"),
        QString(),  // the date line, checked below
        QStringLiteral(";         Delimiter is tab,comma(,) character"),
        QStringLiteral(";           This file is changed set menu"),
        QStringLiteral(";"),
        QStringLiteral(";"),
        QString(),
        QStringLiteral("Execute Count\t1"),
        QStringLiteral("Serial Log File\tOFF"),
        QStringLiteral("Factory Record Suffix\t"),
        QStringLiteral("IrCOMM Num\t0"),
        QStringLiteral("COMM Settings\t921600,n,8,1"),
        QStringLiteral("Timeout\t3"),
        QStringLiteral("Delay\t50"),
        QStringLiteral("Retry\t3"),
        QString(), QStringLiteral(";"), QStringLiteral("; Formats = Autoload enable, Auto remove data enable"), QStringLiteral(";"),
        QStringLiteral("Auto Load Mode\tFalse\tFalse\tFalse"),
        QString(), QStringLiteral(";"), QStringLiteral("; Formats = Name , Size , Bold , Italic , Underline (Font setting)"), QStringLiteral(";"),
        QStringLiteral("Font\t'MS Sans Serif'\t8.25\tFalse\tTrue\tFalse"),
        QString(), QStringLiteral(";"),
        QStringLiteral("; Formats = Scale , Back , Cursor (RGB) (Color datas), Gas1, Gas2, Gas3, Gas4, Gas5, Gas6"),
        QStringLiteral(";"),
        QStringLiteral("Graph Color\t1\t15790320\t16728128\t0\t0\t0\t0\t0\t0"),
        QString(), QStringLiteral(";"), QStringLiteral("; Formats = Gas1...Gas6 (Calibration Range ... Serial Value Format)"), QStringLiteral(";"),
        QStringLiteral("Calib. Range\t0\t0\t0\t0\t0\t0"),
        QString(),
        QStringLiteral(";"), QStringLiteral("; Gas Instrument Information."), QStringLiteral(";"),
        QStringLiteral("; CalibLimit, BackLightTime, AlarmPattern, IntervalCycle, Cal Disp,  Cal Proc"),
        QStringLiteral("DefaultValue1\t90\t%1\t%2\t%3\t%4\t%5")
            .arg(defaults->LcdBackLight()).arg(defaults->AlarmMode()).arg(defaults->Intervals())
            .arg(defaults->DispCalLimit()).arg(defaults->CalCheck()),
        QStringLiteral("; Overwrite, FlowDA, Oxy alarm type, Auto Zero, Demand Zero, Enabled UserPassword"),
        QStringLiteral("DefaultValue2\t%1\t%2\t%3\t%4\t%5")
            .arg(defaults->LogOverWrite()).arg(defaults->FlowValue()).arg(defaults->AlarmO2())
            .arg(defaults->AutoZero()).arg(defaults->DemandZero()),
        QStringLiteral(";"), QStringLiteral("; Gas Instrument Information."),
        QStringLiteral("; Format = No , Name , Enabled , Locked , Points , Unit , Warning , Alarm , STEL , TWA , Digit , "
                       "FullSacle , AutoCal ,  Fact AutoCal. , GraphColor"),
        QStringLiteral(";"),
    };
    // Floats are written with up to 7 significant digits, and zero as "0"; for example 10.5 is
    // written as "10.5".
    const auto num = [](float v) { return v == 0 ? QStringLiteral("0") : QString::number(v, 'g', 7); };
    for (qint16 i = 0; i < 6; ++i) {
        // Channels are numbered from 1. Enabled is written as TRUE or FALSE in capitals, while
        // Locked is written as True or False.
        expected << QStringLiteral("Gas Inst\t%1\t'%2'\t%3\t%4\t%5\t'%6'\t%7\t%8\t%9\t%10\t%11\t%12\t%13\t0\t0")
                        .arg(i + 1)
                        .arg(defaults->gasName(i), defaults->GasEnabled(i) ? QStringLiteral("TRUE") : QStringLiteral("FALSE"),
                             i == 0 ? QStringLiteral("True") : QStringLiteral("False"))
                        .arg(defaults->GasPoint(i))
                        .arg(defaults->GasUnit(i), num(defaults->Warning(i)), num(defaults->Alarm(i)),
                             num(defaults->Stel(i)), num(defaults->Twa(i)), num(defaults->GasDesit(i)),
                             num(defaults->GasFullScale(i)), num(defaults->AutoCalib(i)));
    }
    // The changeable gas block follows with its own comment header.
    expected << QString() << QStringLiteral(";") << QStringLiteral(";Changed Gas Lists")
             << QStringLiteral("; Format = GasNo , No , Name , Enabled , Locked , Points , Unit , Warning , Alarm , STEL , "
                               "TWA , Digit , FullSacle , AutoCal")
             << QStringLiteral(";");
    // Six channels of eight changeable gases, all empty here.
    for (int ch = 1; ch <= 6; ++ch) {
        expected << QStringLiteral("; GasNo %1").arg(ch);
        for (int n = 1; n <= 8; ++n)
            expected << QStringLiteral("ChgGas\t%1\t%2\t''\tFALSE\tFalse\t0\t''\t0\t0\t0\t0\t0\t0\t0").arg(ch).arg(n);
    }
    // The rest of the file: the three calibration timers, the data-select switches, the window
    // size with state 2 and the 7680 by 5760 size the reader also falls back to, the print widths,
    // the completely-view switch, the trend search window, the completely-read switch, the
    // password hash under the program's name, and the data folder last.
    expected << QStringLiteral(";")
             << QStringLiteral("; Calibration Timer 1 : Cal.Unit On After Zero Calib, Bitween wait time.")
             << QStringLiteral("CalUnitOnWait\t0")
             << QStringLiteral("; Calibration Timer 2 : Span Gas valve On To Span Calib, Bitween wait time.")
             << QStringLiteral("CalSpanOnWait\t0")
             << QStringLiteral("; Calibration Timer 3 : Span valve Off After Cal.Unit Off, Bitween wait time.")
             << QStringLiteral("CalSpanOffWait\t0")
             << QString() << QStringLiteral("; ") << QStringLiteral("; Format = SerialNo,StationID,UserID")
             << QStringLiteral("Data Select\tFalse\tFalse\tFalse")
             << QString() << QStringLiteral(";") << QStringLiteral("; Formats = Form status , Form width , Form height (Twips value)")
             << QStringLiteral(";") << QStringLiteral("Size Values\t2\t7680\t5760")
             << QString() << QStringLiteral(";") << QStringLiteral("; Formats = Printing Data Line Width, Printing Scale Line Width")
             << QStringLiteral(";") << QStringLiteral("Prt Width\t0\t0")
             << QString() << QStringLiteral(";") << QStringLiteral("; Format = True or False") << QStringLiteral(";")
             << QStringLiteral("Completely View\tFalse")
             << QString() << QStringLiteral(";") << QStringLiteral("; ; Format = Before Event , After Event") << QStringLiteral(";")
             << QStringLiteral("Trend Search\t0\t0")
             << QString() << QStringLiteral(";") << QStringLiteral("Completely Read\tFalse") << QStringLiteral(";")
             << QStringLiteral("QV-4820\t") + s.AdminPassword << QStringLiteral(";")
             << QStringLiteral("DataLocation\t/data");

    QStringList lines = fileLines();
    ASSERT_EQ(lines.size(), expected.size());
    // The date line must start with its label and hold something after it. Clearing it lets the
    // loop compare every line.
    EXPECT_TRUE(lines[2].startsWith(QStringLiteral(";      Last update = "))) << lines[2].toStdString();
    EXPECT_GT(lines[2].size(), QStringLiteral(";      Last update = ").size());
    lines[2].clear();
    for (int i = 0; i < lines.size(); ++i)
        EXPECT_EQ(lines[i], expected[i]) << "line " << i + 1;
}

TEST_F(SettingsFile, WriterRules)
{
    gIniSettings().ExecuteCount = 5;
    // Zero timeout, delay and retry values are written as 3, 50 and 3.
    gIniSettings().TimeoutSeconds = 0;
    gIniSettings().ClearPollDelay = 0;
    gIniSettings().RetryCount = 0;
    // Index 8 is a ninth changeable gas. The writer writes eight per channel, so it is left out,
    // although a ninth entry is read when present.
    gIniSettings().ChgGas[0][8].Name = QStringLiteral("NINTH");
    // LimitDays is read when a line holds it, but it is never written.
    gIniSettings().LimitDays = 9;
    write();
    // Both writes give 6: the count written is the stored count plus one, and writing leaves the
    // stored count at 5.
    write();  // no reading between: the count is written from the same value
    const QString text = fileText();
    EXPECT_TRUE(text.contains(QStringLiteral("\r\nExecute Count\t6\r\n")));
    EXPECT_TRUE(text.contains(QStringLiteral("\r\nTimeout\t3\r\n")));
    EXPECT_TRUE(text.contains(QStringLiteral("\r\nDelay\t50\r\n")));
    EXPECT_TRUE(text.contains(QStringLiteral("\r\nRetry\t3\r\n")));
    EXPECT_FALSE(text.contains(QStringLiteral("NINTH")));
    EXPECT_FALSE(text.contains(QStringLiteral("LIMITDAYS")));
    EXPECT_FALSE(text.contains(QStringLiteral("\nChgGas\t1\t9")));
}

TEST_F(SettingsFile, MissingFileChangesNothing)
{
    gIniSettings().RetryCount = 3;
    read();
    // With no file, the settings keep their values and reading creates no file.
    EXPECT_EQ(gIniSettings().RetryCount, 3);
    EXPECT_FALSE(QFile::exists(IniFilePath()));
}

TEST_F(SettingsFile, WriteFailureGoesToTheCaller)
{
    gMain().StartFolder = dir.filePath(QStringLiteral("missing/folder"));
    // The missing folder makes the write throw VbError to the caller rather than fail silently.
    EXPECT_THROW(write(), VbError);
}

TEST_F(SettingsFile, RewriteReplacesTheFileWhole)
{
    // 400 lines of old text, longer than the new file, so a rewrite in place would leave an old
    // tail.
    writeLines(QStringList(400, QStringLiteral("; a long old file")));
    write();
    EXPECT_FALSE(fileText().contains(QStringLiteral("a long old file")));
    // Hidden files are listed too, so a leftover temporary file of any name would be counted.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1) << "no temporary file is left";
}

namespace {

struct ReadCase
{
    const char* name;
    QStringList lines;
    // Checks, after the read, what the file changed in the settings, the instrument and the
    // window.
    std::function<void(const IniSettings&, const clsInstrument&, const IniWindowValues&)> check;
};

// A window whose graph refuses negative colours, as a colour property can.
class RefusingWindow : public IniWindowValues
{
public:
    // Throws VbError as a property setter refusing a value would; the graph colour test shows the
    // whole line then counts as skipped.
    void setBackColor(qint32 color) override
    {
        if (color < 0)
            throw VbError(VbError::InvalidPropertyValue);
        IniWindowValues::setBackColor(color);
    }
};

QString q(const char* s)
{
    return QString::fromUtf8(s);
}

}  // namespace

TEST_F(SettingsFile, ReadingFallbacks)
{
    // Each case starts from the state set in the loop below: Retry, Timeout and Delay at 1,
    // CalibRange[2] at 7, the data folder "/start" and LcdBackLight at 12. Among the cases, the
    // calibration limit display reads the word TRUE as -1 and any other word as 0, while a number
    // such as 1 is taken as it is. A hand-added LIMITDAYS line is read too.
    const ReadCase cases[] = {
        {"comments only change nothing", {q(";"), q("; Retry\t9"), q(""), q("Retry")},
         [](const IniSettings& s, const clsInstrument&, const IniWindowValues&) { EXPECT_EQ(s.RetryCount, 1); }},
        {"keys match in any case", {q("execute count\t5"), q("rEtRy\t8")},
         [](const IniSettings& s, const clsInstrument&, const IniWindowValues&) {
             EXPECT_EQ(s.ExecuteCount, 5);
             EXPECT_EQ(s.RetryCount, 8);
         }},
        {"keys are not trimmed", {q("Execute Count \t5"), q(" Retry\t8")},
         [](const IniSettings& s, const clsInstrument&, const IniWindowValues&) {
             EXPECT_EQ(s.ExecuteCount, 0);
             // A blank before the tab or at the start makes the key unknown, so both keep their
             // start values, with the execute count at 0 after the reset.
             EXPECT_EQ(s.RetryCount, 1);
         }},
        {"the last line of a key wins", {q("Retry\t8"), q("Retry\t9")},
         [](const IniSettings& s, const clsInstrument&, const IniWindowValues&) { EXPECT_EQ(s.RetryCount, 9); }},
        {"a value that is no number takes the fallback", {q("Timeout\tabc"), q("Delay\tx"), q("IrCOMM Num\t?"), q("Retry\t7")},
         [](const IniSettings& s, const clsInstrument&, const IniWindowValues&) {
             EXPECT_EQ(s.TimeoutSeconds, 3);
             // Values that are no number fall back to timeout 3, delay 100 and port 4, while Retry
             // on the same file reads normally.
             EXPECT_EQ(s.ClearPollDelay, 100);
             EXPECT_EQ(s.CommPortNumber, 4);
             EXPECT_EQ(s.RetryCount, 7);
         }},
        {"unknown keys and empty values are passed over", {q("Colour\t5"), q("DataLocation\t"), q("Retry\t7")},
         [](const IniSettings& s, const clsInstrument&, const IniWindowValues&) {
             // An empty value keeps the start value rather than clearing it.
             EXPECT_EQ(s.DataLocation, QStringLiteral("/start"));
             EXPECT_EQ(s.RetryCount, 7);
         }},
        {"gas line with a channel that is no number is skipped", {q("Gas Inst\tx\t'CH4'"), q("Retry\t7")},
         [](const IniSettings& s, const clsInstrument& d, const IniWindowValues&) {
             // A channel that is no number skips the line without reporting it, so gas 0 keeps its
             // empty name.
             EXPECT_EQ(d.gasName(0), QString());
             EXPECT_EQ(s.RetryCount, 7);
         }},
        {"gas line: STEL or TWA of exactly -1 is not set",
         {q("Gas Inst\t2\t'H2S'\tTRUE\ttrue\t1\t'ppm'\t5\t10\t-1\t-1.5\t0.1\t30\t25\t24\t255")},
         [](const IniSettings& s, const clsInstrument& d, const IniWindowValues&) {
             EXPECT_EQ(d.gasName(1), QStringLiteral("H2S"));
             EXPECT_TRUE(d.GasEnabled(1));
             EXPECT_TRUE(s.GasLocked[1]);
             EXPECT_EQ(d.GasPoint(1), 1);
             EXPECT_EQ(d.GasUnit(1), QStringLiteral("ppm"));
             // A STEL of exactly -1 is stored as -10000, while the TWA of -1.5 is taken as it is.
             EXPECT_EQ(d.Stel(1), -10000.0f);
             EXPECT_EQ(d.Twa(1), -1.5f);
             EXPECT_EQ(d.GasFullScale(1), 30.0f);
             // The last two fields go into the settings rather than the instrument: 24 into
             // FactAutoCal and 255 into GraphColor. Channel 2 lands at index 1.
             EXPECT_EQ(s.FactAutoCal[1], 24.0f);
             EXPECT_EQ(s.GraphColor[1], 255);
         }},
        {"a short line keeps the values it does not hold",
         {q("Gas Inst\t1\t'CH4'\tTRUE\tFalse\t0\t'%LEL'\t10\t20\t0\t0\t1\t100\t50\t50\t99"), q("Gas Inst\t1\t'CO'"),
          q("DefaultValue1\t45"), q("Calib. Range\t2.5\t3.5")},
         [](const IniSettings& s, const clsInstrument& d, const IniWindowValues&) {
             // The short second line changes only the name; the unit, full scale and colour keep
             // the values of the first line.
             EXPECT_EQ(d.gasName(0), QStringLiteral("CO"));
             EXPECT_EQ(d.GasUnit(0), QStringLiteral("%LEL"));
             EXPECT_EQ(d.GasFullScale(0), 100.0f);
             EXPECT_EQ(s.GraphColor[0], 99);
             EXPECT_EQ(d.CalLimit(), 45);
             // DefaultValue1 held only the limit, so the backlight keeps its start value 12.
             EXPECT_EQ(d.LcdBackLight(), 12);
             // Calibration ranges are rounded to whole numbers with halves going to the even side:
             // 2.5 gives 2 and 3.5 gives 4. The third range, absent from the line, keeps 7.
             EXPECT_EQ(s.CalibRange[0], 2.0f);
             EXPECT_EQ(s.CalibRange[1], 4.0f);
             EXPECT_EQ(s.CalibRange[2], 7.0f);
         }},
        {"changeable gas of entry 9 is read", {q("ChgGas\t6\t9\t'Ninth'\tTRUE\tFalse\t2\t'ppm'\t1\t2\t-1\t4\t0.01\t5\t6")},
         [](const IniSettings& s, const clsInstrument&, const IniWindowValues&) {
             // Channel 6 and entry 9 map to indexes 5 and 8.
             const ChgGasEntry& e = s.ChgGas[5][8];
             EXPECT_EQ(e.Name, QStringLiteral("Ninth"));
             EXPECT_TRUE(e.Enabled);
             EXPECT_EQ(e.Points, 2);
             EXPECT_EQ(e.Stel, -10000.0f);
             // After Warning 1 and Alarm 2, the fields -1, 4, 0.01, 5 and 6 are STEL, TWA, Digit,
             // FullScale and AutoCal, and the STEL of -1 becomes -10000.
             EXPECT_EQ(e.Twa, 4.0f);
             EXPECT_EQ(e.Digit, 0.01f);
             EXPECT_EQ(e.FullScale, 5.0f);
             EXPECT_EQ(e.AutoCal, 6.0f);
         }},
        {"changeable gas without numbers is skipped", {q("ChgGas\t1\tx\t'A'"), q("ChgGas\ty\t1\t'A'"), q("Retry\t7")},
         [](const IniSettings& s, const clsInstrument&, const IniWindowValues&) {
             // Either index being no number skips the line, and Retry after it is still read.
             EXPECT_EQ(s.ChgGas[0][0].Name, QString());
             EXPECT_EQ(s.RetryCount, 7);
         }},
        {"calibration limit display as a word or a number",
         {q("DefaultValue1\t90\t30\t1\t5\tTRUE\t0")},
         [](const IniSettings&, const clsInstrument& d, const IniWindowValues&) { EXPECT_EQ(d.DispCalLimit(), -1); }},
        {"calibration limit display that is neither", {q("DefaultValue1\t90\t30\t1\t5\toff\t0")},
         [](const IniSettings&, const clsInstrument& d, const IniWindowValues&) { EXPECT_EQ(d.DispCalLimit(), 0); }},
        {"default values fall back", {q("DefaultValue1\ta\tb\tc\td\t1\te"), q("DefaultValue2\ta\tb\tc\td\te")},
         [](const IniSettings&, const clsInstrument& d, const IniWindowValues&) {
             // Every value that is no number takes its fallback; DispCalLimit, given as 1, is the
             // only value taken from the line.
             EXPECT_EQ(d.CalLimit(), 90);
             EXPECT_EQ(d.LcdBackLight(), 30);
             EXPECT_EQ(d.AlarmMode(), 1);
             EXPECT_EQ(d.Intervals(), 5);
             EXPECT_EQ(d.DispCalLimit(), 1);
             EXPECT_EQ(d.CalCheck(), 0);
             EXPECT_EQ(d.LogOverWrite(), 1);
             EXPECT_EQ(d.FlowValue(), 128);
             EXPECT_EQ(d.AlarmO2(), 1);
             EXPECT_EQ(d.AutoZero(), 0);
             EXPECT_EQ(d.DemandZero(), 1);
         }},
        {"window size: the first value is not taken", {q("Size Values\t2\t9000\t6000")},
         [](const IniSettings&, const clsInstrument&, const IniWindowValues& w) {
             // The window state is never read, so it stays 0.
             EXPECT_EQ(w.windowState, 0);
             EXPECT_EQ(w.width, 9000.0f);
             EXPECT_EQ(w.height, 6000.0f);
         }},
        {"window size falls back", {q("Size Values\t0\tabc\t-")},
         [](const IniSettings&, const clsInstrument&, const IniWindowValues& w) {
             EXPECT_EQ(w.width, 7680.0f);
             EXPECT_EQ(w.height, 5760.0f);
         }},
        {"words and switches", {q("Data Select\ttrue\tFalse\tTRUE"), q("Serial Log File\ton"), q("Auto Load Mode\tTrue\tno\ttrue")},
         [](const IniSettings& s, const clsInstrument&, const IniWindowValues& w) {
             // Switch words are read in any case: "true", "TRUE" and "on" are true, while "no" is
             // false.
             EXPECT_EQ(w.chkLog, (std::array<qint16, 3>{1, 0, 1}));
             EXPECT_TRUE(s.SerialLogFile);
             EXPECT_TRUE(s.AutoLoad);
             EXPECT_FALSE(s.AutoRemove);
             EXPECT_TRUE(s.AutoTerminate);
         }},
        {"font with blanks in its name", {q("Font\t'Arial Narrow'\t10.5\tTrue\tfalse\tTRUE")},
         [](const IniSettings& s, const clsInstrument&, const IniWindowValues&) {
             // The quotes around the font name are removed, and the blank inside it stays.
             EXPECT_EQ(s.ProgramFont, (FontChoice{QStringLiteral("Arial Narrow"), 10.5, true, false, true, false}));
         }},
        {"graph colours and fallbacks", {q("Graph Color\tx\ty\tz\t1\t2\t3\t4\t5\t6")},
         [](const IniSettings& s, const clsInstrument&, const IniWindowValues& w) {
             // Scale, back and cursor colours that are no number take 1, 15790320 and 16728128,
             // while the gas colours after them are read.
             EXPECT_EQ(w.scaleColor, 1);
             EXPECT_EQ(w.backColor, 15790320);
             EXPECT_EQ(w.cursorColor, 16728128);
             EXPECT_EQ(s.GraphColor[5], 6);
         }},
        {"a hand-added LIMITDAYS line is read", {q("LIMITDAYS\t14")},
         [](const IniSettings& s, const clsInstrument&, const IniWindowValues&) { EXPECT_EQ(s.LimitDays, 14); }},
        {"the least and most values the link works with",
         {q("Timeout\t3276"), q("Retry\t32767"), q("Timeout\t1"), q("Delay\t0"), q("COMM Settings\t 9600 , E , 7 , 2 ")},
         [](const IniSettings& s, const clsInstrument&, const IniWindowValues&) {
             // The later Timeout line wins, giving 1; 3276 on the earlier line is within range,
             // unlike the 3277 refused among the damaged lines. Retry accepts 32767, the largest
             // 16-bit signed value.
             EXPECT_EQ(s.TimeoutSeconds, 1);
             EXPECT_EQ(s.RetryCount, 32767);
             EXPECT_EQ(s.ClearPollDelay, 0);
             // Line settings are kept as written, blanks included.
             EXPECT_EQ(s.CommSettings, QStringLiteral(" 9600 , E , 7 , 2 "));
         }},
        {"a comment after a value", {q("Retry\t7;old 3"), q("Timeout\t4\t;note")},
         [](const IniSettings& s, const clsInstrument&, const IniWindowValues&) {
             EXPECT_EQ(s.RetryCount, 1);  // the value before ";" is lost, the line has one token
             // A comment standing in its own field after the value is ignored.
             EXPECT_EQ(s.TimeoutSeconds, 4);
         }},
    };
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(c.name);
        resetIniSettings();
        gIniSettings().RetryCount = 1;
        gIniSettings().TimeoutSeconds = 1;
        gIniSettings().ClearPollDelay = 1;
        gIniSettings().CalibRange[2] = 7;
        gIniSettings().DataLocation = QStringLiteral("/start");
        defaults = std::make_unique<clsInstrument>();
        defaults->setLcdBackLight(12);
        window = IniWindowValues{};
        writeLines(c.lines);
        // None of these lines counts as damaged; each only falls back or is passed over.
        EXPECT_TRUE(read().isEmpty()) << "no line of these is damaged";
        c.check(gIniSettings(), *defaults, window);
    }
}

TEST_F(SettingsFile, OlderScrambledPasswordIsTakenOverAsHash)
{
    // An older scrambled password form, which reading turns into a hash.
    writeLines({q("QV-4820\tFKTJTJFKRJHK")});
    read();
    EXPECT_TRUE(IsAdminPasswordHash(gIniSettings().AdminPassword));
    // The hash matches the password given here, compared without regard to case.
    EXPECT_TRUE(AdminPasswordMatches(gIniSettings().AdminPassword, QStringLiteral("ZUP")));

    write();
    const QString text = fileText();
    // After the rewrite, neither the old form nor the plain password is in the file.
    EXPECT_FALSE(text.contains(QStringLiteral("FKTJTJFKRJHK")));
    EXPECT_FALSE(text.contains(QStringLiteral("zup"), Qt::CaseInsensitive));
    resetIniSettings();
    read();
    EXPECT_TRUE(AdminPasswordMatches(gIniSettings().AdminPassword, QStringLiteral("zup")));
}

TEST_F(SettingsFile, EmptyPasswordLeavesTheStartValue)
{
    const QString start = HashAdminPassword(QStringLiteral("Lomba"));
    gIniSettings().AdminPassword = start;
    // An empty password value keeps the start hash.
    writeLines({q("QV-4820\t")});
    read();
    EXPECT_EQ(gIniSettings().AdminPassword, start);
}

TEST_F(SettingsFile, FileInTheWindowsCodePageIsRead)
{
    // Bytes that are not valid UTF-8 are read in the Windows code page, as the expected é and euro
    // sign show.
    writeRaw(QByteArray("DataLocation\t/data/caf\xE9\r\nFactory Record Suffix\t\x80\r\n"));
    read();
    EXPECT_EQ(gIniSettings().DataLocation, QStringLiteral("/data/caf\u00E9"));
    EXPECT_EQ(gIniSettings().FactoryRecordSuffix, QStringLiteral("\u20AC"));
}

TEST_F(SettingsFile, Utf8TextsComeBack)
{
    gIniSettings().DataLocation = QStringLiteral("/データ/café");
    defaults->setGasName(0, QStringLiteral("硫化水素"));
    // Texts are written in UTF-8 and come back unchanged.
    write();
    resetIniSettings();
    defaults = std::make_unique<clsInstrument>();
    read();
    EXPECT_EQ(gIniSettings().DataLocation, QStringLiteral("/データ/café"));
    EXPECT_EQ(defaults->gasName(0), QStringLiteral("硫化水素"));
}

TEST_F(SettingsFile, LinesEndedByLineFeedAlone)
{
    // A line feed alone ends a line as well as CR LF.
    writeRaw("Retry\t7\nTimeout\t9\n");
    read();
    EXPECT_EQ(gIniSettings().RetryCount, 7);
    EXPECT_EQ(gIniSettings().TimeoutSeconds, 9);
}

TEST_F(SettingsFile, TextsTheFileCannotKeep)
{
    // Texts with an apostrophe or a semicolon are refused; both have a meaning in the file's
    // lines, as the quotes around names and as comments.
    for (const char* bad : {"/home/o'neil", "/data;old", "Font 'X'"})
        EXPECT_FALSE(IniCanKeepText(q(bad))) << bad;
    for (const char* good : {"/srv/qv data", "", "Arial Narrow", "データ"})
        EXPECT_TRUE(IniCanKeepText(q(good))) << good;
    // The message quotes the text it refuses.
    EXPECT_TRUE(IniUnkeepableTextMessage(q("/a;b")).contains(q("/a;b")));
}

namespace {

struct DamagedCase
{
    const char* name;
    QByteArray line;  // as the file holds it
    QString key;      // as the report shows it
    // What the damaged line would have changed keeps the start value.
    std::function<void(const IniSettings&, const clsInstrument&, const IniWindowValues&)> kept;
};

// Start values that differ from anything the damaged lines carry.
const FontChoice kStartFont{QStringLiteral("Start Font"), 9, false, false, false, false};
const QString kStartLineSettings = QStringLiteral("921600,n,8,1");

// Shared check for every line-settings case: the start line settings stay.
void keptLineSettings(const IniSettings& s, const clsInstrument&, const IniWindowValues&)
{
    EXPECT_EQ(s.CommSettings, kStartLineSettings);
}

}  // namespace

// A line whose value cannot be kept is skipped whole and reported; the lines after it, among them
// the data folder and the password, are still read.
TEST_F(SettingsFile, DamagedLineIsSkippedAndTheLinesAfterItAreRead)
{
    // Two different hashes, so a password read from the file can be told from the start value.
    const QString storedHash = HashAdminPassword(QStringLiteral("Station"));
    const QString startHash = HashAdminPassword(QStringLiteral("zup"));
    // 5 MiB of 'x', used once after a key and once as a whole line with no tab.
    const QByteArray fiveMegabytes(5 * 1024 * 1024, 'x');
    // The rules behind these cases are as follows. Gas channels outside 1 to 6 and changeable gas
    // channels above 6 or entries above 9 are refused. Values beyond 16 bits undo the whole line,
    // including values before them. Timeouts must be 1 to 3276, and retries at least 1. Line
    // settings need a speed, parity, 5 to 8 data bits and stop bits. For a 15-byte literal, the
    // explicit length keeps the bytes after the leading zero byte. A key with no tab is cut to 40
    // characters plus "...".
    const DamagedCase cases[] = {
        {"a number out of its range", "Timeout\t32768", "Timeout",
         [](const IniSettings& s, const clsInstrument&, const IniWindowValues&) { EXPECT_EQ(s.TimeoutSeconds, 1); }},
        {"a font size the font refuses, after the name", "Font\t'Arial'\t0\tTrue", "Font",
         [](const IniSettings& s, const clsInstrument&, const IniWindowValues&) { EXPECT_EQ(s.ProgramFont, kStartFont); }},
        {"gas channel 0", "Gas Inst\t0\t'H2'", "Gas Inst",
         [](const IniSettings&, const clsInstrument& d, const IniWindowValues&) { EXPECT_EQ(d.gasName(0), "CH4"); }},
        {"gas channel 8", "Gas Inst\t8\t'H2'", "Gas Inst",
         [](const IniSettings&, const clsInstrument& d, const IniWindowValues&) { EXPECT_EQ(d.gasName(0), "CH4"); }},
        {"a gas line out of range half-way", "Gas Inst\t1\t'H2'\tFALSE\tTrue\t40000", "Gas Inst",
         [](const IniSettings& s, const clsInstrument& d, const IniWindowValues&) {
             // The line fails at 40000, too large for a 16-bit points value, and the name, enabled
             // and locked values before it are not kept either.
             EXPECT_EQ(d.gasName(0), "CH4");
             EXPECT_TRUE(d.GasEnabled(0));
             EXPECT_FALSE(s.GasLocked[0]);
         }},
        {"a changeable gas of channel 7", "ChgGas\t7\t1\t'A'", "ChgGas",
         [](const IniSettings& s, const clsInstrument&, const IniWindowValues&) { EXPECT_EQ(s.ChgGas[0][0].Name, "CH4"); }},
        {"a changeable gas of entry 10", "ChgGas\t1\t10\t'A'", "ChgGas",
         [](const IniSettings& s, const clsInstrument&, const IniWindowValues&) { EXPECT_EQ(s.ChgGas[0][0].Name, "CH4"); }},
        {"a changeable gas out of range half-way", "ChgGas\t1\t1\t'A'\tFALSE\tTrue\t99999", "ChgGas",
         [](const IniSettings& s, const clsInstrument&, const IniWindowValues&) {
             // 99999 in the points field undoes the whole line, name and enabled value included.
             EXPECT_EQ(s.ChgGas[0][0].Name, "CH4");
             EXPECT_TRUE(s.ChgGas[0][0].Enabled);
         }},
        {"a graph colour out of range after two good ones", "Graph Color\t5\t6\t99999999999", "Graph Color",
         [](const IniSettings&, const clsInstrument&, const IniWindowValues& w) {
             // The two good colours before the bad one are not kept; scale and back colours keep
             // their start values.
             EXPECT_EQ(w.scaleColor, 1);
             EXPECT_EQ(w.backColor, 15790320);
         }},
        {"binary garbage", QByteArray("\x00\xff\xfe\x01Timeout\t\x02\x9f\x90", 15), QStringLiteral("?\u00FF\u00FE?Timeout"),
         [](const IniSettings& s, const clsInstrument&, const IniWindowValues&) { EXPECT_EQ(s.TimeoutSeconds, 1); }},
        {"control characters in a text", "Factory Record Suffix\t_\x01\x02", "Factory Record Suffix",
         [](const IniSettings& s, const clsInstrument&, const IniWindowValues&) { EXPECT_EQ(s.FactoryRecordSuffix, "_S"); }},
        {"a 5 MB line", "Factory Record Suffix\t" + fiveMegabytes, "Factory Record Suffix",
         [](const IniSettings& s, const clsInstrument&, const IniWindowValues&) { EXPECT_EQ(s.FactoryRecordSuffix, "_S"); }},
        {"a 5 MB line without a tab", fiveMegabytes, QString(40, QLatin1Char('x')) + "...",
         [](const IniSettings&, const clsInstrument&, const IniWindowValues&) {}},
        // Values the link cannot use.
        {"a negative time-out", "Timeout\t-5", "Timeout",
         [](const IniSettings& s, const clsInstrument&, const IniWindowValues&) { EXPECT_EQ(s.TimeoutSeconds, 1); }},
        {"no time-out", "Timeout\t0", "Timeout",
         [](const IniSettings& s, const clsInstrument&, const IniWindowValues&) { EXPECT_EQ(s.TimeoutSeconds, 1); }},
        {"a time-out past the link's count of ticks", "Timeout\t3277", "Timeout",
         [](const IniSettings& s, const clsInstrument&, const IniWindowValues&) { EXPECT_EQ(s.TimeoutSeconds, 1); }},
        {"no retry", "Retry\t0", "Retry",
         [](const IniSettings& s, const clsInstrument&, const IniWindowValues&) { EXPECT_EQ(s.RetryCount, 7); }},
        {"a negative retry", "Retry\t-3", "Retry",
         [](const IniSettings& s, const clsInstrument&, const IniWindowValues&) { EXPECT_EQ(s.RetryCount, 7); }},
        {"a negative delay", "Delay\t-1", "Delay", [](const IniSettings&, const clsInstrument&, const IniWindowValues&) {}},
        {"line settings of nothing a port takes", "COMM Settings\tfast,x,99,7", "COMM Settings", keptLineSettings},
        {"a speed past 32 bits", "COMM Settings\t99999999999,n,8,1", "COMM Settings", keptLineSettings},
        {"no speed", "COMM Settings\t0,n,8,1", "COMM Settings", keptLineSettings},
        {"nine data bits", "COMM Settings\t921600,n,9,1", "COMM Settings", keptLineSettings},
        {"a part missing", "COMM Settings\t921600,n,8", "COMM Settings", keptLineSettings},
        {"empty line settings", "COMM Settings\t''", "COMM Settings", keptLineSettings},
        {"more values than the tokenizer holds", "Calib. Range" + QByteArray("\t5").repeated(60), "Calib. Range",
         [](const IniSettings& s, const clsInstrument&, const IniWindowValues&) { EXPECT_EQ(s.CalibRange[0], 0.0f); }},
    };
    // Every case starts from the same values set here, which the kept checks compare against.
    for (const DamagedCase& c : cases) {
        SCOPED_TRACE(c.name);
        resetIniSettings();
        IniSettings& s = gIniSettings();
        s.TimeoutSeconds = 1;
        s.CommSettings = kStartLineSettings;
        s.ProgramFont = kStartFont;
        s.FactoryRecordSuffix = QStringLiteral("_S");
        s.ChgGas[0][0].Name = QStringLiteral("CH4");
        s.ChgGas[0][0].Enabled = true;
        s.AdminPassword = startHash;
        s.DataLocation = QStringLiteral("/start");
        defaults = std::make_unique<clsInstrument>();
        defaults->setGasName(0, QStringLiteral("CH4"));
        defaults->setGasEnabled(0, true);
        window = IniWindowValues{};
        // The data folder in UTF-8 after a line that is not: each line is decoded on its own.
        writeRaw("Retry\t7\r\n" + c.line + "\r\nDelay\t9\r\nGas Inst\t3\t'CO'\tTRUE\r\nChgGas\t2\t1\t'O2'\tTRUE\r\n"
                 "Prt Width\t2\t3\r\nQV-4820\t" + storedHash.toUtf8() + "\r\nDataLocation\t/srv/qv-data/caf\xC3\xA9\r\n");

        // The damaged line is reported as the file's second line with its key, and nothing else is
        // skipped.
        EXPECT_EQ(read(), (IniSkippedLines{{2, c.key}}));
        // Retry 7 comes from the first line, so even a refused Retry line leaves it at 7.
        EXPECT_EQ(s.RetryCount, 7);
        EXPECT_EQ(s.ClearPollDelay, 9);
        EXPECT_EQ(defaults->gasName(2), "CO");
        EXPECT_EQ(s.ChgGas[1][0].Name, "O2");
        EXPECT_EQ(s.PrtWidth, (std::array<float, 2>{2, 3}));
        // The password and the data folder, both after the damaged line, are still read, and the
        // folder is decoded as UTF-8.
        EXPECT_EQ(s.AdminPassword, storedHash);
        EXPECT_EQ(s.DataLocation, QStringLiteral("/srv/qv-data/caf\u00E9"));
        c.kept(s, *defaults, window);
    }
}

TEST_F(SettingsFile, ValueRefusedByTheWindowSkipsItsLine)
{
    // -1 as the back colour is refused by RefusingWindow's setter.
    writeLines({q("Graph Color\t5\t-1\t7\t1\t2\t3\t4\t5\t6"), q("Retry\t7")});
    RefusingWindow refusing;
    gIniSettings().RetryCount = 1;
    EXPECT_EQ(ReadIniFile(*defaults, refusing), (IniSkippedLines{{1, "Graph Color"}}));
    // The scale colour, already set from 5 before the refusal, is put back to 1, and none of the
    // gas colours later in the line are taken.
    EXPECT_EQ(refusing.scaleColor, 1) << "the colour before the refused one goes back";
    EXPECT_EQ(refusing.backColor, 15790320);
    EXPECT_EQ(refusing.cursorColor, 16728128);
    EXPECT_EQ(gIniSettings().GraphColor[0], 0);
    // The line after the refused one is still read.
    EXPECT_EQ(gIniSettings().RetryCount, 7);
}

TEST_F(SettingsFile, RewriteReplacesASkippedLineByTheKeptValue)
{
    gIniSettings().TimeoutSeconds = 5;
    gIniSettings().CommSettings = QStringLiteral("921600,n,8,1");
    writeLines({q("Timeout\t32768"), q("Timeout\t-5"), q("COMM Settings\tfast,x,99,7"), q("Retry\t7")});
    // Three lines are skipped: both Timeout lines and the line settings.
    EXPECT_EQ(read().size(), 3);
    write();
    const QStringList lines = fileLines();
    // The rewrite writes the kept value 5 once, in place of the refused values.
    EXPECT_TRUE(lines.contains(q("Timeout\t5")));
    EXPECT_TRUE(lines.contains(q("COMM Settings\t921600,n,8,1")));
    EXPECT_FALSE(fileText().contains(q("32768")));
    EXPECT_EQ(lines.filter(QRegularExpression(q("^Timeout\t"))), QStringList{q("Timeout\t5")});
    EXPECT_FALSE(fileText().contains(q("fast")));
    // The rewritten file reads with nothing skipped.
    EXPECT_TRUE(read().isEmpty());
}

TEST_F(SettingsFile, SkippedLinesMessageNamesTheFileLinesAndKeys)
{
    // The message names the file and lists entries as "line N (key)", joined by ", ", on one line.
    const QString one = IniSkippedLinesMessage({{26, "Font"}, {40, "Timeout"}});
    EXPECT_TRUE(one.contains(IniFilePath())) << one.toStdString();
    EXPECT_TRUE(one.contains(q("line 26 (Font), line 40 (Timeout)"))) << one.toStdString();
    EXPECT_FALSE(one.contains(QLatin1Char('\n'))) << "one line of the communication log";

    IniSkippedLines many;
    // 25 skipped lines, all with the key "x".
    for (int n = 1; n <= 25; ++n)
        many.append({n, q("x")});
    const QString capped = IniSkippedLinesMessage(many);
    // Only the first ten are listed, then a count of the rest: 25 − 10 = 15 more.
    EXPECT_TRUE(capped.contains(q("line 10 (x), 15 more"))) << capped.toStdString();
    EXPECT_FALSE(capped.contains(q("line 11 ")));
}
