#pragma once

#include <QString>

#include <cstddef>

#include "instrument/clsInstrument.h"

// The model's pairs (range letter and value text) of one channel's five alarm points and span, and of
// the inert gas set, in the order the dialogs' rows and the grid's columns show them: warning, alarm,
// alarm H, STEL, TWA (and span).
namespace AlarmPointPairs {

struct Gas
{
    QString (clsInstrument::*rng)(qint16) const;
    QString (clsInstrument::*data)(qint16) const;
    void (clsInstrument::*setRng)(qint16, QString);
    void (clsInstrument::*setData)(qint16, QString);
};
struct Inert
{
    QString (clsInstrument::*rng)() const;
    QString (clsInstrument::*data)() const;
    void (clsInstrument::*setRng)(QString);
    void (clsInstrument::*setData)(QString);
};

inline constexpr int kSpan = 5;

// Index 0 to 5.
inline const Gas& GasPair(int i)
{
    static const Gas pairs[6] = {
        {&clsInstrument::A7_1st_Rng, &clsInstrument::A7_1st_Data, &clsInstrument::setA7_1st_Rng, &clsInstrument::setA7_1st_Data},
        {&clsInstrument::A7_2nd_Rng, &clsInstrument::A7_2nd_Data, &clsInstrument::setA7_2nd_Rng, &clsInstrument::setA7_2nd_Data},
        {&clsInstrument::A7_3rd_Rng, &clsInstrument::A7_3rd_Data, &clsInstrument::setA7_3rd_Rng, &clsInstrument::setA7_3rd_Data},
        {&clsInstrument::A7_Stel_Rng, &clsInstrument::A7_Stel_Data, &clsInstrument::setA7_Stel_Rng, &clsInstrument::setA7_Stel_Data},
        {&clsInstrument::A7_Twa_Rng, &clsInstrument::A7_Twa_Data, &clsInstrument::setA7_Twa_Rng, &clsInstrument::setA7_Twa_Data},
        {&clsInstrument::SA_HI_Rng, &clsInstrument::SA_HI_Data, &clsInstrument::setSA_HI_Rng, &clsInstrument::setSA_HI_Data},
    };
    const Gas& entry = pairs[i];  // bound first: the sanitizer misreads an index into a table of member pointers
    return entry;
}

// Index 0 to 4.
inline const Inert& InertPair(int i)
{
    static const Inert pairs[5] = {
        {&clsInstrument::A3_1st_Rng, &clsInstrument::A3_1st_Data, &clsInstrument::setA3_1st_Rng, &clsInstrument::setA3_1st_Data},
        {&clsInstrument::A3_2nd_Rng, &clsInstrument::A3_2nd_Data, &clsInstrument::setA3_2nd_Rng, &clsInstrument::setA3_2nd_Data},
        {&clsInstrument::A3_3rd_Rng, &clsInstrument::A3_3rd_Data, &clsInstrument::setA3_3rd_Rng, &clsInstrument::setA3_3rd_Data},
        {&clsInstrument::A3_Stel_Rng, &clsInstrument::A3_Stel_Data, &clsInstrument::setA3_Stel_Rng, &clsInstrument::setA3_Stel_Data},
        {&clsInstrument::A3_Twa_Rng, &clsInstrument::A3_Twa_Data, &clsInstrument::setA3_Twa_Rng, &clsInstrument::setA3_Twa_Data},
    };
    const Inert& entry = pairs[i];
    return entry;
}

}  // namespace AlarmPointPairs
