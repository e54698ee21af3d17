/*
 * Owns the default Qt SQL connection to the settings file, together with a mutex-guarded in-memory
 * copy of its name/value table. At start-up, openAtStartup() or openDatabase() opens the file
 * owner-only and calls checkTables(). checkTables() brings the schema up to CurrentVersion, one
 * transaction per step, and then loads every row into m_mapCache. openAtStartup() also moves a
 * damaged file aside with its journals and builds a fresh one. After that, getValue reads only the
 * cache, while setValue and removeValue write the table first and change the cache only on
 * success. closeDatabase() clears the ready flag and the cache before dropping the connection.
 */
#include "app/MainDBContext.h"

#include "LNTools/LNAppPaths.h"
#include "LNTools/LNLogCategories.h"
#include "LNTools/LNTool.h"
#include "LNTools/platform/LNPlatform.h"
#include "app/TblAppConfig.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QMutexLocker>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

namespace {
// The version table holds one row per name; the Ver of the kEngineName row is the schema version
// checkTables() upgrades from.
const QString kVersionTable = QStringLiteral("TableVersion");
const QString kEngineName = QStringLiteral("DBEngine");
// The SQLite driver ignores it; kept so a build with an enciphering driver opens the same file.
const QString kDbPassword = QStringLiteral("kiwi5820417396");
} // namespace

MainDBContext::MainDBContext(QObject* parent)
    : QObject(parent)
{ }

MainDBContext* MainDBContext::instance()
{
    // Creation happens under the lock on the first call; the object is never deleted.
    static QMutex creationLock;
    static MainDBContext* s_pInstance = nullptr;
    if (!s_pInstance) {
        QMutexLocker locker(&creationLock);
        if (!s_pInstance)
            s_pInstance = new MainDBContext();
    }
    return s_pInstance;
}

QString MainDBContext::databasePath()
{
    return LNAppPaths::dataFile(QStringLiteral("ZiRUziz.dat"));
}

QString MainDBContext::defaultVideoCachePath()
{
    // Installed copies keep the cache under the cache folder; portable ones keep it beside the
    // executable, through pathBesideExecutable() when appDirPath() is empty.
    if (!LNAppPaths::isPortable())
        return LNAppPaths::cacheFolder() + QStringLiteral("/videocache");
    const QString folder = LNTool::appDirPath();
    if (folder.isEmpty())
        return LNTool::pathBesideExecutable(QStringLiteral("videocache"));
    return folder + QLatin1Char(LNPlatform::pathSeparator()) + QStringLiteral("videocache");
}

bool MainDBContext::openConnection(QString* error)
{
    // Reuses an already registered default connection, for instance after closeDatabase() on the
    // damage path, instead of adding a second one.
    QSqlDatabase db = QSqlDatabase::contains(QLatin1String(QSqlDatabase::defaultConnection))
        ? QSqlDatabase::database(QLatin1String(QSqlDatabase::defaultConnection), false)
        : QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"));
    // Runs before open() so a file SQLite is about to create already exists owner-only.
    restrictToOwner(databasePath());
    db.setDatabaseName(databasePath());
    db.setPassword(kDbPassword);
    if (!db.open()) {
        const QString text = db.lastError().text();
        qCWarning(lcDb) << "cannot open" << databasePath() << text;
        // The error output is optional; the text is logged either way.
        if (error)
            *error = text;
        return false;
    }
    return true;
}

void MainDBContext::restrictToOwner(const QString& path)
{
    QFile file(path);
    if (!file.exists()) {
        // Empty and owner-only before SQLite writes the first byte; SQLite's journal
        // takes the same permissions.
        if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            return;
        file.close();
    }
    const QFileDevice::Permissions now = file.permissions();
    // Read is always kept and write only if the owner had it, so a read-only file stays read-only;
    // group and other bits are dropped, e.g. rw-r--r-- becomes rw-------.
    QFileDevice::Permissions owner = QFileDevice::ReadOwner | QFileDevice::ReadUser;
    if (now & QFileDevice::WriteOwner)
        owner |= QFileDevice::WriteOwner | QFileDevice::WriteUser;
    if (now != owner && !file.setPermissions(owner))
        qCWarning(lcDb) << "cannot restrict the settings file to its owner";
}

