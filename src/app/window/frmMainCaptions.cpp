/*
 * Sets every caption of the main window from the loaded language's resource texts. It first builds
 * the window title, then works through four tables of object names and text ids, with loops
 * between them for the captions that are built from the default instrument's gas names and for the
 * calibration grid's headings. Each control is found by its object name, and a name the window
 * lacks is passed over. setCaption handles all widget types alike, and labels also grow through
 * the shared m_places.
 */
#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>

#include "app/window/CaptionLabel.h"
#include "app/window/frmMain.h"
#include "common/modMain.h"
#include "instrument/InstrumentDefaults.h"
#include "instrument/clsInstrument.h"
#include "platform/gui/FlexGrid.h"

namespace {

// Pairs a control's object name, as in "cmdDown(2)", with the id of the resource text it shows.
struct Caption
{
    const char* control;
    qint16 text;
};

// The captions in the loaded language, in the order they are set. A control that a page does not
// have (yet) is passed over.
constexpr Caption kBeforeCalTable[] = {
    {"cmdInst(0)", 5002}, {"cmdInst(1)", 5003}, {"cmdInst(2)", 5004}, {"cmdInst(3)", 5009},
    {"cmdInst(4)", 5006}, {"cmdInst(5)", 5007},
    {"fraMenu(0)", 5002}, {"fraDown(0)", 5021}, {"lblStatus(0)", 5022}, {"lblStatus(1)", 5023},
    {"lblTitle(0)", 5012}, {"fraDown(3)", 5025}, {"lblStatus(2)", 5026}, {"lblStatus(3)", 5027},
    {"lblStatus(4)", 5028}, {"lblStatus(11)", 5048}, {"fraDown(1)", 5032}, {"chkAutoLoad(0)", 5033},
    {"chkAutoLoad(1)", 5034}, {"chkAutoLoad(2)", 5063}, {"fraDown(2)", 5035}, {"cmdDown(0)", 5036},
    {"cmdDown(1)", 5037}, {"cmdDown(2)", 5038}, {"cmdDown(3)", 5040}, {"cmdDown(4)", 5041},
    {"cmdDown(5)", 5047},
    {"fraMenu(1)", 5051}, {"fraInst", 5052}, {"lblInst(0)", 5053}, {"lblInst(1)", 5054},
    {"lblInst(2)", 5055}, {"lblInst(6)", 5056}, {"lblInst(8)", 5060},
    {"fraMenu(2)", 5101}, {"chkLog(0)", 5102}, {"chkLog(1)", 5104}, {"chkLog(2)", 5103},
    {"cmdDetail", 5005}, {"cmdLogInst", 5025},
    {"fraMenu(3)", 5151}, {"optBrowse(0)", 5152}, {"optBrowse(1)", 5153},
};
// chkBrowse(0..6) take the default gas names here. The Last Calibration page (fraMenu(4)) goes
// without a caption of its own: its upper half, fraMenu41, stands at the page's top with the same
// words, and two group box titles would be drawn over each other.
constexpr Caption kDataView[] = {
    {"chkBrowse(7)", 5154}, {"chkBrowse(8)", 5155}, {"lblTitle(1)", 5156}, {"cmdBrowse(0)", 5161},
    {"cmdBrowse(1)", 5157}, {"cmdBrowse(2)", 5158}, {"cmdBrowse(3)", 5159}, {"cmdBrowse(4)", 9101},
    {"chkEvent", 5160}, {"chkOutline", 5164},
    {"optHistory(0)", 5251}, {"optHistory(1)", 5252}, {"optHistory(2)", 5253},
    {"cmdLastCal", 5161}, {"fraMenu41", 5254}, {"fraMenu42", 5258}, {"optBumpHistory(0)", 5255},
    {"optBumpHistory(1)", 5256}, {"optBumpHistory(2)", 5257}, {"cmdLastBump", 5161},
    {"fraMenu(5)", 5201}, {"fraOption(0)", 5202},
};
// cmdOptionDisp(1..6) take text 5204 with the default gas names here.
constexpr Caption kSetPage[] = {
    {"cmdOptionDisp(7)", 5226}, {"fraOption(1)", 5208}, {"lblOption(0)", 5209}, {"lblOption(1)", 5210},
    {"lblOption(2)", 5211}, {"lblOption(3)", 5212}, {"lblOption(4)", 5213}, {"lblOption(7)", 5223},
    {"lblOption(8)", 5224}, {"cmdOption(0)", 5214}, {"cmdOption(1)", 5215}, {"cmdOption(2)", 5216},
    {"cmdOption(3)", 5221}, {"fraOption(2)", 5216},
};
// The calibration table's headings come here.
constexpr Caption kCalibration[] = {
    {"cmdCal(0)", 5218}, {"cmdCal(1)", 5219}, {"cmdCal(2)", 5220}, {"lblOption(10)", 8071},
    {"lblO4", 5237}, {"lblOption(13)", 8139}, {"lblOption(14)", 8140},
};

// A button gets its text and a group box its title. A widget of any other type keeps its caption
// unchanged.
void setCaption(QWidget* control, const QString& text, ControlRects& places)
{
    if (auto* button = qobject_cast<QAbstractButton*>(control)) {
        button->setText(text);
    } else if (auto* label = qobject_cast<QLabel*>(control)) {
        label->setText(text);
        // Only labels are handed to GrowLabelToCaption together with the window's places. Buttons
        // and group boxes keep their size whatever the text length.
        GrowLabelToCaption(label, places);
    } else if (auto* frame = qobject_cast<QGroupBox*>(control)) {
        frame->setTitle(text);
    }
}

}  // namespace

