#include "platform/Database.h"
#include "platform/VbDate.h"

#include <QAtomicInteger>
#include <QDateTime>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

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

// A stored date text "yyyy-MM-dd HH:mm:ss" as a local QDateTime; an invalid one for any other text.
QDateTime parseDateText(const QString& s)
{
    if (s.size() != 19 || s[4] != u'-' || s[7] != u'-' || s[10] != u' ' || s[13] != u':' || s[16] != u':')
        return {};
    const QChar* p = s.constData();
    const int y = digits(p, 4), mo = digits(p + 5, 2), d = digits(p + 8, 2);
    const int h = digits(p + 11, 2), mi = digits(p + 14, 2), sec = digits(p + 17, 2);
    if (y < 0 || mo < 0 || d < 0 || h < 0 || mi < 0 || sec < 0)
        return {};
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
    default:
        return v;
    }
}

QVariant fromStored(const QVariant& v)
{
    if (v.isNull())
        return {};
    if (v.typeId() == QMetaType::QString) {
        const QString s = v.toString();
        if (s.size() == 19) {
            const QDateTime dt = parseDateText(s);
            if (dt.isValid())
                return dt;
        }
    }
    return v;
}

QSqlQuery prepare(const QString& connection, const QString& sql, const QVariantList& values)
{
    QSqlQuery q(QSqlDatabase::database(connection, false));
    q.setForwardOnly(true);
    if (!q.prepare(sql))
        throw DbError(DbError::EngineError, errorText(q.lastError()), sql);
    for (const QVariant& v : values)
        q.addBindValue(toBound(v));
    if (!q.exec())
        throw DbError(DbError::EngineError, errorText(q.lastError()), sql);
    return q;
}

} // namespace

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
    return value.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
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

int Database::Execute(const QString& sql, const QVariantList& values)
{
    requireOpen();
    QSqlQuery q = prepare(m_connection, sql, values);
    return q.numRowsAffected();
}

DbStatement Database::Prepare(const QString& sql)
{
    requireOpen();
    auto q = std::make_unique<QSqlQuery>(QSqlDatabase::database(m_connection, false));
    q->setForwardOnly(true);
    if (!q->prepare(sql))
        throw DbError(DbError::EngineError, errorText(q->lastError()), sql);
    return DbStatement(std::move(q), sql);
}

DbStatement::DbStatement(std::unique_ptr<QSqlQuery> query, QString sql) : m_query(std::move(query)), m_sql(std::move(sql))
{
    QChar quote;
    for (const QChar c : m_sql) {
        if (!quote.isNull())
            quote = c == quote ? QChar() : quote;
        else if (c == u'\'' || c == u'"')
            quote = c;
        else if (c == u'?')
            ++m_placeholders;
    }
}

DbStatement::DbStatement(DbStatement&&) noexcept = default;
DbStatement& DbStatement::operator=(DbStatement&&) noexcept = default;
DbStatement::~DbStatement() = default;

int DbStatement::Execute(const QVariantList& values)
{
    // A value left out would silently keep the one of the run before.
    if (values.size() != m_placeholders)
        throw DbError(DbError::EngineError,
                      QStringLiteral("%1 values for %2 placeholders").arg(values.size()).arg(m_placeholders), m_sql);
    for (int i = 0; i < values.size(); ++i)
        m_query->bindValue(i, toBound(values[i]));
    if (!m_query->exec())
        throw DbError(DbError::EngineError, errorText(m_query->lastError()), m_sql);
    return m_query->numRowsAffected();
}

Recordset Database::OpenRecordset(const QString& sql, const QVariantList& values)
{
    requireOpen();
    QSqlQuery q = prepare(m_connection, sql, values);
    const QSqlRecord rec = q.record();
    QStringList names;
    names.reserve(rec.count());
    for (int i = 0; i < rec.count(); ++i)
        names.append(rec.fieldName(i));
    QList<QVariantList> rows;
    while (q.next()) {
        QVariantList row;
        row.reserve(names.size());
        for (int i = 0; i < names.size(); ++i)
            row.append(fromStored(q.value(i)));
        rows.append(std::move(row));
    }
    if (q.lastError().isValid())
        throw DbError(DbError::EngineError, errorText(q.lastError()), sql);
    return Recordset(std::move(names), std::move(rows));
}

void Database::BeginTrans()
{
    requireOpen();
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    if (!db.transaction())
        throw DbError(DbError::EngineError, errorText(db.lastError()));
}

void Database::CommitTrans()
{
    requireOpen();
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    if (!db.commit())
        throw DbError(DbError::EngineError, errorText(db.lastError()));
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
