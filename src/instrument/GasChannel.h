#pragma once

#include "platform/VbDate.h"
#include "instrument/RangePoint.h"

#include <QDateTime>
#include <QString>

// Everything the instrument record keeps for one gas channel. A new channel holds empty texts, zeros
// and the day-0 date; the record's reset gives it its defaults.
struct GasChannel
{
    // Gas identity and the two measuring ranges.
    QString gasName3, gasName, IGName0, IGName1, IGName2;
    float GasFullScale = 0, GasDesit = 0, ratio = 0, Factor_l = 0;
    qint16 GasPoint = 0;
    QString GasUnit;
    float GasFullScale_l = 0, GasDigit_l = 0;
    qint16 GasPoint_l = 0;
    QString GasUnit_l;
    // Which range a stored point is expressed in (true: the second range).
    bool WarnIsLo = false, AlarmIsLo = false, StelIsLo = false, TwaIsLo = false, AutoCalIsLo = false;
    bool BeforeIsLo = false, AfterIsLo = false, BumpResultIsLo = false, BumpConcentrationIsLo = false;

    // Alarm points in engineering units (-10000: not set) and channel switches.
    float Warning = 0, Alarm = 0, Stel = 0, Twa = 0, AutoCalib = 0;
    bool GasEnabled = false;
    qint16 GasLifeWarning = 0, Zero = 0, Suppress = 0, OverScale = 0, I2C = 0, I2 = 0;
    qint16 Wrange = 0, SensorType = 0, AlarmLoFlag = 0;
    qint32 LimitValue = 0;

    // Alarm-point and span tables as the instrument reports them.
    RangePoint A7_1st, A7_2nd, A7_3rd, A7_Stel, A7_Twa;
    RangePoint SA_HI, S4_HILower, S4_HIUpper, B9_Lower, B9_Upper;

    // Latest calibration and bump test as the instrument reports them.
    QDateTime SO_Hi_Date = VbDate::Zero(), BO_Hi_Date = VbDate::Zero();
    QString SO_Hi_Before, SO_Hi_After, BO_Hi_Result, BO_Hi_Conc;
    qint16 CalCheckGas = 0, BumpCheckGas = 0;

    // Latest calibration and bump test in engineering units.
    QDateTime CalibDate = VbDate::Zero(), BumpDates = VbDate::Zero();
    float CalibBefore = 0, CalibAfter = 0, BumpResult = 0, BumpConcentration = 0;
    QString BeforeUnit, AfterUnit, ResultUnit, ConcentrationUnit;

    // Statistics of a stored log (filled by the load from a log header).
    float LogMax = 0, LogMin = 0, LogAvr = 0;
    QDateTime LogMaxDate = VbDate::Zero(), LogMinDate = VbDate::Zero();

    // Change flags of the channel.
    bool Change_Zero = false, Change_OverScale = false, Change_AutoCal = false, Change_Ratio = false;
    bool Change_Twa = false, Change_Stel = false, Change_Alarm = false, Change_Warn = false;
    bool Change_GasLifeWarning = false, Change_GasEnable = false, Change_GasPoint = false;
    bool Change_SA = false, Change_A7 = false;
};
