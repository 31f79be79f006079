/*
 * Rebuilds the Set page from the current instrument and writes single-control edits back into it.
 * ShowSettings fills the ID lists, date format, switches, button states and the option grid. The
 * grid shows default gases when there is no data, or else the instrument's pairs, positions and an
 * optional inert row. During the fill the page is hidden and SetPageBusy is set, so grid handlers
 * ignore the events the fill raises; both are restored on every exit. Combo, check box and ID box
 * handlers each update one model field. commitIdBoxes flushes edited ID boxes before page
 * commands, and the suffix box writes to the settings file instead of the instrument.
 */
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>

#include "app/set/FactoryRecordSuffix.h"
#include "app/set/PointCellText.h"
#include "app/set/SetPageColors.h"
#include "app/window/frmMain.h"
#include "common/IniSettings.h"
#include "common/gui/SetGridRow.h"
#include "common/modGasCommon.h"
#include "common/modHelpers.h"
#include "common/modMain.h"
#include "instrument/AlarmPointChecks.h"
#include "instrument/InstrumentDefaults.h"
#include "link/uclQvif.h"
#include "platform/DialogService.h"
#include "platform/gui/FlexGrid.h"

// The Set page: its fill from the instrument model and the direct edits of IDs, lists and switches.

namespace {

// The name column plus seven value columns.
constexpr int kGridCols = 8;
// A spare empty column after Position: the layout makes the grid's last column a narrow end column,
// which would otherwise leave Position a sliver.
constexpr int kGridColsWithEnd = kGridCols + 1;
// The text of each value cell in the default grid.
const QString kNoPoint = QStringLiteral("-----");

QString pointCell(const clsInstrument& inst, qint16 ch, const QString& letter, const QString& text)
{
    return PointCellText(inst, ch, letter, text);
}

// Fills an ID list and selects the last entry that holds the ID; none when no entry does.
void fillIdList(QComboBox* list, const std::function<QString(qint16)>& entry, const QString& id)
{
    list->clear();
    int chosen = -1;
    // The 128 entries 0 to 127 are compared trimmed, and a later match wins. If entries 3 and 40
    // both hold the ID, entry 40 is selected; index -1 leaves no selection.
    for (qint16 i = 0; i <= 127; ++i) {
        const QString text = entry(i);
        list->addItem(text);
        if (text.trimmed() == id.trimmed())
            chosen = i;
    }
    list->setCurrentIndex(chosen);
}

void headings(FlexGrid& grid)
{
    // Eight resource strings, one per column including the name column, form heading row 1.
    static const qint16 texts[kGridCols] = {5648, 5650, 5651, 5660, 5652, 5653, 5654, 5658};
    QVariantList row;
    for (qint16 t : texts)
        row << GetResString(t);
    SetGridRow(grid, 1, 0, false, row);
}

}  // namespace

