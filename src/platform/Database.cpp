#include "platform/Database.h"

#include <QHash>
#include "platform/VbDate.h"

#include <QAtomicInteger>
#include <QDateTime>
#include <QFileInfo>
#include <QHash>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <unordered_map>
#include <vector>

#include "platform/DatabaseBusyWait.h"
#include "platform/DbError.h"

namespace {

QString nextConnectionName()
{
    static QAtomicInteger<quint64> counter;
    return QStringLiteral("qv-db-%1").arg(counter.fetchAndAddRelaxed(1) + 1);
}

QString errorText(const QSqlError& e)
{
    QString text = e.databaseText();
    if (text.isEmpty())
        text = e.driverText();
    if (text.isEmpty())
        text = e.text();
    return text;
}

// Another connection holds the lock the statement needs (SQLITE_BUSY, SQLITE_LOCKED and their
// extended codes).
bool isBusy(const QSqlError& e)
{
    bool ok = false;
    const int code = e.nativeErrorCode().toInt(&ok) & 0xFF;
    return ok && (code == 5 || code == 6);
}

int errorNumber(const QSqlError& e)
{
    return isBusy(e) ? DbError::DataBaseLocked : DbError::EngineError;
}

// Runs `step` again while the data base is locked by another connection and the wait allows.
template <typename Step>
auto whileBusy(Step step)
{
    DatabaseBusyWait::Statement wait;
    for (;;) {
        try {
            return step();
        } catch (const DbError& e) {
            if (e.Number() != DbError::DataBaseLocked || !wait.Retry())
                throw;
        }
    }
}

int digits(const QChar* p, int n)
{
    int v = 0;
    for (int i = 0; i < n; ++i) {
        const char16_t c = p[i].unicode();
        if (c < u'0' || c > u'9')
            return -1;
        v = v * 10 + (c - u'0');
    }
    return v;
}

// The fields of a stored date text "yyyy-MM-dd HH:mm:ss" as one number yyyyMMddHHmmss, the same for
// the same text; -1 for any other text.
qint64 dateTextKey(const QString& s)
{
    if (s.size() != 19 || s[4] != u'-' || s[7] != u'-' || s[10] != u' ' || s[13] != u':' || s[16] != u':')
        return -1;
    const QChar* p = s.constData();
    const int y = digits(p, 4), mo = digits(p + 5, 2), d = digits(p + 8, 2);
    const int h = digits(p + 11, 2), mi = digits(p + 14, 2), sec = digits(p + 17, 2);
    if (y < 0 || mo < 0 || d < 0 || h < 0 || mi < 0 || sec < 0)
        return -1;
    return ((((qint64(y) * 100 + mo) * 100 + d) * 100 + h) * 100 + mi) * 100 + sec;
}

// The local QDateTime of a date text's key; an invalid one where the fields name no date or time.
QDateTime dateOfKey(qint64 key)
{
    const int sec = int(key % 100), mi = int(key / 100 % 100), h = int(key / 10000 % 100);
    const int d = int(key / 1000000 % 100), mo = int(key / 100000000 % 100), y = int(key / 10000000000);
    const QDate date(y, mo, d);
    const QTime time(h, mi, sec);
    if (!date.isValid() || !time.isValid())
        return {};
    return VbDate::Make(date, time);
}

QVariant toBound(const QVariant& v)
{
    if (!v.isValid() || v.isNull()) {
        // A typed null keeps its type so the driver binds NULL.
        return v.isValid() ? v : QVariant(QMetaType::fromType<QString>());
    }
    switch (v.typeId()) {
    case QMetaType::QDateTime:
        return Database::DateText(v.toDateTime());
    case QMetaType::QDate:
        return Database::DateText(v.toDate().startOfDay());
    case QMetaType::Bool:
        return v.toBool() ? 1 : 0; // Yes/No columns hold 0 or 1; readers take any non-zero as true
    case QMetaType::QString:
        // An empty text is stored as the empty text; the driver would bind a null QString as NULL.
        return v.toString().isNull() ? QVariant(QStringLiteral("")) : v;
    default:
        return v;
    }
}

// Stored date texts already turned into local dates during one query: a local date costs a time
// zone look-up, and a result repeats its dates (every channel of one calibration, one download).
// A fixed table of slots by the date's fields, so a result of all different dates costs no
// allocation per row either.
class DateTextCache
{
public:
    // The local date of a text that holds one, else an invalid QDateTime.
    QDateTime parse(const QString& s)
    {
        const qint64 key = dateTextKey(s);
        if (key < 0)
            return {};
        if (m_slots.empty())
            m_slots.resize(size_t(1) << SlotBits); // only for a result that holds dates
        Slot& slot = m_slots[size_t(quint64(key) * 0x9E3779B97F4A7C15ULL >> (64 - SlotBits))];
        if (slot.Key != key) {
            slot.Key = key;
            slot.Date = dateOfKey(key);
        }
        return slot.Date;
    }

private:
    static constexpr int SlotBits = 10;
    struct Slot
    {
        qint64 Key = -1;
        QDateTime Date;
    };
    std::vector<Slot> m_slots;
};

QVariant fromStored(QVariant&& v, DateTextCache& dates)
{
    if (v.isNull())
        return {};
    if (v.typeId() == QMetaType::QString) {
        const QString& s = *static_cast<const QString*>(v.constData());
        if (s.size() == 19) {
            QDateTime dt = dates.parse(s);
            if (dt.isValid())
                return QVariant(std::move(dt));
        }
    }
    return std::move(v);
}

// Enough for the statements one operation repeats; a connection that runs more distinct texts
// starts its cache again.
constexpr size_t MaxStatements = 64;

} // namespace

