/*
 * A dialog that asks for the administrator password and also runs a four-step password change.
 * Continue (cmdPass[0]) checks the typed text against the stored hash: a match sets
 * gMain().AdminMode and accepts, empty text rejects, and a mismatch only shows an error. The
 * caption of cmdPass[1] records which step of the change is current, and each step's branch in
 * changeClicked sets the caption for the next one. m_firstEntry carries the first entry of the new
 * password into the confirming step and is wiped afterwards and on destruction. Every resize lays
 * the widgets out again behind a re-entry guard.
 */
#include "common/gui/frmPassword.h"

#include "common/AdminPassword.h"
#include "common/IniSettings.h"
#include "common/ResourceTexts.h"
#include "common/modMain.h"
#include "common/gui/ProgramFont.h"
#include "platform/DialogService.h"
#include "platform/gui/CommandButton.h"
#include "platform/gui/ScreenTwips.h"

#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

namespace {

// Both sides are upper-cased before comparing, so the confirming entry "abc" matches a first entry
// "ABC". The hash stored afterwards is made from the confirming entry.
bool sameText(const QString& a, const QString& b)
{
    return a.toUpper() == b.toUpper();
}

}  // namespace

frmPassword::frmPassword(QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Password"));
    lblPass = new QLabel(this);
    txtPass = new QLineEdit(this);
    txtPass->setEchoMode(QLineEdit::Password);
    txtPass->setStyleSheet(QStringLiteral("lineedit-password-character: 42"));  // a "*" for each character
    for (int i = 0; i < 2; ++i) {
        cmdPass[i] = new CommandButton(this);
        // With auto-default turned off on both buttons, only cmdPass[0] becomes the default, so
        // Enter triggers Continue.
        cmdPass[i]->setAutoDefault(false);
        connect(cmdPass[i], &QPushButton::clicked, this, [this, i] { cmdPass_Click(i); });
    }
    cmdPass[0]->setDefault(true);
    resize(300, 100);
    // This must run last, because it sets texts on the widgets and lays them out.
    Form_Load();
}

frmPassword::~frmPassword()
{
    // Wipes the first entry even when the dialog closes in the middle of a change.
    forgetFirstEntry();
}

void frmPassword::Form_Load()
{
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect s = screen->geometry();
        // Centres the dialog using the size it has at this point, which is before Form_Resize sets
        // the final height. On a 1920-pixel-wide screen at x 0, a 300-pixel dialog goes to x 810.
        move(s.x() + (s.width() - width()) / 2, s.y() + (s.height() - height()) / 2);
    }
    cmdPass[0]->setText(GetResString(7001));
    cmdPass[1]->setText(GetResString(7002));
    lblPass->setText(GetResString(7005));
    txtPass->clear();
    ApplyProgramFont(this);
    Form_Resize();
}

void frmPassword::cmdPass_Click(int Index)
{
    if (Index == 0)
        continueClicked();
    else
        changeClicked();
}

void frmPassword::continueClicked()
{
    const QString typed = txtPass->text();
    // An empty entry closes the dialog without a message and leaves AdminMode as it was.
    if (typed.isEmpty()) {
        reject();
        return;
    }
    if (AdminPasswordMatches(gIniSettings().AdminPassword, typed)) {
        gMain().AdminMode = true;
        accept();
        return;
    }
    // The dialog stays open and the typed text is kept, so the user can try again.
    Dialogs().MsgBox(GetResString(7101), Vb::vbCritical, GetResString(7102));
}

void frmPassword::changeClicked()
{
    // The step is found by comparing the caption with the resource texts, so those texts must all
    // differ; if two were equal, the earlier branch would always win.
    const QString step = cmdPass[1]->text();
    const QString typed = txtPass->text();
    if (step == GetResString(7002)) {
        lblPass->setText(GetResString(7006));
        txtPass->clear();
        cmdPass[1]->setText(GetResString(7007));
    } else if (step == GetResString(7007)) {
        // A wrong or empty current password does nothing, and the change stays at this step.
        if (!typed.isEmpty() && AdminPasswordMatches(gIniSettings().AdminPassword, typed)) {
            lblPass->setText(GetResString(7008));
            txtPass->clear();
            cmdPass[1]->setText(GetResString(7003));
        }
    } else if (step == GetResString(7003)) {
        if (!typed.isEmpty()) {
            m_firstEntry = typed;
            lblPass->setText(GetResString(7009));
            txtPass->clear();
            cmdPass[1]->setText(GetResString(7004));
        }
    } else if (step == GetResString(7004)) {
        // An empty first entry can never be confirmed. A mismatch clears the field, and both
        // outcomes fall through to the reset below.
        if (!m_firstEntry.isEmpty() && sameText(typed, m_firstEntry)) {
            Dialogs().MsgBox(GetResString(7103), Vb::vbInformation, GetResString(7104));
            // Held as a hash; the change reaches the settings file when the settings are written.
            gIniSettings().AdminPassword = HashAdminPassword(typed);
        } else {
            Dialogs().MsgBox(GetResString(7105), Vb::vbCritical, GetResString(7104));
            txtPass->clear();
        }
        forgetFirstEntry();
        // Every outcome of the last step returns to the first step and its captions.
        lblPass->setText(GetResString(7005));
        cmdPass[1]->setText(GetResString(7002));
    }
    txtPass->setFocus();
}

void frmPassword::forgetFirstEntry()
{
    // Each character is overwritten with zero before clearing, so the entry is not simply dropped.
    m_firstEntry.fill(QChar(0));
    m_firstEntry.clear();
}

void frmPassword::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    Form_Resize();
}

void frmPassword::Form_Resize()
{
    // The guard is needed because resize() below calls resizeEvent, which calls this method again.
    if (m_inResize)
        return;
    m_inResize = true;
    const int gap = ScreenTwips::ToPixelsY(60, this);
    const int inner = width();
    const int labelHeight = lblPass->sizeHint().height();
    lblPass->setGeometry(0, 0, inner, labelHeight);
    const int textHeight = txtPass->sizeHint().height();
    txtPass->setGeometry(0, labelHeight, inner, textHeight);
    const int top = labelHeight + textHeight + gap;
    const int buttonHeight = cmdPass[0]->sizeHint().height();
    // The buttons split the width. With a width of 300 and a gap of 4, button 0 covers 0 to 146
    // and button 1 covers 150 to 300.
    cmdPass[0]->setGeometry(0, top, inner / 2 - gap, buttonHeight);
    cmdPass[1]->setGeometry(inner / 2, top, inner / 2, buttonHeight);
    // The height is 1.4 times the bottom of the buttons. For example, a top of 60 and a button
    // height of 30 give 126.
    const int h = static_cast<int>((top + buttonHeight) * 1.4);
    if (height() != h)
        resize(width(), h);
    m_inResize = false;
}
