#include "CaptionFit.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>

#include "common/ResourceTexts.h"
#include "platform/gui/FlexGrid.h"
#include "platform/gui/WrappedCaption.h"

namespace {

constexpr qint16 kDateHeading = 5621;  // "Date/Time"

struct Fit
{
    QString caption;
    QSize needs;
    QSize has;
    QRect drawn;  // where the caption is drawn, in the control
};

Fit wrappedFit(const QAbstractButton* b)
{
    QRect place;
    int flags = 0;
    WrappedCaption::Of(b, place, flags);
    const QRect drawn = b->fontMetrics().boundingRect(place, flags, b->text());
    return {b->text(), drawn.size(), place.size(), drawn};
}

// Any other button shows its caption on one line in the style's contents element.
Fit lineFit(const QAbstractButton* b)
{
    QStyleOptionButton option;
    option.initFrom(b);
    option.text = b->text();
    const QRect r = b->style()->subElementRect(QStyle::SE_PushButtonContents, &option, b);
    const QSize needs = b->fontMetrics().size(Qt::TextShowMnemonic, b->text());
    return {b->text(), needs, r.size(), QRect(r.topLeft(), needs)};
}

Fit labelFit(const QLabel* l)
{
    const int inset = l->margin() + qMax(0, l->indent());
    const QRect r = l->contentsRect().adjusted(inset, inset, -inset, -inset);
    const int flags = int(l->alignment()) | (l->wordWrap() ? int(Qt::TextWordWrap) : 0);
    const QRect drawn = l->fontMetrics().boundingRect(r, flags, l->text());
    return {l->text(), drawn.size(), r.size(), drawn};
}

// A frame's title must lie inside the frame.
Fit frameFit(const QGroupBox* g)
{
    QStyleOptionGroupBox option;
    option.initFrom(g);
    option.text = g->title();
    option.textAlignment = g->alignment();
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    const QRect label = g->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, g);
    return {g->title(), label.size(), label.intersected(g->rect()).size(), label};
}

bool fitOf(const QWidget* w, Fit& fit)
{
    QRect place;
    int flags = 0;
    if (WrappedCaption::Of(w, place, flags))
        fit = wrappedFit(static_cast<const QAbstractButton*>(w));
    else if (auto* b = qobject_cast<const QAbstractButton*>(w))
        fit = lineFit(b);
    else if (auto* l = qobject_cast<const QLabel*>(w))
        fit = labelFit(l);
    else if (auto* g = qobject_cast<const QGroupBox*>(w))
        fit = frameFit(g);
    else
        return false;
    return !fit.caption.isEmpty();
}

// A visible control beside the label `w` that covers part of its caption (a label grown to its
// caption must not run into its neighbours).
const QWidget* coveringSibling(const QWidget* w, const QWidget* root, const QRect& drawn)
{
    const QRect caption = drawn.translated(w->pos());
    for (const QObject* o : w->parent()->children()) {
        auto* sibling = qobject_cast<const QWidget*>(o);
        if (sibling && sibling != w && sibling->isVisibleTo(root) && sibling->geometry().intersects(caption))
            return sibling;
    }
    return nullptr;
}

QString sizeText(const QSize& s)
{
    return QStringLiteral("%1 x %2").arg(s.width()).arg(s.height());
}

// A label or a check or option button's caption can run into a neighbour; a command button's is
// drawn inside its own bevel.
bool canBeCovered(const QWidget* w)
{
    return qobject_cast<const QLabel*>(w)
           || (qobject_cast<const QAbstractButton*>(w) && !qobject_cast<const QPushButton*>(w));
}

// The heading cells of a grid (its fixed rows), and the cells of a column headed "Date/Time", that
// their shown columns cut, one line each: "grid(row, col): "text" needs W, has W". Merged rows span
// columns and are left out.
void gridCellsThatDoNotFit(const FlexGrid* g, QStringList& cut)
{
    const int padding = 2 * (g->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, g) + 1);
    // The width a shown cell's text needs beyond its column's, else 0.
    auto excess = [&](int r, int c) {
        const QString text = g->TextMatrix(r, c);
        if (g->RowHidden(r) || g->MergeRow(r) || text.trimmed().isEmpty() || g->ColHidden(c) || g->columnWidth(c) == 0)
            return 0;
        return qMax(0, g->fontMetrics().horizontalAdvance(text) + padding - g->columnWidth(c));
    };
    auto report = [&](int r, int c) {
        cut << QStringLiteral("%1(%2, %3): \"%4\" needs %5, has %6")
                   .arg(g->objectName()).arg(r).arg(c).arg(g->TextMatrix(r, c))
                   .arg(g->columnWidth(c) + excess(r, c)).arg(g->columnWidth(c));
    };
    const int fixedRows = qMin(g->FixedRows(), g->Rows());
    for (int r = 0; r < fixedRows; ++r)
        for (int c = 0; c < g->Cols(); ++c)
            if (excess(r, c) > 0)
                report(r, c);
    // A date column is reported once, by its widest cut date.
    for (int c = 0; c < g->Cols() && fixedRows > 0; ++c) {
        if (g->TextMatrix(0, c) != GetResString(kDateHeading))
            continue;
        int widest = -1;
        for (int r = fixedRows; r < g->Rows(); ++r)
            if (excess(r, c) > 0 && (widest < 0 || excess(r, c) > excess(widest, c)))
                widest = r;
        if (widest >= 0)
            report(widest, c);
    }
}

}  // namespace

QStringList CaptionsThatDoNotFit(const QWidget* root)
{
    QStringList cut;
    for (const QWidget* w : root->findChildren<QWidget*>()) {
        if (auto* grid = qobject_cast<const FlexGrid*>(w); grid && grid->isVisibleTo(root))
            gridCellsThatDoNotFit(grid, cut);
        Fit fit;
        if (!w->isVisibleTo(root) || !fitOf(w, fit))
            continue;
        if (fit.needs.width() > fit.has.width() || fit.needs.height() > fit.has.height())
            cut << QStringLiteral("%1: \"%2\" needs %3, has %4")
                       .arg(w->objectName(), fit.caption, sizeText(fit.needs), sizeText(fit.has));
        else if (const QWidget* sibling = canBeCovered(w) ? coveringSibling(w, root, fit.drawn) : nullptr)
            cut << QStringLiteral("%1: \"%2\" is covered by %3").arg(w->objectName(), fit.caption, sibling->objectName());
    }
    return cut;
}
