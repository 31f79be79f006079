#include <QDir>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include "app/data/EventPointers.h"

// The four event pointer pictures tell the alarm kinds from a mode change, and a graph mark from a
// table cell.

namespace {

// Red against blue: how much the picture leans to red.
int redness(const QPixmap& picture)
{
    const QImage image = picture.toImage();
    int lean = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            lean += c.red() - c.blue();
        }
    return lean;
}

} // namespace

TEST(EventPointers, AlarmPicturesAreRedModePicturesBlueAndTablePicturesShowCells)
{
    const QPixmap alarm0 = EventPointers::Alarm0(), interval0 = EventPointers::Interval0();
    const QPixmap alarmG = EventPointers::AlarmG(), intervalG = EventPointers::IntervalG();
    for (const QPixmap& p : {alarm0, interval0, alarmG, intervalG}) {
        EXPECT_EQ(p.size(), QSize(32, 32));
        EXPECT_TRUE(p.hasAlphaChannel());
    }
    EXPECT_GT(redness(alarm0), 0);
    EXPECT_GT(redness(alarmG), 0);
    EXPECT_LT(redness(interval0), 0);
    EXPECT_LT(redness(intervalG), 0);
    // The table pictures are opaque at a corner cell, the graph pictures clear there.
    EXPECT_EQ(alarm0.toImage().pixelColor(3, 6).alpha(), 0);
    EXPECT_EQ(interval0.toImage().pixelColor(3, 6).alpha(), 0);
    EXPECT_EQ(alarmG.toImage().pixelColor(3, 6).alpha(), 255);
    EXPECT_EQ(intervalG.toImage().pixelColor(3, 6).alpha(), 255);

    if (!qEnvironmentVariableIsEmpty("QV_SCREENSHOT_DIR")) {
        QImage sheet(4 * 40, 40, QImage::Format_ARGB32);
        sheet.fill(Qt::lightGray);
        QPainter p(&sheet);
        int x = 4;
        for (const QPixmap& picture : {alarm0, interval0, alarmG, intervalG}) {
            p.drawPixmap(x, 4, picture);
            x += 40;
        }
        p.end();
        sheet.scaled(sheet.size() * 4).save(QDir(qEnvironmentVariable("QV_SCREENSHOT_DIR")).filePath("event-pointers.png"));
    }
}
