#include "qvsim/SameSecondLogs.h"

#include <QDateTime>

#include "qvsim/DefaultImage.h"
#include "support/ImageBuilder.h"
#include "support/PowerImageBuilder.h"
#include "support/SettingImageBuilder.h"
#include "support/SnapshotImageBuilder.h"

namespace {

// The first unit of an area whose first two bytes are erased: the instrument writes there next.
int firstFree(const QByteArray& image, qint32 first, qint32 unitSize, int count)
{
    for (int i = 0; i < count; ++i) {
        const qint32 at = first + i * unitSize;
        if (quint8(image[at]) == 0xFF && quint8(image[at + 1]) == 0xFF)
            return i;
    }
    return -1;
}

} // namespace

QDateTime SameSecondMoment()
{
    return QDateTime(QDate(2024, 6, 20), QTime(11, 15, 30));
}

QByteArray WithSameSecondLogs(const QByteArray& bytes)
{
    ImageBuilder image;
    image.bytes(0, bytes);
    const QDateTime moment = SameSecondMoment();

    // The instrument switched off and at once on again.
    const int power = firstFree(image.data(), PowerPages::First, PowerPages::PageSize, PowerPages::Count);
    if (power >= 0 && power + 1 < PowerPages::Count) {
        PowerPages::Event off{quint16(0x0200), moment, false, {}, {}};
        PowerPages::Event on{quint16(0x0201), moment, true, {}, {}};
        PowerPages::WriteRun(image, {off, on}, power);
    }

    // A settings upload that writes two groups within one second: gas 1's 1st alarm point twice.
    const int setting = firstFree(image.data(), SettingPages::First, SettingPages::PageSize, SettingPages::PageCount);
    if (setting >= 0 && setting + 1 < SettingPages::PageCount) {
        SettingPages::Page page;
        page.Settings = SettingPages::Sample();
        page.When = moment;
        page.Pno = "P0901";
        page.Settings.word(107, 12);
        SettingPages::Write(image, setting, page);
        page.Pno = "P0902";
        page.Settings.word(107, 13);
        SettingPages::Write(image, setting + 1, page);
    }

    // A leak check whose peak and base readings fell in one second.
    const int snapshot = firstFree(image.data(), SnapshotBlocks::First, 256, SnapshotBlocks::Count);
    if (snapshot >= 0 && snapshot + 1 < SnapshotBlocks::Count) {
        SnapshotBlocks::Snapshot s;
        s.Header = DemoInstrument();
        s.Header.Start = moment;
        s.Header.LogNo = 900;
        s.Header.Mode = 2;
        s.Readings = {{0x0150, 0x40}, {0x00D1, 0x40}, {0x0000, 0x40}, {0x0000, 0x40}};
        s.Temperature = 240;
        SnapshotBlocks::Write(image, snapshot, s);
        s.Header.LogNo = 901;
        s.Header.Mode = 3;
        s.Readings = {{0x0006, 0x40}, {0x00D1, 0x40}, {0x0000, 0x40}, {0x0000, 0x40}};
        SnapshotBlocks::Write(image, snapshot + 1, s);
    }
    return image.data();
}
