#pragma once

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "common/modMain.h"
#include "common/modSchema.h"
#include "instrument/clsInstrument.h"
#include "logs/snapshot/clsSnapShots.h"
#include "platform/Database.h"
#include "platform/Recordset.h"
#include "support/SnapshotImageBuilder.h"

// A data folder with a fresh data base, an image to build, and the download's road from the image's
// snapshot blocks to the data base.
class SnapShotLogFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        resetMainGlobals();
        ASSERT_TRUE(dir.isValid());
        gMain().StartFolder = dir.path();
        gMain().DataBasePath = dir.filePath("QV-4820.mdb");
        CreateDatabase(gMain().DataBasePath);
        instrument.setRomNumber(4821);
    }
    void TearDown() override { resetMainGlobals(); }

    QString imagePath() const { return dir.filePath("QV4820.DAT"); }

    // Writes a snapshot taken at `at` in `mode` into block `index`.
    SnapshotBlocks::Snapshot put(int index, const QDateTime& at, quint8 mode = 0, int channels = 1)
    {
        SnapshotBlocks::Snapshot s = SnapshotBlocks::Sample(channels);
        s.Header.Start = at;
        s.Header.Mode = mode;
        SnapshotBlocks::Write(image, index, s);
        return s;
    }

    bool read(clsSnapShots& logs)
    {
        EXPECT_TRUE(image.save(imagePath()));
        logs.setModelName("QV-4820");
        return logs.ReadBinaryLog(imagePath());
    }

    // Decodes and stores the current image as the loader does; the number of records read.
    int download()
    {
        clsSnapShots logs;
        read(logs);
        for (qint32 i = 1; i <= logs.Count(); ++i) {
            auto r = logs.Item(i);
            r->setInstrument(&instrument);
            r->Update();
            EXPECT_FALSE(r->Error()) << i;
        }
        return logs.Count();
    }

    Recordset query(const QString& sql, const QVariantList& values = {})
    {
        Database db(gMain().DataBasePath);
        return db.OpenRecordset(sql, values);
    }
    int rows(const QString& table) { return query("Select * From " + table + ";").RecordCount(); }

    QTemporaryDir dir;
    ImageBuilder image;
    clsInstrument instrument;
};
