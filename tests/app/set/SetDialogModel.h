#pragma once

#include "common/modHelpers.h"
#include "instrument/clsInstrument.h"

// Channel 4 of a model built for the dialogs and the grid: methane, 0 to 100 %LEL in steps of 1 and a
// second range of 0 to 2000 ppm, alarm limits from 0 ppm (second range) to 100 %LEL (main range),
// 100 %LEL = 44000 ppm (channel 4's gas-factor list); positions 1 to 6 in channel order.
inline void SetMethaneTwoRanges(clsInstrument& inst, qint16 ch = 4)
{
    inst.setGasName(ch, "Methane");
    inst.setGasName3(ch, "CH4");
    inst.setIGName2(ch, "CH4Methane");
    inst.setGasEnabled(ch, true);
    inst.setSensorType(ch, 1);
    inst.setGasFullScale(ch, 100);
    inst.setGasDesit(ch, 1);
    inst.setGasPoint(ch, 0);
    inst.setGasUnit(ch, "%LEL");
    inst.setGasFullScale_l(ch, 2000);
    inst.setGasDigit_l(ch, 1);
    inst.setGasPoint_l(ch, 0);
    inst.setGasUnit_l(ch, "ppm");
    inst.setWrange(ch, 1);
    if (ch == 4) {  // its gas-factor list
        inst.setFGasSize(ch, 1);
        inst.setF5GasName(0, "Propane");
        inst.setF5GasRatioISO(0, 17000);
        inst.setF5GasName(1, "Methane");
        inst.setF5GasRatioISO(1, 44000);
    }
    inst.setLELtype(0);
    inst.setB9_Lower_Rng(ch, "L");
    inst.setB9_Lower_Data(ch, "       0");
    inst.setB9_Upper_Rng(ch, "H");
    inst.setB9_Upper_Data(ch, "     100");
    inst.setS4_HILower_Rng(ch, "H");
    inst.setS4_HILower_Data(ch, "       0");
    inst.setS4_HIUpper_Rng(ch, "H");
    inst.setS4_HIUpper_Data(ch, "     100");
    inst.setA7_1st_Rng(ch, "H");
    inst.setA7_1st_Data(ch, "      10");
    inst.setA7_2nd_Rng(ch, "H");
    inst.setA7_2nd_Data(ch, "      50");
    inst.setA7_3rd_Rng(ch, "H");
    inst.setA7_3rd_Data(ch, "      60");
    inst.setA7_Stel_Rng(ch, "H");
    inst.setA7_Stel_Data(ch, "********");
    inst.setA7_Twa_Rng(ch, "H");
    inst.setA7_Twa_Data(ch, "--------");
    inst.setSA_HI_Rng(ch, "H");
    inst.setSA_HI_Data(ch, "--------");
    for (qint16 e = 0; e <= 5; ++e)
        inst.setPortCh(e, e);
}
