/*
 * Drives frmPassword through its text box and two buttons while a ScriptedDialogService records
 * message boxes and supplies their answers. The fixture stores a hash of "Abc" as the admin
 * password, resets the main globals and the settings around each test, and shows the dialog.
 * Helpers type text, press Continue (cmdPass[0]) or the change-step button (cmdPass[1]), and read
 * that button's caption and the prompt label to follow the change cycle. admits checks the stored
 * hash, so tests can see whether a change took effect.
 */
#include <gtest/gtest.h>

#include "common/AdminPassword.h"
#include "common/IniSettings.h"
#include "common/ResourceTexts.h"
#include "common/gui/frmPassword.h"
#include "common/modMain.h"
#include "support/ScriptedDialogService.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

class PasswordDialog : public ::testing::Test
{
protected:
    void SetUp() override
    {
        resetMainGlobals();
        resetIniSettings();
        gIniSettings().AdminPassword = HashAdminPassword(QStringLiteral("Abc"));
        dlg.show();
    }
    void TearDown() override
    {
        resetMainGlobals();
        resetIniSettings();
    }

    void type(const char* text) { dlg.txtPass->setText(QString::fromUtf8(text)); }
    void change() { dlg.cmdPass[1]->click(); }
    void carryOn() { dlg.cmdPass[0]->click(); }
    QString step() const { return dlg.cmdPass[1]->text(); }
    QString prompt() const { return dlg.lblPass->text(); }
    bool admits(const char* password) const
    {
        return AdminPasswordMatches(gIniSettings().AdminPassword, QString::fromUtf8(password));
    }

    // Members are constructed in declaration order, so the service exists before dlg and is
    // destroyed after it.
    ScriptedDialogService dialogs;
    frmPassword dlg;
};

}  // namespace

TEST_F(PasswordDialog, StartsAskingForThePassword)
{
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Password"));
    EXPECT_EQ(dlg.cmdPass[0]->text(), GetResString(7001));
    // Caption 7002 with prompt 7005 is the resting step that the change cycle returns to.
    EXPECT_EQ(step(), GetResString(7002));
    EXPECT_EQ(prompt(), GetResString(7005));
    EXPECT_TRUE(dlg.txtPass->text().isEmpty());
    EXPECT_EQ(dlg.txtPass->echoMode(), QLineEdit::Password);
    type("Abc");
    EXPECT_EQ(dlg.txtPass->displayText(), QStringLiteral("***"));  // a "*" for each typed character
}

TEST_F(PasswordDialog, EmptyBoxClosesWithoutAdminMode)
{
    // An empty box just closes the dialog, with no message box and no admin mode.
    carryOn();
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_FALSE(gMain().AdminMode);
    EXPECT_TRUE(dialogs.asked().isEmpty());
}

TEST_F(PasswordDialog, RightPasswordInAnyCaseAdmits)
{
    // Matching ignores case, so "aBC" admits against the stored "Abc".
    type("aBC");
    carryOn();
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_TRUE(gMain().AdminMode);
}

TEST_F(PasswordDialog, WrongPasswordIsRefusedAndStaysTyped)
{
    // The scripted vbOK answers the error box; the dialog stays open with the wrong text kept for
    // editing.
    dialogs.answerMsgBox(Vb::vbOK);
    type("abd");
    carryOn();
    ASSERT_EQ(dialogs.asked().size(), 1);
    EXPECT_EQ(dialogs.asked()[0].prompt, GetResString(7101));
    EXPECT_EQ(dialogs.asked()[0].title, GetResString(7102));
    EXPECT_EQ(dialogs.asked()[0].style & Vb::IconMask, Vb::vbCritical);
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_FALSE(gMain().AdminMode);
    EXPECT_EQ(dlg.txtPass->text(), QStringLiteral("abd"));
}

