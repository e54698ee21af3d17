/*
 * Keeps server replies in a SQLite file of its own, opened through a connection named after the
 * object's address, so it never shares the main settings connection. The constructor opens the
 * file and, if an existing file is damaged, replaces it with a fresh one. While the store is
 * closed, lookup, save, savedReplies and totalBytes all return an empty entry, false, an empty
 * list or zero. save writes one row and then calls trim(), which deletes the oldest rows until the
 * summed sizes fit the bound. Key::of builds the key, and Key::text() is the table's primary key.
 */
#include "app/ContentStore.h"

#include "LNTools/LNLogCategories.h"
#include "app/MainDBContext.h"

#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUrl>

const char* const ContentStore::kFileName = "ZiRUziz.content";

namespace {
const QString kDriver = QStringLiteral("QSQLITE");

bool isVolatileField(const QString& name)
{
    // Exact, case-sensitive matches only: "Token" would stay in the key.
    static const QStringList names { QStringLiteral("token"), QStringLiteral("sign"), QStringLiteral("signature"),
        QStringLiteral("time"), QStringLiteral("timestamp") };
    return names.contains(name);
}

// SQLite keeps a null text as NULL: an empty user or field list is still a value.
QString valueOf(const QString& text)
{
    return text.isNull() ? QString(QLatin1String("")) : text;
}

QString encoded(const QString& text)
{
    // Percent-encoding keeps '=', '&' and '|' inside names or values from reading as separators:
    // "a&b" becomes "a%26b".
    return QString::fromLatin1(QUrl::toPercentEncoding(text));
}
} // namespace

ContentStore::Key ContentStore::Key::of(
    const QString& user, const QString& endpoint, const QMap<QString, QString>& fields)
{
    QStringList parts;
    // QMap iterates in key order, so the same fields in any insertion order give one string:
    // {id:7, token:x, page:2} gives "id=7&page=2".
    for (auto it = fields.cbegin(); it != fields.cend(); ++it)
        if (!isVolatileField(it.key()))
            parts << encoded(it.key()) + QLatin1Char('=') + encoded(it.value());
    return { user, endpoint, parts.join(QLatin1Char('&')) };
}

QString ContentStore::Key::text() const
{
    // With user "ann", endpoint "pc/list" and fields "id=7", the result is "ann|pc/list?id=7"; the
    // endpoint is not encoded.
    return encoded(user) + QLatin1Char('|') + endpoint + QLatin1Char('?') + fields;
}

ContentStore* ContentStore::instance()
{
    // Created on the first call and never deleted.
    static ContentStore* store = new ContentStore(defaultPath());
    return store;
}

QString ContentStore::defaultPath()
{
    return QFileInfo(MainDBContext::databasePath()).absolutePath() + QLatin1Char('/') + QLatin1String(kFileName);
}

ContentStore::ContentStore(const QString& path, qint64 maxBytes)
    : m_strPath(path)
    , m_strConnection(QStringLiteral("xw-content-%1").arg(quintptr(this), 0, 16))
    , m_nMaxBytes(maxBytes)
{
    m_bOpen = open();
    // Only an existing file that fails to open is moved aside; a path that cannot be created
    // leaves the store closed.
    if (!m_bOpen && QFileInfo::exists(m_strPath)) {
        // Not a store, or a damaged one: keep it for support and start afresh.
        qCWarning(lcOffline) << "the content store is damaged; starting with an empty one";
        // The failed connection must go before open() adds one under the same name again.
        QSqlDatabase::removeDatabase(m_strConnection);
        m_strMovedAside = MainDBContext::moveAside(m_strPath);
        // If the move fails, no second attempt is made and the store stays closed for this run.
        if (!m_strMovedAside.isEmpty())
            m_bOpen = open();
    }
    if (!m_bOpen)
        qCWarning(lcOffline) << "no content store this run:" << m_strPath;
}

