/*
 * Wraps one SQLite connection behind a recursive mutex so that the servers' worker threads run
 * statements one at a time. open configures the connection. exec, query and scalar each prepare
 * their statement through a helper that binds QVariant values by type, and rows come back as
 * QVariant lists converted per column type. The mutex is recursive so that a transaction body can
 * call exec and query while the transaction already holds it.
 */
#include "sandbox/SandboxStore.h"

#include "sandbox/SandboxLog.h"

#include <sqlite3.h>

SandboxStore::~SandboxStore()
{
    if (m_db)
        sqlite3_close(m_db);
}

bool SandboxStore::open(const QString& fileName, QString* error)
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    // On failure SQLite may still have allocated a handle, so the message is read from that handle
    // before it is closed and cleared.
    if (sqlite3_open_v2(fileName.toUtf8().constData(), &m_db,
            SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX, nullptr)
        != SQLITE_OK) {
        if (error)
            *error = QString::fromUtf8(sqlite3_errmsg(m_db));
        sqlite3_close(m_db);
        m_db = nullptr;
        return false;
    }
    // Waits up to 5000 ms for a lock held by another connection instead of failing at once with
    // SQLITE_BUSY.
    sqlite3_busy_timeout(m_db, 5000);
    execRaw("PRAGMA journal_mode=WAL");
    execRaw("PRAGMA foreign_keys=ON");
    return true;
}

void SandboxStore::execRaw(const char* sql)
{
    char* message = nullptr;
    if (sqlite3_exec(m_db, sql, nullptr, nullptr, &message) != SQLITE_OK) {
        SandboxLog::line(QStringLiteral("sqlite: %1: %2").arg(QString::fromUtf8(sql), QString::fromUtf8(message)));
        sqlite3_free(message);
    }
}

namespace {

sqlite3_stmt* prepare(sqlite3* db, const char* sql, const QVariantList& binds)
{
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) != SQLITE_OK) {
        SandboxLog::line(
            QStringLiteral("sqlite: %1: %2").arg(QString::fromUtf8(sql), QString::fromUtf8(sqlite3_errmsg(db))));
        return nullptr;
    }
    // SQLite numbers its parameters from 1, hence i + 1. Bool is bound as the integer 0 or 1.
    for (int i = 0; i < binds.size(); ++i) {
        const QVariant& v = binds.at(i);
        switch (v.type()) {
        case QVariant::Invalid:
            sqlite3_bind_null(stmt, i + 1);
            break;
        case QVariant::Int:
        case QVariant::LongLong:
        case QVariant::UInt:
        case QVariant::ULongLong:
        case QVariant::Bool:
            sqlite3_bind_int64(stmt, i + 1, v.toLongLong());
            break;
        case QVariant::Double:
            sqlite3_bind_double(stmt, i + 1, v.toDouble());
            break;
        default: {
            const QByteArray text = v.toString().toUtf8();
            // SQLITE_TRANSIENT makes SQLite copy the bytes, which is needed because text is freed
            // at the end of this block.
            sqlite3_bind_text(stmt, i + 1, text.constData(), text.size(), SQLITE_TRANSIENT);
        }
        }
    }
    return stmt;
}

QVariant column(sqlite3_stmt* stmt, int i)
{
    switch (sqlite3_column_type(stmt, i)) {
    case SQLITE_INTEGER:
        return QVariant(qint64(sqlite3_column_int64(stmt, i)));
    case SQLITE_FLOAT:
        return QVariant(sqlite3_column_double(stmt, i));
    case SQLITE_NULL:
        return QVariant();
    default:
        // Passes the byte count, so text holding NUL bytes is kept whole.
        return QVariant(QString::fromUtf8(
            reinterpret_cast<const char*>(sqlite3_column_text(stmt, i)), sqlite3_column_bytes(stmt, i)));
    }
}

} // namespace

qint64 SandboxStore::exec(const char* sql, const QVariantList& binds)
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    sqlite3_stmt* stmt = prepare(m_db, sql, binds);
    if (!stmt)
        return -1;
    // Steps only once. A statement that returns rows counts as success, but only its first row is
    // produced; query is the way to read rows.
    const int rc = sqlite3_step(stmt);
    sqlite3_finalize(stmt);
    if (rc != SQLITE_DONE && rc != SQLITE_ROW) {
        SandboxLog::line(
            QStringLiteral("sqlite: %1: %2").arg(QString::fromUtf8(sql), QString::fromUtf8(sqlite3_errmsg(m_db))));
        return -1;
    }
    // For a statement that inserts nothing, this still returns the id of the connection's most
    // recent insert.
    return sqlite3_last_insert_rowid(m_db);
}

QVector<SandboxStore::Row> SandboxStore::query(const char* sql, const QVariantList& binds)
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    QVector<Row> rows;
    sqlite3_stmt* stmt = prepare(m_db, sql, binds);
    if (!stmt)
        return rows;
    const int columns = sqlite3_column_count(stmt);
    while (sqlite3_step(stmt) == SQLITE_ROW) {
        Row row;
        row.reserve(columns);
        for (int i = 0; i < columns; ++i)
            row.append(column(stmt, i));
        rows.append(row);
    }
    sqlite3_finalize(stmt);
    return rows;
}

QVariant SandboxStore::scalar(const char* sql, const QVariantList& binds)
{
    const QVector<Row> rows = query(sql, binds);
    if (rows.isEmpty() || rows.first().isEmpty())
        return QVariant();
    return rows.first().first();
}
