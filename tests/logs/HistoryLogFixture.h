#pragma once

#include <gtest/gtest.h>

#include "instrument/clsInstrument.h"
#include "logs/history/clsHistorys.h"
#include "platform/Database.h"
#include "platform/Recordset.h"
#include "support/HistoryImageBuilder.h"
#include "support/NewDatabaseTest.h"

// A fresh data base, a memory image to build, and the calibration history loader's road from the
// image to the data base.
class HistoryLogFixture : public NewDatabaseTest
{
protected:
    void SetUp() override
    {
        NewDatabaseTest::SetUp();
        instrument.setRomNumber(4821);
    }

    QString imagePath() const { return dir.filePath("QV4820.DAT"); }

    // Saves the image, decodes it and stores every record as the loader does; the records read.
    int download(const QString& model = "QV-4820")
    {
        EXPECT_TRUE(image.save(imagePath()));
        clsHistorys logs;
        logs.setModelName(model);
        EXPECT_TRUE(logs.ReadBinaryLog(imagePath()));
        for (qint32 i = 1; i <= logs.Count(); ++i) {
            auto r = logs.Item(i);
            r->setInstrument(&instrument);
            r->HistoryUpdate();
            EXPECT_EQ(r->Error(), 0) << i;
        }
        return logs.Count();
    }

    Recordset query(const QString& sql, const QVariantList& values = {})
    {
        Database db(gMain().DataBasePath);
        return db.OpenRecordset(sql, values);
    }
    int rows(const QString& table)
    {
        return query("Select * From " + table + ";").RecordCount();
    }

    ImageBuilder image;
    clsInstrument instrument;
};
