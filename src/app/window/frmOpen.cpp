/*
 * Runs the opening window. Form_Load refuses a second copy through SingleInstance, fills the
 * language-dependent texts, lays out and centres the window, and shows it with the busy pointer.
 * It then copies the command-line switches into the globals. The first show event queues
 * Form_Activate, which waits for five timer ticks and then creates the main window. When the main
 * window refuses to start, Form_Activate ends the program with the status that window reports. The
 * busy pointer is restored at most once, by Form_Activate or else by the destructor.
 */
#include "app/window/frmOpen.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>

#include "app/window/ExitStatus.h"
#include "app/window/ProgramEnd.h"
#include "app/window/frmMain.h"
#include "common/CommandLine.h"
#include "common/SingleInstance.h"
#include "common/modMain.h"
#include "platform/DialogService.h"
#include "platform/EventWait.h"
#include "platform/gui/ScreenTwips.h"

namespace {

// A bold Arial label sized to its text, so ArrangeControls can place it by its width and height.
QLabel* makeLabel(QWidget* parent, const QString& name, const QString& text, double points, QColor color = Qt::black)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    QFont font(QStringLiteral("Arial"));
    font.setBold(true);
    font.setPointSizeF(points);
    label->setFont(font);
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, color);
    label->setPalette(p);
    label->adjustSize();
    return label;
}

// The picture beside the title: a portable detector, drawn here.
QPixmap detectorPicture()
{
    // Drawn at a fixed 156 by 356 pixels; imgOpen scales it to the box ArrangeControls gives it.
    QPixmap pixmap(156, 356);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(40, 40, 40), 3));
    p.setBrush(QColor(230, 120, 0));
    p.drawRoundedRect(QRectF(10, 10, 136, 336), 24, 24);
    p.setBrush(QColor(60, 60, 60));
    p.drawRoundedRect(QRectF(28, 40, 100, 90), 8, 8);
    p.setBrush(QColor(150, 210, 150));
    p.drawRect(QRectF(36, 50, 84, 70));
    p.setBrush(QColor(60, 60, 60));
    // Three circles 55 pixels apart, centred on x = 78, below the screen area.
    for (int i = 0; i < 3; ++i)
        p.drawEllipse(QPointF(78, 175 + i * 55), 18, 18);
    return pixmap;
}

}  // namespace

frmOpen::frmOpen(SingleInstance& instance, const QStringList& arguments, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint), m_instance(instance), m_arguments(arguments)
{
    setObjectName(QStringLiteral("frmOpen"));
    createControls();
    // The timer only counts ticks; Form_Activate starts it and waits on the count.
    connect(&tmrTimer, &QTimer::timeout, this, &frmOpen::tmrTimer_Timer);
}

frmOpen::~frmOpen()
{
    // Covers a window destroyed before Form_Activate restored the pointer, so the pushed override
    // cursor is still popped.
    if (m_busyPointer)
        QApplication::restoreOverrideCursor();
}

void frmOpen::createControls()
{
    fraOpen = new QGroupBox(this);
    fraOpen->setObjectName(QStringLiteral("fraOpen"));
    // Lets eventFilter catch double clicks on the frame.
    fraOpen->installEventFilter(this);
    const QColor red(192, 0, 0);
    lblTitle = makeLabel(fraOpen, QStringLiteral("lblTitle"), QStringLiteral("QV-4820 Data Logger"), 16.5, red);
    lblTM = makeLabel(fraOpen, QStringLiteral("lblTM"), QStringLiteral("TM"), 10.5, red);
    for (int i = 0; i < 2; ++i) {
        auto* rule = new QLabel(fraOpen);
        rule->setObjectName(QStringLiteral("lblBorder(%1)").arg(i));
        rule->setAutoFillBackground(true);
        QPalette p = rule->palette();
        // The first rule is white and the second black; ArrangeControls stacks them 15 twips
        // apart.
        p.setColor(QPalette::Window, i == 0 ? Qt::white : Qt::black);
        rule->setPalette(p);
        lblBorder[static_cast<size_t>(i)] = rule;
    }
    lblPCs = makeLabel(fraOpen, QStringLiteral("lblPCs"), QStringLiteral("for Windows"), 13.5);
    lblVersion = makeLabel(fraOpen, QStringLiteral("lblVersion"), {}, 13.5);
    lblCompany = makeLabel(fraOpen, QStringLiteral("lblCompany"), {}, 13.5);
    lblCopyright = makeLabel(fraOpen, QStringLiteral("lblCopyright"), QStringLiteral("All rights reserved."), 9);
    imgOpen = new QLabel(fraOpen);
    imgOpen->setObjectName(QStringLiteral("imgOpen"));
    imgOpen->setScaledContents(true);
    imgOpen->setPixmap(detectorPicture());
}

