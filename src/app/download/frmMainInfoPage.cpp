/*
 * Fills the calibration, bump test and alarm point grids and the identity labels of the
 * information page from one clsInstrument. ShowInstrumentInfo picks a layout from the sample mode,
 * the link status and the instrument's communication flags. Each fill function then rebuilds its
 * grid with startGrid, writes one row per channel with writeRow and closes with finishGrid.
 * alignGrids runs last because it centres cells by position over the finished column counts.
 */
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>

#include "app/window/frmMain.h"
#include "common/IniSettings.h"
#include "common/modGasCommon.h"
#include "instrument/InstrumentGasText.h"
#include "common/ReadingText.h"
#include "common/modHelpers.h"
#include "common/modMain.h"
#include "due/DueDates.h"
#include "instrument/InstrumentDefaults.h"
#include "link/uclQvif.h"
#include "platform/gui/FlexGrid.h"

// The Instrument Information page: the identity of one instrument, its latest calibration and bump
// test per gas channel with the days until the next is due, and its alarm points. Three layouts:
// no instrument (the default gas table without values), a connected instrument (the settings read
// from it) and sample data (the instrument record stored with a log).

namespace {

// Chosen once per call by ShowInstrumentInfo; in each fill function it selects both the column set
// and where the values come from.
enum class InfoLayout { NotConnected, Connected, Sample };

constexpr int kRows = 9;           // title, headings, channels 0 to 6
constexpr qint16 kChannels = 7;
const QString kNoValue = QStringLiteral("-----");

// A value as the instrument reports it: the range letter, then the digits.
QString instrumentValueText(const clsInstrument& inst, qint16 ch, const QString& t)
{
    // Formats one stored reading with both ranges' decimals and units; which range applies is left
    // to StoredReadingText.
    return StoredReadingText(t, inst.GasPoint(ch), inst.GasUnit(ch), inst.GasPoint_l(ch), inst.GasUnit_l(ch));
}

// A numeric alarm point takes the main range's decimals and unit when its range is "H", else the
// second range's. A field of eight asterisks shows as an empty cell, and other text is shown
// trimmed.
QString alarmPointText(const clsInstrument& inst, qint16 ch, const QString& data, const QString& range)
{
    const QString s = TrimBlanks(data);
    if (IsNumericText(s)) {
        const bool mainRange = range == QLatin1String("H");
        return RangeValueText(s, mainRange ? inst.GasPoint(ch) : inst.GasPoint_l(ch),
                              mainRange ? inst.GasUnit(ch) : inst.GasUnit_l(ch));
    }
    if (s == QLatin1String("********"))
        return {};
    return s;
}

// Names the channel from the built-in default instrument, for the layout without an instrument.
QString defaultsName(qint16 ch)
{
    const clsInstrument& d = InstrumentDefaults();
    return GasNameUnit(d.gasName(ch), d.GasUnit(ch), d.GasFullScale(ch), d.GasPoint(ch));
}

void writeRow(FlexGrid* g, int row, int firstCol, const QStringList& texts)
{
    // Writes left to right from firstCol and drops texts past the grid's last column, so a list
    // longer than the layout does no harm.
    for (int i = 0; i < texts.size() && firstCol + i < g->Cols(); ++i)
        g->setTextMatrix(row, firstCol + i, texts[i]);
}

// An empty grid of the layout's columns with its title row (shown merged) and heading row.
void startGrid(FlexGrid* g, const QString& title, const QStringList& headings)
{
    // Old text, merges and hidden columns left by another layout are cleared first.
    g->Clear();
    g->clearMergeRows();
    g->setCols(static_cast<int>(headings.size()));
    g->setRows(kRows);
    for (int c = 0; c < g->Cols(); ++c)
        g->setColHidden(c, false);
    // The title goes into every column of row 0 but the first; finishGrid then merges that row so
    // it reads as one heading.
    for (int c = 1; c < g->Cols(); ++c)
        g->setTextMatrix(0, c, title);
    writeRow(g, 1, 0, headings);
}

void finishGrid(FlexGrid* g, bool hideColumn1)
{
    // Column 1 holds the "(Hi)" marker under an empty heading; only the connected layout hides it.
    g->setColHidden(1, hideColumn1);
    g->setMergeRow(0, true);
}

// The days until the next calibration or bump test: "Now" on red when overdue, a warning on
// orange within the warning window, else the plain number.
void writeDueCell(FlexGrid* g, int row, int col, const QDateTime& last, qint16 limit)
{
    // RemainingDays and GetDueState get the same now, so the number and the colour agree.
    const QDateTime now = QDateTime::currentDateTime();
    const qint16 days = RemainingDays(last, limit, now);
    switch (GetDueState(last, limit, now)) {
    case 2:
        g->setTextMatrix(row, col, GetResString(5637));
        g->setCellBackColor(row, col, kDueColorOverdue);
        break;
    case 1:
        g->setTextMatrix(row, col, GetResString(5638, days));
        g->setCellBackColor(row, col, kDueColorWarning);
        break;
    default:
        g->setTextMatrix(row, col, QString::number(days));
        break;
    }
}

// Id 0 gives an empty heading, as over the connected layouts' "(Hi)" column.
QStringList res(std::initializer_list<qint16> ids)
{
    QStringList out;
    for (qint16 id : ids)
        out << (id == 0 ? QString() : GetResString(id));
    return out;
}

void fillCalibration(FlexGrid* g, InfoLayout layout, const clsInstrument& inst)
{
    switch (layout) {
    case InfoLayout::NotConnected:
        // Six columns with names from the defaults: column 1 and the last stay empty, the three
        // between show dashes.
        startGrid(g, GetResString(5626), res({5631, 5632, 5633, 5634, 5635, 5636}));
        for (qint16 ch = 0; ch < kChannels; ++ch)
            writeRow(g, ch + 2, 0, {defaultsName(ch), QString(), kNoValue, kNoValue, kNoValue, QString()});
        break;
    case InfoLayout::Connected:
        // Seven columns: name, "(Hi)", date, before, after twice and the days until due in column
        // 6.
        startGrid(g, GetResString(5626), res({5631, 0, 5632, 5633, 5634, 5635, 5636}));
        for (qint16 ch = 0; ch < kChannels; ++ch) {
            const int row = ch + 2;
            const QString name = GasNameUnitOf(&inst, ch);
            if (inst.GasEnabled(ch)) {
                const QString after = instrumentValueText(inst, ch, inst.SO_Hi_After(ch));
                // A " !" after the name marks a GasLifeWarning of 1.
                writeRow(g, row, 0,
                         {inst.GasLifeWarning(ch) == 1 ? name + QStringLiteral(" !") : name, QStringLiteral("(Hi)"),
                          GetDateText(inst.SO_Hi_Date(ch)), instrumentValueText(inst, ch, inst.SO_Hi_Before(ch)),
                          after, after});
                // An empty date text leaves the due cell empty rather than counting from no date.
                if (!g->TextMatrix(row, 2).isEmpty())
                    writeDueCell(g, row, 6, inst.SO_Hi_Date(ch), inst.CalLimit());
            } else if (!name.isEmpty()) {
                // A channel that is off but named shows dashes; one with no name stays blank.
                writeRow(g, row, 0, {name, QString(), kNoValue, kNoValue, kNoValue, kNoValue, kNoValue});
            }
        }
        break;
    case InfoLayout::Sample:
        startGrid(g, GetResString(5626), res({5631, 5632, 5633, 5634, 5635}));
        for (qint16 ch = 0; ch < kChannels; ++ch) {
            // The second range's decimals apply to channels 4 and 5 only.
            const bool lowRangeChannel = ch == 4 || ch == 5;
            // Channel 4 with BeforeIsLo true takes GasPoint_l for Before; channel 2 takes GasPoint
            // whatever the flag says.
            auto digits = [&](bool isLo) { return lowRangeChannel && isLo ? inst.GasPoint_l(ch) : inst.GasPoint(ch); };
            writeRow(g, ch + 2, 0,
                     {GasNameUnitOf(&inst, ch), GetDateText(inst.CalibDate(ch)),
                      FormatValueOrStatus(inst.CalibBefore(ch), digits(inst.BeforeIsLo(ch))),
                      FormatValueOrStatus(inst.CalibAfter(ch), digits(inst.AfterIsLo(ch))),
                      FormatValueOrStatus(inst.AutoCalib(ch), digits(inst.AutoCalIsLo(ch)))});
        }
        break;
    }
    finishGrid(g, layout == InfoLayout::Connected);
}

void fillBump(FlexGrid* g, InfoLayout layout, const clsInstrument& inst)
{
    switch (layout) {
    case InfoLayout::NotConnected:
        startGrid(g, GetResString(5684), res({5631, 5685, 5682, 5681, 5686}));
        for (qint16 ch = 0; ch < kChannels; ++ch)
            writeRow(g, ch + 2, 0, {defaultsName(ch), QString(), kNoValue, kNoValue, QString()});
        break;
    case InfoLayout::Connected:
        // Six columns: name, "(Hi)", date, result, concentration and the days until due in column
        // 5.
        startGrid(g, GetResString(5684), res({5631, 0, 5685, 5682, 5681, 5686}));
        for (qint16 ch = 0; ch < kChannels; ++ch) {
            const int row = ch + 2;
            const QString name = GasNameUnitOf(&inst, ch);
            if (inst.GasEnabled(ch)) {
                writeRow(g, row, 0,
                         {name, QStringLiteral("(Hi)"), GetDateText(inst.BO_Hi_Date(ch)),
                          instrumentValueText(inst, ch, inst.BO_Hi_Result(ch)),
                          instrumentValueText(inst, ch, inst.BO_Hi_Conc(ch))});
                if (!g->TextMatrix(row, 2).isEmpty())
                    writeDueCell(g, row, 5, inst.BO_Hi_Date(ch), inst.BumpLimit());
            } else if (!name.isEmpty()) {
                writeRow(g, row, 0, {name, QString(), kNoValue, kNoValue, kNoValue, kNoValue});
            }
        }
        break;
    case InfoLayout::Sample:
        // The sample layout always uses the main range's decimals and leaves the last column
        // empty.
        startGrid(g, GetResString(5684), res({5631, 5685, 5682, 5681, 5686}));
        for (qint16 ch = 0; ch < kChannels; ++ch)
            writeRow(g, ch + 2, 0,
                     {GasNameUnitOf(&inst, ch), GetDateText(inst.BumpDates(ch)),
                      FormatValueOrStatus(inst.BumpResult(ch), inst.GasPoint(ch)),
                      FormatValueOrStatus(inst.BumpConcentration(ch), inst.GasPoint(ch)), QString()});
        break;
    }
    finishGrid(g, layout == InfoLayout::Connected);
}

void fillAlarmPoints(FlexGrid* g, InfoLayout layout, const clsInstrument& inst)
{
    // A spare empty column after TWA: the layout makes the grid's last column a narrow end column,
    // which would otherwise leave TWA a sliver.
    startGrid(g, GetResString(5672), res({5640, 5642, 5643, 5660, 5644, 5645}) << QString());
    // The spare column also loses the title, so the merged title row ends at TWA.
    g->setTextMatrix(0, g->Cols() - 1, QString());
    for (qint16 ch = 0; ch < kChannels; ++ch) {
        const int row = ch + 2;
        // Without an instrument every row comes from the defaults; otherwise rows of unnamed
        // channels stay blank.
        if (layout == InfoLayout::NotConnected) {
            writeRow(g, row, 0, {defaultsName(ch), kNoValue, kNoValue, kNoValue, kNoValue});
            continue;
        }
        const QString name = GasNameUnitOf(&inst, ch);
        if (name.isEmpty())
            continue;
        writeRow(g, row, 0,
                 {name, alarmPointText(inst, ch, inst.A7_1st_Data(ch), inst.A7_1st_Rng(ch)),
                  alarmPointText(inst, ch, inst.A7_2nd_Data(ch), inst.A7_2nd_Rng(ch)),
                  alarmPointText(inst, ch, inst.A7_3rd_Data(ch), inst.A7_3rd_Rng(ch)),
                  alarmPointText(inst, ch, inst.A7_Stel_Data(ch), inst.A7_Stel_Rng(ch)),
                  alarmPointText(inst, ch, inst.A7_Twa_Data(ch), inst.A7_Twa_Rng(ch))});
    }
    finishGrid(g, false);
}

void centre(FlexGrid* g, int row, int col)
{
    g->setCellAlignment(row, col, Qt::AlignCenter);
}

// Headings and values centred; the gas names keep the grid's own alignment.
void alignGrids(FlexGrid* inst, FlexGrid* bump, FlexGrid* sensor, InfoLayout layout)
{
    // Rows 0 and 1 are centred from column 0, channel rows only from column 2, so the name and
    // "(Hi)" columns keep the grid's alignment.
    for (FlexGrid* g : {inst, bump}) {
        for (int row = 0; row < kRows; ++row)
            for (int col = row < 2 ? 0 : 2; col < g->Cols(); ++col)
                centre(g, row, col);
    }
    // Only column 1 of the alarm grid's title row is centred; the heading over the names is
    // centred only in a layout with an instrument.
    centre(sensor, 0, 1);
    for (int row = 1; row < kRows; ++row)
        for (int col = 1; col < sensor->Cols(); ++col)
            centre(sensor, row, col);
    if (layout != InfoLayout::NotConnected)
        centre(sensor, 1, 0);
}

}  // namespace

