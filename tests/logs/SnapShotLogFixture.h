#pragma once

#include "ImageLogFixture.h"
#include "logs/snapshot/clsSnapShots.h"
#include "support/SnapshotImageBuilder.h"

// The download's road from the image's snapshot blocks to the data base.
class SnapShotLogFixture : public ImageLogFixture
{
protected:
    // Writes a snapshot taken at `at` in `mode` into block `index`.
    SnapshotBlocks::Snapshot put(int index, const QDateTime& at, quint8 mode = 0, int channels = 1)
    {
        SnapshotBlocks::Snapshot s = SnapshotBlocks::Sample(channels);
        s.Header.Start = at;
        s.Header.Mode = mode;
        SnapshotBlocks::Write(image, index, s);
        return s;
    }

    bool read(clsSnapShots& logs) { return readImage(logs); }

    // Decodes and stores the current image as the loader does; the number of records read.
    int download()
    {
        clsSnapShots logs;
        read(logs);
        return storeEach(logs);
    }
};
