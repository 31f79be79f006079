// What the simulator serves without an image: its power pages store one event each, once.
#include "PowerLogFixture.h"

#include "qvsim/DefaultImage.h"

namespace {

class DefaultImagePowerEvents : public PowerLogFixture
{
};

TEST_F(DefaultImagePowerEvents, OnOffPairsFromTheAreasStart)
{
    image.bytes(0, DefaultImage());
    EXPECT_EQ(download(), 10);
    EXPECT_EQ(rows("Log_Head"), 1);
    EXPECT_EQ(query("Select * From Power_Event Where Power_Type <> 0;").RecordCount(), 5);
    EXPECT_EQ(query("Select * From Power_Event Where Dates = ?;",
                    {QDateTime(QDate(2024, 5, 15), QTime(9, 0, 0))})
                  .RecordCount(),
              1);
    EXPECT_EQ(download(), 10);
    EXPECT_EQ(rows("Power_Event"), 10);
}

} // namespace