void frmMain::ShowInstrumentInfo(clsInstrument& inst)
{
    QGroupBox* page = fraMenu[1];
    // The page is hidden while rebuilt and then returned to its earlier visibility, so a page that
    // was off screen does not appear.
    const bool wasShown = !page->isHidden();
    page->setVisible(false);

    const qint32 status = uclQV1750->Status();
    // Sample mode always shows the stored record; otherwise a link status of 0 or 1, or no
    // communication flags, counts as no instrument.
    const bool noInstrument = !SampleMode && (status == 0 || status == 1 || !inst.CommFlags());
    const InfoLayout layout = noInstrument ? InfoLayout::NotConnected
                              : SampleMode ? InfoLayout::Sample
                                           : InfoLayout::Connected;
    page->setTitle(GetResString(layout == InfoLayout::NotConnected ? 5057
                                : layout == InfoLayout::Sample     ? 5058
                                                                   : 5059));

    for (int i = 6; i <= 9; ++i)
        lblInst[static_cast<size_t>(i)]->setVisible(false);
    // Serial number, station and user are blanked rather than left over from an earlier
    // instrument.
    const bool identity = layout != InfoLayout::NotConnected;
    lblInst[3]->setText(identity ? inst.SerialNo() : QString());
    lblInst[4]->setText(identity ? inst.StationID() : QString());
    lblInst[5]->setText(identity ? inst.UserID() : QString());

    fillCalibration(vfgInst, layout, inst);
    fillBump(vfgBump, layout, inst);
    fillAlarmPoints(vfgInstSensor, layout, inst);
    alignGrids(vfgInst, vfgBump, vfgInstSensor, layout);

    page->setVisible(wasShown);
}

// Shows serial number, station and user on the status page under the same condition that gives
// ShowInstrumentInfo a layout with identity, plus the factory record suffix from the settings.
void frmMain::ShowStatusIds()
{
    QGroupBox* page = fraMenu[0];
    const bool wasShown = !page->isHidden();
    page->setVisible(false);
    const qint32 status = uclQV1750->Status();
    clsInstrument& inst = CurrentInstrument();
    const bool show = SampleMode || (status != 0 && status != 1 && inst.CommFlags());
    lblStatus[5]->setText(show ? inst.SerialNo() : QString());
    lblStatus[6]->setText(show ? inst.StationID() : QString());
    lblStatus[7]->setText(show ? inst.UserID() : QString());
    page->setVisible(wasShown);
    txtSuffix->setText(gIniSettings().FactoryRecordSuffix);
}