QString MainDBContext::moveAside(const QString& path)
{
    const QString target
        = path + QStringLiteral(".broken-") + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    // A file left by an earlier move in the same second would block the rename, so it is removed
    // first.
    QFile::remove(target);
    if (!QFile::rename(path, target)) {
        qCWarning(lcDb) << "cannot move the damaged settings file aside";
        return QString();
    }
    // A journal left beside it belongs to the old file; it must not be replayed into the new one.
    for (const char* suffix : { "-journal", "-wal", "-shm" }) {
        const QString journal = path + QLatin1String(suffix);
        // A journal that cannot be renamed is deleted, so the fresh file starts without it.
        if (QFile::exists(journal) && !QFile::rename(journal, target + QLatin1String(suffix)))
            QFile::remove(journal);
    }
    // The new name; an empty string means the file was not moved.
    return target;
}

bool MainDBContext::fileIsDamaged()
{
    QMutexLocker locker(&m_mutex);
    QSqlQuery query(QSqlDatabase::database());
    if (!query.exec(QStringLiteral("pragma quick_check;"))) {
        // SQLITE_CORRUPT (11) and SQLITE_NOTADB (26), primary or extended.
        const int primary = query.lastError().nativeErrorCode().toInt() & 0xff;
        return primary == 11 || primary == 26;
    }
    return query.next() && query.value(0).toString() != QLatin1String("ok");
}

MainDBContext::StartupOpen MainDBContext::openAtStartup()
{
    StartupOpen result;
    if (!openConnection(&result.error)) {
        // Tells callers the file could not be opened at all, as distinct from a bad schema.
        result.connectionFailed = true;
        return result;
    }
    if (!instance()->checkTables()) {
        // A checkTables() failure without damage leaves the file where it is and reports the
        // generic error.
        if (!instance()->fileIsDamaged()) {
            result.error = QStringLiteral("checkTables failed");
            return result;
        }
        qCWarning(lcDb) << "the settings file is damaged; starting with fresh settings";
        // The connection is dropped before the rename so it no longer holds the file.
        closeDatabase();
        result.movedAsideTo = moveAside(databasePath());
        // Any failing retry leaves ok false; the error keeps the connection's text when there is
        // one.
        if (result.movedAsideTo.isEmpty() || !openConnection(&result.error) || !instance()->checkTables()) {
            if (result.error.isEmpty())
                result.error = QStringLiteral("checkTables failed");
            return result;
        }
    }
    // Recorded because a read-only file still opens: checkTables() writes nothing when the file is
    // current.
    result.writable = QFileInfo(databasePath()).isWritable();
    result.ok = true;
    return result;
}

bool MainDBContext::openDatabase(QString* error)
{
    // Same steps as openAtStartup() without the damage recovery.
    if (!openConnection(error))
        return false;
    if (!instance()->checkTables()) {
        if (error)
            *error = QStringLiteral("checkTables failed");
        return false;
    }
    return true;
}

void MainDBContext::closeDatabase()
{
    {
        QMutexLocker locker(&instance()->m_mutex);
        instance()->m_bReady = false;
        instance()->m_mapCache.clear();
        // With no connection registered, only the flag and the cache are reset.
        if (!QSqlDatabase::contains(QLatin1String(QSqlDatabase::defaultConnection)))
            return;
        QSqlDatabase::database(QLatin1String(QSqlDatabase::defaultConnection), false).close();
    }
    // Runs after the block so no handle to the connection is still alive.
    QSqlDatabase::removeDatabase(QLatin1String(QSqlDatabase::defaultConnection));
}

