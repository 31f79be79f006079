#pragma once

#include "ImageLogFixture.h"
#include "logs/history/clsHistorys.h"
#include "support/HistoryImageBuilder.h"

// The calibration history loader's road from the image to the data base.
class HistoryLogFixture : public ImageLogFixture
{
protected:
    // Saves the image, decodes it and stores every record as the loader does; the records read.
    int download(const QString& model = "QV-4820")
    {
        clsHistorys logs;
        EXPECT_TRUE(readImage(logs, model));
        return storeEach(logs, [](auto& record) { record.HistoryUpdate(); });
    }
};
