#pragma once

#include <functional>

// Runs the handler of a control event. An error it raises is shown to the operator in a message
// box with the critical icon instead of ending the program; the handler ends at the failing step.
void ReportErrors(const std::function<void()>& handler);