bool MainDBContext::isReady() const
{
    QMutexLocker locker(&m_mutex);
    return m_bReady;
}

bool MainDBContext::execSql(QSqlQuery& query, const QString& sql)
{
    // Releases a previous result so the query object can run again. An empty sql runs the prepared
    // statement; otherwise sql runs directly.
    if (query.isActive())
        query.finish();
    const bool ok = sql.isEmpty() ? query.exec() : query.exec(sql);
    if (!ok)
        qCWarning(lcDb).noquote() << query.lastError().text() << "in" << query.lastQuery();
    return ok;
}

bool MainDBContext::checkTables()
{
    QMutexLocker locker(&m_mutex);
    // Reset at entry, so any failure below leaves the context not ready and lists no applied
    // steps.
    m_bReady = false;
    m_listAppliedSteps.clear();
    QSqlQuery query(QSqlDatabase::database());

    query.prepare(QStringLiteral("select name from sqlite_master where type = 'table' and name = ?;"));
    query.addBindValue(kVersionTable);
    if (!execSql(query))
        return false;
    // A new or empty file gets its version table here.
    if (!query.next()) {
        const QString create = QStringLiteral("create table ") + kVersionTable + QStringLiteral(" (")
            + QStringLiteral("ID integer primary key,") + QStringLiteral("Name text not null unique,")
            + QStringLiteral("Ver integer not null") + QStringLiteral(");");
        if (!execSql(query, create))
            return false;
    }

    int version = 0;
    query.prepare(QStringLiteral("select Ver from %1 where Name = ?").arg(kVersionTable));
    query.addBindValue(kEngineName);
    if (!execSql(query))
        return false;
    if (query.next()) {
        version = query.value(0).toInt();
    } else {
        query.prepare(QStringLiteral("insert into %1(Name, Ver) values(?, 0)").arg(kVersionTable));
        query.addBindValue(kEngineName);
        if (!execSql(query))
            return false;
    }

    // Steps run in order from the stored version up to CurrentVersion - 1, and each one that
    // commits adds its target version; from 0 they add 1, 2 and so on. A failing step stops the
    // loop before the version row changes, so the next start resumes at that step.
    for (int from = version; from < CurrentVersion; ++from) {
        if (!runUpgradeStep(from))
            return false;
        m_listAppliedSteps.append(from + 1);
    }

    // Written only when it changes: a settings file that is up to date is not touched, so a
    // read-only one still opens.
    if (version < CurrentVersion) {
        query.prepare(QStringLiteral("update %1 set Ver=? where Name=?").arg(kVersionTable));
        query.addBindValue(int(CurrentVersion));
        query.addBindValue(kEngineName);
        if (!execSql(query))
            return false;
    }

    m_bReady = true;
    return loadAll();
}

// Each step runs in one transaction: a step that fails leaves nothing behind, so the
// next start can run it again instead of tripping over half of its rows.
bool MainDBContext::runUpgradeStep(int fromVersion)
{
    QSqlDatabase db = QSqlDatabase::database();
    const QString table = TblAppConfig::tableName();
    if (!db.transaction()) {
        qCWarning(lcDb) << "cannot begin upgrade step" << fromVersion + 1 << db.lastError().text();
        return false;
    }
    QSqlQuery query(db);
    bool ok = false;
    switch (fromVersion) {
    case 0:
        ok = execSql(query,
            QStringLiteral("create table if not exists ") + table + QStringLiteral("(")
                + QStringLiteral("Name text primary key,") + QStringLiteral("Value text not null")
                + QStringLiteral(");"));
        break;
    case 1: {
        // A key that is already there (a cache folder chosen before this step existed)
        // keeps the user's value; only missing defaults are added.
        const QList<QPair<QString, QString>> defaults {
            { QStringLiteral("VideoLocalCacheHint"), QStringLiteral("1") },
            { QStringLiteral("VideoLocalCachePath"), defaultVideoCachePath() },
        };
        ok = true;
        for (const auto& row : defaults) {
            // "insert or ignore" leaves a key that is already present untouched.
            query.prepare(QStringLiteral("insert or ignore into ") + table + QStringLiteral(" values(?, ?);"));
            query.addBindValue(row.first);
            query.addBindValue(row.second);
            if (!execSql(query)) {
                ok = false;
                break;
            }
        }
        break;
    }
    default:
        // A version with no step leaves ok false, so the transaction is rolled back and the
        // upgrade stops.
        qCWarning(lcDb) << "no upgrade step from version" << fromVersion;
        break;
    }
    // Releases the statement before commit.
    query.finish();
    if (ok && db.commit())
        return true;
    qCWarning(lcDb) << "upgrade step" << fromVersion + 1 << "failed" << db.lastError().text();
    db.rollback();
    return false;
}

