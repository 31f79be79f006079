/*
 * Builds the modal calibration report dialog in code. The page widget pic2 sits inside pic1 and
 * holds boxed caption and value labels, a six-by-six gas result grid, six multi-line text boxes
 * and one executor line, all placed in twips through place and cellLabel. The seven editable texts
 * are set and read in one fixed order, the six boxes and then the executor, and the Left and
 * Center buttons align all of them together. Before the first show the labels shrink to fit and
 * the form is cut to the screen's work area, with VScroll1 moving pic2 up by its value in twips.
 * Snapshot copies every shown text and the alignment choice into a CertificatePage.
 */
#include "app/data/frmCertificate.h"

#include <QFont>
#include <QFontMetrics>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>

#include <vector>

#include "app/data/CertificateTextBox.h"
#include "app/window/LayoutApplier.h"
#include "app/window/MakeControl.h"

namespace {

// Sizes are in twips, 1440 per inch, the scale formHeightTwips converts with.
constexpr int PageWidth = 12195;
constexpr int PageHeight = 10650;
constexpr int ClientWidth = 12540;
constexpr int ClientHeight = 10680;
constexpr int ScrollWidth = 315;
constexpr int ScrollReserve = 650;  // title bar and borders the scroll range leaves out
constexpr int CaptionWidth = 2415;
constexpr int ValueLeft = 2415;
constexpr int ValueWidth = 7260;
constexpr int TextPointSize = 1125;  // hundredths of a point

// Tops of the six result rows, 375 twips apart, and lefts of the six gas columns. Each gas cell is
// 1215 twips wide.
const std::array<int, 6> GridTops = {5805, 6180, 6555, 6930, 7305, 7680};
const std::array<int, 6> GasLefts = {4830, 6045, 7260, 8475, 9690, 10920};

QString boxed(const char* name, int index)
{
    return indexed(name, index);
}

constexpr qreal PagePointSize = 8.25;
constexpr qreal SmallestPointSize = 5;
constexpr qreal PointStep = 0.25;

// A one-line label whose text is wider than the label takes the largest smaller size that shows it
// whole, as the printed page does.
void fitToLabel(QLabel* label)
{
    // Works on a copy of the label's font; only the size changes, and the copy is applied once at
    // the end.
    QFont font = label->font();
    // The margin on both sides, plus the indent when it is positive, is taken off the contents
    // width to give the room the text may use.
    const int inset = label->margin() + qMax(0, label->indent());
    const int room = label->contentsRect().width() - 2 * inset;
    // Steps down 0.25 pt from 8.25 pt and stops at the first size that fits, or when one more step
    // would go below 5 pt. Example: text that first fits at 7.5 pt tries 8.25, 8.0, 7.75 and keeps
    // 7.5.
    for (qreal size = PagePointSize;; size -= PointStep) {
        font.setPointSizeF(size);
        if (QFontMetrics(font).horizontalAdvance(label->text()) <= room || size - PointStep < SmallestPointSize)
            break;
    }
    // The font is set even when 8.25 pt already fits, so every label handled here ends up at a
    // size from this loop.
    label->setFont(font);
}

} // namespace

