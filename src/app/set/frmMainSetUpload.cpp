#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "app/set/SetPageColors.h"
#include "app/window/MessageColors.h"
#include "app/window/frmMain.h"
#include "common/modHelpers.h"
#include "common/modMain.h"
#include "instrument/AlarmPointChecks.h"
#include "link/SettingsWrites.h"
#include "link/gui/frmUpload.h"
#include "link/uclQvif.h"
#include "platform/DialogService.h"
#include "platform/gui/FlexGrid.h"

// The Set page's commands: Update (the edited settings to the instrument) and Date/Time Set.

namespace {

using namespace AlarmPointChecks;

int pointColumn(Point p)
{
    switch (p) {
    case Point::First: return 1;
    case Point::Second: return 2;
    case Point::Third: return 3;
    case Point::Stel: return 4;
    case Point::Twa: return 5;
    case Point::Span: return 6;
    }
    return 1;
}

void markRefused(FlexGrid* grid, int row, int col)
{
    if (grid && row >= 0 && row < grid->Rows() && col < grid->Cols())
        grid->setCellBackColor(row, col, SetPageColors::Refused);
}

// The write named by its command and, for the per-channel and per-entry writes, its channel or entry.
QString writeName(const QByteArray& command)
{
    const QList<QByteArray> fields = command.split(',');
    QByteArray name = fields.value(0) + ',' + fields.value(1);
    static const QByteArrayList numbered = {"A7", "SA", "XS", "XZ"};
    if (numbered.contains(fields.value(0)) && fields.size() > 3)
        name += ',' + fields.value(2);
    return QString::fromLatin1(name);
}

QString generalNow()
{
    return FormatDateTime(QDateTime::currentDateTime(), QStringLiteral("General Date"));
}

}  // namespace

void frmMain::cmdOption_Click(int Index)
{
    if (gMain().RunState == 4 || setPageLinkBusy())
        return;
    commitIdBoxes();
    switch (Index) {
    case 0: UploadSettings(); break;
    case 1: SetInstrumentClock(); break;
    case 2: ShowCalibrationFrame(); break;
    default: break;  // "Default Set" has no action
    }
}

// A command of the link, or a download, is under way: nothing more may be sent now.
bool frmMain::setPageLinkBusy() const
{
    const qint32 status = uclQV1750->Status();
    return m_transfers > 0 || status == uclQvif::kSequence || status == uclQvif::kSingle
           || status == uclQvif::kBinaryBlock;
}

// Asks "Update Ready?"; on Yes holds the page and the page buttons while the link works, shows the
// progress dialog (no Cancel: the busy state is 0) and writes the start lines.
bool frmMain::beginUpload()
{
    if (Dialogs().MsgBox(GetResString(5309), Vb::vbYesNo | Vb::vbQuestion, GetResString(5310)) != Vb::vbYes)
        return false;
    m_heldEnabled.clear();
    for (QWidget* w : heldDuringUpload()) {
        m_heldEnabled.push_back(w->isEnabled());
        w->setEnabled(false);
    }
    ShowUpload(GetResString(6057));
    UploadDialog->lblUpload->setText(GetResString(6001));
    uclQV1750->AddLog(GetResString(5535, generalNow()));
    AddInfo(GetResString(5428), MessageColors::Success);
    return true;
}

void frmMain::endUpload()
{
    UnloadUpload();
    const std::vector<QWidget*> held = heldDuringUpload();
    if (m_heldEnabled.size() == held.size())
        for (size_t i = 0; i < held.size(); ++i)
            held[i]->setEnabled(m_heldEnabled[i]);
}

std::vector<QWidget*> frmMain::heldDuringUpload() const
{
    std::vector<QWidget*> held = {fraMenu[5]};
    for (QPushButton* b : cmdInst)
        held.push_back(b);
    return held;
}

void frmMain::UploadSettings()
{
    clsInstrument& inst = CurrentInstrument();
    if (!SettingsReadOnThisLine()) {
        cmdOption[0]->setEnabled(false);
        return;
    }

    // Nothing goes out of order, beyond its range's full scale or outside the instrument's limits.
    bool inOrder = true;
    for (qint16 ch = 0; ch <= 5; ++ch)
        if (!CheckAlarmOrder(inst, ch)) {
            inOrder = false;
            markRefused(vfgOption, ch + 2, 1);
            markRefused(vfgOption, ch + 2, 2);
        }
    const std::vector<RefusedPoint> refused = PointsOutOfBounds(inst);
    for (const RefusedPoint& r : refused)
        markRefused(vfgOption, r.ch < 0 ? 8 + std::clamp<int>(inst.WB(0), 1, 16) : r.ch + 2, pointColumn(r.point));
    if (!inOrder || !refused.empty()) {
        Dialogs().MsgBox(GetResString(5361), Vb::vbOKOnly | Vb::vbCritical, GetResString(5362));
        return;
    }
    bool autoCalOk = true;
    for (qint16 ch = 0; ch <= 5; ++ch)
        if (!CheckAutoCalPair(inst, ch)) {
            autoCalOk = false;
            markRefused(vfgOption, ch + 2, 6);
        }
    if (!autoCalOk) {
        Dialogs().MsgBox(GetResString(5380), Vb::vbOKOnly | Vb::vbCritical, GetResString(5381));
        return;
    }
    bool anySensor = false;
    for (qint16 ch = 0; ch <= 5; ++ch)
        anySensor = anySensor || inst.GasEnabled(ch);
    if (!anySensor) {
        Dialogs().MsgBox(GetResString(5365), Vb::vbOKOnly | Vb::vbCritical, GetResString(5366));
        return;
    }
    if (!beginUpload())
        return;
    const std::vector<SettingsWrites::Write> sent = SettingsWrites::Pending(inst);
    bool done = false;
    const bool ok = uclQV1750->SetInstrument(&inst, done);
    endUpload();
    cmdOption[0]->setEnabled(SettingsReadOnThisLine());

    if (!ok) {
        // What the instrument took before the failure was never stored there: all of it goes again.
        const std::vector<SettingsWrites::Write> left = SettingsWrites::Pending(inst);
        // The step that failed: the first write left, else the store or its confirmation.
        const QString failed = !left.empty()                      ? writeName(left.front().command)
                               : uclQV1750->StoreUnconfirmed() ? QStringLiteral("DW,C")
                                                               : QStringLiteral("DW,W");
        for (const SettingsWrites::Write& w : sent)
            w.setFlags(inst, true);
        AddInfo(GetResString(5313) + u' ' + failed, MessageColors::Failure);
        Dialogs().MsgBox(GetResString(5313), Vb::vbOKOnly | Vb::vbInformation, GetResString(5312));
        return;
    }
    if (!done) {
        Dialogs().MsgBox(GetResString(20017), Vb::vbOKOnly | Vb::vbInformation, GetResString(5312));
        return;
    }
    AddInfo(GetResString(5429), MessageColors::Success);
    Dialogs().MsgBox(GetResString(5311), Vb::vbOKOnly | Vb::vbInformation, GetResString(5312));
}

void frmMain::SetInstrumentClock()
{
    if (!uclQV1750->Connected()) {
        cmdOption[1]->setEnabled(false);
        return;
    }
    if (!beginUpload())
        return;
    const bool ok = uclQV1750->SetDateTime(SetPageNow());
    if (ok) {
        CurrentInstrument().setSysDateOffset(0);
        AddInfo(GetResString(5429), MessageColors::Success);
    }
    endUpload();
    Dialogs().MsgBox(GetResString(ok ? 5311 : 5313), Vb::vbOKOnly | Vb::vbInformation, GetResString(5312));
}
