#pragma once

#include <QString>

#include <exception>
#include <functional>

// Runs the handler of a control event. An error it raises is shown to the operator in a message
// box with the critical icon instead of ending the program; the handler ends at the failing step.
void ReportErrors(const std::function<void()>& handler);

// Shows one error to the operator as ReportErrors does, for a step that goes on after it.
void ReportError(const std::exception& e);

// The text that puts an error to the operator: a data base error says that the data base failed and
// why, any other error gives its own text.
QString ErrorMessage(const std::exception& e);

// How a data base error is put to the operator: `message` makes the box's text from the error's
// reason (the window gives it in its language). Without one the engine's own text is shown.
void setDataBaseErrorMessage(std::function<QString(const QString& reason)> message);
