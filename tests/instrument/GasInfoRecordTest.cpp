/*
 * Checks SetGasInfo, which parses one fixed-width gas record into a channel of clsInstrument
 * through its setters. The fields run in this order: a 3-character short name, a 10-character
 * name, high and low full scale, high and low resolution, two units, a one-character range code
 * and a two-character sensor code. Decimal places come from the resolution text. Exactly 25 stars
 * clears the channel, and a field that does not convert raises TypeMismatch after the earlier
 * fields are stored.
 */
#include "instrument/GasInfoRecord.h"

#include "instrument/clsInstrument.h"
#include "support/ErrorNumber.h"

#include <gtest/gtest.h>

namespace
{
// Builds a 56-character gas record from its fields, each padded or cut to its width.
QString gasRecord(const QString& shortName, const QString& name, const QString& full, const QString& fullLo,
                  const QString& resolution, const QString& resolutionLo, const QString& unit,
                  const QString& unitLo, const QString& range, const QString& sensor)
{
    // leftJustified with truncation on pads with spaces or cuts to exactly the width, so each
    // field lands at its fixed offset: 3+10+8+8+8+8+4+4+1+2 = 56.
    auto fit = [](const QString& s, int width) { return s.leftJustified(width, u' ', true); };
    const QString text = fit(shortName, 3) + fit(name, 10) + fit(full, 8) + fit(fullLo, 8) + fit(resolution, 8)
                         + fit(resolutionLo, 8) + fit(unit, 4) + fit(unitLo, 4) + fit(range, 1) + fit(sensor, 2);
    EXPECT_EQ(text.size(), 56);
    return text;
}
} // namespace

TEST(GasInfoRecordTest, RecordFillsTheChannel)
{
    clsInstrument inst;
    const QString record = gasRecord(" CO", "Carbon Mon", "   500.0", "    2000", "    0.01", "0.1     ", "ppm ",
                                     "ppm", "A", "0B");
    // Worked trace: " CO" is trimmed to CO. Resolution "    0.01" gives 0.01 with 2 places, while
    // "0.1     " gives 6 places because the blanks after the point count. Range A gives Wrange 10
    // and sensor 0B gives 11, both read as hexadecimal.
    SetGasInfo(record, inst, 3);

    EXPECT_EQ(inst.gasName3(3), "CO");
    EXPECT_EQ(inst.gasName(3), "Carbon Mon");
    EXPECT_TRUE(inst.GasEnabled(3));
    EXPECT_EQ(inst.GasFullScale(3), 500.0f);
    EXPECT_EQ(inst.GasFullScale_l(3), 2000.0f);
    EXPECT_EQ(inst.GasDesit(3), 0.01f);
    EXPECT_EQ(inst.GasPoint(3), 2);
    EXPECT_EQ(inst.GasDigit_l(3), 0.1f);
    EXPECT_EQ(inst.GasPoint_l(3), 6); // trailing blanks count as decimal places
    EXPECT_EQ(inst.GasUnit(3), "ppm");
    EXPECT_EQ(inst.GasUnit_l(3), "ppm");
    EXPECT_EQ(inst.Wrange(3), 10);
    EXPECT_EQ(inst.SensorType(3), 11);
    // Setters were used: the decimal places and the enable flag rose; alarm points stay as they were.
    EXPECT_TRUE(inst.Change_GasPoint(3));
    EXPECT_TRUE(inst.Change_GasEnable(3));
    EXPECT_EQ(inst.Warning(3), -10000);
}

TEST(GasInfoRecordTest, ResolutionWithoutPointHasNoDecimals)
{
    clsInstrument inst;
    // The resolution "       1" has no point, so it has no decimal places, and the blank low unit
    // is stored empty.
    SetGasInfo(gasRecord("O2 ", "Oxygen", "25.0", "-10000", "       1", "       1", "%", "", "0", "02"), inst, 0);
    EXPECT_EQ(inst.GasDesit(0), 1.0f);
    EXPECT_EQ(inst.GasPoint(0), 0);
    EXPECT_EQ(inst.GasUnit_l(0), "");
}

TEST(GasInfoRecordTest, ChannelMarkedOffStillStoresItsFields)
{
    clsInstrument inst;
    inst.setGasEnabled(1, true);
    // A short name of dashes turns the channel off, but the rest of the record is still stored.
    SetGasInfo(gasRecord("---", "H2S", "30", "-10000", "0.1", "0", "ppm", "", "0", "03"), inst, 1);
    EXPECT_FALSE(inst.GasEnabled(1));
    EXPECT_EQ(inst.gasName(1), "H2S");
    EXPECT_EQ(inst.GasFullScale(1), 30.0f);
    EXPECT_EQ(inst.GasUnit(1), "ppm");
}

TEST(GasInfoRecordTest, ClearRequestEmptiesTheChannelAndItsPoints)
{
    clsInstrument inst;
    SetGasInfo(gasRecord("CH4", "Methane", "100", "-10000", "1", "0", "%LEL", "", "1", "01"), inst, 2);
    inst.setWarning(2, 10);
    inst.setAutoCalib(2, 50);
    // The flags are cleared first so the checks below show that the clear itself raises the
    // warning and auto-calibration change flags.
    inst.ClearChangeFlags();

    // The clear empties both names and disables the channel. It sets full scale, both
    // decimal-place counts, warning and auto-calibration to -10000, and sets the resolutions,
    // range and sensor code to 0.
    SetGasInfo(QString(25, u'*'), inst, 2);
    EXPECT_EQ(inst.gasName3(2), "");
    EXPECT_EQ(inst.gasName(2), "");
    EXPECT_FALSE(inst.GasEnabled(2));
    EXPECT_EQ(inst.GasFullScale(2), -10000);
    EXPECT_EQ(inst.GasPoint(2), -10000);
    EXPECT_EQ(inst.GasDesit(2), 0);
    EXPECT_EQ(inst.GasDigit_l(2), 0);
    EXPECT_EQ(inst.GasPoint_l(2), -10000);
    EXPECT_EQ(inst.Wrange(2), 0);
    EXPECT_EQ(inst.SensorType(2), 0);
    EXPECT_EQ(inst.Warning(2), -10000);
    EXPECT_EQ(inst.AutoCalib(2), -10000);
    EXPECT_TRUE(inst.Change_Warn(2));
    EXPECT_TRUE(inst.Change_AutoCal(2));
}

TEST(GasInfoRecordTest, FieldsThatDoNotConvertAreTypeMismatches)
{
    // Twenty-four or 26 stars are not a clear request, so the record is parsed field by field: the
    // short name takes the first three stars, and a later numeric field fails.
    for (int stars : {24, 26}) {
        clsInstrument inst;
        EXPECT_EQ(ErrorNumber([&] { SetGasInfo(QString(stars, u'*'), inst, 0); }), VbError::TypeMismatch) << stars;
        EXPECT_EQ(inst.gasName3(0), "***"); // set before the failing field
    }
    clsInstrument inst;
    // G is not a hexadecimal digit, so the range field fails. The low unit before it was already
    // stored, and the sensor code after it was not.
    const QString badRange = gasRecord("CO", "CO", "500", "0", "1", "1", "ppm", "", "G", "03");
    EXPECT_EQ(ErrorNumber([&] { SetGasInfo(badRange, inst, 0); }), VbError::TypeMismatch);
    EXPECT_EQ(inst.GasUnit_l(0), ""); // fields before the range code were stored
    EXPECT_EQ(inst.SensorType(0), 0);
}
