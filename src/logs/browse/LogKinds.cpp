/*
 * Holds the fixed table of stored log kinds, built once on first use, with lookups over it by
 * Types, folder code or item code. Each lookup returns a pointer into the static list, valid for
 * the whole run, or null. The per-kind flags are set from Types after the table is built. ItemIcon
 * turns a row's Sampling value into the icon of its list item.
 */
#include "logs/browse/LogKinds.h"

namespace {

QList<LogKind> makeKinds()
{
    const QStringList trend = {QStringLiteral("Interval_Data"), QStringLiteral("Interval_Event")};
    auto kind = [](qint32 types, qint16 caption, char folder, char item, const char* icon, RecordMember member,
                   QStringList tables) {
        LogKind k;
        k.Types = types;
        k.CaptionId = caption;
        k.FolderCode = QLatin1Char(folder);
        k.ItemCode = QLatin1Char(item);
        k.Icon = QString::fromLatin1(icon);
        k.Member = member;
        k.DetailTables = std::move(tables);
        return k;
    };
    // Listed in tree order. Types 1 and 9 share the trend tables and Types 11 and 16 share
    // SnapShot, so these tables alone do not tell such kinds apart.
    QList<LogKind> kinds = {
        kind(1, 5624, 'I', 'G', "Interval0", RecordMember::Interval, trend),
        kind(9, 5677, 'J', 'a', "Barhole", RecordMember::Interval, trend),
        kind(10, 5678, 'N', 'b', "BumpTest", RecordMember::History, {QStringLiteral("Bump")}),
        kind(11, 5679, 'O', 'c', "SnapShot", RecordMember::Snap, {QStringLiteral("SnapShot")}),
        kind(16, 5689, 'f', 'e', "BenzeneMode", RecordMember::Benzene, {QStringLiteral("SnapShot")}),
        kind(13, 5720, 'Y', 'd', "Leak", RecordMember::Leak, {QStringLiteral("Leak")}),
        kind(2, 5625, 'A', 'K', "Alarm0", RecordMember::Alarm, {QStringLiteral("Alarm_Data")}),
        kind(3, 5673, 'D', 'H', "History", RecordMember::History, {QStringLiteral("cHistory")}),
        kind(5, 5627, 'E', 'V', "AEvent", RecordMember::AlarmEvent, {QStringLiteral("Alarm_Event")}),
        kind(6, 5628, 'B', 'W', "TEvent", RecordMember::Trouble, {QStringLiteral("Trouble_Event")}),
        kind(7, 5629, 'R', 'P', "PEvent", RecordMember::Power, {QStringLiteral("Power_Event")}),
        kind(14, 5688, 'Z', 'z', "SEvent", RecordMember::Setting, {QStringLiteral("Setting_Event")}),
        kind(8, 5630, 'X', 'Q', "Change", RecordMember::None, {QStringLiteral("SensorHistory")}),
    };
    // Derived from Types so the table above needs no extra columns; e.g. Types 13 is both a
    // snapshot group and power-period based.
    for (LogKind& k : kinds) {
        k.ModelSwitchOnly = k.Types == 7 || k.Types == 14;
        k.Snapshot = k.Types == 11 || k.Types == 16 || k.Types == 13;
        k.ByPower = k.Types == 13;
        k.TrendFiles = k.Types == 1 || k.Types == 2 || k.Types == 9;
    }
    return kinds;
}

template <typename Pred>
const LogKind* findKind(Pred pred)
{
    for (const LogKind& k : LogKinds())
        if (pred(k))
            return &k;
    return nullptr;
}

} // namespace

const QList<LogKind>& LogKinds()
{
    static const QList<LogKind> kinds = makeKinds();
    return kinds;
}

const LogKind* KindByTypes(qint32 types)
{
    return findKind([&](const LogKind& k) { return k.Types == types; });
}

const LogKind* KindByFolderCode(const QString& code)
{
    // A code longer or shorter than one character matches no kind.
    if (code.size() != 1)
        return nullptr;
    return findKind([&](const LogKind& k) { return k.FolderCode == code[0]; });
}

const LogKind* KindByItemCode(const QString& code)
{
    if (code.size() != 1)
        return nullptr;
    return findKind([&](const LogKind& k) { return k.ItemCode == code[0]; });
}

const QStringList& DetailTables()
{
    static const QStringList tables = {
        QStringLiteral("Interval_Data"), QStringLiteral("Alarm_Data"),    QStringLiteral("cHistory"),
        QStringLiteral("Interval_Event"), QStringLiteral("Alarm_Event"),  QStringLiteral("Trouble_Event"),
        QStringLiteral("Power_Event"),   QStringLiteral("Setting_Event"), QStringLiteral("Bump"),
        QStringLiteral("SnapShot"),      QStringLiteral("Leak"),
    };
    return tables;
}

bool IsGroupCode(const QString& code)
{
    return code == u"#" || code == u"S" || code == u"T" || code == u"U" || code == u"M";
}

QString ItemIcon(const LogKind& kind, const QVariant& sampling, bool debugMode)
{
    // Invalid, Null and blank values, e.g. "  ", count as empty and parse as -1.
    const bool empty = !sampling.isValid() || sampling.isNull() || sampling.toString().trimmed().isEmpty();
    bool ok = false;
    const int value = empty ? -1 : sampling.toInt(&ok);
    // Interval trend: "0", "1" or "2" give Interval0 to Interval2, while "3", an empty value or a
    // non-number give no item.
    if (kind.Types == 1) {
        if (!ok || value < 0 || value > 2)
            return {};
        return QStringLiteral("Interval%1").arg(value);
    }
    if (kind.Types == 2) {
        // Alarm trend: Sampling 2 or empty is hidden unless debugMode. When shown, 2 takes
        // Interval0, and every other value, including a non-number, takes Alarm0.
        const bool hidden = empty || (ok && value == 2);
        if (hidden && !debugMode)
            return {};
        return ok && value == 2 ? QStringLiteral("Interval0") : QStringLiteral("Alarm0");
    }
    return kind.Icon;
}
