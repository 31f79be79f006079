// What the simulator serves without an image: its snapshot blocks store one log each, once.
#include "SnapShotLogFixture.h"

#include "qvsim/DefaultImage.h"

namespace {

class DefaultImageSnapshots : public SnapShotLogFixture
{
};

// The default image yields five logs: two of type 11, one of type 16 and two of type 13. Only one
// Leak row has the PEAK mode.
TEST_F(DefaultImageSnapshots, NormalBenzeneAndLeakCheckSnapshots)
{
    image.bytes(0, DefaultImage());
    EXPECT_EQ(download(), 5);
    EXPECT_EQ(query("Select * From Log_Head Where Types = 11 And SerialNo = 'QV0000001';").RecordCount(), 2);
    EXPECT_EQ(query("Select * From Log_Head Where Types = 16;").RecordCount(), 1);
    EXPECT_EQ(query("Select * From Log_Head Where Types = 13;").RecordCount(), 2);
    EXPECT_EQ(query("Select * From Leak Where Mode = 'PEAK';").RecordCount(), 1);
    EXPECT_EQ(rows("SnapShot"), 3);
    // A second download of the same image adds no Log_Head, SnapShot or Leak rows.
    EXPECT_EQ(download(), 5);
    EXPECT_EQ(rows("Log_Head"), 5);
    EXPECT_EQ(rows("SnapShot"), 3);
    EXPECT_EQ(rows("Leak"), 2);
}

} // namespace