frmCertificate::frmCertificate(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmCertificate"));
    setWindowTitle(QStringLiteral("Calibration Report"));
    setModal(true);

    pic1 = MakeControl<QWidget>(this, QStringLiteral("pic1"));
    pic2 = MakeControl<QWidget>(pic1, QStringLiteral("pic2"));
    pic2->setAutoFillBackground(true);
    // The page's design font size, whatever the program's display font.
    QFont pageFont = pic2->font();
    pageFont.setPointSizeF(PagePointSize);
    pic2->setFont(pageFont);
    VScroll1 = MakeControl<QScrollBar>(this, QStringLiteral("VScroll1"));
    VScroll1->setOrientation(Qt::Vertical);
    // Steps are in twips: a single step moves the page 300 twips and a page step 3000.
    VScroll1->setSingleStep(300);
    VScroll1->setPageStep(3000);
    // The range stays 0..0 until FitToWorkArea finds the form taller than the work area.
    VScroll1->setRange(0, 0);
    connect(VScroll1, &QScrollBar::valueChanged, this, [this](int value) {
        QRect r = pic2->geometry();
        // The value becomes a negative top in twips. At 3000, pic2's top sits 3000 twips above
        // pic1's.
        r.moveTop(toPixels({0, double(-value), 0, 0}, this).top());
        pic2->setGeometry(r);
    });

    auto* fraAlign = MakeControl<QGroupBox>(pic2, QStringLiteral("fraAlign"));
    fraAlign->setTitle(QStringLiteral("Align"));
    place(fraAlign, 5040, 0, 2295, 495);
    optLeft = MakeControl<QRadioButton>(fraAlign, QStringLiteral("optLeft"));
    optLeft->setText(QStringLiteral("Left"));
    optLeft->setChecked(true);
    place(optLeft, 120, 200, 975, 255);
    optCenter = MakeControl<QRadioButton>(fraAlign, QStringLiteral("optCenter"));
    optCenter->setText(QStringLiteral("Center"));
    place(optCenter, 1140, 200, 1095, 255);
    connect(optLeft, &QRadioButton::toggled, this, [this](bool on) {
        // Only the button being turned on acts, so each change of choice aligns the texts once.
        if (on)
            setAlignment(Qt::AlignLeft);
    });
    connect(optCenter, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            setAlignment(Qt::AlignHCenter);
    });
    cmdPrint = MakeControl<QPushButton>(pic2, QStringLiteral("cmdPrint"));
    cmdPrint->setText(QStringLiteral("Print"));
    place(cmdPrint, 7440, 110, 1215, 375);
    cmdClose = MakeControl<QPushButton>(pic2, QStringLiteral("cmdClose"));
    cmdClose->setText(QStringLiteral("Close"));
    place(cmdClose, 8760, 110, 855, 375);
    // Without auto-default, Enter in the executor line presses neither button.
    cmdPrint->setAutoDefault(false);
    cmdClose->setAutoDefault(false);
    // Print closes the dialog as accepted and Close as rejected; nothing is printed here.
    connect(cmdPrint, &QPushButton::clicked, this, &QDialog::accept);
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::reject);

    // Section captions.
    struct Section
    {
        const char* caption;
        int top;
        int height;
    };
    // Captions stack down the left column, each top being the previous top plus its height (480 +
    // 375 = 855). They are stored in this order as Label2 and read back as Snapshot's Headings.
    const std::array<Section, 11> sections = {{{"ISSUE DATE", 480, 375},
                                               {"LABORATORY NAME", 855, 615},
                                               {"LABORATORY ADDRESS", 1470, 615},
                                               {"REPORT NUMBER", 2085, 375},
                                               {"GAS DETECTOR DATA", 2460, 1875},
                                               {"STANDARD OR REGULATION USED", 4335, 615},
                                               {"TRACEABILITY", 4950, 855},
                                               {"CALIBRATION RESULT", 5805, 2235},
                                               {"ENVIRONMENTAL CONDITIONS", 8040, 855},
                                               {"OBSERVATIONS", 8895, 1335},
                                               {"EXECUTOR", 10230, 375}}};
    for (int i = 0; i < int(sections.size()); ++i) {
        const Section& s = sections[size_t(i)];
        QLabel* l = cellLabel(boxed("picLabel2", i), boxed("Label2", i), 0, s.top, CaptionWidth, s.height,
                              Qt::AlignCenter);
        l->setText(QString::fromLatin1(s.caption));
        l->setWordWrap(true);
        // Index 8 is the environmental conditions caption, whose size is set on the label itself.
        if (i == 8) {
            QFont f = l->font();
            f.setPointSizeF(8.25);
            l->setFont(f);
        }
        Label2[size_t(i)] = l;
    }

    lblDate_val = cellLabel(QStringLiteral("picDate"), QStringLiteral("lblDate_val"), ValueLeft, 480, ValueWidth, 375,
                            Qt::AlignCenter);
    lblNumber_val = cellLabel(QStringLiteral("picNumber"), QStringLiteral("lblNumber_val"), ValueLeft, 2085,
                              ValueWidth, 375, Qt::AlignCenter);

    const std::array<const char*, 5> detectorNames = {"Serial", "Manufacturer", "Model", "Station ID", "User ID"};
    const std::array<const char*, 5> detectorValues = {"lblSerial_val", "lblManu_val", "lblModel_val",
                                                       "lblStation_val", "lblUser_val"};
    std::array<QLabel*, 5> values{};
    for (int r = 0; r < 5; ++r) {
        // The five detector rows start at the GAS DETECTOR DATA section's top and are 375 twips
        // each, filling its 1875 height.
        const int top = 2460 + 375 * r;
        Label3[size_t(r)] = cellLabel(boxed("picLabel3", r), boxed("Label3", r), ValueLeft, top, 1455, 375,
                                      Qt::AlignLeft | Qt::AlignVCenter);
        Label3[size_t(r)]->setText(QString::fromLatin1(detectorNames[size_t(r)]));
        // Each value cell takes "pic_" plus its label's name.
        values[size_t(r)] = cellLabel(QStringLiteral("pic_") + QLatin1String(detectorValues[size_t(r)]),
                                      QLatin1String(detectorValues[size_t(r)]), 3870, top, 5800, 375,
                                      Qt::AlignLeft | Qt::AlignVCenter);
    }
    lblSerial_val = values[0];
    lblManu_val = values[1];
    lblModel_val = values[2];
    lblStation_val = values[3];
    lblUser_val = values[4];

    const std::array<const char*, 6> rowNames = {"GAS", "Range", "Gas concentration", "Reading before calibration",
                                                 "Reading after calibration", "Result"};
    // Pairs the name part of each result row's controls with the array its six labels are stored
    // in, in the order of GridTops.
    const std::array<std::pair<const char*, std::array<QLabel*, 6>*>, 6> rows = {{{"Gas", &lblGas},
                                                                                  {"GasRange", &lblGasRange},
                                                                                  {"GasCons", &lblGasCons},
                                                                                  {"GasBefore", &lblGasBefore},
                                                                                  {"GasAfter", &lblGasAfter},
                                                                                  {"Result", &lblResult}}};
    for (int k = 0; k < 6; ++k) {
        const int top = GridTops[size_t(k)];
        QLabel* caption = cellLabel(boxed("picLabel4", k), boxed("Label4", k), 2415, top, 2415, 375,
                                    k == 0 ? Qt::AlignCenter : (Qt::AlignLeft | Qt::AlignVCenter));
        caption->setText(QString::fromLatin1(rowNames[size_t(k)]));
        if (k != 0) {
            // 120 twips from the cell's left edge.
            QRect r = caption->geometry();
            // Only the left edge moves, to 120 twips inside the cell, so the label narrows rather
            // than shifts.
            r.setLeft(toPixels({120, 0, 0, 0}, this).x());
            caption->setGeometry(r);
        }
        Label4[size_t(k)] = caption;
        const QString part = QLatin1String(rows[size_t(k)].first);
        for (int j = 0; j < 6; ++j) {
            // The gas cells put their label at a fixed inset of 120 by 60 twips instead of filling
            // the cell as cellLabel does.
            auto* cell = MakeControl<QFrame>(pic2, indexed(("pic" + part).toLatin1().constData(), j));
            cell->setFrameShape(QFrame::Box);
            place(cell, GasLefts[size_t(j)], top, 1215, 375);
            auto* label = MakeControl<QLabel>(cell, indexed(("lbl" + part).toLatin1().constData(), j));
            place(label, 120, 60, 975, 255);
            (*rows[size_t(k)].second)[size_t(j)] = label;
        }
    }

    struct Box
    {
        CertificateTextBox** box;
        const char* name;
        int top;
        int height;
    };
    const std::array<Box, 6> boxes = {{{&txtLABO_NAME, "txtLABO_NAME", 855, 615},
                                       {&txtLABO_ADR, "txtLABO_ADR", 1470, 645},
                                       {&txtSTD, "txtSTD", 4335, 615},
                                       {&txtTRACE, "txtTRACE", 4950, 855},
                                       {&txtENV, "txtENV", 8040, 855},
                                       {&txtOBSERV, "txtOBSERV", 8895, 1335}}};
    QFont textFont = pic2->font();
    // 1125 hundredths gives 11.25 pt for the text boxes and the executor line.
    textFont.setPointSizeF(TextPointSize / 100.0);
    for (const Box& b : boxes) {
        auto* box = MakeControl<CertificateTextBox>(pic2, QLatin1String(b.name));
        box->setFont(textFont);
        box->setTabChangesFocus(true);
        place(box, ValueLeft, b.top, ValueWidth, b.height);
        *b.box = box;
    }
    txtEXEC = MakeControl<QLineEdit>(pic2, QStringLiteral("txtEXEC"));
    txtEXEC->setFont(textFont);
    place(txtEXEC, 6420, 10230, 3255, 375);

    // Final geometry is set last. pic2 sits 15 twips in from pic1's left, and the dialog is sized
    // to the designed client area.
    place(pic1, 0, 0, 13785, 10650);
    place(pic2, 15, 0, PageWidth, PageHeight);
    place(VScroll1, 12240, 30, ScrollWidth, 10650);
    resize(toPixels({0, 0, ClientWidth, ClientHeight}, this).size());
}

