#pragma once

#include <QByteArray>
#include <QDateTime>

// The same-second switch of qvsim (--same-second): after the logs an image already holds, a
// power-off and a power-on of one second, two setting blocks written within one second and a leak
// check peak and base reading of one second. Each pair is two records that a store must keep apart.
QByteArray WithSameSecondLogs(const QByteArray& image);

// The second all three pairs share.
QDateTime SameSecondMoment();
