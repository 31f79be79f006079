/*
 * Shows a modeless busy window whose title, label and Cancel button follow gMain().RunState as it
 * is at construction. Its fixed client size is computed from the controls' size hints and from
 * margins given in twips. Form_Resize stacks the controls in one column and runs again on every
 * resize and paint, with a guard against the resize it causes itself. Cancel sets the host's link
 * cancel flag, writes to both logs and then disables the button. A 500 ms timer keeps bringing the
 * window to the front.
 */
#include "link/gui/frmUpload.h"

#include "common/ResourceTexts.h"
#include "common/modMain.h"
#include "common/gui/ProgramFont.h"
#include "link/UploadHost.h"
#include "platform/gui/CommandButton.h"
#include "platform/gui/ScreenTwips.h"

#include <QGuiApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>

namespace {

constexpr int kAnimationHeight = 64;  // pixels
constexpr int kWidthPixels = 288;  // and 240 twips
constexpr int kMarginTwips = 60;  // around and between the controls

constexpr qint32 kCanceledColor = 220;  // RGB(220, 0, 0)

}  // namespace

frmUpload::frmUpload(UploadHost& host, QWidget* parent)
    : QDialog(parent)
    , m_host(host)
{
    setModal(false);
    setWindowTitle(QStringLiteral("Now Upload"));
    amnUpload = new QProgressBar(this);
    amnUpload->setRange(0, 0);  // runs on its own while the operation has no measurable progress
    amnUpload->setTextVisible(false);
    lblUpload = new QLabel(QStringLiteral("Now Uploading."), this);
    lblUpload->setFont(QFont(QStringLiteral("Arial")));
    cmdUpload = new CommandButton(QStringLiteral("Now Download"), this);
    connect(cmdUpload, &QPushButton::clicked, this, &frmUpload::cmdUpload_Click);
    tmrInter.setInterval(500);
    connect(&tmrInter, &QTimer::timeout, this, &frmUpload::tmrInter_Timer);
    // Runs last, because it sets the texts of the controls created above and starts the timer
    // connected above.
    Form_Load();
}

frmUpload::~frmUpload()
{
    tmrInter.stop();
}

void frmUpload::Form_Load()
{
    ApplyProgramFont(this);

    QString text;
    int cancel = -1;  // -1 unchanged, 0 hidden, 1 shown
    switch (gMain().RunState) {
    case 0: text = GetResString(6004); cancel = 0; break;
    case 1: text = GetResString(6001); cancel = 1; break;
    case 2: text = GetResString(6001); cancel = 0; break;
    case 3: text = GetResString(6002); cancel = 0; break;
    case 4: text = GetResString(6003); cancel = 0; break;
    case 5:
    case 6:
    // States 5 to 7 share one text and show Cancel.
    case 7: text = GetResString(6004); cancel = 1; break;
    case 8: text = GetResString(6058); cancel = 0; break;
    // Any other state leaves the text empty and cancel at -1, so the constructor's texts and the
    // button's visibility stay as they are.
    default: break;
    }
    if (!text.isEmpty()) {
        setWindowTitle(text);
        lblUpload->setText(text);
    }
    // Only a button that will be shown gets the cancel text; a hidden one keeps its label.
    if (cancel == 1)
        cmdUpload->setText(GetResString(6005));
    if (cancel >= 0)
        cmdUpload->setHidden(cancel == 0);

    m_canceled = false;
    // Sized before centring, so the move uses the final width and height.
    setFixedSize(fixedSize());
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect s = screen->geometry();
        // Centres the window on the primary screen, offset by that screen's origin when there are
        // several screens.
        move(s.x() + (s.width() - width()) / 2, s.y() + (s.height() - height()) / 2);
    }
    Form_Resize();
    tmrInter.start();
}

// The size of the client area, from what its controls need: a window manager adds its frame outside
// it, so the frame never takes room from the Cancel button.
QSize frmUpload::fixedSize() const
{
    const int margin = ScreenTwips::ToPixelsX(kMarginTwips, this);
    // Margins sit above the indicator, between it and the label, and below the label; for example,
    // a 4 px margin and a 16 px label give 4+64+4+16+4 = 92 px.
    int height = margin + kAnimationHeight + margin + lblUpload->sizeHint().height() + margin;
    if (!cmdUpload->isHidden())
        height += cmdUpload->sizeHint().height() + margin;
    // Only the height depends on whether Cancel is shown; the width is fixed for a given screen.
    return QSize(kWidthPixels + ScreenTwips::ToPixelsX(240, this), height);
}

void frmUpload::Form_Resize()
{
    // setFixedSize can trigger resizeEvent, which calls back into this method; the flag stops that
    // recursion.
    if (m_inResize)
        return;
    m_inResize = true;
    setFixedSize(fixedSize());
    const int margin = ScreenTwips::ToPixelsX(kMarginTwips, this);
    const int inner = width();
    amnUpload->setGeometry(margin, margin, inner - 2 * margin, kAnimationHeight);
    const int labelTop = amnUpload->y() + amnUpload->height() + margin;
    const int labelHeight = lblUpload->sizeHint().height();
    lblUpload->setGeometry(margin, labelTop, inner - 2 * margin, labelHeight);
    if (!cmdUpload->isHidden()) {
        const int top = labelTop + labelHeight + margin;
        // The button takes all the remaining height, down to the bottom margin.
        cmdUpload->setGeometry(margin, top, inner - 2 * margin, height() - top - margin);
    }
    m_inResize = false;
}

void frmUpload::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    Form_Resize();
}

void frmUpload::paintEvent(QPaintEvent* event)
{
    // The layout is redone before each paint, so a new label text or a change in the button's
    // visibility is accounted for before drawing.
    Form_Resize();
    QDialog::paintEvent(event);
}

void frmUpload::cmdUpload_Click()
{
    // Works once: the button is disabled below.
    if (!cmdUpload->isEnabled())
        return;
    lblUpload->setText(GetResString(6006));
    // The host's flag ends the link's current wait; Canceled() reports true to the code that waits
    // on this window.
    m_host.setLinkCancel(true);
    m_host.LinkAddLog(QStringLiteral("= User Cancel ="));
    m_host.AddInfo(GetResString(6059), kCanceledColor);
    m_canceled = true;
    cmdUpload->setEnabled(false);
}

void frmUpload::tmrInter_Timer()
{
    // Keeps the window in front of the busy main window.
    if (isVisible()) {
        // QWidget::raise, which brings the window to the front, followed by giving it the focus.
        raise();
        activateWindow();
    }
}
