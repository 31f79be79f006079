/*
 * Checks the gas-factor lists on clsInstrument. The lists are numbered F1 to F7, and each one's
 * size is kept by FGasSize at index 0 to 6. Their accessors raise VbError codes on a bad index or
 * value. A list must be sized before use, and a store beyond its last index grows it. The file
 * also covers the sensor codes LK and the LI and LS linearity tables, and shows that ClearDatas
 * leaves these tables in place.
 */
#include "instrument/clsInstrument.h"

#include "support/ErrorNumber.h"

#include <gtest/gtest.h>

TEST(GasFactorListTest, ListsAreSizedBeforeUseAndGrowOnStore)
{
    clsInstrument inst;
    // Never sized: no last index yet.
    EXPECT_EQ(ErrorNumber([&] { inst.FGasSize(0); }), VbError::SubscriptOutOfRange);
    EXPECT_EQ(ErrorNumber([&] { inst.F1GasName(0); }), VbError::SubscriptOutOfRange);
    EXPECT_EQ(ErrorNumber([&] { inst.setF1GasName(0, "x"); }), VbError::SubscriptOutOfRange);

    // FGasSize holds the last valid index, not a count: a size of 3 allows indices 0 to 3.
    inst.setFGasSize(0, 3);
    EXPECT_EQ(inst.FGasSize(0), 3);
    // Storing at index 10 makes 10 the last index. Entries 4 to 9 in between read as empty names
    // and zero ratios.
    inst.setF1GasName(10, "Methane");
    inst.setF1GasRatioISO(10, 44000);
    EXPECT_EQ(inst.FGasSize(0), 10);
    for (qint16 e = 4; e <= 9; ++e) {
        EXPECT_EQ(inst.F1GasName(e), "") << e;
        EXPECT_EQ(inst.F1GasRatioIEC(e), 0) << e;
    }
    EXPECT_EQ(inst.F1GasName(10), "Methane");
    EXPECT_EQ(inst.F1GasRatioISO(10), 44000);
    EXPECT_EQ(ErrorNumber([&] { inst.F1GasName(11); }), VbError::SubscriptOutOfRange);
    EXPECT_EQ(ErrorNumber([&] { inst.F1GasName(-1); }), VbError::SubscriptOutOfRange);
    EXPECT_EQ(ErrorNumber([&] { inst.setF1GasName(-1, "x"); }), VbError::SubscriptOutOfRange);

    // Shrinking to entry 0 keeps entry 0 only.
    inst.setF1GasName(0, "Base");
    // Size 0 still means one entry, index 0, and that entry keeps its value.
    inst.setFGasSize(0, 0);
    EXPECT_EQ(inst.FGasSize(0), 0);
    EXPECT_EQ(inst.F1GasName(0), "Base");
    EXPECT_EQ(ErrorNumber([&] { inst.F1GasName(1); }), VbError::SubscriptOutOfRange);

    // Each list is its own; list 7 belongs to channel 6.
    inst.setFGasSize(6, 1);
    // List 7 is sized through FGasSize index 6, so F7 can store at index 1 while list 6 has never
    // been sized.
    inst.setF7GasRatioSTN(1, 50000);
    EXPECT_EQ(inst.F7GasRatioSTN(1), 50000);
    EXPECT_EQ(ErrorNumber([&] { inst.F6GasName(0); }), VbError::SubscriptOutOfRange);

    // Outside 0 to 6 the size reads 0 and cannot be set.
    for (qint16 i : {-1, 7}) {
        // setFGasSize ignores an index outside 0 to 6 instead of raising.
        inst.setFGasSize(i, 5);
        EXPECT_EQ(inst.FGasSize(i), 0) << i;
    }

    // The reset leaves the library alone, and nothing raises a flag.
    inst.ClearDatas();
    EXPECT_EQ(inst.F7GasRatioSTN(1), 50000);
}

TEST(GasFactorListTest, BaseGasFlagIsAByte)
{
    clsInstrument inst;
    inst.setFGasSize(2, 0);
    // The base-gas flag accepts 0 to 255. Storing 256 or -1 raises Overflow before anything is
    // stored, even at index 4, past the list's end.
    inst.setF3GasBaseGasFlag(0, 255);
    EXPECT_EQ(inst.F3GasBaseGasFlag(0), 255);
    EXPECT_EQ(ErrorNumber([&] { inst.setF3GasBaseGasFlag(0, 256); }), VbError::Overflow);
    EXPECT_EQ(ErrorNumber([&] { inst.setF3GasBaseGasFlag(4, -1); }), VbError::Overflow);
    EXPECT_EQ(inst.F3GasBaseGasFlag(0), 255);
    EXPECT_EQ(inst.FGasSize(2), 0); // the refused store did not grow the list
}

TEST(GasFactorListTest, SensorCodesOfChannelsZeroToSeven)
{
    clsInstrument inst;
    // LK covers channels 0 to 7, and a code never set reads 0.
    inst.setLK(7, 0x12);
    EXPECT_EQ(inst.LK(7), 0x12);
    EXPECT_EQ(inst.LK(0), 0);
    EXPECT_EQ(ErrorNumber([&] { inst.LK(8); }), VbError::SubscriptOutOfRange);
    EXPECT_EQ(ErrorNumber([&] { inst.setLK(-1, 0); }), VbError::SubscriptOutOfRange);
}

TEST(GasFactorListTest, LinearityTables)
{
    clsInstrument inst;
    // The LI table reaches index 30 with no sizing step, while the LS table only has indices 0 and
    // 1.
    inst.setLI_Name(30, "Last");
    inst.setLI_Linear2_d(0, 1.25);
    inst.setLI_elem_vol(1, 300);
    EXPECT_EQ(inst.LI_Name(30), "Last");
    EXPECT_EQ(inst.LI_Linear2_d(0), 1.25);
    EXPECT_EQ(inst.LI_elem_vol(1), 300);
    EXPECT_EQ(ErrorNumber([&] { inst.setLI_Name(31, "x"); }), VbError::SubscriptOutOfRange);
    EXPECT_EQ(ErrorNumber([&] { inst.LS_Name(2); }), VbError::SubscriptOutOfRange);
    // Change_LSData is a per-entry flag that any LS setter raises and ClearDatas lowers.
    // ClearDatas keeps the LI contents.
    EXPECT_FALSE(inst.Change_LSData(0));

    // Every field of the small table flags its entry; the large table flags nothing.
    inst.setLS_Name(1, "x");
    EXPECT_TRUE(inst.Change_LSData(1));
    EXPECT_FALSE(inst.Change_LSData(0));
    inst.setLS_elem_vol(0, 100000);
    EXPECT_TRUE(inst.Change_LSData(0));
    EXPECT_EQ(inst.LS_elem_vol(0), 100000);

    inst.ClearDatas();
    EXPECT_EQ(inst.LI_Name(30), "Last");
    EXPECT_FALSE(inst.Change_LSData(1));
}
