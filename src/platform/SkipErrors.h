#pragma once

#include <exception>

// Runs one step with errors skipped: a step that fails is passed over and the caller goes on with
// the next one. Only for steps whose failure leaves a usable default in place (the window's set-up
// at start); a step whose failure the operator must know of reports its reason instead
// (ReportErrors, RunFailures::GuardedStep).
template <typename F>
void SkipErrors(F&& f)
{
    try {
        f();
    } catch (const std::exception&) {
    }
}
