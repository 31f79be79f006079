/*
 * Turns fault texts such as "split:3:5" into faults kept in the order they were added, and hands a
 * request the faults of its number together with the whole-line faults, whose request is 0.
 */
#include "qvsim/SimFaults.h"

#include <QStringList>

bool SimFaults::add(const QString& spec, QString* error)
{
    // Names are compared with the first field in lower case, so "NAK:2" is also accepted.
    static const QList<QPair<QString, Kind>> names = {
        {QStringLiteral("noreply"), Kind::NoReply}, {QStringLiteral("badsum"), Kind::BadSum},
        {QStringLiteral("nak"), Kind::Nak},         {QStringLiteral("split"), Kind::Split},
        {QStringLiteral("splitcr"), Kind::SplitCr}, {QStringLiteral("double"), Kind::Double},
        {QStringLiteral("junk"), Kind::Junk},       {QStringLiteral("slow"), Kind::Slow},
        {QStringLiteral("drop"), Kind::Drop},       {QStringLiteral("lag"), Kind::Lag},
        {QStringLiteral("badblock"), Kind::BadBlock}, {QStringLiteral("holddb"), Kind::HoldDb},
    };
    const QStringList parts = spec.split(u':');
    auto fail = [&] {
        if (error)
            *error = QStringLiteral("not a fault: %1").arg(spec);
        return false;
    };
    if (parts.size() < 2)
        return fail();
    // Request 0 stays for the whole-line kinds, which only set a value.
    Fault f{Kind::NoReply, 0, 0};
    bool known = false;
    for (const auto& n : names)
        if (n.first == parts[0].toLower()) {
            f.kind = n.second;
            known = true;
        }
    bool ok = false;
    if (known && (f.kind == Kind::Lag || f.kind == Kind::BadBlock)) {
        // Faults of the whole line: their one number is their value.
        f.value = parts[1].toInt(&ok);
        if (!ok || f.value < 0 || parts.size() != 2)
            return fail();
        m_faults.append(f);
        return true;
    }
    // An unknown name fails here, as does a request below 1.
    f.request = parts[1].toInt(&ok);
    if (!known || !ok || f.request < 1)
        return fail();
    const bool needsValue = f.kind == Kind::Split || f.kind == Kind::Slow;
    const bool mayHaveValue = f.kind == Kind::HoldDb;
    // Split and slow need their third field, holddb may have one and every other kind must have
    // none: "holddb:4" holds until the end, "holddb:4:500" for 500 ms.
    if (parts.size() != (needsValue ? 3 : 2) && !(mayHaveValue && parts.size() == 3))
        return fail();
    if (parts.size() == 3) {
        f.value = parts[2].toInt(&ok);
        if (!ok || f.value < 0)
            return fail();
    }
    m_faults.append(f);
    return true;
}

QList<SimFaults::Fault> SimFaults::forRequest(int request) const
{
    QList<Fault> out;
    // Faults of request 0 match every request number.
    for (const Fault& f : m_faults)
        if (f.request == request || f.request == 0)
            out.append(f);
    return out;
}