struct Database::Statements
{
    struct Entry
    {
        QSqlQuery Query;
        qsizetype Values = 0;
    };
    std::unordered_map<QString, Entry> ByText;
};

Database::Database(const QString& path)
{
    Open(path);
}

Database::~Database()
{
    Close();
}

QString Database::DateText(const QDateTime& value)
{
    if (!value.isValid())
        return {};
    const QDate d = value.date();
    if (d.year() < 0 || d.year() > 9999)
        return value.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    // Written digit by digit: the locale's formatter costs more than the rest of a row's store.
    const QTime t = value.time();
    char text[20];
    auto put = [&text](int at, int v, int width) {
        for (int i = width - 1; i >= 0; --i, v /= 10)
            text[at + i] = char('0' + v % 10);
    };
    put(0, d.year(), 4);
    text[4] = '-';
    put(5, d.month(), 2);
    text[7] = '-';
    put(8, d.day(), 2);
    text[10] = ' ';
    put(11, t.hour(), 2);
    text[13] = ':';
    put(14, t.minute(), 2);
    text[16] = ':';
    put(17, t.second(), 2);
    return QString::fromLatin1(text, 19);
}

void Database::Open(const QString& path)
{
    if (!QFileInfo(path).isFile())
        throw DbError(DbError::CouldNotFindFile, QStringLiteral("Could not find file '%1'.").arg(path));
    openConnection(path);
}

void Database::Create(const QString& path)
{
    if (QFileInfo::exists(path))
        throw DbError(DbError::DatabaseAlreadyExists, QStringLiteral("Database already exists."));
    openConnection(path);
    // The engine makes the file on first write; make it now so it exists once Create returns.
    try {
        Execute(QStringLiteral("PRAGMA user_version = 0"));
    } catch (...) {
        Close();
        throw;
    }
}

void Database::openConnection(const QString& path)
{
    Close();
    const QString name = nextConnectionName();
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        // A lock held by another program is waited for by DatabaseBusyWait, not inside the engine.
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=0"));
        if (!db.open()) {
            const QString text = errorText(db.lastError());
            db = QSqlDatabase();
            QSqlDatabase::removeDatabase(name);
            throw DbError(DbError::EngineError, text);
        }
    }
    m_connection = name;
    m_path = path;
}

void Database::Close()
{
    if (m_connection.isEmpty())
        return;
    m_statements.reset();
    {
        QSqlDatabase db = QSqlDatabase::database(m_connection, false);
        if (db.isOpen())
            db.close();
    }
    QSqlDatabase::removeDatabase(m_connection);
    m_connection.clear();
    m_path.clear();
}

void Database::requireOpen() const
{
    if (m_connection.isEmpty())
        throw VbError(VbError::ObjectNotSet);
}

