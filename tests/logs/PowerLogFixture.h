#pragma once

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "common/modMain.h"
#include "common/modSchema.h"
#include "instrument/clsInstrument.h"
#include "logs/power/clsPowerEvents.h"
#include "platform/Database.h"
#include "platform/Recordset.h"
#include "support/PowerImageBuilder.h"

// A data folder with a fresh data base, an image to build, a connected instrument, and the
// download's road from the image's power pages to the data base.
class PowerLogFixture : public ::testing::Test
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
        instrument.setUserID("Alice");
        instrument.setStationID("North");
        instrument.setSerialNo("SN-0042");
    }
    void TearDown() override { resetMainGlobals(); }

    QString imagePath() const { return dir.filePath("QV4820.DAT"); }

    bool read(clsPowerEvents& logs, const QString& model = "QV-4820")
    {
        EXPECT_TRUE(image.save(imagePath()));
        logs.setModelName(model);
        return logs.ReadBinaryLog(imagePath());
    }

    // Decodes and stores the current image as the loader does; the number of records read.
    int download(const QString& model = "QV-4820")
    {
        clsPowerEvents logs;
        EXPECT_TRUE(read(logs, model));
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
