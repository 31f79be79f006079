#pragma once

#include <QDialog>
#include <QStringList>

class QComboBox;
class QLabel;
class QPushButton;

// The printer choice "Printer List": a list of the installed printers by name and OK / Cancel.
// The dialog's result is SelNo, readable after it has closed.
class frmSetPrinter : public QDialog
{
    Q_OBJECT
public:
    // `preselected` outside the list selects nothing.
    frmSetPrinter(const QStringList& printers, int preselected, QWidget* parent = nullptr);

    // The chosen index; -1 after Cancel or the close box. OK with nothing selected asks for a choice
    // and leaves the dialog open.
    int SelNo() const { return m_selNo; }

    QLabel* lblTitle;
    QComboBox* cmbList;
    QPushButton* cmdOK;
    QPushButton* cmdCan;

private:
    int m_selNo = -1;
};
