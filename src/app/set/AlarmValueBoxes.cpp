/*
 * Checks the value boxes of an alarm-point dialog as the operator moves between them. Each row
 * pairs a box with HI and LO range options and a unit label. Focus entering a box remembers its
 * text. Leaving the box, or clicking any row's option, validates it, and a refusal restores the
 * remembered text and takes the focus back. The warning, alarm and alarm H rows are also checked
 * against each other, which paints the offending boxes and disables OK. setContext must come
 * before any load or check, since every range lookup goes through the instrument pointer.
 */
#include "app/set/AlarmValueBoxes.h"

#include <QApplication>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <cmath>

#include "common/modGasCommon.h"
#include "common/modHelpers.h"
#include "instrument/clsInstrument.h"
#include "platform/VbError.h"
#include "platform/gui/QtDialogService.h"

namespace {

// Texts the instrument gives for a point that is not set or not available. Both count as unset
// rather than as numbers.
const QString kNotSet = QStringLiteral("********");
const QString kNotAvailable = QStringLiteral("--------");

bool isUnsetText(const QString& text)
{
    const QString t = text.trimmed();
    return t == kNotSet || t == kNotAvailable;
}

}  // namespace

AlarmValueBoxes::AlarmValueBoxes(QPushButton* ok, QPushButton* cancel, QObject* parent)
    : QObject(parent), m_ok(ok), m_cancel(cancel)
{
}

void AlarmValueBoxes::setContext(clsInstrument* inst, qint16 ch, bool oxygen)
{
    m_inst = inst;
    m_ch = ch;
    m_oxygen = oxygen;
}

void AlarmValueBoxes::addRow(const Row& row)
{
    m_rows.push_back(row);
    // The option lambdas capture this index, so rows must only be appended, never removed or
    // reordered.
    const int i = int(m_rows.size()) - 1;
    row.box->installEventFilter(this);
    for (QRadioButton* option : {row.hi, row.lo}) {
        const bool lo = option == row.lo;
        // clicked fires only on user activation, so the setChecked calls in load and in the
        // refusal below do not come back here.
        connect(option, &QRadioButton::clicked, this, [this, i, lo] {
            if (!checkPending()) {
                // The refused box keeps the focus; the click has no effect.
                (lo ? m_rows[size_t(i)].hi : m_rows[size_t(i)].lo)->setChecked(true);
                return;
            }
            optionClicked(i, lo);
        });
    }
}

void AlarmValueBoxes::addPointRows(int count, QLineEdit* const* boxes, QRadioButton* const* hi,
                                   QRadioButton* const* lo, QLabel* const* units, AlarmPointChecks::LimitSet set)
{
    for (int i = 0; i < count; ++i) {
        Row r;
        r.box = boxes[i];
        r.hi = hi[i];
        r.lo = lo[i];
        r.unit = units[i];
        // Rows 0 to 2 are warning, alarm and alarm H with orders 1 to 3. Rows 3 and 4 may be left
        // blank. Row 5, when count reaches 6, is the span and uses the span limits.
        r.set = i == 5 ? AlarmPointChecks::LimitSet::Span : set;
        r.blankAllowed = i == 3 || i == 4;
        r.order = i < 3 ? Order(i + 1) : NoOrder;
        addRow(r);
    }
}

bool AlarmValueBoxes::isNumber(const QString& text, float* value) const
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return false;
    bool ok = false;
    // The C locale makes a point the decimal mark whatever the system locale. Magnitudes beyond
    // 3.0e38 are refused so the value fits a float.
    const double v = QLocale::c().toDouble(t, &ok);
    if (!ok || !std::isfinite(v) || std::fabs(v) > 3.0e38)
        return false;
    if (value)
        *value = float(v);
    return true;
}

bool AlarmValueBoxes::second(int i) const
{
    // LO checked, or neither option checked, both count as the second range.
    return !m_rows[size_t(i)].hi->isChecked();
}

