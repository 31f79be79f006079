/*
 * Shows a modal dialog for editing one gas channel of a clsInstrument. Form_Load puts captions and
 * the model's values into the controls; OK has AlarmValueBoxes check every row and then writes the
 * rows back; Cancel writes nothing. The channel is m_gasIndex, and the model is the one passed to
 * setInstrument, or a private one made on first use. GasPair links each value row to the model's
 * range-letter and data getters and setters, so loading and saving walk the same table. Call
 * setInstrument and setGasIndex before Form_Load, because LoadFromInstrument reads both.
 */
#include "app/set/frmSensor.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

#include "app/set/AlarmPointPairs.h"
#include "app/set/AlarmRowWidgets.h"
#include "app/set/AlarmValueBoxes.h"
#include "common/ResourceTexts.h"
#include "common/modHelpers.h"
#include "instrument/AlarmPointChecks.h"
#include "instrument/PortPositions.h"
#include "instrument/clsInstrument.h"
#include "platform/VbError.h"

namespace {

using AlarmPointPairs::GasPair;
using AlarmPointPairs::kSpan;

// Picks the accessor for channels 0 to 6 (F1GasName to F7GasName) and returns entry i from it; any
// other channel gives an empty text.
QString gasListName(const clsInstrument& inst, qint16 ch, qint16 i)
{
    try {
        switch (ch) {
        case 0: return inst.F1GasName(i);
        case 1: return inst.F2GasName(i);
        case 2: return inst.F3GasName(i);
        case 3: return inst.F4GasName(i);
        case 4: return inst.F5GasName(i);
        case 5: return inst.F6GasName(i);
        case 6: return inst.F7GasName(i);
        default: return {};
        }
    } catch (const VbError&) {
        return {};  // a name the instrument never sent shows empty
    }
}

}  // namespace

frmSensor::frmSensor(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Sensor"));
    setModal(true);
    auto* main = new QVBoxLayout(this);

    fraGas = new QGroupBox(this);
    auto* gas = new QGridLayout(fraGas);
    txtType = new QLineEdit(fraGas);
    txtType->setReadOnly(true);
    // Stays hidden unless LoadFromInstrument finds an enabled channel of sensor type 6 or 1.
    cmbLK = new QComboBox(fraGas);
    cmbLK->setEnabled(false);
    cmbLK->setVisible(false);
    chkCh = new QCheckBox(fraGas);
    chkCh->setEnabled(false);
    Label9 = new QLabel(fraGas);
    txtPos = new QSpinBox(fraGas);
    // The position is shown 1-based: the model's PortCh 0 to 5 appears as 1 to 6, and
    // SaveToInstrument subtracts 1 again.
    txtPos->setRange(1, 6);
    chkFollower = new QCheckBox(fraGas);
    chkFollower->setEnabled(false);
    chkSuppress = new QCheckBox(fraGas);
    chkSuppress->setEnabled(false);
    gas->addWidget(txtType, 0, 0);
    gas->addWidget(cmbLK, 0, 1);
    gas->addWidget(chkCh, 0, 2);
    gas->addWidget(Label9, 1, 0);
    gas->addWidget(txtPos, 1, 1);
    gas->addWidget(chkFollower, 2, 0);
    gas->addWidget(chkSuppress, 2, 1);
    main->addWidget(fraGas);

    tabControl1 = new QTabWidget(this);
    auto* alarmTab = new QWidget(tabControl1);
    auto* alarms = new QGridLayout(alarmTab);
    // Resource text numbers used as the captions of alarm rows 0 to 4, in row order; the loop
    // gives MakeAlarmRow one per row.
    static const qint16 captions[5] = {5650, 5651, 5660, 5652, 5653};
    for (int i = 0; i < 5; ++i)
        MakeAlarmRow(alarms, i, captions[i], lblCaption[size_t(i)], txtValue[size_t(i)], optHi[size_t(i)],
                     optLo[size_t(i)], lblUnit[size_t(i)]);
    tabControl1->addTab(alarmTab, QString());
    auto* calTab = new QWidget(tabControl1);
    auto* cal = new QVBoxLayout(calTab);
    grpHi = new QGroupBox(QStringLiteral("Span"), calTab);
    auto* span = new QGridLayout(grpHi);
    // The span row uses slot kSpan of the same arrays as the alarm rows but sits on the
    // calibration tab; its caption number is 0, and Form_Load sets its text.
    MakeAlarmRow(span, 0, 0, lblCaption[kSpan], txtValue[kSpan], optHi[kSpan], optLo[kSpan], lblUnit[kSpan]);
    Label6 = new QLabel(grpHi);
    cmbHi_Cylinder = new QComboBox(grpHi);  // nothing fills it
    span->addWidget(Label6, 1, 0);
    span->addWidget(cmbHi_Cylinder, 1, 1);
    cal->addWidget(grpHi);
    chkAlter = new QCheckBox(calTab);
    cal->addWidget(chkAlter);
    cal->addStretch();
    tabControl1->addTab(calTab, QString());
    main->addWidget(tabControl1);

    MakeOkCancelRow(main, this, OKButton, CancelButton);

    // Must come after every row is made, span included, because addPointRows takes all kRows
    // entries of each array.
    Boxes = new AlarmValueBoxes(OKButton, CancelButton, this);
    Boxes->addPointRows(kRows, txtValue.data(), optHi.data(), optLo.data(), lblUnit.data(),
                        AlarmPointChecks::LimitSet::Alarm);
    connect(OKButton, &QPushButton::clicked, this, [this] { OKButton_Click(); });
    connect(CancelButton, &QPushButton::clicked, this, [this] { CancelButton_Click(); });
}

