#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>
#include <QTemporaryDir>

#include "app/set/frmFsDialog.h"
#include "app/window/MainWindowSimFixture.h"
#include "app/set/IdListEditor.h"
#include "platform/gui/FlexGrid.h"
#include "support/LocaleScope.h"
#include "support/ScriptedDialogService.h"

// The Set page's "Detail Settings" button of the real window, on the settings read from the simulator:
// the dialog opens on the current instrument, OK brings back the changes with their flags, Cancel
// none, and the page is drawn again either way.

namespace {

constexpr int kDeliveryMs = 60000;

class DetailSettingsOnSim : public MainWindowSimTest
{
protected:
    DetailSettingsOnSim() : MainWindowSimTest(kDeliveryMs) {}

    void connectAndOpenTheSetPage()
    {
        connect();
        w->cmdDown[1]->click();
        ASSERT_TRUE(w->CurrentInstrument().CommFlags());
        w->cmdInst[4]->click();
        ASSERT_FALSE(w->fraMenu[5]->isHidden());
    }
    // Shows the dialog as the window hands it over, runs `use` on it and counts the openings.
    void answerWith(std::function<void(frmFsDialog&)> use)
    {
        w->ShowDialogModal = [this, use](QDialog& d) {
            ++shown;
            auto* dialog = qobject_cast<frmFsDialog*>(&d);
            EXPECT_NE(dialog, nullptr);
            if (!dialog)
                return 0;
            EXPECT_EQ(dialog->Instrument(), &w->CurrentInstrument());
            dialog->show();
            use(*dialog);
            return d.result();
        };
    }
    static bool edit(frmFsDialog& d, int row, const QString& text)
    {
        FlexGrid& g = *d.vfgDatas;
        g.setRow(row);
        g.setCol(1);
        if (!g.EditCell())
            return false;
        g.setEditText(text);
        return g.CommitEdit();
    }

    int shown = 0;
};

}  // namespace

TEST_F(DetailSettingsOnSim, OkBringsBackTheChangedSettingsAndThePageIsDrawnAgain)
{
    connectAndOpenTheSetPage();
    clsInstrument& inst = w->CurrentInstrument();
    QPushButton* button = w->cmdOptionDisp[7];
    w->SetCaptions();  // as the start-up does
    EXPECT_EQ(button->text(), "Detail Settings");
    ASSERT_TRUE(button->isVisibleTo(w.get()));
    ASSERT_TRUE(button->isEnabled());
    const qint16 overwrite = inst.LogOverWrite() == 1 ? 0 : 1;
    inst.ClearChangeFlags();
    answerWith([&](frmFsDialog& d) {
        EXPECT_EQ(d.vfgDatas->TextMatrix(3, 1), QString::number(inst.CalLimit()));
        EXPECT_TRUE(edit(d, 2, overwrite ? "On" : "Off"));
        EXPECT_TRUE(edit(d, 3, "123"));
        inst.setStationList(3, "AFTER OK");  // shows whether the page is filled again
        d.cmdOK->click();
    });
    button->click();
    ASSERT_EQ(shown, 1);
    EXPECT_EQ(inst.LogOverWrite(), overwrite);
    EXPECT_EQ(inst.CalLimit(), 123);
    EXPECT_TRUE(inst.Change_LogOverWrite());
    EXPECT_TRUE(inst.Change_CalLimit());
    EXPECT_FALSE(inst.Change_AlarmMode());
    EXPECT_EQ(w->cmbStation->itemText(3), "AFTER OK");
}

TEST_F(DetailSettingsOnSim, CancelLeavesTheInstrumentAsItWas)
{
    connectAndOpenTheSetPage();
    clsInstrument& inst = w->CurrentInstrument();
    const qint16 limit = inst.CalLimit();
    inst.ClearChangeFlags();
    answerWith([&](frmFsDialog& d) {
        EXPECT_TRUE(edit(d, 3, limit == 200 ? "201" : "200"));
        inst.setStationList(3, "AFTER CANCEL");
        inst.setChange_StationList(3, false);
        d.cmdCancel->click();
    });
    w->cmdOptionDisp[7]->click();
    ASSERT_EQ(shown, 1);
    EXPECT_EQ(inst.CalLimit(), limit);
    EXPECT_FALSE(inst.Change_CalLimit());
    EXPECT_EQ(w->cmbStation->itemText(3), "AFTER CANCEL");
}

// The ID lists as the instrument holds them go out to files and come back unchanged: nothing is
// refused, and OK keeps every entry as it was read.
TEST_F(DetailSettingsOnSim, IdListsReadFromTheInstrumentComeBackFromTheirFilesWhole)
{
    connectAndOpenTheSetPage();
    clsInstrument& inst = w->CurrentInstrument();
    QStringList stationsRead, usersRead;
    for (qint16 i = 0; i < 128; ++i) {
        stationsRead << inst.StationList(i);
        usersRead << inst.UserList(i);
    }
    ASSERT_EQ(stationsRead.first().trimmed(), inst.StationID());
    ASSERT_EQ(usersRead.first().trimmed(), inst.UserID());

    QTemporaryDir dir;
    LocaleScope locale(QLocale::c());
    const QString stations = dir.filePath("Station.csv");
    const QString users = dir.filePath("User.csv");
    ScriptedDialogService dialogs;
    answerWith([&](frmFsDialog& d) {
        for (auto [list, path] : {std::pair{d.Station, stations}, std::pair{d.User, users}}) {
            dialogs.answerSaveFile(path);
            dialogs.answerMsgBox(Vb::vbOK);  // Export Complete
            list->exportButton->click();
            dialogs.answerOpenFile(path);
            list->importButton->click();
            EXPECT_TRUE(list->IsValid());
        }
        d.cmdOK->click();
    });
    w->cmdOptionDisp[7]->click();
    ASSERT_EQ(shown, 1);
    for (const auto& q : dialogs.asked())
        EXPECT_FALSE(q.prompt.startsWith("Improper data found")) << q.prompt.toStdString();
    for (qint16 i = 0; i < 128; ++i) {
        EXPECT_EQ(inst.StationList(i), stationsRead[i]) << i;
        EXPECT_EQ(inst.UserList(i), usersRead[i]) << i;
    }
}
