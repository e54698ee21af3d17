#pragma once
// The settings store: one SQLite file in the data folder with a version
// table and the key/value table "appconfig". Every setting is cached in memory
// after start-up; reads come from the cache, writes go to the file first and
// reach the cache only when the file took them.
#include <QList>
#include <QMap>
#include <QObject>
#include <QRecursiveMutex>
#include <QString>
#include <QVariant>

class QSqlQuery;

class MainDBContext : public QObject
{
    Q_OBJECT
public:
    static constexpr int CurrentVersion = 2;

    // The one context; created on first use, never destroyed.
    static MainDBContext* instance();

    // "ZiRUziz.dat" in the data folder (LNAppPaths: beside the executable for a portable copy).
    static QString databasePath();
    // Default parent folder of the video cache: the executable's folder + "videocache",
    // written with the separator the module path uses; for a system install
    // "videocache" in the user's cache folder.
    static QString defaultVideoCachePath();

    // Opens the default "QSQLITE" connection on databasePath() and brings the tables to
    // the current version. No user interface: *error receives the reason on failure.
    static bool openDatabase(QString* error);
    // Only opens the default connection (no table check); *error gets the driver's text.
    // The file is created, or tightened, to its owner only: it holds the remembered password.
    static bool openConnection(QString* error);

    // Opening at start-up: a damaged file is moved aside and a fresh one made.
    struct StartupOpen
    {
        bool ok = false;
        bool connectionFailed = false; // the file cannot be opened at all; error holds the driver's text
        QString error;
        QString movedAsideTo; // set when a damaged file was moved aside
        bool writable = true; // false: settings work for this run but are not saved
    };
    static StartupOpen openAtStartup();
    // Owner read/write (read only, if it was read-only before); creates an empty file when missing.
    static void restrictToOwner(const QString& path);
    // "<path>.broken-<yyyyMMdd-HHmmss>"; with the journal beside it moved along.
    static QString moveAside(const QString& path);
    // The open file is no database, or a damaged one (SQLite's own check says so).
    bool fileIsDamaged();
    // Closes and removes the default connection (end of the process, or tests).
    static void closeDatabase();

    bool isReady() const;
    // Creates or upgrades the tables, then loads the cache.
    bool checkTables();
    // Reloads the cache from "appconfig".
    bool loadAll();

    QVariant getValue(const QString& key, const QVariant& defaultValue = QVariant()) const;
    bool setValue(const QString& key, const QVariant& value);
    bool removeValue(const QString& key);

    // Finishes a still active query and runs `sql`, or the prepared statement when `sql` is
    // empty. A failure writes the driver's error text to the debug output.
    bool execSql(QSqlQuery& query, const QString& sql = QString());

    // The upgrade steps (1 and/or 2) the last checkTables() applied, in order.
    QList<int> appliedUpgradeSteps() const;

private:
    explicit MainDBContext(QObject* parent = nullptr);
    bool runUpgradeStep(int fromVersion);

    bool m_bReady = false;
    QMap<QString, QVariant> m_mapCache;
    QList<int> m_listAppliedSteps;
    mutable QRecursiveMutex m_mutex;
};
