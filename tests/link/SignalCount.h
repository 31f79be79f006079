#pragma once

#include <QList>
#include <QObject>
#include <QVariant>

// Counts the emissions of a signal and keeps the first argument of each.
class SignalCount : public QObject
{
public:
    template <typename Sender, typename... Args>
    SignalCount(Sender* sender, void (Sender::*signal)(Args...))
    {
        QObject::connect(sender, signal, this, [this](Args... args) {
            QVariantList values{QVariant::fromValue(args)...};
            arguments.append(values.isEmpty() ? QVariant() : values.first());
        });
    }
    qsizetype count() const { return arguments.size(); }

    QList<QVariant> arguments;
};