bool MainDBContext::loadAll()
{
    QMutexLocker locker(&m_mutex);
    QSqlQuery query(QSqlDatabase::database());
    if (!execSql(query, QStringLiteral("select * from %1;").arg(TblAppConfig::tableName())))
        return false;
    // The cache is cleared only after the select succeeds, so a failed reload keeps the old
    // values.
    m_mapCache.clear();
    while (query.next())
        m_mapCache.insert(query.value(0).toString(), query.value(1));
    return true;
}

QVariant MainDBContext::getValue(const QString& key, const QVariant& defaultValue) const
{
    QMutexLocker locker(&m_mutex);
    const auto it = m_mapCache.constFind(key);
    // Reads only the cache; an absent key returns defaultValue without touching the file.
    return it == m_mapCache.constEnd() ? defaultValue : it.value();
}

bool MainDBContext::setValue(const QString& key, const QVariant& value)
{
    QMutexLocker locker(&m_mutex);
    // Stored as text; the cache keeps the same text so a value reads back alike before
    // and after a restart.
    QString text = value.toString();
    // A null string would bind as SQL NULL, which "Value text not null" refuses.
    if (text.isNull())
        text = QStringLiteral("");
    const QString table = TblAppConfig::tableName();
    QSqlQuery query(QSqlDatabase::database());
    // Looks the key up first, then updates an existing row or inserts a new one.
    query.prepare(QStringLiteral("select Value from %1 where Name=?").arg(table));
    query.addBindValue(key);
    if (!execSql(query))
        return false;
    const bool exists = query.next();
    if (exists) {
        query.prepare(QStringLiteral("update %1 set Value=? where Name=?;").arg(table));
        query.addBindValue(text);
        query.addBindValue(key);
    } else {
        query.prepare(QStringLiteral("insert into %1 values (?, ?)").arg(table));
        query.addBindValue(key);
        query.addBindValue(text);
    }
    if (!execSql(query))
        return false;
    // Reached only when the write succeeded, so the cache never holds a value the file lacks.
    m_mapCache.insert(key, text);
    return true;
}

bool MainDBContext::removeValue(const QString& key)
{
    QMutexLocker locker(&m_mutex);
    const QString table = TblAppConfig::tableName();
    QSqlQuery query(QSqlDatabase::database());
    query.prepare(QStringLiteral("select Value from %1 where Name=?").arg(table));
    query.addBindValue(key);
    if (!execSql(query))
        return false;
    if (query.next()) {
        query.prepare(QStringLiteral("delete from %1 where Name=?;").arg(table));
        query.addBindValue(key);
        if (!execSql(query))
            return false;
    }
    // Removing an absent key still succeeds and drops any cache entry.
    m_mapCache.remove(key);
    return true;
}

QList<int> MainDBContext::appliedUpgradeSteps() const
{
    QMutexLocker locker(&m_mutex);
    // The steps the last checkTables() applied; empty when the file was already current.
    return m_listAppliedSteps;
}
