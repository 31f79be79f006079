#include "logs/LogStore.h"

#include <QHash>
#include <QStringList>
#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>

#include "platform/Database.h"
#include "platform/Recordset.h"
#include "platform/VbError.h"

namespace LogStore {

namespace {

// A plain SQL name: a letter or "_", then letters, digits and "_". Checked by hand: a store checks
// every column name of every row it inserts.
void requireIdentifier(const QString& name)
{
    auto letter = [](QChar c) { return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || c == u'_'; };
    bool plain = !name.isEmpty() && letter(name.front());
    for (qsizetype i = 1; plain && i < name.size(); ++i)
        plain = letter(name[i]) || (name[i] >= u'0' && name[i] <= u'9');
    if (!plain)
        throw VbError(VbError::InvalidProcedureCall);
}

} // namespace

qint32 NextSeqNo(Database& db, const QString& table)
{
    requireIdentifier(table);
    Recordset rs = db.OpenRecordset(QStringLiteral("Select Max(SeqNo) As MaxSeq From %1;").arg(table));
    QVariant max = rs.Fields(QStringLiteral("MaxSeq"));
    // A certificate keeps naming its log after the log is deleted: such a log number is never given
    // again, or the issued certificate would belong to another calibration.
    if (table.compare(QLatin1String("Log_Head"), Qt::CaseInsensitive) == 0
        && db.OpenRecordset(QStringLiteral("Select name From sqlite_master Where type='table' And name=?;"),
                            {QStringLiteral("T_CERTIFICATE")})
                   .RecordCount() > 0) {
        const QVariant rel =
            db.OpenRecordset(QStringLiteral("Select Max(RelNo) As MaxRel From T_CERTIFICATE;")).Fields(0);
        if (!rel.isNull() && rel.isValid() && (max.isNull() || !max.isValid() || rel.toLongLong() > max.toLongLong()))
            max = rel;
    }
    if (max.isNull() || !max.isValid())
        return 1;
    const qint64 next = max.toLongLong() + 1;
    if (next > std::numeric_limits<qint32>::max())
        throw VbError(VbError::Overflow);
    return qint32(next);
}

QString BlankIfEmpty(const QString& text)
{
    return text.isEmpty() ? QStringLiteral(" ") : text;
}

QString IdentityText(const QString& text, int width)
{
    return text.trimmed().isEmpty() ? QString(width, QLatin1Char(' ')) : text;
}

namespace {

double storedSingle(float v)
{
    const auto throughText = [v] { return QString::number(double(v), 'g', 7).toDouble(); };
    if (!std::isfinite(v))
        return throughText();
    if (v == 0.0f)
        return 0.0; // the text "-0" reads back as 0
    // Seven significant digits without a QString for each of the many values a row holds. Qt rounds
    // a value half way between two seven-digit numbers away from zero, the C++ library to the even
    // one: a value whose eighth digit is 5 goes through Qt's text.
    char text[32];
    const auto eight = std::to_chars(text, text + sizeof text, double(v), std::chars_format::scientific, 7);
    const char* e = std::find(text, eight.ptr, 'e');
    if (e == eight.ptr || e[-1] == '5')
        return throughText();
    const auto seven = std::to_chars(text, text + sizeof text, double(v), std::chars_format::scientific, 6);
    double stored = 0.0;
    std::from_chars(text, seven.ptr, stored);
    return stored;
}

} // namespace

double StoredSingle(float v)
{
    // A log repeats few distinct values (a channel's range and alarm levels in every row): each is
    // worked out once while it stays in its slot.
    struct Slot
    {
        quint32 Bits = 0;
        bool Used = false;
        double Stored = 0.0;
    };
    thread_local std::array<Slot, 256> kept;
    quint32 bits = 0;
    std::memcpy(&bits, &v, sizeof bits);
    Slot& slot = kept[(bits * 2654435761u) >> 24];
    if (!slot.Used || slot.Bits != bits)
        slot = {bits, true, storedSingle(v)};
    return slot.Stored;
}

QString InsertStatement(const QString& table, const QStringList& columns)
{
    requireIdentifier(table);
    QStringList marks;
    for (const QString& c : columns) {
        requireIdentifier(c);
        marks << QStringLiteral("?");
    }
    return QStringLiteral("Insert Into %1(%2) Values (%3);").arg(table, columns.join(','), marks.join(','));
}

void InsertRow(Database& db, const QString& table, const Columns& columns)
{
    QStringList names;
    QVariantList values;
    names.reserve(columns.size());
    values.reserve(columns.size());
    for (const auto& [name, value] : columns) {
        names << name;
        values << value;
    }
    // A store inserts row after row with the same columns (a snapshot's head row has nearly 200):
    // the statement text of each table's last column list is kept rather than checked and joined
    // again.
    struct KeptStatement
    {
        QStringList Names;
        QString Sql;
    };
    thread_local QHash<QString, KeptStatement> kept;
    auto it = kept.find(table);
    if (it == kept.end() || it->Names != names) {
        if (kept.size() >= 16)
            kept.clear();
        QString sql = InsertStatement(table, names);
        it = kept.insert(table, {names, std::move(sql)});
    }
    db.Execute(it->Sql, values);
}

} // namespace LogStore
