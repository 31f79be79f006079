/*
 * Connects the Set page's option grid to three handlers. A click on a channel or inert row opens
 * the sensor or inert dialog. BeforeEdit decides which cells may enter edit mode. ValidateEdit
 * reads the typed text, checks it and stores it into the current instrument before the grid keeps
 * it. SetPageBusy is the shared guard: each handler returns at once while it is set, and
 * BeforeEdit and ValidateEdit hold it for their own run, so grid events raised during a fill or
 * another edit do nothing.
 */
#include <QDialog>
#include <QScopeGuard>

#include <algorithm>
#include <cmath>

#include "app/set/AlarmPointPairs.h"
#include "app/set/PointCellText.h"
#include "app/set/SetPageColors.h"
#include "app/set/frmInert.h"
#include "app/set/frmSensor.h"
#include "app/window/frmMain.h"
#include "common/modGasCommon.h"
#include "common/modHelpers.h"
#include "instrument/AlarmPointChecks.h"
#include "instrument/PortPositions.h"
#include "instrument/clsInstrument.h"
#include "link/uclQvif.h"
#include "platform/ErrorReport.h"
#include "platform/VbError.h"
#include "platform/gui/FlexGrid.h"

// The alarm point grid edited in place, and the sensor and inert gas dialogs it opens.
//
// The grid shows Warning, Alarm, Alarm H, STEL, TWA, Auto Cal. and Position; each value cell edits the
// pair the instrument is sent (on the range letter the pair already has) with the checks of the
// dialogs' boxes, and keeps the numeric member in step. Rows 2 to 7 are channels 0 to 5, row 8
// channel 6 (its span only) and the inert row the inert gas set.

using namespace AlarmPointChecks;

namespace {

// Column 0 is the fixed gas name column, so the value columns run from 1 (Warning) to 7
// (Position).
enum GridCol { ColWarning = 1, ColAlarm, ColAlarmH, ColStel, ColTwa, ColAutoCal, ColPosition };
// Row 0 is the merged band and row 1 the headings.
constexpr int kFirstChannelRow = 2;

using AlarmPointPairs::GasPair;
using AlarmPointPairs::InertPair;

// The range-check kind of a grid column; 0 where the fixed windows do not apply (Alarm H).
qint16 kindOf(int col)
{
    // Auto Cal. and Position also fall to 0, so a kind of 0 makes ValidateEdit skip
    // CheckAlarmPointRange for them.
    switch (col) {
    case ColWarning: return KindWarning;
    case ColAlarm: return KindAlarm;
    case ColStel: return KindStel;
    case ColTwa: return KindTwa;
    default: return 0;
    }
}

// WB(0) is clamped to 0..16 and the inert row is the last grid row, 8 + that value; for example 3
// gives row 11 of 12. With 0 it returns -1, which no row matches.
int inertRow(const clsInstrument& inst)
{
    const int inert = std::clamp<int>(inst.WB(0), 0, 16);
    return inert > 0 ? 8 + inert : -1;
}

// A typed number; the unit the cell shows after it may stay. Plain decimals only.
bool readNumber(QString text, const clsInstrument& inst, qint16 ch, double& value)
{
    // Each unit is cut from the end in turn, so if the unit were "ppm", " 12.5 ppm" becomes
    // "12.5".
    text = text.trimmed();
    for (const QString& unit : {inst.GasUnit(ch), inst.GasUnit_l(ch)})
        if (!unit.isEmpty() && text.endsWith(unit))
            text = text.chopped(unit.size()).trimmed();
    // The pattern accepts "5", "5.", ".5" and "+5.25", and rejects exponents, group separators and
    // inner spaces. The C locale keeps the dot as the decimal point whatever the system locale.
    static const QRegularExpression number(QStringLiteral("^[+-]?([0-9]+([.][0-9]*)?|[.][0-9]+)$"));
    if (text.size() > 12 || !number.match(text).hasMatch())
        return false;
    bool ok = false;
    value = QLocale::c().toDouble(text, &ok);
    return ok && std::isfinite(value);
}

// The numeric member and range flag that follow a grid column's pair.
void keepNumberInStep(clsInstrument& inst, qint16 ch, int col, float value, bool second)
{
    // Alarm H and Position have no numeric member here, so for them only the text pair changes.
    // The flag set is the pair's second-range state.
    switch (col) {
    case ColWarning: inst.setWarning(ch, value); inst.setWarnIsLo(ch, second); break;
    case ColAlarm: inst.setAlarm(ch, value); inst.setAlarmIsLo(ch, second); break;
    case ColStel: inst.setStel(ch, value); inst.setStelIsLo(ch, second); break;
    case ColTwa: inst.setTwa(ch, value); inst.setTwaIsLo(ch, second); break;
    case ColAutoCal: inst.setAutoCalib(ch, value); inst.setAutoCalIsLo(ch, second); break;
    default: break;
    }
}

}  // namespace

