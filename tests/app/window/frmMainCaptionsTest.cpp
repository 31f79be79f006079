#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>

#include "StartupFixture.h"
#include "app/window/frmMain.h"

namespace {

QString captionOf(const frmMain& w, const QString& name)
{
    QWidget* c = w.findChild<QWidget*>(name);
    if (auto* b = qobject_cast<QAbstractButton*>(c))
        return b->text();
    if (auto* l = qobject_cast<QLabel*>(c))
        return l->text();
    if (auto* g = qobject_cast<QGroupBox*>(c))
        return g->title();
    return "<no control>";
}

using frmMainCaptions = StartupFixture;

TEST_F(frmMainCaptions, EnglishCaptionsOfThePages)
{
    frmMain w;
    w.SetCaptions();
    EXPECT_EQ(w.windowTitle(), "QV-4820  - Data Logger Management Program [P.No.90418]");
    const std::pair<const char*, const char*> cases[] = {
        {"cmdInst(0)", "Download"},
        {"cmdInst(3)", "Last Calibration"},
        {"cmdInst(5)", "Exit"},
        {"cmdInst(6)", "Time"},  // keeps its fixed caption
        {"fraMenu(0)", "Download"},
        {"fraDown(0)", "Status"},
        {"lblStatus(2)", "Serial No.(20 Characters)"},
        {"lblStatus(8)", "Cal.Unit"},
        {"chkAutoLoad(2)", "Automatic Termination"},
        {"cmdDown(5)", "Instrument Information Get & Save"},
        {"fraInst", "QV-4820 Status"},
        {"lblInst(8)", "SUM"},
        {"fraMenu(2)", "Data"},
        {"chkLog(1)", "Station ID"},
        {"chkLog(2)", "User ID"},
        {"cmdDetail", "View Data"},
        {"cmdLogInst", "Instrument"},
    };
    for (const auto& [name, text] : cases)
        EXPECT_EQ(captionOf(w, name), text) << name;
}

TEST_F(frmMainCaptions, JapaneseTitleCarriesItsPartNumber)
{
    LoadResStrings("ja");
    frmMain w;
    w.SetCaptions();
    EXPECT_EQ(w.windowTitle(), GetResString(5001) + " [P.No.90417]");
    EXPECT_EQ(captionOf(w, "cmdInst(0)"), GetResString(5002));
}

}  // namespace
