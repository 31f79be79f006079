/*
 * Edits the five inert alarm points of channel 1 through AlarmValueBoxes, which handles the
 * checks, range choice and unit of each row. Form_Load binds the boxes to the instrument and loads
 * each row from its InertPair getters. OK runs every check, writes each row's range letter and
 * value through the pair's setters, then sets Update. When no instrument is given, a private one
 * is made and edited.
 */
#include "app/set/frmInert.h"

#include <QGroupBox>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/set/AlarmPointPairs.h"
#include "app/set/AlarmRowWidgets.h"
#include "app/set/AlarmValueBoxes.h"
#include "instrument/clsInstrument.h"

namespace {

constexpr qint16 kChannel = 1;  // the inert set is given in channel 1's ranges

using AlarmPointPairs::InertPair;

}  // namespace

frmInert::frmInert(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Inert"));
    setModal(true);
    auto* main = new QVBoxLayout(this);
    Frame1 = new QGroupBox(this);
    auto* rows = new QGridLayout(Frame1);
    // Resource text numbers of the row captions, in row order.
    static const qint16 captions[kRows] = {5650, 5651, 5660, 5652, 5653};
    for (int i = 0; i < kRows; ++i)
        MakeAlarmRow(rows, i, captions[i], lblCaption[size_t(i)], txtValue[size_t(i)], optHi[size_t(i)],
                     optLo[size_t(i)], lblUnit[size_t(i)]);
    main->addWidget(Frame1);
    MakeOkCancelRow(main, this, OKButton, CancelButton);

    Boxes = new AlarmValueBoxes(OKButton, CancelButton, this);
    Boxes->addPointRows(kRows, txtValue.data(), optHi.data(), optLo.data(), lblUnit.data(),
                        AlarmPointChecks::LimitSet::Inert);
    connect(OKButton, &QPushButton::clicked, this, [this] { OKButton_Click(); });
    connect(CancelButton, &QPushButton::clicked, this, [this] { CancelButton_Click(); });
}

frmInert::~frmInert() = default;

clsInstrument& frmInert::Instrument()
{
    if (!m_inst) {
        // A dialog with no instrument set works on its own one, made on first use.
        if (!m_own)
            m_own = std::make_unique<clsInstrument>();
        return *m_own;
    }
    return *m_inst;
}

qint32 frmInert::getRatio(qint16 gas)
{
    return AlarmPointChecks::getRatio(Instrument(), gas);
}

void frmInert::Form_Load()
{
    CancelButton->setText(GetResString(7011));
    Frame1->setTitle(GetResString(10001));
    clsInstrument& inst = Instrument();
    // No oxygen reversal here: the inert set is always warning <= alarm <= alarm H.
    Boxes->setContext(&inst, kChannel, false);
    OKButton->setEnabled(true);
    // The range choice shows only when the upper and lower range letters differ.
    const bool options = inst.A4_Upper_Rng() != inst.A4_Lower_Rng();
    for (int i = 0; i < kRows; ++i) {
        optHi[size_t(i)]->setVisible(options);
        optLo[size_t(i)]->setVisible(options);
        txtValue[size_t(i)]->clear();
        txtValue[size_t(i)]->setPalette(QPalette());
    }
    for (int i = 0; i < kRows; ++i)
        Boxes->load(i, (inst.*InertPair(i).rng)(), (inst.*InertPair(i).data)(), true);
}

void frmInert::OKButton_Click()
{
    // Any failing row keeps the dialog open and writes nothing.
    if (!Boxes->checkAll())
        return;
    clsInstrument& inst = Instrument();
    for (int i = 0; i < kRows; ++i) {
        (inst.*InertPair(i).setRng)(Boxes->letterOf(i));
        (inst.*InertPair(i).setData)(Boxes->textOf(i, false));
    }
    // Update tells the caller that the values were written.
    m_update = true;
    accept();
}

void frmInert::CancelButton_Click()
{
    m_update = false;
    reject();
}