void frmCertificate::place(QWidget* w, int left, int top, int width, int height)
{
    // Every layout number in this class goes through here, so callers pass twips, never pixels.
    w->setGeometry(toPixels({double(left), double(top), double(width), double(height)}, this));
}

QLabel* frmCertificate::cellLabel(const QString& cellName, const QString& labelName, int left, int top, int width,
                                  int height, Qt::Alignment alignment)
{
    auto* cell = MakeControl<QFrame>(pic2, cellName);
    cell->setFrameShape(QFrame::Box);
    place(cell, left, top, width, height);
    auto* label = MakeControl<QLabel>(cell, labelName);
    label->setAlignment(alignment);
    // The label fills the frame's contents, so its alignment works inside the box lines.
    label->setGeometry(cell->contentsRect());
    return label;
}

// This order fixes indexes 0 to 5 of setTexts, Texts and setMaxLengths; index 6 always belongs to
// txtEXEC.
std::array<CertificateTextBox*, 6> frmCertificate::TextBoxes() const
{
    return {txtLABO_NAME, txtLABO_ADR, txtSTD, txtTRACE, txtENV, txtOBSERV};
}

void frmCertificate::setTexts(const std::array<QString, 7>& texts)
{
    const auto boxes = TextBoxes();
    for (size_t i = 0; i < boxes.size(); ++i)
        boxes[i]->setText(texts[i]);
    txtEXEC->setText(texts[6]);
}

