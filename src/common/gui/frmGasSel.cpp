/*
 * A dialog that lists the enabled gas entries of one channel as radio buttons and records whether
 * OK was pressed and which button was checked. The constructor builds the controls and runs
 * Form_Load, which resets that result; setGasNo then picks the channel, lists it again and lays it
 * out again. ShowGasList decides the line layout, and Form_Resize places everything in twips
 * converted to pixels of the window's screen.
 */
#include "common/gui/frmGasSel.h"

#include "common/IniSettings.h"
#include "common/modGasCommon.h"
#include "common/gui/ProgramFont.h"
#include "common/gui/WindowHelpers.h"
#include "platform/VbError.h"
#include "platform/gui/CommandButton.h"
#include "platform/gui/OptionButton.h"
#include "platform/gui/ScreenTwips.h"

#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

#include <cmath>

namespace {

constexpr double kMinWidth = 3000;  // twips
constexpr double kMinHeight = 2500;

}  // namespace

frmGasSel::frmGasSel(QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Gas Select"));
    fraGasSel = new QGroupBox(QStringLiteral("Select List"), this);
    for (int i = 0; i < kOptions; ++i) {
        optGasList[i] = new OptionButton(QStringLiteral("H2S(ppm)"), fraGasSel);
        // Each lambda captures its own index, so the handler learns which button was clicked.
        connect(optGasList[i], &QRadioButton::clicked, this, [this, i] { optGasList_Click(i); });
    }
    const QString captions[] = {QStringLiteral("OK"), QStringLiteral("Cancel")};
    for (int i = 0; i < 2; ++i) {
        cmdGasSel[i] = new CommandButton(captions[i], this);
        connect(cmdGasSel[i], &QPushButton::clicked, this, [this, i] { cmdGasSel_Click(i); });
    }
    Form_Load();
}

void frmGasSel::Form_Load()
{
    ApplyProgramFont(this);
    // There is no OK and no selection (-1) until a button is pressed.
    m_flags = false;
    m_selNum = -1;
    ShowGasList();
    resize(ScreenTwips::ToPixelsX(kMinWidth, this), ScreenTwips::ToPixelsY(kMinHeight, this));
}

void frmGasSel::setGasNo(qint16 value)
{
    // A bad channel throws before anything changes.
    if (value < 0 || value >= IniSettings::kGasChannels)
        throw VbError(VbError::SubscriptOutOfRange);
    m_gasNo = value;
    ShowGasList();
    Form_Resize();
}

void frmGasSel::ShowGasList()
{
    int count = 0;
    for (int n = 0; n < kOptions; ++n) {  // the ninth entry is never offered
        const ChgGasEntry& e = gIniSettings().ChgGas[m_gasNo][n];
        optGasList[n]->setHidden(!e.Enabled);
        if (e.Enabled) {
            optGasList[n]->setText(GasNameUnit(e.Name, e.Unit, e.FullScale, e.Points));
            ++count;
        }
    }
    // Fewer than five entries go on one line. Otherwise there are two lines, with the first taking
    // the odd one out: seven entries give four per line.
    if (count < 5) {
        m_itemsPerLine = count;
        m_lineCount = 1;
    } else {
        m_itemsPerLine = count / 2 + count % 2;
        m_lineCount = 2;
    }
}

void frmGasSel::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    Form_Resize();
}

void frmGasSel::Form_Resize()
{
    // The guard stops the resize call below from re-entering through resizeEvent.
    if (m_inResize || isMinimized())
        return;
    m_inResize = true;
    const double tx = ScreenTwips::TwipsPerPixelX(this);
    const double ty = ScreenTwips::TwipsPerPixelY(this);
    const auto px = [this](double twips) { return ScreenTwips::ToPixelsX(twips, this); };
    const auto py = [this](double twips) { return ScreenTwips::ToPixelsY(twips, this); };

    // Either side below its minimum is raised to it, and the other side is kept.
    if (width() * tx < kMinWidth || height() * ty < kMinHeight)
        resize(width() * tx < kMinWidth ? px(kMinWidth) : width(), height() * ty < kMinHeight ? py(kMinHeight) : height());

    int clientWidth = 0;
    int clientHeight = 0;
    GetClientSizeTwips(this, clientWidth, clientHeight);
    const double w = clientWidth;
    const double h = clientHeight;
    const double b = cmdGasSel[0]->sizeHint().height() * ty;

    const double frameHeight = h - b - 180;
    fraGasSel->setGeometry(0, 0, px(w), py(frameHeight));

    // Two equal buttons with 90-twip margins: a 3000-twip client gives u = 1365, buttons at 90 and
    // 1545, ending at 2910.
    const double u = std::round((w - 90) / 2 - 90);
    for (int i = 0; i < 2; ++i)
        cmdGasSel[i]->setGeometry(px((u + 90) * i + 90), py(frameHeight + 90), px(u), cmdGasSel[i]->height());

    // Buttons are placed by index, whether or not each is shown.
    const double cell = w / (m_itemsPerLine + 0.1);
    for (int j = 0; j < m_lineCount; ++j) {
        for (int k = 0; k < m_itemsPerLine; ++k) {
            const int c = j * m_itemsPerLine + k;
            if (c >= kOptions)
                continue;
            QRadioButton* opt = optGasList[c];
            opt->setGeometry(px(cell * k + 60), py(frameHeight / 3 * j + 240), px(cell), opt->sizeHint().height());
        }
    }
    m_inResize = false;
}

void frmGasSel::cmdGasSel_Click(int Index)
{
    // Only button 0 (OK) sets the flag; Cancel clears it.
    m_flags = Index == 0;
    close();
}

void frmGasSel::optGasList_Click(int Index)
{
    Q_UNUSED(Index);
    // The clicked index is not used. The first checked button wins, and the previous selection
    // stays when none is checked.
    for (int i = 0; i < kOptions; ++i) {
        if (optGasList[i]->isChecked()) {
            m_selNum = static_cast<qint16>(i);
            break;
        }
    }
}
