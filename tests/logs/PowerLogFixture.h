#pragma once

#include "ImageLogFixture.h"
#include "logs/power/clsPowerEvents.h"
#include "support/PowerImageBuilder.h"

// The download's road from the image's power pages to the data base, with a connected instrument.
class PowerLogFixture : public ImageLogFixture
{
protected:
    void SetUp() override
    {
        ImageLogFixture::SetUp();
        instrument.setUserID("Alice");
        instrument.setStationID("North");
        instrument.setSerialNo("SN-0042");
    }

    bool read(clsPowerEvents& logs, const QString& model = "QV-4820") { return readImage(logs, model); }

    // Decodes and stores the current image as the loader does; the number of records read.
    int download(const QString& model = "QV-4820")
    {
        clsPowerEvents logs;
        EXPECT_TRUE(read(logs, model));
        return storeEach(logs);
    }
};
