#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <vector>

#include "app/set/IdTextValidator.h"
#include "app/window/MakeControl.h"
#include "app/window/frmMain.h"
#include "platform/ErrorReport.h"
#include "platform/gui/CheckBox.h"
#include "platform/gui/CommandButton.h"
#include "platform/gui/FlexGrid.h"

// The Set page's controls under the names the window's code uses, and their events.

namespace {

// The key filter of an ID box: a typed character goes through txtOption_KeyPress first, which may
// swallow it or turn it into a capital.
class IdKeyFilter : public QObject
{
public:
    IdKeyFilter(frmMain& window, int index, QObject* parent) : QObject(parent), m_window(window), m_index(index) {}

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        auto* box = qobject_cast<QLineEdit*>(watched);
        const auto* key = static_cast<QKeyEvent*>(event);
        int ascii = -1;
        if (key->key() == Qt::Key_Backspace)
            ascii = 8;
        else if (key->text().size() == 1)
            ascii = key->text().at(0).unicode();
        if (ascii < 0 || !box)
            return false;  // movement and editing keys without a character
        const int typed = ascii;
        bool swallowed = false;
        ReportErrors([&] {
            m_window.txtOption_KeyPress(m_index, ascii);
            if (ascii == 0) {
                swallowed = true;
            } else if (ascii != typed) {
                box->insert(QString(QChar(ascii)));
                swallowed = true;
            }
        });
        return swallowed;
    }

private:
    frmMain& m_window;
    int m_index;
};

}  // namespace

void frmMain::createSetPage(QWidget* page)
{
    fraOption[0] = MakeControl<QGroupBox>(page, "fraOption", 0);
    fraOptionCenter0 = MakePanel(fraOption[0], "fraOptionCenter0");
    for (int i = 0; i < 9; ++i)
        cmdOptionDisp[size_t(i)] = MakeControl<CommandButton>(fraOptionCenter0, "cmdOptionDisp", i);
    cmdOptionDisp[8]->setText(QStringLiteral("FRAM DUMP"));

    fraOption[1] = MakeControl<QGroupBox>(page, "fraOption", 1);
    fraOptionCenter1 = MakePanel(fraOption[1], "fraOptionCenter1");
    QWidget* inner = fraOptionCenter1;
    for (int i : {0, 1, 2, 3, 4, 5, 6, 7, 8, 10, 13, 14}) {
        auto* label = MakeControl<QLabel>(inner, "lblOption", i);
        if (i == 8 || i == 13 || i == 14)
            label->setWordWrap(true);
        if (i == 5 || i == 6)
            label->setFrameShape(QFrame::Box);  // the clocks
        lblOption[size_t(i)] = label;
    }
    // The lists lie under the ID boxes: the operator types into the boxes, the fill drives the lists.
    cmbStation = MakeControl<QComboBox>(inner, "cmbStation");
    cmbUser = MakeControl<QComboBox>(inner, "cmbUser");
    for (int i = 0; i < 3; ++i) {
        auto* box = MakeControl<QLineEdit>(inner, "txtOption", i);
        box->setValidator(new IdTextValidator(i == 0 ? 20 : 16, box));
        box->installEventFilter(new IdKeyFilter(*this, i, box));
        txtOption[size_t(i)] = box;
    }
    cmbDateFormat = MakeControl<QComboBox>(inner, "cmbDateFormat");
    cmbInterval = MakeControl<QComboBox>(inner, "cmbInterval");
    for (const char* s : {"10", "20", "30", "60", "180", "300", "600"})
        cmbInterval->addItem(QString::fromLatin1(s));
    cmbIntermittence = MakeControl<QComboBox>(inner, "cmbIntermittence");
    for (const char* s : {"30", "60", "120", "180", "240", "300"})
        cmbIntermittence->addItem(QString::fromLatin1(s));
    lblO4 = MakeControl<QLabel>(inner, "lblO4");
    chkO4 = MakeControl<CheckBox>(inner, "chkO4");
    for (int i = 0; i < 2; ++i)
        Check1[size_t(i)] = MakeControl<CheckBox>(inner, "Check1", i);

    for (int i = 0; i < 4; ++i) {
        cmdOption[size_t(i)] = MakeControl<CommandButton>(page, "cmdOption", i);
        cmdOption[size_t(i)]->setEnabled(false);  // a connection or a settings read enables them
    }
    cmdOption[3]->setVisible(false);  // no action of its own

    fraOption[2] = MakeControl<QGroupBox>(page, "fraOption", 2);
    fraOption[2]->setVisible(false);
    vfgCal = MakeControl<FlexGrid>(fraOption[2], "vfgCal");
    for (int i = 0; i < 3; ++i)
        cmdCal[size_t(i)] = MakeControl<CommandButton>(fraOption[2], "cmdCal", i);
    cmdCal[1]->setEnabled(false);  // no span command is known that could safely be sent

    vfgOption = MakeControl<FlexGrid>(page, "vfgOption");

    Fillers.ShowSettings = [this] { ShowSettings(); };
    connectSetPage();
    connectSetGrid();
}

void frmMain::connectSetPage()
{
    auto handler = [this](const std::function<void()>& h) {
        return [this, h] {
            if (!SetPageBusy)  // the fill sets the controls itself and writes nothing back
                ReportErrors(h);
        };
    };
    for (int i = 0; i < 2; ++i)
        connect(Check1[size_t(i)], &QCheckBox::clicked, this, handler([this, i] { Check1_Click(i); }));
    connect(chkO4, &QCheckBox::clicked, this, handler([this] { chkO4_Click(); }));
    connect(cmbDateFormat, &QComboBox::activated, this, handler([this] { cmbDateFormat_Click(); }));
    connect(cmbInterval, &QComboBox::activated, this, handler([this] { cmbInterval_Click(); }));
    connect(cmbStation, &QComboBox::activated, this, handler([this] { cmbStation_Click(); }));
    connect(cmbUser, &QComboBox::activated, this, handler([this] { cmbUser_Click(); }));
    for (int i = 0; i < 3; ++i)
        connect(txtOption[size_t(i)], &QLineEdit::editingFinished, this, handler([this] { commitIdBoxes(); }));
    connect(txtSuffix, &QLineEdit::editingFinished, this, handler([this] { txtSuffix_Validate(); }));
    // A button takes what an ID box holds before it acts, also when the box keeps the focus.
    std::vector<QPushButton*> buttons(cmdInst.begin(), cmdInst.end());
    buttons.insert(buttons.end(), cmdOptionDisp.begin(), cmdOptionDisp.end());
    buttons.insert(buttons.end(), cmdCal.begin(), cmdCal.end());
    for (QPushButton* b : buttons)
        connect(b, &QPushButton::pressed, this, [this] { ReportErrors([&] { commitIdBoxes(); }); });
    for (int i = 0; i < 4; ++i)
        connect(cmdOption[size_t(i)], &QPushButton::clicked, this, [this, i] { ReportErrors([&] { cmdOption_Click(i); }); });
    for (int i = 0; i < 3; ++i)
        connect(cmdCal[size_t(i)], &QPushButton::clicked, this, [this, i] { ReportErrors([&] { cmdCal_Click(i); }); });
    // A failing font, colour, detail or dump list click says why, as the other buttons of the page do.
    for (int i = 0; i < 9; ++i)
        connect(cmdOptionDisp[size_t(i)], &QPushButton::clicked, this, [this, i] { ReportErrors([&] { cmdOptionDisp_Click(i); }); });
}