void frmMain::SetCaptions()
{
    const QString language = GetResString(101);
    // A language text of exactly "JP" gives the title suffix " [P.No.90417]", and any other value
    // gives " [P.No.90418]".
    const QString partNumber = language == QStringLiteral("JP") ? QStringLiteral("90417") : QStringLiteral("90418");
    setWindowTitle(GetResString(5001) + QStringLiteral(" [P.No.") + partNumber + u']');

    // For each entry the text is fetched before the control is looked up. The order of the table
    // is therefore the order in which texts are read, even for controls that are absent.
    auto apply = [this](const auto& table) {
        for (const Caption& c : table) {
            const QString text = GetResString(c.text);  // a missing text ends the captions here
            if (auto* control = findChild<QWidget*>(QString::fromLatin1(c.control)))
                setCaption(control, text, m_places);
        }
    };
    // The gas names used by the two loops below come from the default instrument, not from
    // resource texts.
    const clsInstrument& defaults = InstrumentDefaults();
    apply(kBeforeCalTable);
    // chkBrowse(0) to chkBrowse(6) show the plain default gas names, so they are set between the
    // first two tables to keep the caption order.
    for (qint16 i = 0; i <= 6; ++i)
        if (auto* box = findChild<QWidget*>(QStringLiteral("chkBrowse(%1)").arg(i)))
            setCaption(box, defaults.gasName(i), m_places);
    apply(kDataView);
    for (qint16 i = 1; i <= 6; ++i) {
        // Each of these buttons shows text 5204 filled with the gas name one channel lower:
        // cmdOptionDisp(1) gets channel 0's name and cmdOptionDisp(6) gets channel 5's.
        const QString text = GetResString(5204, defaults.gasName(static_cast<qint16>(i - 1)));
        if (auto* button = findChild<QWidget*>(QStringLiteral("cmdOptionDisp(%1)").arg(i)))
            setCaption(button, text, m_places);
    }
    apply(kSetPage);
    // The headings arrive as one text cut at each '|'. For example, "A|B|C" gives three headings
    // and so three columns.
    const QStringList headings = GetResString(5217).split(u'|');
    if (auto* grid = findChild<FlexGrid*>(QStringLiteral("vfgCal"))) {
        // The grid's column count follows the number of headings, so a text with one more '|' adds
        // a column.
        grid->setCols(static_cast<int>(headings.size()));
        // Row 0 carries the headings, so a grid without rows gets one before the headings are
        // written into it.
        if (grid->Rows() < 1)
            grid->setRows(1);
        for (int col = 0; col < headings.size(); ++col)
            grid->setTextMatrix(0, col, headings.at(col));
    }
    apply(kCalibration);
}
