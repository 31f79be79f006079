// The snapshot part of the default image: two normal snapshots inside the first interval trend
// log's period, a benzene-select snapshot and a leak check peak and base reading of the same
// instrument.
#include "qvsim/DefaultImage.h"

#include "support/ImageBuilder.h"
#include "support/SnapshotImageBuilder.h"

void addSnapshotLogs(ImageBuilder& image)
{
    using namespace SnapshotBlocks;
    Snapshot s;
    s.Header = DemoInstrument();
    s.Readings = {{0x0000, 0x40}, {0x00D1, 0x40}, {0x0000, 0x40}, {0x0002, 0x40}};
    s.Temperature = 243;

    const QDateTime first(QDate(2024, 5, 14), QTime(10, 40, 0));
    s.Header.Start = first;
    s.Header.Mode = 0;
    Write(image, 0, s);

    s.Header.LogNo = 2;
    s.Header.Start = first.addSecs(600);
    s.Readings = {{0x0032, 0x40}, {0x00CF, 0x40}, {0x0003, 0x40}, {0x0010, 0x40}};
    s.Alarm = 0x01;
    Write(image, 1, s);

    s.Header.LogNo = 3;
    s.Header.Start = first.addSecs(900);
    s.Header.Mode = 4;
    s.Readings = {{0x0000, 0x40}, {0x00D1, 0x40}, {0x0000, 0x40}, {0x0001, 0x40}};
    s.Alarm = 0;
    Write(image, 2, s);

    s.Header.LogNo = 4;
    s.Header.Start = first.addDays(1);
    s.Header.Mode = 2;
    s.Readings = {{0x0120, 0x40}, {0x00D1, 0x40}, {0x0000, 0x40}, {0x0000, 0x40}};
    Write(image, 3, s);

    s.Header.LogNo = 5;
    s.Header.Start = first.addDays(1).addSecs(120);
    s.Header.Mode = 3;
    s.Readings = {{0x0004, 0x40}, {0x00D1, 0x40}, {0x0000, 0x40}, {0x0000, 0x40}};
    Write(image, 4, s);
}