frmSensor::~frmSensor() = default;

// Returns the shared model when one was set. Otherwise it makes a private model on the first call
// and keeps returning it; a later setInstrument switches back to the shared one.
clsInstrument& frmSensor::Instrument()
{
    if (!m_inst) {
        if (!m_own)
            m_own = std::make_unique<clsInstrument>();
        return *m_own;
    }
    return *m_inst;
}

qint32 frmSensor::getRatio(qint16 gas)
{
    return AlarmPointChecks::getRatio(Instrument(), gas);
}

// Captions are set first, then LoadFromInstrument fills the values and the frame title.
void frmSensor::Form_Load()
{
    CancelButton->setText(GetResString(7011));
    tabControl1->setTabText(0, GetResString(10001));
    tabControl1->setTabText(1, GetResString(10002));
    chkCh->setText(GetResString(10006));
    Label9->setText(GetResString(10003));
    chkFollower->setText(GetResString(10004));
    chkSuppress->setText(GetResString(10005));
    lblCaption[kSpan]->setText(GetResString(10007));
    Label6->setText(GetResString(10008));
    chkAlter->setText(GetResString(10009));
    LoadFromInstrument();
}

// Builds the title from parts. The short name comes first, with the long name in parentheses when
// the two differ (e.g. "ABC" and "ABCD" give "ABC(ABCD)"). Next come the full scales: the second
// range before the main one when Wrange is nonzero. Last comes an IGName2 name in brackets, if it
// differs.
QString frmSensor::frameCaption() const
{
    // The const_cast is needed because Instrument() may create the private model.
    clsInstrument& inst = const_cast<frmSensor*>(this)->Instrument();
    const qint16 c = m_gasIndex;
    QString caption = inst.gasName3(c).trimmed() != inst.gasName(c).trimmed()
                          ? inst.gasName3(c) + u'(' + inst.gasName(c) + u')'
                          : inst.gasName(c);
    const QString mainScale = FormatFixed(inst.GasFullScale(c), inst.GasPoint(c)) + inst.GasUnit(c) + u' ';
    const QString secondScale = FormatFixed(inst.GasFullScale_l(c), inst.GasPoint_l(c)) + inst.GasUnit_l(c) + u' ';
    caption += inst.Wrange(c) != 0 ? QStringLiteral("  ") + secondScale + QStringLiteral(" / ") + mainScale
                                   : QStringLiteral("  ") + mainScale;
    const QString ig = inst.IGName2(c);
    // IGName2 holds the short name in characters 0 to 2 and the long name in the next 10; mid
    // gives a shorter or empty text when IGName2 is shorter.
    const QString shortName = ig.mid(0, 3).trimmed();
    const QString longName = ig.mid(3, 10).trimmed();
    if (shortName != inst.gasName3(c).trimmed())
        caption += QStringLiteral(" [ ") + shortName + QStringLiteral(" ] ");
    else if (longName != inst.gasName(c).trimmed())
        caption += QStringLiteral(" [  ") + longName + QStringLiteral(" ] ");
    return caption;
}