void AlarmValueBoxes::load(int i, const QString& letter, const QString& valueText, bool dashesDisable)
{
    const Row& r = m_rows[size_t(i)];
    const bool sec = AlarmPointChecks::IsSecondRange(letter);
    // The box is enabled first so a box disabled by an earlier load can take a number again.
    r.box->setEnabled(true);
    (sec ? r.lo : r.hi)->setChecked(true);
    optionClicked(i, sec);
    const QString s = valueText.trimmed();
    const AlarmPointChecks::PointValue p = AlarmPointChecks::ReadPoint(*m_inst, m_ch, letter, valueText);
    // A number is shown with the range's decimal count. Any other text is shown as given, and
    // dashes also disable the box when dashesDisable is set.
    if (p.state == AlarmPointChecks::PointValue::Number) {
        const qint16 d = AlarmPointChecks::RangeOf(*m_inst, m_ch, sec).Decimals;
        r.box->setText(FormatFixed(p.value, d));
        return;
    }
    if (s == kNotAvailable && dashesDisable)
        r.box->setEnabled(false);
    r.box->setText(s);
}

QString AlarmValueBoxes::letterOf(int i) const
{
    return second(i) ? QStringLiteral("L") : QStringLiteral("H");
}

QString AlarmValueBoxes::textOf(int i, bool span) const
{
    // A number is re-rendered with the current range's decimals. For the span, any other text
    // becomes the not-available or not-set text; other rows return their text unchanged.
    const QString t = m_rows[size_t(i)].box->text();
    float v = 0;
    if (isNumber(t, &v))
        return SettingToText(v, AlarmPointChecks::RangeOf(*m_inst, m_ch, second(i)).Decimals);
    if (span)
        return t.trimmed() == kNotAvailable ? kNotAvailable : kNotSet;
    return t;
}

void AlarmValueBoxes::gotFocus(int i)
{
    // m_remembered is what refuse restores, and m_pending marks the box that must pass validate
    // before another option click takes effect.
    m_remembered = m_rows[size_t(i)].box->text();
    m_pending = i;
}

bool AlarmValueBoxes::validate(int i)
{
    const Row& r = m_rows[size_t(i)];
    // A disabled box is never checked and clears the pending mark.
    if (!r.box->isEnabled()) {
        m_pending = -1;
        return true;
    }
    const QString t = r.box->text();
    float v = 0;
    if (!isNumber(t, &v)) {
        // A STEL or TWA box without a number is accepted as not set.
        if (r.blankAllowed) {
            r.box->setText(kNotSet);
            m_pending = -1;
            return true;
        }
        // A text the instrument gave that the operator left as it was stays.
        if (isUnsetText(t) && t == m_remembered) {
            m_pending = -1;
            return true;
        }
        refuse(i);
        return false;
    }
    const bool sec = second(i);
    const AlarmPointChecks::Checked c = AlarmPointChecks::CheckPointValue(*m_inst, m_ch, r.set, v, sec);
    const qint16 d = AlarmPointChecks::RangeOf(*m_inst, m_ch, sec).Decimals;
    bool fits = c.accepted;
    // A value inside the limits is still refused when its text conversion raises VbError.
    if (fits) {
        try {
            SettingToText(c.value, d);  // the instrument's text holds a 16-bit count of steps
        } catch (const VbError&) {
            fits = false;
        }
    }
    if (!fits) {
        refuse(i);
        return false;
    }
    // The box shows c.value, the value returned by the check, in the range's decimals.
    r.box->setText(FormatValueOrStatus(c.value, d));
    m_pending = -1;
    // Only the three ordered rows start the cross-check.
    if (r.order != NoOrder)
        markOrder();
    return true;
}

void AlarmValueBoxes::refuse(int i)
{
    QLineEdit* box = m_rows[size_t(i)].box;
    // The row stays pending, so the next option click or checkAll validates it again.
    box->setText(m_remembered);
    m_pending = i;
    box->setFocus();
}

void AlarmValueBoxes::optionClicked(int i, bool sec)
{
    const Row& r = m_rows[size_t(i)];
    // The unit label follows the chosen range, and a number in the box is converted into that
    // range by SwitchRange.
    if (r.unit)
        r.unit->setText(AlarmPointChecks::RangeOf(*m_inst, m_ch, sec).Unit);
    float v = 0;
    if (isNumber(r.box->text(), &v)) {
        const float moved = AlarmPointChecks::SwitchRange(*m_inst, m_ch, r.set, v, sec);
        r.box->setText(FormatValueOrStatus(moved, AlarmPointChecks::RangeOf(*m_inst, m_ch, sec).Decimals));
    }
    auto numberIn = [&](Order o) {
        for (const Row& x : m_rows)
            if (x.order == o)
                return isNumber(x.box->text());
        return false;
    };
    // The order check runs only when both boxes of the pair this row belongs to hold numbers.
    // Example: switching the alarm row rechecks when warning and alarm are numbers.
    if ((r.order == Warning || r.order == Alarm) && numberIn(Warning) && numberIn(Alarm))
        markOrder();
    else if (r.order == AlarmH && numberIn(Alarm) && numberIn(AlarmH))
        markOrder();
}

