#pragma once

#include <gtest/gtest.h>

#include "common/modMain.h"
#include "instrument/clsInstrument.h"
#include "platform/Database.h"
#include "platform/Recordset.h"
#include "support/ImageBuilder.h"
#include "support/NewDatabaseTest.h"

// A data folder with a fresh data base, an image to build and a connected instrument: the start of
// every download road from an image to the data base.
class ImageLogFixture : public NewDatabaseTest
{
protected:
    void SetUp() override
    {
        NewDatabaseTest::SetUp();
        gMain().StartFolder = dir.path();
        instrument.setRomNumber(4821);
    }

    QString imagePath() const { return dir.filePath("QV4820.DAT"); }

    // Saves the image and decodes it into `logs`.
    template <typename Collection>
    bool readImage(Collection& logs, const QString& model = "QV-4820")
    {
        EXPECT_TRUE(image.save(imagePath()));
        logs.setModelName(model);
        return logs.ReadBinaryLog(imagePath());
    }

    // Stores every record of `logs` through `store` as the loader does, none expected to fail; the
    // number of records.
    template <typename Collection, typename Store>
    int storeEach(Collection& logs, Store store)
    {
        for (qint32 i = 1; i <= logs.Count(); ++i) {
            auto r = logs.Item(i);
            r->setInstrument(&instrument);
            store(*r);
            EXPECT_FALSE(r->Error()) << i;
        }
        return logs.Count();
    }
    template <typename Collection>
    int storeEach(Collection& logs)
    {
        return storeEach(logs, [](auto& record) { record.Update(); });
    }

    Recordset query(const QString& sql, const QVariantList& values = {})
    {
        Database db(gMain().DataBasePath);
        return db.OpenRecordset(sql, values);
    }
    int rows(const QString& table) { return query("Select * From " + table + ";").RecordCount(); }

    ImageBuilder image;
    clsInstrument instrument;
};