void frmSensor::LoadFromInstrument()
{
    clsInstrument& inst = Instrument();
    const qint16 c = m_gasIndex;
    Boxes->setContext(&inst, c, inst.SensorType(c) == 2 || inst.SensorType(c) == 10);
    OKButton->setEnabled(true);

    // The Hi/Lo options of the alarm rows appear only when the channel's upper and lower range
    // differ.
    const bool alarmOptions = inst.B9_Upper_Rng(c) != inst.B9_Lower_Rng(c);
    for (int i = 0; i < 5; ++i) {
        optHi[size_t(i)]->setVisible(alarmOptions);
        optLo[size_t(i)]->setVisible(alarmOptions);
    }
    // Channel 6 gets no position and no alarm tab, and tab 1 is shown instead; SaveToInstrument
    // uses txtPos->isEnabled() to recognise this case.
    const bool last = c == 6;
    txtPos->setEnabled(!last);
    tabControl1->setTabEnabled(0, !last);
    tabControl1->setCurrentIndex(last ? 1 : 0);

    fraGas->setTitle(frameCaption());

    // Hidden first, so a channel that does not qualify never keeps the list shown by an earlier
    // load.
    cmbLK->setVisible(false);
    if (inst.GasEnabled(c) && (inst.SensorType(c) == 6 || inst.SensorType(c) == 1)) {
        cmbLK->setVisible(true);
        cmbLK->clear();
        // FGasSize is the last index, so the loop includes it: size 3 adds entries 0 to 3. If
        // FGasSize throws, size stays -1, nothing is added and no entry is selected. The 32767 cap
        // keeps i within range for the qint16 cast.
        qint32 size = -1;
        try {
            size = inst.FGasSize(c);
        } catch (const VbError&) {
            // a list the instrument never sent: nothing to show
        }
        for (qint32 i = 0; i <= size && i <= 32767; ++i)
            cmbLK->addItem(gasListName(inst, c, qint16(i)));
        if (size >= 0 && inst.LK(c) <= size)
            cmbLK->setCurrentIndex(inst.LK(c));
    }
    txtType->setText(SensorTypeName(inst.SensorType(c)));
    chkCh->setChecked(inst.GasEnabled(c));

    // Clears every row and resets its palette, so marks from an earlier check do not carry over to
    // this channel.
    for (int i = 0; i < kRows; ++i) {
        txtValue[size_t(i)]->clear();
        txtValue[size_t(i)]->setPalette(QPalette());
    }
    for (int i = 0; i < 5; ++i)
        Boxes->load(i, (inst.*GasPair(i).rng)(c), (inst.*GasPair(i).data)(c), true);
    grpHi->setVisible(true);
    // The span row's options depend on its own range pair, not on the channel's alarm range.
    const bool spanOptions = inst.S4_HIUpper_Rng(c) != inst.S4_HILower_Rng(c);
    optHi[kSpan]->setVisible(spanOptions);
    optLo[kSpan]->setVisible(spanOptions);
    Boxes->load(kSpan, inst.SA_HI_Rng(c), inst.SA_HI_Data(c), false);

    chkAlter->setVisible(inst.I2C(c) == 1);
    chkAlter->setChecked(inst.I2C(c) == 1 && inst.I2(c) != 0);
    txtPos->setValue(inst.PortCh(c) + 1);
    chkFollower->setChecked(inst.Zero(c) != 0);
    chkSuppress->setChecked(inst.Suppress(c) != 0);
}

void frmSensor::SaveToInstrument()
{
    clsInstrument& inst = Instrument();
    const qint16 c = m_gasIndex;
    // The old position is kept before the write so that ShiftPositions can move the other
    // channels. For example, moving from PortCh 2 to spin value 5 calls setPortCh(c, 4) and then
    // ShiftPositions(inst, c, 5, 3), both 1-based.
    const qint16 old = inst.PortCh(c);
    if (txtPos->isEnabled()) {
        inst.setPortCh(c, qint16(txtPos->value() - 1));
        ShiftPositions(inst, c, qint16(txtPos->value()), qint16(old + 1));
    } else {
        inst.setPortCh(c, old);  // the last channel keeps its place; the write still marks it
    }
    // Writes all six rows back, span included; the second argument of textOf is true only for the
    // span row.
    for (int i = 0; i < kRows; ++i) {
        (inst.*GasPair(i).setRng)(c, Boxes->letterOf(i));
        (inst.*GasPair(i).setData)(c, Boxes->textOf(i, i == kSpan));
    }
    // Writes 1 only when I2C is 1 and the box is checked; any other case writes 0.
    inst.setI2(c, inst.I2C(c) == 1 && chkAlter->isChecked() ? 1 : 0);
}

void frmSensor::OKButton_Click()
{
    // A failed check leaves the dialog open, writes nothing and leaves m_update unchanged.
    if (!Boxes->checkAll())
        return;
    SaveToInstrument();
    // The caller reads this through Update() after the dialog closes.
    m_update = true;
    accept();
}

void frmSensor::CancelButton_Click()
{
    m_update = false;
    reject();
}
