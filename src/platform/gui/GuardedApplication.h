#pragma once

#include <QApplication>
#include <QPointer>
#include <QString>

#include <functional>

// The program's application object. An error that a handler of a window event, a timer or the
// serial line did not catch would end the program where Qt hands it back; here it is caught where
// the event was delivered and handed to the reporter, and the program goes on with the next event.
class GuardedApplication : public QApplication
{
public:
    using Reporter = std::function<void(const QString& reason)>;

    GuardedApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;

    // Who is told of an escaped error for as long as `owner` lives (the main window); without one
    // the reason is shown in a message box.
    static void setReporter(QObject* owner, Reporter reporter);
    // Hands one escaped error to the reporter; what notify does with an error it caught.
    static void ReportEscaped(const QString& reason);
};
