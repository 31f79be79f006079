#pragma once

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <QRadioButton>
#include <QWidget>

#include "common/ResourceTexts.h"

// One row of a value box dialog at `line` of `grid`: caption, box, its own pair of HI / LO options
// (an option group of their own) and the unit label, which shows "%LEL" until an option is chosen.
inline void MakeAlarmRow(QGridLayout* grid, int line, qint16 captionText, QLabel*& caption, QLineEdit*& box,
                         QRadioButton*& hi, QRadioButton*& lo, QLabel*& unit)
{
    QWidget* parent = grid->parentWidget();
    caption = new QLabel(captionText ? GetResString(captionText) : QString(), parent);
    box = new QLineEdit(parent);
    box->setAlignment(Qt::AlignRight);
    auto* pair = new QWidget(parent);
    auto* row = new QHBoxLayout(pair);
    row->setContentsMargins(0, 0, 0, 0);
    hi = new QRadioButton(QStringLiteral("HI"), pair);
    lo = new QRadioButton(QStringLiteral("LO"), pair);
    row->addWidget(hi);
    row->addWidget(lo);
    unit = new QLabel(QStringLiteral("%LEL"), parent);
    unit->setMinimumWidth(unit->fontMetrics().horizontalAdvance(QStringLiteral("vol%LEL")));
    grid->addWidget(caption, line, 0);
    grid->addWidget(box, line, 1);
    grid->addWidget(pair, line, 2);
    grid->addWidget(unit, line, 3);
}

// The dialog's OK and Cancel buttons, right-aligned in a row under the rest.
inline void MakeOkCancelRow(QVBoxLayout* main, QWidget* dialog, QPushButton*& ok, QPushButton*& cancel)
{
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    ok = new QPushButton(QStringLiteral("OK"), dialog);
    cancel = new QPushButton(dialog);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    main->addLayout(buttons);
}