bool frmOpen::Form_Load()
{
    // The instance is claimed first, so a second copy never shows the opening window.
    if (!m_instance.TryAcquire()) {
        Dialogs().MsgBox(GetResString(99), Vb::vbOKOnly | Vb::vbCritical, GetResString(5001));
        return false;
    }
    const QString language = GetResString(101);
    // The part number depends on the text table's language code: "JP" gives one number, and any
    // other code gives the other.
    lblVersion->setText(QStringLiteral("P.No.") + (language == QStringLiteral("JP") ? QStringLiteral("90417") : QStringLiteral("90418")));
    lblVersion->adjustSize();
    lblCompany->setText(language == QStringLiteral("EN") ? QStringLiteral("Portable Gas Detection Systems")
                                                          : QStringLiteral("ポータブルガス検知システム"));
    lblCompany->adjustSize();
    // Labels are sized to their new texts first, because ArrangeControls derives the window size
    // from them.
    ArrangeControls();
    // Centred on its own size, which is also its outer size because the window has no frame.
    if (const QScreen* screen = this->screen()) {
        const QRect area = screen->geometry();
        move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
    }
    show();
    // m_busyPointer records that one override cursor is pushed and still has to be popped.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    m_busyPointer = true;

    const CommandLineSwitches switches = ParseCommandLine(m_arguments);
    gMain().DebugMode = switches.DebugMode;
    gMain().ModelSwitch = switches.ModelSwitch;
    gMain().DataFolderArg = switches.DataFolderArg;
    return true;
}

void frmOpen::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Only the first show queues the activation, so a later hide and show does not run it again;
    // the zero-delay timer runs it after the show event has returned.
    if (!m_activated) {
        m_activated = true;
        QTimer::singleShot(0, this, &frmOpen::Form_Activate);
    }
}

void frmOpen::Form_Activate()
{
    Ticks = 0;
    tmrTimer.setInterval(m_tickInterval);
    tmrTimer.start();
    // Waits for the fifth tick (Ticks > 4), about 2.5 s at the 500 ms default.
    EventWait::WaitUntil([this] { return Ticks > 4; }, -1);

    auto* main = new frmMain;
    // The main window deletes itself on close; m_main is a QPointer, so MainWindow returns null
    // afterwards.
    main->setAttribute(Qt::WA_DeleteOnClose);
    int status = ExitStatus::Complete;
    if (main->Show()) {
        m_main = main;
    } else {
        // The status is taken from the refused window before it is deleted.
        status = main->StartupExitStatus();
        delete main;
    }
    hide();
    tmrTimer.stop();
    if (m_busyPointer) {
        QApplication::restoreOverrideCursor();
        m_busyPointer = false;
    }
    // A refused start ends the program only after the window is hidden, the timer stopped and the
    // pointer restored.
    if (!m_main)
        EndProgram(status);
}

bool frmOpen::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == fraOpen && event->type() == QEvent::MouseButtonDblClick) {
        fraOpen_DblClick();
        // The double click is consumed, so the frame does not handle it itself.
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void frmOpen::fraOpen_DblClick()
{
    Dialogs().MsgBox(QStringLiteral("Pause!!"), Vb::vbOKOnly | Vb::vbInformation, QStringLiteral("Pause"));
}

void frmOpen::ArrangeControls()
{
    auto px = [this](double twips) { return ScreenTwips::ToPixelsX(twips, this); };
    auto py = [this](double twips) { return ScreenTwips::ToPixelsY(twips, this); };
    auto tx = [this](int pixels) { return ScreenTwips::FromPixelsX(pixels, this); };
    auto ty = [this](int pixels) { return ScreenTwips::FromPixelsY(pixels, this); };

    // Positions are worked out in twips and turned into pixels for this window's screen.
    imgOpen->setGeometry(px(90), py(735), px(1230), py(2550));
    // The window has no border: its inner size is its size.
    const double width = tx(lblCompany->width()) + 1230 + 360;
    // Width is the company text plus the picture's 1230 twips and 360 of margins; height is the
    // title plus the picture's 2550 and 450 of margins.
    const double height = ty(lblTitle->height()) + 2550 + 450;
    resize(px(width), py(height));
    const double frameW = width - 120;
    const double frameH = height - 120;
    // The frame leaves 60 twips at either side and 120 at the bottom.
    fraOpen->setGeometry(px(60), 0, px(frameW), py(frameH));

    lblTitle->move(px(240), py(240));
    lblTM->move(px(240 + tx(lblTitle->width()) + 120), py(240));
    const double ruleTop = 240 + ty(lblTitle->height()) + 60;
    lblBorder[0]->setGeometry(px(120), py(ruleTop), px(frameW - 240), py(15));
    lblBorder[1]->setGeometry(px(120), py(ruleTop + 15), px(frameW - 240), py(15));
    lblPCs->move(px(frameW - 120 - tx(lblPCs->width())), py(ruleTop));
    lblVersion->move(px(frameW - 120 - tx(lblVersion->width())), py(ruleTop + ty(lblPCs->height()) + 120));
    const double copyrightTop = frameH - 120 - ty(lblCopyright->height());
    lblCopyright->move(px(frameW - 120 - tx(lblCopyright->width())), py(copyrightTop));
    lblCompany->move(px(frameW - 120 - tx(lblCompany->width())), py(copyrightTop - 120 - ty(lblCompany->height())));
}

frmMain* frmOpen::MainWindow() const
{
    return m_main.data();
}