// The dialog is created on first use with the main window as parent, and later calls return the
// same one. Callers reload it with setInstrument and Form_Load before each show.
frmSensor& frmMain::SensorDialog()
{
    if (!m_frmSensor)
        m_frmSensor = new frmSensor(this);
    return *m_frmSensor;
}

frmInert& frmMain::InertDialog()
{
    if (!m_frmInert)
        m_frmInert = new frmInert(this);
    return *m_frmInert;
}

// Modal showing falls back to exec only when nothing has set ShowDialogModal already. Each edit
// lambda sets cancel before calling its handler, so the edit stays refused unless the handler
// itself clears the flag.
void frmMain::connectSetGrid()
{
    if (!ShowDialogModal)
        ShowDialogModal = [](QDialog& dialog) { return dialog.exec(); };
    FlexGrid* g = vfgOption;
    g->setEditable(true);
    connect(g, &FlexGrid::MouseDown, this, [this](qint16, qint16, float, float) {
        ReportErrors([&] { vfgOption_MouseDown(); });
    });
    connect(g, &FlexGrid::BeforeEdit, this, [this](int r, int c, bool& cancel) {
        cancel = true;
        ReportErrors([&] { vfgOption_BeforeEdit(r, c, cancel); });
    });
    connect(g, &FlexGrid::ValidateEdit, this, [this](int r, int c, bool& cancel) {
        cancel = true;
        ReportErrors([&] { vfgOption_ValidateEdit(r, c, cancel); });
    });
}

void frmMain::vfgOption_MouseDown()
{
    const int r = vfgOption->MouseRow();
    const int c = vfgOption->MouseCol();
    // Row 0 and column 0 are headers, and a click during a fill or an edit is ignored.
    if (r <= 0 || c <= 0 || SetPageBusy)
        return;
    // A grid filled without instrument data shows the default gases: there is nothing to edit.
    const qint32 status = uclQV1750->Status();
    clsInstrument& inst = CurrentInstrument();
    // This is the same no-data test that makes ShowSettings fill the default gases.
    if (status == 0 || status == 1 || !inst.CommFlags())
        return;
    bool update = false;
    // The inert row is tested first. Rows 2 to 8 open the sensor dialog only for an enabled
    // channel, which is row - 2.
    if (r == inertRow(inst)) {
        frmInert& dialog = InertDialog();
        dialog.setInstrument(&inst);
        dialog.Form_Load();
        ShowDialogModal(dialog);
        // The page is refilled only when the dialog reports a change and was accepted, so a
        // cancelled dialog leaves the grid untouched.
        update = dialog.Update() && dialog.result() == QDialog::Accepted;
    } else if (r >= kFirstChannelRow && r <= kFirstChannelRow + 6 && inst.GasEnabled(qint16(r - 2))) {
        frmSensor& dialog = SensorDialog();
        dialog.setInstrument(&inst);
        dialog.setGasIndex(qint16(r - 2));
        dialog.Form_Load();
        ShowDialogModal(dialog);
        update = dialog.Update() && dialog.result() == QDialog::Accepted;
    }
    if (update)
        ShowSettings();
}

