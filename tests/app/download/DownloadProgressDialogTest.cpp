#include "DownloadWindow.h"

#include "link/gui/frmUpload.h"
#include "platform/EventWait.h"
#include "platform/gui/CommandButton.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QProgressBar>
#include <QScreen>
#include <QtWidgets/qtestsupport_widgets.h>

// The progress dialog of "Complete Download" as the operator sees it while the image is read. On
// the offscreen platform it has no frame; the screenshot run shows it on a real X server with a
// window manager (QV_WINDOW_MANAGER), whose frame must take no room from what is inside.

using DownloadProgressDialog = DownloadWindow;

namespace {

// A control lies whole inside the client area, at least as high as it asks to be.
void expectWholeInside(const QWidget& control, const QRect& client, const char* what)
{
    SCOPED_TRACE(what);
    EXPECT_TRUE(control.isVisible());
    EXPECT_TRUE(client.contains(control.geometry())) << control.geometry().height() << " in " << client.height();
    EXPECT_GE(control.height(), control.sizeHint().height());
    EXPECT_GT(control.width(), 0);
}

}  // namespace

TEST_F(DownloadProgressDialog, BarLineAndCancelKeepTheirSizesInTheClientArea)
{
    const bool windowManager = !qEnvironmentVariableIsEmpty("QV_WINDOW_MANAGER");
    const QString progress = QStringLiteral("Get FLASH Image 50%");
    bool checked = false;
    link.hook = [&](const QString& name) {
        if (name != QLatin1String("GetFastBinDump"))
            return;
        QPointer<frmUpload> dialog = w.UploadDialog;
        ASSERT_TRUE(dialog);
        w.uclQV1750_DumpMessage(progress);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.data()));
        if (windowManager) {
            // The window manager frames the window once it has taken it over.
            EXPECT_TRUE(EventWait::WaitUntil([&] { return dialog->frameGeometry().height() > dialog->height(); }, 20000))
                << "no frame around the dialog: is the window manager running?";
        }
        const QRect client = dialog->rect();
        EXPECT_EQ(dialog->minimumSize(), dialog->maximumSize()) << "the window manager may not resize it";

        expectWholeInside(*dialog->amnUpload, client, "bar");
        EXPECT_EQ(dialog->amnUpload->height(), 64);
        expectWholeInside(*dialog->lblUpload, client, "progress line");
        EXPECT_EQ(dialog->lblUpload->text(), progress);
        expectWholeInside(*dialog->cmdUpload, client, "Cancel");
        EXPECT_EQ(dialog->cmdUpload->text(), GetResString(6005));
        EXPECT_LE(dialog->amnUpload->geometry().bottom(), dialog->lblUpload->y());
        EXPECT_LE(dialog->lblUpload->geometry().bottom(), dialog->cmdUpload->y());
        // The Cancel button's caption fits in one line.
        auto* cancel = qobject_cast<CommandButton*>(dialog->cmdUpload);
        ASSERT_NE(cancel, nullptr);
        const QFontMetrics metrics = cancel->fontMetrics();
        EXPECT_GE(cancel->captionRect().height(), metrics.height());
        EXPECT_GE(cancel->captionRect().width(), metrics.horizontalAdvance(cancel->text()));

        // Asked for a picture: the dialog in its frame as the screen shows it; the Cancel button in
        // it is the one the dialog draws.
        if (!qEnvironmentVariableIsEmpty("QV_SCREENSHOT_DIR")) {
            const QDir shots(qEnvironmentVariable("QV_SCREENSHOT_DIR"));
            ASSERT_TRUE(shots.mkpath("."));
            dialog->repaint();
            const QRect frame = dialog->frameGeometry();
            const QImage screen = dialog->screen()->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height()).toImage();
            EXPECT_TRUE(screen.save(shots.filePath("download-progress.png")));
            const QImage drawn = cancel->grab().toImage();
            const QPoint at = cancel->mapTo(dialog.data(), QPoint(0, 0)) + (dialog->geometry().topLeft() - frame.topLeft());
            const QRect onScreen(at * screen.devicePixelRatio(), drawn.size());
            ASSERT_TRUE(screen.rect().contains(onScreen)) << qPrintable(QGuiApplication::platformName());
            EXPECT_EQ(screen.copy(onScreen).convertToFormat(QImage::Format_RGB32), drawn.convertToFormat(QImage::Format_RGB32));
        }
        checked = true;
    };
    w.cmdDown[0]->setEnabled(true);
    w.cmdDown[0]->click();
    EXPECT_TRUE(checked);
}