std::array<QString, 7> frmCertificate::Texts() const
{
    std::array<QString, 7> texts;
    const auto boxes = TextBoxes();
    for (size_t i = 0; i < boxes.size(); ++i)
        texts[i] = boxes[i]->Text();
    texts[6] = txtEXEC->text();
    return texts;
}

void frmCertificate::setMaxLengths(const std::array<int, 7>& lengths)
{
    const auto boxes = TextBoxes();
    for (size_t i = 0; i < boxes.size(); ++i)
        boxes[i]->setMaxLength(lengths[i]);
    txtEXEC->setMaxLength(lengths[6]);
}

void frmCertificate::setAlignment(Qt::Alignment alignment)
{
    for (CertificateTextBox* box : TextBoxes())
        box->setAlignment(alignment);
    // The one-line executor field keeps vertical centring alongside the chosen horizontal
    // alignment.
    txtEXEC->setAlignment(alignment | Qt::AlignVCenter);
}

int frmCertificate::formHeightTwips() const
{
    // The frame is the title bar plus borders: outer height minus client height. Example: 600 px
    // in total at 96 dpi gives 9000 twips.
    const int frame = frameGeometry().height() - height();
    return qRound((height() + frame) * 1440.0 / logicalDpiY());
}

void frmCertificate::FitToWorkArea(int height)
{
    // The form is marked fitted even when nothing shrinks, so showEvent fits it only once.
    m_fitted = true;
    const int formHeight = formHeightTwips();
    // A work area at least as tall as the form disables the scroll bar and keeps the size.
    if (height >= formHeight) {
        VScroll1->setEnabled(false);
        return;
    }
    const int frame = frameGeometry().height() - this->height();
    const int clientPixels = toPixels({0, 0, 0, double(height)}, this).height() - frame;
    VScroll1->setMinimum(0);
    // The maximum is how far page and reserve overhang the area. A 9000-twip area gives 10650 +
    // 650 - 9000 = 2300.
    VScroll1->setMaximum(qint16(PageHeight + ScrollReserve - height));
    const QRect was = VScroll1->geometry();
    // The bar moves to the page's right edge and is shortened by the reserve.
    VScroll1->setGeometry(toPixels({double(PageWidth), 0, 0, double(height - ScrollReserve)}, this).x(), 0,
                          was.width(), toPixels({0, 0, 0, double(height - ScrollReserve)}, this).height());
    // The new client height is the work area in pixels minus the frame, and never less than 1.
    resize(width(), qMax(1, clientPixels));
}

