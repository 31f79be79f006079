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

    // Stores the image's snapshots under a model name and starts a new image.
    void downloadAs(const QString& model = "QV-4820")
    {
        clsSnapShots logs;
        ASSERT_TRUE(image.save(imagePath()));
        logs.setModelName(model);
        ASSERT_TRUE(logs.ReadBinaryLog(imagePath()));
        for (qint32 i = 1; i <= logs.Count(); ++i) {
            logs.Item(i)->setInstrument(&instrument);
            logs.Item(i)->Update();
        }
        image = ImageBuilder();
    }
    // Opens the stored log `seqNo` of `model` in a snapshot or leak check record.
    template <class Record>
    static void open(Record& r, int seqNo, const QString& model = "QV-4820")
    {
        r.ClearDatas();
        r.setSeqNo(seqNo);
        r.setModelName(model);
        r.ReLoad();
    }

    // Decodes and stores the current image as the loader does; the number of records read.
    int download()
    {
        clsSnapShots logs;
        read(logs);
        return storeEach(logs);
    }
};