ContentStore::~ContentStore()
{
    {
        QSqlDatabase db = QSqlDatabase::database(m_strConnection, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(m_strConnection);
}

bool ContentStore::open()
{
    // A new file is created empty and owner-only before SQLite first writes to it.
    MainDBContext::restrictToOwner(m_strPath);
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(kDriver, m_strConnection);
        db.setDatabaseName(m_strPath);
        if (!db.open()) {
            qCWarning(lcOffline) << "cannot open the content store:" << db.lastError().text();
            return false;
        }
    }
    // On failure the connection is closed but stays registered; the constructor removes it before
    // it retries.
    if (isDamaged() || !createTables()) {
        QSqlDatabase::database(m_strConnection, false).close();
        return false;
    }
    return true;
}

bool ContentStore::isDamaged()
{
    QSqlQuery query(QSqlDatabase::database(m_strConnection, false));
    if (!query.exec(QStringLiteral("pragma quick_check;")))
        return true;
    // A healthy file answers a single "ok" row; any other first row means damage, and no row
    // counts as healthy.
    return query.next() && query.value(0).toString() != QLatin1String("ok");
}

bool ContentStore::createTables()
{
    QSqlQuery query(QSqlDatabase::database(m_strConnection, false));
    // Only takes effect on a new file: there, trimmed replies give their pages back.
    query.exec(QStringLiteral("pragma auto_vacuum = FULL;"));
    const bool ok = query.exec(QStringLiteral("CREATE TABLE IF NOT EXISTS replies ("
                                              "key TEXT PRIMARY KEY, user TEXT NOT NULL, endpoint TEXT NOT NULL, "
                                              "fields TEXT NOT NULL, body BLOB NOT NULL, size INTEGER NOT NULL, "
                                              "saved_at INTEGER NOT NULL)"))
        && query.exec(QStringLiteral("CREATE INDEX IF NOT EXISTS replies_saved_at ON replies (saved_at)"))
        && query.exec(QStringLiteral("CREATE INDEX IF NOT EXISTS replies_user_endpoint ON replies (user, endpoint)"));
    if (!ok)
        qCWarning(lcOffline) << "content store tables:" << query.lastError().text();
    return ok;
}

ContentStore::Entry ContentStore::lookup(const Key& key) const
{
    Entry entry;
    if (!m_bOpen)
        return entry;
    QSqlQuery query(QSqlDatabase::database(m_strConnection, false));
    // Matches both the full key text and the user column.
    query.prepare(QStringLiteral("SELECT body, saved_at FROM replies WHERE key = ? AND user = ?"));
    query.addBindValue(key.text());
    query.addBindValue(valueOf(key.user));
    // With no row, savedAt stays default-constructed, so the entry reports isValid() false.
    if (!query.exec() || !query.next())
        return entry;
    entry.user = key.user;
    entry.endpoint = key.endpoint;
    entry.fields = key.fields;
    entry.body = query.value(0).toByteArray();
    entry.savedAt = QDateTime::fromMSecsSinceEpoch(query.value(1).toLongLong());
    return entry;
}

bool ContentStore::save(const Key& key, const QByteArray& body, const QDateTime& savedAt)
{
    // A body larger than the whole bound is refused here instead of being saved and then trimmed
    // away.
    if (!m_bOpen || body.size() > m_nMaxBytes)
        return false;
    QSqlQuery query(QSqlDatabase::database(m_strConnection, false));
    query.prepare(QStringLiteral("INSERT OR REPLACE INTO replies (key, user, endpoint, fields, body, size, saved_at) "
                                 "VALUES (?, ?, ?, ?, ?, ?, ?)"));
    query.addBindValue(key.text());
    query.addBindValue(valueOf(key.user));
    query.addBindValue(valueOf(key.endpoint));
    query.addBindValue(valueOf(key.fields));
    query.addBindValue(body);
    // The size is stored in its own column, so totalBytes() and trim() can sum it without reading
    // bodies.
    query.addBindValue(body.size());
    query.addBindValue(savedAt.toMSecsSinceEpoch());
    if (!query.exec()) {
        qCWarning(lcOffline) << "cannot save a reply:" << query.lastError().text();
        return false;
    }
    // Runs after every successful save; a reply saved with an old savedAt sorts early and can be
    // among the first rows deleted.
    trim();
    return true;
}

QList<ContentStore::Entry> ContentStore::savedReplies(const QString& user, const QString& endpoint) const
{
    QList<Entry> entries;
    if (!m_bOpen)
        return entries;
    QSqlQuery query(QSqlDatabase::database(m_strConnection, false));
    query.prepare(QStringLiteral(
        "SELECT fields, body, saved_at FROM replies WHERE user = ? AND endpoint = ? ORDER BY saved_at DESC"));
    query.addBindValue(valueOf(user));
    query.addBindValue(valueOf(endpoint));
    if (!query.exec())
        return entries;
    while (query.next())
        entries.append({ user, endpoint, query.value(0).toString(), query.value(1).toByteArray(),
            QDateTime::fromMSecsSinceEpoch(query.value(2).toLongLong()) });
    return entries;
}

qint64 ContentStore::totalBytes() const
{
    if (!m_bOpen)
        return 0;
    QSqlQuery query(QSqlDatabase::database(m_strConnection, false));
    // COALESCE turns the NULL sum of an empty table into 0.
    if (!query.exec(QStringLiteral("SELECT COALESCE(SUM(size), 0) FROM replies")) || !query.next())
        return 0;
    return query.value(0).toLongLong();
}

void ContentStore::setMaxBytes(qint64 bytes)
{
    // A lower bound trims at once; a higher one removes nothing.
    m_nMaxBytes = bytes;
    trim();
}

void ContentStore::trim()
{
    qint64 total = totalBytes();
    if (total <= m_nMaxBytes)
        return;
    QSqlDatabase db = QSqlDatabase::database(m_strConnection, false);
    QSqlQuery oldest(db);
    // rowid breaks ties in saved_at by insertion order.
    if (!oldest.exec(QStringLiteral("SELECT key, size FROM replies ORDER BY saved_at ASC, rowid ASC")))
        return;
    QStringList doomed;
    // With a total of 250 MB, a bound of 200 MB and oldest rows of 30 and 40 MB, the first row
    // leaves 220 MB and the second 180 MB, so two rows are chosen.
    while (total > m_nMaxBytes && oldest.next()) {
        doomed << oldest.value(0).toString();
        total -= oldest.value(1).toLongLong();
    }
    // Ends the read before the deletes run on the same connection.
    oldest.finish();
    // All chosen rows are deleted under one commit.
    db.transaction();
    QSqlQuery remove(db);
    remove.prepare(QStringLiteral("DELETE FROM replies WHERE key = ?"));
    for (const QString& key : qAsConst(doomed)) {
        remove.addBindValue(key);
        remove.exec();
    }
    db.commit();
    qCInfo(lcOffline) << "content store trimmed by" << doomed.size() << "replies";
}
