/*
 * Builds the modal printer list dialog with its controls at fixed positions given in twips,
 * converted to pixels on the dialog's screen, and records the chosen index for SelNo. OK stores
 * the combo box's index and accepts the dialog. Cancel, Esc and the close box all reject it, and
 * the rejected handler sets the index to -1.
 */
#include "platform/gui/frmSetPrinter.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include "platform/DialogService.h"
#include "platform/gui/ScreenTwips.h"

namespace {

// Left, top, width and height are each converted on their own, so a size does not depend on where
// the control sits.
QRect twipsRect(const QWidget* w, int left, int top, int width, int height)
{
    return {ScreenTwips::ToPixelsX(left, w), ScreenTwips::ToPixelsY(top, w), ScreenTwips::ToPixelsX(width, w),
            ScreenTwips::ToPixelsY(height, w)};
}

} // namespace

frmSetPrinter::frmSetPrinter(const QStringList& printers, int preselected, QWidget* parent)
    : QDialog(parent), lblTitle(new QLabel(QStringLiteral("Printer"), this)), cmbList(new QComboBox(this)),
      cmdOK(new QPushButton(QStringLiteral("OK"), this)), cmdCan(new QPushButton(QStringLiteral("Cancel"), this))
{
    setObjectName(QStringLiteral("frmSetPrinter"));
    setWindowTitle(QStringLiteral("Printer List"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    setModal(true);
    // The window's controls carry the program's font; the dialog takes its parent's.
    if (parent)
        setFont(parent->font());
    lblTitle->setGeometry(twipsRect(this, 0, 120, 972, 252));
    cmbList->setGeometry(twipsRect(this, 1080, 120, 3012, 300));
    cmdOK->setGeometry(twipsRect(this, 360, 480, 1452, 372));
    cmdCan->setGeometry(twipsRect(this, 1920, 480, 1452, 372));
    // The extra 4 pixels of height are added after the conversion, so they do not grow with the
    // dpi.
    setFixedSize(ScreenTwips::ToPixelsX(4200, this), ScreenTwips::ToPixelsY(870, this) + 4);
    cmdOK->setDefault(true);
    cmbList->addItems(printers);
    // An index outside the list becomes -1 and leaves the box with no selection: with 3 printers,
    // a preselected 5 shows nothing, and OK then asks for a choice.
    cmbList->setCurrentIndex(preselected >= 0 && preselected < printers.size() ? preselected : -1);
    connect(cmdOK, &QPushButton::clicked, this, [this] {
        // OK with nothing chosen would print nowhere without a word: it says so and the list stays.
        if (cmbList->currentIndex() < 0) {
            Dialogs().MsgBox(QStringLiteral("Choose a printer from the list."), Vb::vbOKOnly | Vb::vbExclamation,
                             windowTitle());
            return;
        }
        // The index is stored before accept(), so SelNo already holds it when the dialog closes.
        m_selNo = cmbList->currentIndex();
        accept();
    });
    // Esc and the close box end as Cancel does.
    connect(cmdCan, &QPushButton::clicked, this, &QDialog::reject);
    // Every way of rejecting the dialog passes through this handler, so SelNo reads -1 after each
    // of them.
    connect(this, &QDialog::rejected, this, [this] { m_selNo = -1; });
}
