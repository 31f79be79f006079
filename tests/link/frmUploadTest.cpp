/*
 * Tests the upload progress dialog against a recording host that keeps the cancel flag, the log
 * lines, and the info lines with their colours. The global run state chosen before construction
 * decides the dialog's title and label text, whether Cancel shows, and how tall the fixed-size
 * window is. Cancelling reports to the host exactly once. The fixture resets the main globals
 * before and after each test, so a run state never carries into the next test.
 */
#include <gtest/gtest.h>

#include "common/ResourceTexts.h"
#include "common/modMain.h"
#include "link/UploadHost.h"
#include "link/gui/frmUpload.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QStringList>

namespace {

// Records instead of acting, so the tests can check exactly what the dialog reported.
struct RecordingHost : UploadHost
{
    bool cancel = false;
    QStringList logLines;
    QStringList infoLines;
    QList<qint32> infoColors;

    void setLinkCancel(bool on) override { cancel = on; }
    void LinkAddLog(const QString& text) override { logLines << text; }
    void AddInfo(const QString& Info, qint32 Colors) override
    {
        infoLines << Info;
        infoColors << Colors;
    }
};

class ProgressDialog : public ::testing::Test
{
protected:
    void SetUp() override { resetMainGlobals(); }
    void TearDown() override { resetMainGlobals(); }
    RecordingHost host;
};

}  // namespace

TEST_F(ProgressDialog, TextsAndCancelByRunState)
{
    struct Case
    {
        qint16 runState;
        qint16 textId;
        bool cancel;
    };
    // Each row is a run state, the resource text id for title and label, and whether Cancel shows.
    // E.g. state 1 shows 6001 with Cancel while state 2 shows the same text without it. States 0
    // and 5 to 7 share 6004, but only 5 to 7 offer Cancel.
    const Case cases[] = {{0, 6004, false}, {1, 6001, true},  {2, 6001, false}, {3, 6002, false}, {4, 6003, false},
                          {5, 6004, true},  {6, 6004, true},  {7, 6004, true},  {8, 6058, false}};
    for (const Case& c : cases) {
        gMain().RunState = c.runState;
        // Each state gets a new dialog, because the texts and the button are chosen when the
        // dialog is built from the run state at that moment.
        frmUpload dlg(host);
        dlg.show();
        EXPECT_EQ(dlg.windowTitle(), GetResString(c.textId)) << c.runState;
        EXPECT_EQ(dlg.lblUpload->text(), GetResString(c.textId)) << c.runState;
        EXPECT_EQ(dlg.cmdUpload->isVisible(), c.cancel) << c.runState;
        if (c.cancel)
            EXPECT_EQ(dlg.cmdUpload->text(), GetResString(6005));
        EXPECT_TRUE(dlg.amnUpload->isVisible());
        EXPECT_FALSE(dlg.Canceled());
    }
}

TEST_F(ProgressDialog, OtherRunStateKeepsDesignTexts)
{
    // A state outside the table leaves the texts from the form's design in place.
    gMain().RunState = 9;
    frmUpload dlg(host);
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Now Upload"));
    EXPECT_EQ(dlg.lblUpload->text(), QStringLiteral("Now Uploading."));
}

TEST_F(ProgressDialog, WithoutCancelTheWindowIsLower)
{
    gMain().RunState = 3;
    frmUpload zero(host);
    gMain().RunState = 1;
    frmUpload upload(host);
    // State 3 has no Cancel, so its window is shorter than state 1's, while the widths stay equal.
    EXPECT_LT(zero.height(), upload.height());
    EXPECT_EQ(zero.width(), upload.width());

    // The size is fixed: a resize does not hold.
    const QSize before = upload.size();
    upload.show();
    // The resize has no effect because the size is fixed.
    upload.resize(before.width() + 100, before.height() + 100);
    EXPECT_EQ(upload.size(), before);
}

// Each control keeps the height it asks for inside the client area, with or without the Cancel
// button; the window is no higher than they need.
TEST_F(ProgressDialog, ControlsKeepTheirSizesInsideTheClientArea)
{
    // States 3 and 5 cover the cases without and with Cancel. Each shown control must fit inside
    // the window, be at least as tall as its size hint, and start below the bottom of the previous
    // one.
    for (const qint16 runState : {3, 5}) {
        SCOPED_TRACE(runState);
        gMain().RunState = runState;
        frmUpload dlg(host);
        dlg.show();
        QList<QWidget*> shown{dlg.amnUpload, dlg.lblUpload};
        if (dlg.cmdUpload->isVisible())
            shown << dlg.cmdUpload;
        EXPECT_EQ(shown.size(), runState == 5 ? 3 : 2);
        int top = 0;
        for (QWidget* control : shown) {
            EXPECT_TRUE(dlg.rect().contains(control->geometry())) << control->metaObject()->className();
            EXPECT_GE(control->height(), control->sizeHint().height()) << control->metaObject()->className();
            EXPECT_GT(control->y(), top);
            top = control->geometry().bottom();
        }
        EXPECT_EQ(dlg.amnUpload->height(), 64);
        // The gap from the last control's bottom to the window's last row equals the progress
        // control's top, so the margins above and below match.
        EXPECT_EQ(dlg.height() - 1 - top, dlg.amnUpload->y()) << "the same margin below as above";
    }
}

TEST_F(ProgressDialog, CancelWorksOnce)
{
    gMain().RunState = 5;
    frmUpload dlg(host);
    dlg.show();
    // The first click marks the dialog cancelled, tells the host, and switches the label to text
    // 6006. It also logs one line, adds info text 6059 in colour 220, and disables the button.
    dlg.cmdUpload->click();
    EXPECT_TRUE(dlg.Canceled());
    EXPECT_TRUE(host.cancel);
    EXPECT_EQ(dlg.lblUpload->text(), GetResString(6006));
    EXPECT_EQ(host.logLines, QStringList{QStringLiteral("= User Cancel =")});
    EXPECT_EQ(host.infoLines, QStringList{GetResString(6059)});
    EXPECT_EQ(host.infoColors, QList<qint32>{220});
    EXPECT_FALSE(dlg.cmdUpload->isEnabled());

    // A second click on the disabled button and a direct call to the handler add nothing, so a
    // cancel is reported once.
    dlg.cmdUpload->click();
    dlg.cmdUpload_Click();
    EXPECT_EQ(host.logLines.size(), 1);
    EXPECT_EQ(host.infoLines.size(), 1);
}

TEST_F(ProgressDialog, CallerTextReplacesRunStateTextUntilNextLoad)
{
    gMain().RunState = 5;
    {
        frmUpload dlg(host);
        // A text set by the caller stays on that dialog only; the next dialog built shows the run
        // state's text again.
        dlg.lblUpload->setText(QStringLiteral("One more time !"));
        EXPECT_EQ(dlg.lblUpload->text(), QStringLiteral("One more time !"));
    }
    frmUpload next(host);
    EXPECT_EQ(next.lblUpload->text(), GetResString(6004));
}