namespace {

void bindAndRun(QSqlQuery& q, const QString& sql, const QVariantList& values)
{
    for (const QVariant& v : values)
        q.addBindValue(toBound(v));
    if (!q.exec()) {
        const QSqlError error = q.lastError();
        q.finish();
        throw DbError(errorNumber(error), errorText(error), sql);
    }
}

// Qt keeps the columns of a query from its first run, so a kept query must not change its columns
// when a table changes: statements without rows, and queries that name their columns, are kept.
bool keepable(const QString& sql)
{
    const QStringView text = QStringView(sql).trimmed();
    // A store session sets and releases a savepoint around each record.
    for (const char* verb : {"INSERT", "UPDATE", "DELETE", "SAVEPOINT", "RELEASE"})
        if (text.startsWith(QLatin1String(verb), Qt::CaseInsensitive))
            return true;
    return text.startsWith(QLatin1String("SELECT"), Qt::CaseInsensitive) && !text.contains(u'*');
}

} // namespace

QSqlQuery Database::prepared(const QString& sql) const
{
    QSqlQuery q(QSqlDatabase::database(m_connection, false));
    q.setForwardOnly(true);
    if (!q.prepare(sql))
        throw DbError(errorNumber(q.lastError()), errorText(q.lastError()), sql);
    return q;
}

QSqlQuery& Database::statement(const QString& sql, const QVariantList& values, QSqlQuery& single)
{
    requireOpen();
    return *whileBusy([&] {
        try {
            return &statementOnce(sql, values, single);
        } catch (const DbError&) {
            // A statement that failed is prepared afresh by the next try.
            if (m_statements)
                m_statements->ByText.erase(sql);
            throw;
        }
    });
}

QSqlQuery& Database::statementOnce(const QString& sql, const QVariantList& values, QSqlQuery& single)
{
    QSqlQuery* q = &single;
    if (keepable(sql)) {
        if (!m_statements)
            m_statements = std::make_shared<Statements>();
        auto& cache = m_statements->ByText;
        auto it = cache.find(sql);
        if (it == cache.end() || it->second.Values != values.size()) {
            if (it != cache.end())
                cache.erase(it);
            if (cache.size() >= MaxStatements)
                cache.clear();
            it = cache.emplace(sql, Statements::Entry{prepared(sql), values.size()}).first;
        }
        q = &it->second.Query;
    } else {
        single = prepared(sql);
    }
    bindAndRun(*q, sql, values);
    return *q;
}

int Database::Execute(const QString& sql, const QVariantList& values)
{
    QSqlQuery single;
    QSqlQuery& q = statement(sql, values, single);
    const int changed = q.numRowsAffected();
    // A statement left running would hold its lock and block the commit.
    q.finish();
    return changed;
}

Recordset Database::OpenRecordset(const QString& sql, const QVariantList& values)
{
    QSqlQuery single;
    QSqlQuery& q = statement(sql, values, single);
    const QSqlRecord rec = q.record();
    QStringList names;
    names.reserve(rec.count());
    for (int i = 0; i < rec.count(); ++i)
        names.append(rec.fieldName(i));
    QVariantList fields;
    int rows = 0;
    DateTextCache dates;
    while (q.next()) {
        for (int i = 0; i < names.size(); ++i)
            fields.append(fromStored(q.value(i), dates));
        ++rows;
    }
    const QSqlError error = q.lastError();
    q.finish();
    if (error.isValid())
        throw DbError(errorNumber(error), errorText(error), sql);
    return Recordset(std::move(names), std::move(fields), rows);
}

// A transaction takes the write lock when it begins: one that only asked for it at its first write
// could find another program's lock there and could not wait for it without a deadlock.
void Database::BeginTrans()
{
    requireOpen();
    Execute(QStringLiteral("BEGIN IMMEDIATE;"));
}

void Database::CommitTrans()
{
    requireOpen();
    // A commit that finds readers of another program still active is tried again, as any statement.
    Execute(QStringLiteral("COMMIT;"));
}

void Database::Rollback()
{
    requireOpen();
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    if (!db.rollback())
        throw DbError(DbError::EngineError, errorText(db.lastError()));
}

DbTransaction::DbTransaction(Database& db) : m_db(db)
{
    m_db.BeginTrans();
}

DbTransaction::~DbTransaction()
{
    if (!m_open)
        return;
    try {
        m_db.Rollback();
    } catch (...) {
        // Unwinding already; a failed rollback leaves SQLite to discard the transaction on close.
    }
}

void DbTransaction::Commit()
{
    m_db.CommitTrans();
    m_open = false;
}

void DbTransaction::Rollback()
{
    m_open = false;
    m_db.Rollback();
}
