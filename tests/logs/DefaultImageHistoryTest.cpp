// The calibration and bump test history of the simulator's default image decodes and stores.
#include "HistoryLogFixture.h"

#include "qvsim/DefaultImage.h"

namespace {

class DefaultImageHistory : public HistoryLogFixture
{
};

TEST_F(DefaultImageHistory, CalibrationsAndBumpTestsOfTheDemoInstrument)
{
    image.bytes(0, DefaultImage());
    EXPECT_EQ(download(), 3);
    EXPECT_EQ(query("Select * From Log_Head Where Types = 3 And SerialNo = 'QV0000001';").RecordCount(), 1);
    EXPECT_EQ(query("Select * From Log_Head Where Types = 10 And SerialNo = 'QV0000001';").RecordCount(), 1);
    EXPECT_EQ(rows("cHistory"), 2);
    EXPECT_EQ(rows("Bump"), 1);
    EXPECT_EQ(download(), 3);
    EXPECT_EQ(rows("cHistory"), 2);
    EXPECT_EQ(rows("Bump"), 1);
}

} // namespace
