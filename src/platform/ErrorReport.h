#pragma once

#include <QString>

#include <functional>

// Runs the handler of a control event. An error it raises is shown to the operator in a message
// box with the critical icon instead of ending the program; the handler ends at the failing step.
void ReportErrors(const std::function<void()>& handler);

// How a data base error is put to the operator: `message` makes the box's text from the error's
// reason (the window gives it in its language). Without one the engine's own text is shown.
void setDataBaseErrorMessage(std::function<QString(const QString& reason)> message);
