/*
 * Draws the log tree's 16×16 icons at run time instead of loading image files. The two folder keys
 * get a drawn folder, open or closed. Every other key is looked up in a fixed table of fill colour
 * and letter and drawn as a rounded badge. An unknown key falls back to a default-colour badge
 * with no letter.
 */
#include "app/data/imgSmallIcon.h"

#include <QHash>
#include <QPainter>
#include <QPixmap>

namespace {

struct Look
{
    QColor Fill;
    QString Letter;
};

Look lookOf(const QString& key)
{
    // Built once, on the first call; initialising a function-local static is thread-safe in C++11
    // and later.
    static const QHash<QString, Look> looks = {
        {QStringLiteral("Interval0"), {QColor(0x2e, 0x7d, 0x32), QStringLiteral("I")}},
        {QStringLiteral("Interval1"), {QColor(0x15, 0x65, 0xc0), QStringLiteral("I")}},
        {QStringLiteral("Interval2"), {QColor(0x6a, 0x1b, 0x9a), QStringLiteral("I")}},
        {QStringLiteral("Barhole"), {QColor(0x5d, 0x40, 0x37), QStringLiteral("B")}},
        {QStringLiteral("BumpTest"), {QColor(0xef, 0x6c, 0x00), QStringLiteral("b")}},
        {QStringLiteral("SnapShot"), {QColor(0x00, 0x83, 0x8f), QStringLiteral("S")}},
        {QStringLiteral("BenzeneMode"), {QColor(0x00, 0x69, 0x5c), QStringLiteral("Z")}},
        {QStringLiteral("Leak"), {QColor(0x02, 0x77, 0xbd), QStringLiteral("L")}},
        {QStringLiteral("Alarm0"), {QColor(0xc6, 0x28, 0x28), QStringLiteral("A")}},
        {QStringLiteral("History"), {QColor(0x45, 0x5a, 0x64), QStringLiteral("C")}},
        {QStringLiteral("AEvent"), {QColor(0xd8, 0x1b, 0x60), QStringLiteral("E")}},
        {QStringLiteral("TEvent"), {QColor(0xf9, 0xa8, 0x25), QStringLiteral("T")}},
        {QStringLiteral("PEvent"), {QColor(0x55, 0x8b, 0x2f), QStringLiteral("P")}},
        {QStringLiteral("SEvent"), {QColor(0x4e, 0x34, 0x2e), QStringLiteral("s")}},
        {QStringLiteral("Change"), {QColor(0x75, 0x75, 0x75), QStringLiteral("X")}},
        {QStringLiteral("QV-4820"), {QColor(0x26, 0x32, 0x38), QStringLiteral("Q")}},
    };
    // value returns the default Look for any key not in the table, so no key fails.
    return looks.value(key, {QColor(0x9e, 0x9e, 0x9e), QString()});
}

QPixmap folder(bool open)
{
    QPixmap pm(16, 16);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setPen(QColor(0x8d, 0x6e, 0x00));
    p.setBrush(QColor(0xff, 0xd5, 0x4f));
    // Body and tab of the folder; the tab ends where the body's top edge begins.
    p.drawRect(1, 4, 13, 10);
    p.drawRect(1, 2, 5, 2);
    if (open) {
        p.setBrush(QColor(0xff, 0xe0, 0x82));
        // The open folder gets a lighter, slanted front flap drawn over the body.
        const QPointF flap[] = {{3, 7}, {15, 7}, {13, 14}, {1, 14}};
        p.drawPolygon(flap, 4);
    }
    return pm;
}

QPixmap badge(const Look& look)
{
    QPixmap pm(16, 16);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // The outline is a shade darker than the fill (darker factor 130).
    p.setPen(look.Fill.darker(130));
    p.setBrush(look.Fill);
    p.drawRoundedRect(QRectF(1, 1, 14, 14), 3, 3);
    // An empty letter, as in the fallback look, leaves a plain badge.
    if (!look.Letter.isEmpty()) {
        QFont f = p.font();
        f.setPixelSize(11);
        f.setBold(true);
        p.setFont(f);
        p.setPen(Qt::white);
        p.drawText(QRect(0, 0, 16, 16), Qt::AlignCenter, look.Letter);
    }
    return pm;
}

} // namespace

QIcon imgSmallIcon::Icon(const QString& key)
{
    // The u"" literal compares as UTF-16 text without building a QString.
    if (key == u"CloseFolder")
        return QIcon(folder(false));
    if (key == u"OpenFolder")
        return QIcon(folder(true));
    return QIcon(badge(lookOf(key)));
}