void frmMain::ShowSettings()
{
    // Nothing is filled before the grid exists.
    if (!vfgOption)
        return;
    QWidget* page = fraMenu[5];
    // The page's visibility is remembered so it can be restored after the hidden fill.
    const bool wasVisible = !page->isHidden();
    page->setVisible(false);
    SetPageBusy = true;
    const auto restore = qScopeGuard([&] {
        SetPageBusy = false;
        page->setVisible(wasVisible);
    });
    clsInstrument& inst = CurrentInstrument();

    fillIdList(cmbStation, [&](qint16 i) { return inst.StationList(i); }, inst.StationID());
    fillIdList(cmbUser, [&](qint16 i) { return inst.UserList(i); }, inst.UserID());
    cmbDateFormat->clear();
    for (qint16 t : {8073, 8074, 8075})
        cmbDateFormat->addItem(GetResString(t));
    const qint16 dateType = inst.DateDispType();
    // An out-of-range date type shows no selection instead of a wrong format.
    cmbDateFormat->setCurrentIndex(dateType >= 0 && dateType <= 2 ? dateType : -1);

    Check1[0]->setChecked(inst.BumpInitialGo() != 0);
    Check1[1]->setChecked(inst.CalInitialGo() != 0);
    // The BLE switch shows only when BLEfunction is exactly 1; when hidden, its check box is left
    // unchanged.
    const bool ble = inst.BLEfunction() == 1;
    if (ble)
        chkO4->setChecked(inst.BLEsuspendON() != 0);
    lblO4->setVisible(ble);
    chkO4->setVisible(ble);

    const bool connected = uclQV1750->Connected();
    // Update needs settings read on this line, while the Date/Time and calibration buttons need
    // only a connection.
    cmdOption[0]->setEnabled(SettingsReadOnThisLine());
    cmdOption[1]->setEnabled(connected);
    cmdOption[2]->setEnabled(connected);

    FlexGrid& g = *vfgOption;
    const qint32 status = uclQV1750->Status();
    // The same no-data test the grid handlers use to refuse edits.
    const bool noData = status == 0 || status == 1 || !inst.CommFlags();
    g.Clear();
    g.clearMergeRows();
    // Fixed rows and columns are zeroed for the fill and set back to 2 and 1 at the end.
    g.setFixedRows(0);
    g.setFixedCols(0);
    if (noData) {
        for (QLineEdit* box : txtOption) {
            box->clear();
            box->setModified(false);
        }
        cmbInterval->setCurrentIndex(6);
        cmbIntermittence->setCurrentIndex(5);
        // Nine rows: the band, the headings and the seven gas rows 2 to 8.
        g.setRows(9);
        g.setCols(kGridColsWithEnd);
        g.setMergeRow(0, true);
        const QString band = GetResString(5672);
        // The band text is repeated across columns 1 to 5 of the merged row 0.
        SetGridRow(g, 0, 0, false, {QString(), band, band, band, band, band});
        headings(g);
        const clsInstrument& defaults = InstrumentDefaults();
        for (qint16 c = 0; c <= 6; ++c) {
            SetGridRow(g, c + 2, 0, false,
                       {GasNameUnit(defaults.gasName(c), defaults.GasUnit(c), defaults.GasFullScale(c), defaults.GasPoint(c)),
                        kNoPoint, kNoPoint, kNoPoint, kNoPoint, kNoPoint, kNoPoint});
        }
        // Columns 3 and 4 of rows 2 and 3 take the fixed colour, which BeforeEdit and both markers
        // treat as not editable.
        for (int row : {2, 3})
            for (int col : {3, 4})
                g.setCellBackColor(row, col, SetPageColors::FixedCell);
    } else {
        txtOption[0]->setText(inst.SerialNo());
        txtOption[1]->setText(inst.StationID());
        txtOption[2]->setText(inst.UserID());
        for (QLineEdit* box : txtOption)
            box->setModified(false);
        // An interval the list does not offer is shown as none rather than as another.
        cmbInterval->setCurrentIndex(cmbInterval->findText(QString::number(inst.Intervals())));
        // The inert row, when present, is the last row: WB(0) = 2 gives 11 rows, with the inert
        // row at 10.
        const int inert = std::clamp<int>(inst.WB(0), 0, 16);
        g.setRows(9 + inert);
        g.setCols(kGridColsWithEnd);
        g.setMergeRow(0, true);
        SetGridRow(g, 0, 0, true, {QString(), GetResString(5647)});
        headings(g);
        // Unused channels leave their row empty. The value cells follow the grid columns, with the
        // SA_HI pair under Auto Cal. and PortCh + 1 under Position.
        for (qint16 e = 0; e <= 6; ++e) {
            if (inst.gasName(e) == QLatin1String("----------"))
                continue;
            SetGridRow(g, e + 2, 0, false,
                       {GasNameUnit(inst.gasName(e), inst.GasUnit(e), inst.GasFullScale(e), inst.GasPoint(e)),
                        pointCell(inst, e, inst.A7_1st_Rng(e), inst.A7_1st_Data(e)),
                        pointCell(inst, e, inst.A7_2nd_Rng(e), inst.A7_2nd_Data(e)),
                        pointCell(inst, e, inst.A7_3rd_Rng(e), inst.A7_3rd_Data(e)),
                        pointCell(inst, e, inst.A7_Stel_Rng(e), inst.A7_Stel_Data(e)),
                        pointCell(inst, e, inst.A7_Twa_Rng(e), inst.A7_Twa_Data(e)),
                        pointCell(inst, e, inst.SA_HI_Rng(e), inst.SA_HI_Data(e)), inst.PortCh(e) + 1});
        }
        if (inert > 0) {
            // The inert row uses channel 1's name, unit and position with the A3 pairs. Its Auto
            // Cal. cell holds only dashes.
            SetGridRow(g, 8 + inert, 0, false,
                       {GasNameUnit(inst.gasName(1), inst.GasUnit(1), inst.GasFullScale(1), inst.GasPoint(1))
                            + QStringLiteral("<Inert>"),
                        pointCell(inst, 1, inst.A3_1st_Rng(), inst.A3_1st_Data()),
                        pointCell(inst, 1, inst.A3_2nd_Rng(), inst.A3_2nd_Data()),
                        pointCell(inst, 1, inst.A3_3rd_Rng(), inst.A3_3rd_Data()),
                        pointCell(inst, 1, inst.A3_Stel_Rng(), inst.A3_Stel_Data()),
                        pointCell(inst, 1, inst.A3_Twa_Rng(), inst.A3_Twa_Data()), QStringLiteral("--------"),
                        inst.PortCh(1) + 1});
        }
    }
    g.setFixedRows(2);
    g.setFixedCols(1);
    // Rows 0 and 1 onward are centred over columns 1 to 7; the spare end column keeps its own
    // alignment.
    g.setCellAlignment(0, 1, 0, kGridCols - 1, Qt::AlignCenter);
    g.setCellAlignment(1, 1, g.Rows() - 1, kGridCols - 1, Qt::AlignCenter);
}