TEST_F(PasswordDialog, ChangeCycle)
{
    // The first press moves to asking for the current password.
    change();
    EXPECT_EQ(step(), GetResString(7007));
    EXPECT_EQ(prompt(), GetResString(7006));

    // A wrong or empty current password is ignored without a message.
    for (const char* wrong : {"", "zzz"}) {
        type(wrong);
        change();
        EXPECT_EQ(step(), GetResString(7007)) << wrong;
    }
    // "ABC" passes the case-insensitive check, so the step moves on to the new password and the
    // box is cleared.
    type("ABC");
    change();
    EXPECT_EQ(step(), GetResString(7003));
    EXPECT_EQ(prompt(), GetResString(7008));
    EXPECT_TRUE(dlg.txtPass->text().isEmpty());

    // An empty new password is not taken; the step stays put with no message.
    type("");
    change();
    EXPECT_EQ(step(), GetResString(7003));
    type("NEW");
    change();
    EXPECT_EQ(step(), GetResString(7004));
    EXPECT_EQ(prompt(), GetResString(7009));
    EXPECT_TRUE(dlg.txtPass->text().isEmpty());

    // "new" confirms "NEW" because the comparison ignores case. An information box follows and the
    // cycle returns to its first step.
    dialogs.answerMsgBox(Vb::vbOK);
    type("new");
    change();
    ASSERT_EQ(dialogs.asked().size(), 1);
    EXPECT_EQ(dialogs.asked()[0].prompt, GetResString(7103));
    EXPECT_EQ(dialogs.asked()[0].title, GetResString(7104));
    EXPECT_EQ(dialogs.asked()[0].style & Vb::IconMask, Vb::vbInformation);
    EXPECT_EQ(step(), GetResString(7002));
    EXPECT_EQ(prompt(), GetResString(7005));
    EXPECT_TRUE(admits("new"));
    // Once the new hash is stored, the old password no longer admits.
    EXPECT_FALSE(admits("abc"));

    // The new password stays in the box, so Continue admits at once.
    EXPECT_EQ(dlg.txtPass->text(), QStringLiteral("new"));
    carryOn();
    EXPECT_TRUE(gMain().AdminMode);
}

// A mismatched confirmation shows an error box, clears the box, returns to the first step and
// keeps the old password.
TEST_F(PasswordDialog, DifferentConfirmationChangesNothing)
{
    change();
    type("abc");
    change();
    type("NEW");
    change();
    dialogs.answerMsgBox(Vb::vbOK);
    type("NEX");
    change();
    ASSERT_EQ(dialogs.asked().size(), 1);
    EXPECT_EQ(dialogs.asked()[0].prompt, GetResString(7105));
    EXPECT_EQ(dialogs.asked()[0].title, GetResString(7104));
    EXPECT_EQ(dialogs.asked()[0].style & Vb::IconMask, Vb::vbCritical);
    EXPECT_TRUE(dlg.txtPass->text().isEmpty());
    EXPECT_EQ(step(), GetResString(7002));
    EXPECT_EQ(prompt(), GetResString(7005));
    EXPECT_TRUE(admits("abc"));
    EXPECT_FALSE(admits("new"));
}

// Continue part-way through the cycle checks the typed text against the stored password, admits,
// and drops the pending new one.
TEST_F(PasswordDialog, ContinueDuringChangeChecksCurrentPassword)
{
    change();
    type("abc");
    change();
    type("NEW");
    change();
    type("abc");
    carryOn();
    EXPECT_TRUE(gMain().AdminMode);
    EXPECT_FALSE(admits("new"));
}

// A new frmPassword starts at the first step even after an earlier one was closed mid-change, so
// the step does not carry over between instances.
TEST_F(PasswordDialog, NextShowingStartsAfresh)
{
    change();
    type("abc");
    change();
    dlg.close();
    frmPassword again;
    EXPECT_EQ(again.cmdPass[1]->text(), GetResString(7002));
    EXPECT_EQ(again.lblPass->text(), GetResString(7005));
    EXPECT_TRUE(again.txtPass->text().isEmpty());
}

// All four controls take family, size and bold from ProgramFont. Settings are reset at both ends
// because this test has no fixture.
TEST(PasswordDialogFont, ControlsTakeTheProgramFont)
{
    resetIniSettings();
    gIniSettings().ProgramFont = FontChoice{QStringLiteral("DejaVu Sans"), 13, true, false, false, false};
    frmPassword dlg;
    for (QWidget* w : {static_cast<QWidget*>(dlg.lblPass), static_cast<QWidget*>(dlg.txtPass),
                       static_cast<QWidget*>(dlg.cmdPass[0]), static_cast<QWidget*>(dlg.cmdPass[1])}) {
        EXPECT_EQ(w->font().family(), QStringLiteral("DejaVu Sans"));
        EXPECT_EQ(w->font().pointSizeF(), 13.0);
        EXPECT_TRUE(w->font().bold());
    }
    resetIniSettings();
}
