#pragma once

#include <exception>

// Runs one step with errors skipped: a step that fails is passed over and the caller goes on with
// the next one.
template <typename F>
void SkipErrors(F&& f)
{
    try {
        f();
    } catch (const std::exception&) {
    }
}