void frmMain::vfgOption_BeforeEdit(int Row, int Col, bool& Cancel)
{
    // Cancel starts true, so every early return refuses the edit.
    Cancel = true;
    if (SetPageBusy)
        return;
    SetPageBusy = true;
    // The guard clears SetPageBusy on every return path.
    const auto done = qScopeGuard([this] { SetPageBusy = false; });
    FlexGrid& g = *vfgOption;
    // An empty combo list makes the cell edit as plain text.
    g.setComboList(QString());
    const clsInstrument& inst = CurrentInstrument();
    const qint32 status = uclQV1750->Status();
    if (status == 0 || status == 1 || !inst.CommFlags())
        return;
    // Past Position stands only the narrow empty end column.
    if (Row < 2 || Col < 1 || Col > ColPosition || g.CellBackColor(Row, Col) == SetPageColors::FixedCell)
        return;
    // Channel rows 2 to 7 open any non-fixed column of a channel in use; ten dashes as the gas
    // name mark an unused channel. Row 8 opens only Auto Cal., and the inert row opens Warning to
    // TWA. Any other row, such as rows 9 and 10 when the inert row is 11, keeps Cancel true.
    if (Row >= kFirstChannelRow && Row <= kFirstChannelRow + 5) {
        if (inst.gasName(qint16(Row - 2)) == QLatin1String("----------"))
            return;
        Cancel = false;
    } else if (Row == kFirstChannelRow + 6) {
        Cancel = Col != ColAutoCal || inst.gasName(6) == QLatin1String("----------");
    } else if (Row == inertRow(inst)) {
        Cancel = Col > ColTwa;
    }
    if (!Cancel) {
        g.setRow(Row);
        g.setCol(Col);
    }
}

void frmMain::vfgOption_ValidateEdit(int Row, int Col, bool& Cancel)
{
    Cancel = true;
    if (SetPageBusy)
        return;
    FlexGrid& g = *vfgOption;
    clsInstrument& inst = CurrentInstrument();
    const bool inert = Row == inertRow(inst);
    // The inert row is checked and formatted against channel 1, whose name and unit ShowSettings
    // shows on that row.
    const qint16 ch = inert ? 1 : qint16(Row - 2);
    {
        SetPageBusy = true;
        const auto done = qScopeGuard([this] { SetPageBusy = false; });
        const QString text = g.EditText();
        if (Col == ColPosition && !inert && Row <= kFirstChannelRow + 5) {
            double typed = 0;
            // A typed 0.5 rounds to 0 and is refused by the next check. 3.5 becomes 4, and 6.5
            // becomes 6.
            if (!readNumber(text, inst, ch, typed) || typed < 0.5 || typed > 6.5)
                return;
            const qint16 newPos = qint16(std::nearbyint(typed));  // halves to even
            if (newPos < 1 || newPos > 6)
                return;
            bool known = false;
            // The position shown before the edit; PortCh is zero-based, so cells show PortCh + 1.
            // For example, if the other channels in use hold positions 1 and 2, the fallback below
            // finds 3.
            qint16 oldPos = qint16(g.TextMatrix(Row, Col).trimmed().toInt(&known));
            if (!known || oldPos < 1 || oldPos > 6) {
                // The lowest position no channel in use holds.
                oldPos = 1;
                for (qint16 p = 1; p <= 6; ++p) {
                    bool taken = false;
                    for (qint16 e = 0; e <= 5; ++e)
                        taken = taken || (e != ch && inst.gasName(e) != QLatin1String("----------") && inst.PortCh(e) + 1 == p);
                    if (!taken) {
                        oldPos = p;
                        break;
                    }
                }
            }
            inst.setPortCh(ch, qint16(newPos - 1));
            ShiftPositions(inst, ch, newPos, oldPos);
            // Other channel rows are rewritten from the model after the shift. Empty position
            // cells stay empty.
            for (qint16 e = 0; e <= 5; ++e)
                if (e != ch && !g.TextMatrix(e + 2, ColPosition).isEmpty())
                    g.setTextMatrix(e + 2, ColPosition, QString::number(inst.PortCh(e) + 1));
            // The kept text becomes the whole position, so "2.6" is stored as "3".
            g.setEditText(QString::number(newPos));
            Cancel = false;
        } else if (Col >= ColWarning && Col <= ColAutoCal && !(inert && Col == ColAutoCal)) {
            // The pair keeps the range letter it already has; only its data text is replaced.
            const QString letter = inert ? (inst.*InertPair(Col - 1).rng)() : (inst.*GasPair(Col - 1).rng)(ch);
            auto store = [&](const QString& data) {
                if (inert) {
                    (inst.*InertPair(Col - 1).setRng)(letter);
                    (inst.*InertPair(Col - 1).setData)(data);
                } else {
                    (inst.*GasPair(Col - 1).setRng)(ch, letter);
                    (inst.*GasPair(Col - 1).setData)(ch, data);
                }
            };
            const bool second = IsSecondRange(letter);
            double typed = 0;
            if (!readNumber(text, inst, ch, typed)) {
                // An empty Auto Cal. cell, or one holding "--", is kept as eight stars with -10000
                // as its number. An empty cell in another column only gets the no-point dashes as
                // edit text and stays refused. Any other unreadable text is refused as typed.
                if (Col == ColAutoCal && (text.trimmed().isEmpty() || text.contains(QLatin1String("--")))) {
                    store(QStringLiteral("********"));
                    keepNumberInStep(inst, ch, Col, -10000, second);
                    g.setEditText(QStringLiteral("********"));
                    Cancel = false;
                } else if (text.trimmed().isEmpty()) {
                    g.setEditText(QStringLiteral("-----"));
                }
            } else {
                // The limit set is Inert for the inert row, Span for Auto Cal. and Alarm
                // otherwise.
                const LimitSet set = inert ? LimitSet::Inert : Col == ColAutoCal ? LimitSet::Span : LimitSet::Alarm;
                const float value = float(typed);
                bool ok = true;
                // Auto Cal. must lie between 0 and the channel's full scale and pass its range
                // check before the common point check.
                if (Col == ColAutoCal)
                    ok = value >= 0 && value <= inst.GasFullScale(ch) && CheckAutoCalRange(inst, ch, value, second);
                const Checked checked = ok ? CheckPointValue(inst, ch, set, value, second) : Checked{};
                ok = checked.accepted;
                // Channels 0 and 1 have no STEL or TWA window: their checks refuse every value.
                const qint16 kind = inert || ((Col == ColStel || Col == ColTwa) && ch < 2) ? 0 : kindOf(Col);
                if (ok && kind != 0)
                    ok = CheckAlarmPointRange(inst, ch, checked.value, kind);
                QString data;
                if (ok) {
                    try {
                        // The decimals come from the pair's range, first or second.
                        data = SettingToText(checked.value, RangeOf(inst, ch, second).Decimals);
                    } catch (const VbError&) {
                        ok = false;  // more steps than the instrument's text holds
                    }
                }
                if (ok) {
                    store(data);
                    if (!inert)
                        keepNumberInStep(inst, ch, Col, checked.value, second);
                    g.setEditText(PointCellText(inst, ch, letter, data));
                    Cancel = false;
                }
            }
        }
    }
    // The markers run after every validation, kept or refused, once the busy flag is released.
    MarkOptionErrors();
    MarkOptionRangeErrors();
}

