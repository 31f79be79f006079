#pragma once

#include <cmath>

// Nearest whole number with an exact half going to the even neighbour, as the
// original's integer conversions round (3412.5 -> 3412, 3413.5 -> 3414).
inline double roundHalfEven(double value)
{
    const double down = std::floor(value);
    const double diff = value - down;
    if (diff < 0.5)
        return down;
    if (diff > 0.5)
        return down + 1.0;
    return std::fmod(down, 2.0) == 0.0 ? down : down + 1.0;
}