bool frmMain::SettingsReadOnThisLine() const
{
    const qint32 status = uclQV1750->Status();
    // Requires instrument data, a connection, a status other than 0 or 1, and m_settingsLine equal
    // to m_connections.
    return m_CurrentInstrument && m_CurrentInstrument->CommFlags() && uclQV1750->Connected() && status != 0
           && status != 1 && m_settingsLine == m_connections;
}

void frmMain::Check1_Click(int Index)
{
    // Index 0 is the bump switch; any other index writes the calibration switch from Check1[1].
    const qint16 state = Check1[size_t(Index == 0 ? 0 : 1)]->isChecked() ? 1 : 0;
    if (Index == 0)
        CurrentInstrument().setBumpInitialGo(state);
    else
        CurrentInstrument().setCalInitialGo(state);
}

void frmMain::chkO4_Click()
{
    CurrentInstrument().setBLEsuspendON(chkO4->isChecked() ? 1 : 0);
}

void frmMain::cmbDateFormat_Click()
{
    const int index = cmbDateFormat->currentIndex();
    // With no selection (-1) the model keeps its date type.
    if (index >= 0)
        CurrentInstrument().setDateDispType(qint16(index));
}

void frmMain::cmbInterval_Click()
{
    bool ok = false;
    // Text that is not a whole number leaves the interval unchanged.
    const int seconds = cmbInterval->currentText().toInt(&ok);
    if (ok)
        CurrentInstrument().setIntervals(qint16(seconds));
}

void frmMain::cmbStation_Click()
{
    const int index = cmbStation->currentIndex();
    if (index < 0)
        return;
    // The chosen entry becomes the ID and the box text. The box is marked unmodified, so
    // commitIdBoxes will not write it back again.
    CurrentInstrument().setStationID(CurrentInstrument().StationList(qint16(index)));
    txtOption[1]->setText(CurrentInstrument().StationID());
    txtOption[1]->setModified(false);
}

void frmMain::cmbUser_Click()
{
    const int index = cmbUser->currentIndex();
    if (index < 0)
        return;
    CurrentInstrument().setUserID(CurrentInstrument().UserList(qint16(index)));
    txtOption[2]->setText(CurrentInstrument().UserID());
    txtOption[2]->setModified(false);
}

void frmMain::txtOption_KeyPress(int Index, int& KeyAscii)
{
    if (Index < 0 || Index > 2)
        return;
    QLineEdit* box = txtOption[size_t(Index)];
    // The serial box takes 20 characters, and the station and user boxes take 16. Backspace (8)
    // always passes the length test, and a refused key is set to 0 with a beep.
    const int limit = Index == 0 ? 20 : 16;
    if (!IsIdKey(KeyAscii) || (KeyAscii != 8 && box->text().size() >= limit)) {
        KeyAscii = 0;
        QApplication::beep();
        return;
    }
    // The model follows the box one key behind until the box is left.
    txtOption_Validate(Index);
    // Lower-case letters are raised to upper case before the box receives them.
    if (KeyAscii >= 'a' && KeyAscii <= 'z')
        KeyAscii -= 'a' - 'A';
}

void frmMain::txtOption_Validate(int Index)
{
    clsInstrument& inst = CurrentInstrument();
    const QString text = txtOption[size_t(Index)]->text();
    switch (Index) {
    case 0: inst.setSerialNo(text); break;
    case 1: inst.setStationID(text); break;
    case 2: inst.setUserID(text); break;
    default: break;
    }
}

void frmMain::commitIdBoxes()
{
    // Only boxes edited since their last commit are written, so a page command sends the text
    // still being typed.
    for (int i = 0; i < 3; ++i) {
        QLineEdit* box = txtOption[size_t(i)];
        if (box && box->isModified()) {
            txtOption_Validate(i);
            box->setModified(false);
        }
    }
}

void frmMain::txtSuffix_Validate()
{
    IniSettings& s = gIniSettings();
    const QString text = txtSuffix->text();
    // An unchanged suffix does nothing. A suffix refused by either check puts the saved one back
    // in the box; only the folder check shows a message from here.
    if (text == s.FactoryRecordSuffix)
        return;
    if (!FactoryRecordSuffixAllowed(text)) {
        Dialogs().MsgBox(FactoryRecordSuffixRefusal(text), Vb::vbOKOnly | Vb::vbExclamation);
        txtSuffix->setText(s.FactoryRecordSuffix);
        return;
    }
    if (!SettingTextAccepted(text)) {
        txtSuffix->setText(s.FactoryRecordSuffix);
        return;
    }
    s.FactoryRecordSuffix = text;
}
