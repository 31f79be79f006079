#pragma once

#include <QString>
#include <QtGlobal>

// One entry of the instrument's linearity tables: a gas scale and two curves of four coefficients.
// ElemVol is 16-bit in the large table and 32-bit in the small one.
template <typename ElemVol>
struct LinearityEntry
{
    QString Name;
    float FullScale = 0, Digit = 0;
    qint16 Point = 0;
    QString Unit;
    ElemVol elem_vol = 0;
    float Ratio = 0;
    double Linear1_a = 0, Linear1_b = 0, Linear1_c = 0, Linear1_d = 0;
    double Linear2_a = 0, Linear2_b = 0, Linear2_c = 0, Linear2_d = 0;
};
