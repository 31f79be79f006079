// The setting-change part of the default image: the demo instrument's settings as first written,
// then three changes made over a week, in the first pages of the setting-change area.
#include "qvsim/DefaultImage.h"

#include "support/IntervalImageBuilder.h"

#include "support/SettingImageBuilder.h"

void addSettingLogs(ImageBuilder& image)
{
    using namespace SettingPages;
    const QDateTime first(QDate(2024, 5, 6), QTime(8, 30, 0));
    Page page;
    page.Settings = Sample();
    page.Settings.text(224, DemoInstrument().SerialNo, 20);
    page.When = first;
    page.Pno = "P0001";
    Write(image, 0, page);

    // The language set to English and the backlight to a minute.
    page.Settings.byte(102, 0).word(222, 60);
    page.When = first.addDays(1).addSecs(3600);
    page.Pno = "P0002";
    Write(image, 1, page);

    // Gas 1's 1st alarm point raised, gas 2's calibration concentration marked invalid.
    page.Settings.word(107, 15).word(200, 0xFEFE);
    page.When = first.addDays(3);
    page.Pno = "P0003";
    Write(image, 2, page);

    // A new user password, and the bump test interval shortened.
    page.Settings.word(341, 2468).word(297, 14);
    page.When = first.addDays(7).addSecs(600);
    page.Pno = "P0004";
    Write(image, 3, page);
}
