/*
 * Switches the Set page between its options view and the calibration frame, fills the calibration
 * grid with one row per channel and its live reading, and runs the zero adjustment.
 * ShowCalibrationFrame builds the table and starts the live readings, and ShowCalReadings
 * refreshes the reading column. cmdCal_Click runs the zero for index 0 or returns to the options
 * view for index 2.
 */
#include <QGroupBox>
#include <QPushButton>

#include "app/window/MessageColors.h"
#include "app/window/frmMain.h"
#include "common/RoundHalfEven.h"
#include "common/modGasCommon.h"
#include "common/modMain.h"
#include "instrument/InstrumentDefaults.h"
#include "link/uclQvif.h"
#include "platform/DialogService.h"
#include "platform/gui/FlexGrid.h"

// The Set page's calibration frame: the live readings of channels 0 to 3 and their zero adjustment.
// No span command is sent from here: its parameters are not known, and a guessed one must not
// reach a detector.

namespace {

constexpr qint16 kCalChannels = 4;  // the live readings and the zero cover channels 0 to 3

}  // namespace

void frmMain::ShowCalibrationFrame()
{
    // Without a connection the frame stays hidden, and the button that opens it is disabled.
    if (!uclQV1750->Connected()) {
        cmdOption[2]->setEnabled(false);
        return;
    }
    ShowCalTable();
    fraOption[1]->setVisible(false);
    for (QPushButton* b : cmdOption)
        b->setVisible(false);
    for (QPushButton* b : cmdInst)
        b->setEnabled(false);
    fraOption[2]->setVisible(true);
    Form_Resize();
    // Live readings start, and LiveView records that the frame is showing them.
    uclQV1750->setRunDensty(true);
    LiveView = true;
}

void frmMain::ShowCalTable()
{
    FlexGrid& g = *vfgCal;
    const clsInstrument& inst = CurrentInstrument();
    // Names and units come from the defaults unless the instrument's values were read and the link
    // is up; in that case the ON/OFF column stays empty.
    const bool known = inst.CommFlags() && uclQV1750->Connected();
    const clsInstrument& source = known ? inst : InstrumentDefaults();
    const QStringList headings = GetResString(5217).split(u'|');
    g.Clear();
    g.setFixedRows(0);
    // One row per channel sits below the headings, and the column count follows the '|'-separated
    // heading text.
    g.setRows(1 + kCalChannels);
    g.setCols(static_cast<int>(headings.size()));
    for (int col = 0; col < headings.size(); ++col)
        g.setTextMatrix(0, col, headings.at(col));
    // Nothing is filled when the headings give fewer than three columns.
    for (qint16 ch = 0; ch < kCalChannels && g.Cols() >= 3; ++ch) {
        g.setTextMatrix(ch + 1, 0,
                        GasNameUnit(source.gasName(ch), source.GasUnit(ch), source.GasFullScale(ch), source.GasPoint(ch)));
        g.setTextMatrix(ch + 1, 1, known ? (inst.GasEnabled(ch) ? QStringLiteral("ON") : QStringLiteral("OFF")) : QString());
        g.setTextMatrix(ch + 1, 2, QStringLiteral("-----"));
    }
    g.setFixedRows(1);
    // Column widths are shares of the grid's stored width, rounded half to even: a width of 4005
    // gives 0.3 × 4005 = 1201.5, rounded to 1202, and 0.1 × 4005 = 400.5, rounded to 400.
    const double width = m_places.value(QStringLiteral("vfgCal")).Width;
    const double share[3] = {0.3, 0.1, 0.3};
    for (int col = 0; col < 3 && col < g.Cols(); ++col)
        g.setColWidth(col, static_cast<int>(roundHalfEven(width * share[col])));
    g.viewport()->update();
}

void frmMain::ShowCalReadings()
{
    FlexGrid& g = *vfgCal;
    const clsInstrument& inst = CurrentInstrument();
    for (qint16 ch = 0; ch < kCalChannels && ch + 1 < g.Rows() && g.Cols() >= 3; ++ch)
        g.setTextMatrix(ch + 1, 2, FormatValueOrStatus(LiveValues[size_t(ch)], inst.GasPoint(ch)));
}

void frmMain::cmdCal_Click(int Index)
{
    switch (Index) {
    case 0: {
        // The zero runs only when the page's link is free, nothing else is running and the
        // instrument is connected, and then only after the operator answers yes.
        if (setPageLinkBusy() || gMain().RunState != 0 || !uclQV1750->Connected())
            return;
        if (Dialogs().MsgBox(GetResString(5309), Vb::vbYesNo | Vb::vbQuestion, GetResString(5218)) != Vb::vbYes)
            return;
        // Live readings stop, all three buttons stay disabled while the zero runs, and RunState 3
        // marks the run.
        uclQV1750->setRunDensty(false);
        for (QPushButton* b : cmdCal)
            b->setEnabled(false);
        gMain().RunState = 3;
        const bool ok = uclQV1750->ZeroCal(QStringLiteral("1111"));
        const clsInstrument& inst = CurrentInstrument();
        const QString zero = GetResString(5218);
        if (!ok) {
            AddInfo(zero + QStringLiteral(" FAIL"), MessageColors::Failure);
        } else {
            // On success each enabled channel reports its own result, and disabled channels are
            // passed over.
            for (qint16 ch = 0; ch < kCalChannels; ++ch) {
                if (!inst.GasEnabled(ch))
                    continue;
                const bool passed = uclQV1750->ZeroStatus(ch);
                AddInfo(QStringLiteral("%1 %2 %3").arg(inst.gasName(ch).trimmed(), zero,
                                                       passed ? GetResString(7010) : QStringLiteral("FAIL")),
                        passed ? MessageColors::Success : MessageColors::Failure);
            }
        }
        // The run ends whatever the result, and the span button stays disabled.
        gMain().RunState = 0;
        LiveReceived = false;
        cmdCal[0]->setEnabled(true);
        cmdCal[2]->setEnabled(true);
        // The frame still shows: its readings go on.
        if (LiveView && uclQV1750->Connected())
            uclQV1750->setRunDensty(true);
        break;
    }
    case 2:
        // Going back stops the live readings and shows the options view again, with the button
        // that has no action hidden once more.
        uclQV1750->setRunDensty(false);
        LiveView = false;
        fraOption[1]->setVisible(true);
        for (QPushButton* b : cmdOption)
            b->setVisible(true);
        cmdOption[3]->setVisible(false);
        for (QPushButton* b : cmdInst)
            b->setEnabled(true);
        fraOption[2]->setVisible(false);
        Form_Resize();
        break;
    default:
        break;  // the span adjustment is not offered
    }
}