void frmCertificate::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    // Nothing is done before the scroll bar exists and is visible.
    if (!VScroll1 || !VScroll1->isVisibleTo(this))
        return;
    const int formHeight = formHeightTwips();
    const qint16 max = qint16(PageHeight + ScrollReserve - formHeight);
    // Before fitting, or with the bar disabled, a resize leaves the scroll range alone.
    if (!m_fitted || !VScroll1->isEnabled())
        return;
    VScroll1->setMaximum(max);
    // pic1 is narrowed by the bar's width only while there is something to scroll.
    if (max > 0)
        pic1->setGeometry(0, 0, width() - VScroll1->width(), height());
}

void frmCertificate::FitTexts()
{
    // The word-wrapped Label2 captions and the editable boxes are not shrunk; only these one-line
    // labels are.
    std::vector<QLabel*> labels = {lblDate_val,    lblNumber_val, lblSerial_val, lblManu_val,
                                   lblModel_val,   lblStation_val, lblUser_val};
    labels.insert(labels.end(), Label3.begin(), Label3.end());
    labels.insert(labels.end(), Label4.begin(), Label4.end());
    for (const std::array<QLabel*, 6>* row : {&lblGas, &lblGasRange, &lblGasCons, &lblGasBefore, &lblGasAfter,
                                              &lblResult})
        labels.insert(labels.end(), row->begin(), row->end());
    for (QLabel* label : labels)
        fitToLabel(label);
}

void frmCertificate::showEvent(QShowEvent* event)
{
    // Texts are refitted on every show, since the labels may have new texts since the last one.
    FitTexts();
    if (!m_fitted) {
        const QScreen* s = screen();
        // The available screen height is converted to twips. Without a screen, the form keeps its
        // designed size and stays unfitted.
        if (s)
            FitToWorkArea(qRound(s->availableGeometry().height() * 1440.0 / logicalDpiY()));
    }
    QDialog::showEvent(event);
}

CertificatePage frmCertificate::Snapshot() const
{
    // Reads back what the widgets show. The gas cells go row by row in the order lblGas to
    // lblResult, and Left is true when the Left button is checked.
    CertificatePage page;
    for (size_t i = 0; i < page.Headings.size(); ++i)
        page.Headings[i] = Label2[i]->text();
    for (size_t i = 0; i < page.DetectorNames.size(); ++i)
        page.DetectorNames[i] = Label3[i]->text();
    for (size_t i = 0; i < page.ResultNames.size(); ++i)
        page.ResultNames[i] = Label4[i]->text();
    page.Date = lblDate_val->text();
    page.Number = lblNumber_val->text();
    page.Detector = {lblSerial_val->text(), lblManu_val->text(), lblModel_val->text(), lblStation_val->text(),
                     lblUser_val->text()};
    const std::array<const std::array<QLabel*, 6>*, 6> rows = {&lblGas,      &lblGasRange, &lblGasCons,
                                                               &lblGasBefore, &lblGasAfter, &lblResult};
    for (size_t k = 0; k < rows.size(); ++k)
        for (size_t i = 0; i < 6; ++i)
            page.Gas[k][i] = (*rows[k])[i]->text();
    page.Texts = Texts();
    page.Left = optLeft->isChecked();
    return page;
}
