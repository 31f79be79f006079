#pragma once

#include "platform/VbError.h"

// The number of the run-time error that `f` raises, 0 when it raises none.
template <typename F>
int ErrorNumber(F&& f)
{
    try {
        f();
    } catch (const VbError& e) {
        return e.Number();
    }
    return 0;
}