// For each channel in use, Warning and Alarm turn red together when their order check fails, and
// Auto Cal. turns red when its pair check fails. Cells that pass go back to background 0. Fixed
// cells and rows past the grid are left alone, and unused channels keep whatever colour they had.
void frmMain::MarkOptionErrors()
{
    FlexGrid& g = *vfgOption;
    const clsInstrument& inst = CurrentInstrument();
    auto mark = [&](int row, int col, bool red) {
        if (row >= g.Rows() || g.CellBackColor(row, col) == SetPageColors::FixedCell)
            return;
        g.setCellBackColor(row, col, red ? SetPageColors::Refused : 0);
    };
    for (qint16 ch = 0; ch <= 5; ++ch) {
        if (inst.gasName(ch) == QLatin1String("----------"))
            continue;
        const bool order = CheckAlarmOrder(inst, ch);
        mark(ch + 2, ColWarning, !order);
        mark(ch + 2, ColAlarm, !order);
        mark(ch + 2, ColAutoCal, !CheckAutoCalPair(inst, ch));
    }
}

// Only adds red to Warning, Alarm, STEL and TWA cells whose pair reads as a number outside its
// range; it never clears a colour, so it runs after MarkOptionErrors. Channels 0 and 1 skip STEL
// and TWA.
void frmMain::MarkOptionRangeErrors()
{
    FlexGrid& g = *vfgOption;
    const clsInstrument& inst = CurrentInstrument();
    for (qint16 ch = 0; ch <= 5; ++ch) {
        if (inst.gasName(ch) == QLatin1String("----------") || ch + 2 >= g.Rows())
            continue;
        for (int col : {ColWarning, ColAlarm, ColStel, ColTwa}) {
            if ((col == ColStel || col == ColTwa) && ch < 2)
                continue;
            const PointValue p = ReadPoint(inst, ch, (inst.*GasPair(col - 1).rng)(ch), (inst.*GasPair(col - 1).data)(ch));
            if (p.state == PointValue::Number && !CheckAlarmPointRange(inst, ch, p.value, kindOf(col))
                && g.CellBackColor(ch + 2, col) != SetPageColors::FixedCell)
                g.setCellBackColor(ch + 2, col, SetPageColors::Refused);
        }
    }
}
