#pragma once

#include "IntervalLogFixture.h"
#include "logs/setting/clsSettingEvents.h"
#include "platform/Recordset.h"
#include "support/SettingImageBuilder.h"

// Setting-change pages in a built image, decoded and stored as the download's loader does, under
// the connected instrument "Alice" / "North" / "SN-0042".
class SettingLogFixture : public IntervalLogFixture
{
protected:
    void SetUp() override
    {
        IntervalLogFixture::SetUp();
        instrument.setUserID("Alice");
        instrument.setStationID("North");
        instrument.setSerialNo("SN-0042");
    }

    static SettingPages::Page change(const QDateTime& when, const QByteArray& pno = "P0001")
    {
        SettingPages::Page p;
        p.When = when;
        p.Pno = pno;
        p.Settings = SettingPages::Sample();
        return p;
    }
    static QDateTime at(int minutes)
    {
        return QDateTime(QDate(2024, 3, 15), QTime(14, 0, 0)).addSecs(qint64(minutes) * 60);
    }

    // Reads the image into `logs` (whose walk result must be `walked`) and stores every record; the
    // number of records whose store failed.
    int download(clsSettingEvents& logs, bool walked = true)
    {
        EXPECT_TRUE(image.save(imagePath()));
        logs.setModelName("QV-4820");
        EXPECT_EQ(logs.ReadBinaryLog(imagePath()), walked);
        int failures = 0;
        for (qint32 i = 1; i <= logs.Count(); ++i) {
            auto r = logs.Item(i);
            r->setInstrument(&instrument);
            try {
                r->Update();
                failures += r->Error() ? 1 : 0;
            } catch (const std::exception&) {
                ++failures;
            }
        }
        return failures;
    }
    int download()
    {
        clsSettingEvents logs;
        return download(logs);
    }

    Recordset query(const QString& sql, const QVariantList& values = {})
    {
        Database db(gMain().DataBasePath);
        return db.OpenRecordset(sql, values);
    }
};
