#pragma once

#include <QObject>
#include <QString>

#include <vector>

#include "instrument/AlarmPointChecks.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class clsInstrument;

// The value boxes of the sensor and inert gas dialogs: each box holds one alarm point or the span
// concentration of a channel, in the range its HI or LO option chooses. A box is checked when the
// focus leaves it and at the start of every option and button handler; a refused value gives way to
// the text the box had when it got the focus, and the focus stays. Warning, alarm and alarm H are kept
// in order: boxes out of order turn light red and OK is disabled.
class AlarmValueBoxes : public QObject
{
    Q_OBJECT
public:
    enum Order { NoOrder, Warning, Alarm, AlarmH };
    struct Row
    {
        QLineEdit* box = nullptr;
        QRadioButton* hi = nullptr;
        QRadioButton* lo = nullptr;
        QLabel* unit = nullptr;
        AlarmPointChecks::LimitSet set = AlarmPointChecks::LimitSet::Alarm;
        bool blankAllowed = false;
        Order order = NoOrder;
    };
    static constexpr qint32 ErrorColor = 0xC0C0FF;  // light red (0x00BBGGRR)

    // `cancel` never waits for a check: the operator can always leave the dialog.
    AlarmValueBoxes(QPushButton* ok, QPushButton* cancel, QObject* parent);
    void setContext(clsInstrument* inst, qint16 ch, bool oxygen);
    void addRow(const Row& row);
    // The rows of a dialog: 0 warning, 1 alarm, 2 alarm H, 3 STEL, 4 TWA held to `set`, and a row 5 (the
    // span, held to the span limits) when `count` is 6.
    void addPointRows(int count, QLineEdit* const* boxes, QRadioButton* const* hi, QRadioButton* const* lo,
                      QLabel* const* units, AlarmPointChecks::LimitSet set);
    const Row& row(int i) const { return m_rows[size_t(i)]; }

    // Shows a pair: the option of its range first (with its click handling on the box's previous text),
    // then the number with its range's decimals, or an unset text as it stands ("--------" disables
    // the box when `dashesDisable`).
    void load(int i, const QString& letter, const QString& valueText, bool dashesDisable);
    // The pair a box gives: range letter and value text ("********" for a number-less span when
    // `span`; other texts unchanged).
    QString letterOf(int i) const;
    QString textOf(int i, bool span) const;

    // The box with the focus that was not yet checked, then every box: false when one refuses (it
    // keeps the focus) or the order is broken.
    bool checkAll();
    // The check of the focused box at the start of a handler; false when it refused.
    bool checkPending();

    // Operator actions (also what tests drive).
    void gotFocus(int i);
    bool validate(int i);
    void optionClicked(int i, bool second);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool isNumber(const QString& text, float* value = nullptr) const;
    bool second(int i) const;
    void refuse(int i);
    void switchRange(int i);
    void markOrder();
    void paint(int i, bool error);
    int rowOf(const QObject* box) const;

    std::vector<Row> m_rows;
    QPushButton* m_ok;
    QPushButton* m_cancel;
    clsInstrument* m_inst = nullptr;
    qint16 m_ch = 0;
    bool m_oxygen = false;
    QString m_remembered;
    int m_pending = -1;  // the box that got the focus and was not checked since
    bool m_checking = false;
};