void AlarmValueBoxes::markOrder()
{
    // Slot k holds the row of order k+1. A box without a number leaves its slot's value at its
    // default and sets only the range flag.
    AlarmPointChecks::BoxValue values[3];
    int index[3] = {-1, -1, -1};
    for (int i = 0; i < int(m_rows.size()); ++i) {
        const Row& r = m_rows[size_t(i)];
        if (r.order == NoOrder)
            continue;
        const int k = int(r.order) - 1;
        index[k] = i;
        float v = 0;
        if (isNumber(r.box->text(), &v))
            values[k].value = v;
        values[k].second = second(i);
    }
    const AlarmPointChecks::OrderBoxes red =
        AlarmPointChecks::AlarmOrderBoxes(*m_inst, m_ch, values[0], values[1], values[2], m_oxygen);
    const bool flags[3] = {red.warning, red.alarm, red.alarmH};
    // With no fault, every ordered box is cleared. With faults, only the flagged boxes turn red,
    // and a box that is red but not flagged keeps its colour.
    for (int k = 0; k < 3; ++k) {
        if (index[k] < 0)
            continue;
        if (!red.any())
            paint(index[k], false);
        else if (flags[k])
            paint(index[k], true);
    }
    // OK is enabled exactly when the order check finds no fault, and checkAll returns this state.
    m_ok->setEnabled(!red.any());
}

void AlarmValueBoxes::paint(int i, bool error)
{
    QLineEdit* box = m_rows[size_t(i)].box;
    QPalette p = box->palette();
    // The normal colour comes from the application palette for a line edit, so a cleared box
    // matches any other box.
    p.setColor(QPalette::Base, error ? QtDialogService::ToQColor(ErrorColor) : QApplication::palette(box).color(QPalette::Base));
    box->setPalette(p);
}

bool AlarmValueBoxes::checkPending()
{
    return m_pending < 0 || validate(m_pending);
}

bool AlarmValueBoxes::checkAll()
{
    if (!checkPending())
        return false;
    // Every enabled box not showing an unset text is validated again. m_remembered is first set to
    // the box's own text, so a refusal leaves that text in place.
    for (int i = 0; i < int(m_rows.size()); ++i) {
        const Row& r = m_rows[size_t(i)];
        if (!r.box->isEnabled() || isUnsetText(r.box->text()))
            continue;
        m_remembered = r.box->text();
        if (!validate(i))
            return false;
    }
    return m_ok->isEnabled();
}

int AlarmValueBoxes::rowOf(const QObject* box) const
{
    for (int i = 0; i < int(m_rows.size()); ++i)
        if (m_rows[size_t(i)].box == box)
            return i;
    return -1;
}

bool AlarmValueBoxes::eventFilter(QObject* watched, QEvent* event)
{
    // Only boxes registered by addRow are handled, and every event is passed on, since this filter
    // returns false on every path.
    const int i = rowOf(watched);
    if (i < 0)
        return false;
    if (event->type() == QEvent::FocusIn) {
        gotFocus(i);
    } else if (event->type() == QEvent::FocusOut && m_pending == i && !m_checking) {
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        // Cancel and the close box leave without a check.
        if (reason == Qt::PopupFocusReason || reason == Qt::ActiveWindowFocusReason
            || QApplication::focusWidget() == m_cancel)
            return false;
        m_checking = true;
        const bool ok = validate(i);
        m_checking = false;
        if (!ok) {
            QPointer<QLineEdit> box(m_rows[size_t(i)].box);
            // The refocus is posted on a zero timer because focus is still moving when FocusOut
            // arrives. The QPointer skips it if the box has been destroyed meanwhile.
            QTimer::singleShot(0, this, [box] {
                if (box)
                    box->setFocus();
            });
        }
    }
    return false;
}
