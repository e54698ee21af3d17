// The settings store against a real SQLite file beside the test executable.
#include <QtTest>

#include <QScopeGuard>

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include "LNTools/platform/LNPlatform.h"
#include "app/MainDBContext.h"
#include "views/AppStartup.h"

#include <unistd.h>

namespace {
// Tests MainDBContext's settings store and AppStartup::initDatabase against the real database file
// beside the executable. Helper functions write old-format files through a separate connection,
// and read the schema, the DBEngine version and the appconfig rows through the default connection.
// init closes and deletes the file before each slot, so every slot starts without a file and opens
// it through reopen. Opening runs only the upgrade steps that the stored version lacks: steps 1
// and 2 bring a version 0 file to version 2, step 2 alone brings a version 1 file, and the two
// default rows are the only appconfig rows in a new file. kFixture is a connection name of its
// own, so that the connection can be removed without touching the default one.
const QString kFixture = QStringLiteral("fixture");

// Runs statements on the database file through a connection of its own, as an older
// client (or any SQLite tool) would have left the file.
void writeFixture(const QStringList& statements)
{
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), kFixture);
        db.setDatabaseName(MainDBContext::databasePath());
        // QVERIFY inside this void helper returns only from the helper, so after a failure the
        // calling slot carries on and fails at its own next check.
        QVERIFY2(db.open(), qPrintable(db.lastError().text()));
        for (const QString& sql : statements) {
            QSqlQuery q(db);
            // The failing statement is added to the message, so the bad fixture line is visible in
            // the output.
            QVERIFY2(q.exec(sql), qPrintable(q.lastError().text() + QLatin1Char(' ') + sql));
        }
        db.close();
    }
    // The connection is removed after the inner block, once no QSqlDatabase handle to it is still
    // alive.
    QSqlDatabase::removeDatabase(kFixture);
}

// Schema and every row of both tables, as text, in a stable order.
QStringList dumpDatabase()
{
    QStringList out;
    QSqlQuery q(QSqlDatabase::database());
    // sqlite_master lists every table, index and trigger with its creation text. Ordering by name
    // makes the dumps of two files comparable, whatever order the objects were created in.
    q.exec(QStringLiteral("select type, name, sql from sqlite_master order by name"));
    while (q.next())
        out << QStringLiteral("schema|%1|%2|%3")
                   .arg(q.value(0).toString(), q.value(1).toString(), q.value(2).toString());
    q.exec(QStringLiteral("select ID, Name, Ver from TableVersion order by ID"));
    while (q.next())
        out << QStringLiteral("version|%1|%2|%3")
                   .arg(q.value(0).toString(), q.value(1).toString(), q.value(2).toString());
    q.exec(QStringLiteral("select Name, Value from appconfig order by Name"));
    while (q.next())
        out << QStringLiteral("config|%1|%2").arg(q.value(0).toString(), q.value(1).toString());
    return out;
}

int storedVersion()
{
    QSqlQuery q(QSqlDatabase::database());
    q.exec(QStringLiteral("select Ver from TableVersion where Name = 'DBEngine'"));
    // Gives -1 when there is no DBEngine row, including when the query fails because the table
    // does not exist.
    return q.next() ? q.value(0).toInt() : -1;
}

QMultiMap<QString, QString> configRows()
{
    QMultiMap<QString, QString> rows;
    QSqlQuery q(QSqlDatabase::database());
    q.exec(QStringLiteral("select Name, Value from appconfig"));
    while (q.next())
        rows.insert(q.value(0).toString(), q.value(1).toString());
    return rows;
}

// Unlike kCreateConfig, this statement has no "if not exists", so it relies on being run on a file
// without the table.
const QString kCreateVersion = QStringLiteral(
    "create table TableVersion (ID integer primary key,Name text not null unique,Ver integer not null);");
const QString kCreateConfig
    = QStringLiteral("create table if not exists appconfig(Name text primary key,Value text not null);");

// For example, versionFixture(1) yields three statements (the version table, a DBEngine row with
// Ver 1, and appconfig), while versionFixture(0) leaves out appconfig.
QStringList versionFixture(int version)
{
    QStringList s { kCreateVersion,
        QStringLiteral("insert into TableVersion(Name, Ver) values('DBEngine', %1)").arg(version) };
    if (version >= 1)
        s << kCreateConfig;
    return s;
}
} // namespace

// Each slot owns the database file for its whole run, because init deletes it first.
class TestConfig : public QObject
{
    Q_OBJECT

    static bool reopen()
    {
        MainDBContext::closeDatabase();
        QString error;
        const bool ok = MainDBContext::openDatabase(&error);
        // The error text goes to the test output, so a failed open shows its reason next to the
        // failing QVERIFY.
        if (!ok)
            qWarning() << error;
        return ok;
    }
    static void freshStart()
    {
        MainDBContext::closeDatabase();
        // Closing first means the next openDatabase call starts without any file.
        QFile::remove(MainDBContext::databasePath());
    }

    QMultiMap<QString, QString> defaultRows() const
    {
        // Only these two rows exist in a file that is new or has been fully upgraded. The cache
        // path follows the executable's folder.
        return { { QStringLiteral("VideoLocalCacheHint"), QStringLiteral("1") },
            { QStringLiteral("VideoLocalCachePath"),
                QCoreApplication::applicationDirPath() + QStringLiteral("/videocache") } };
    }

private slots:
    void init() { freshStart(); }
    void cleanupTestCase() { MainDBContext::closeDatabase(); }

    void databaseLivesBesideTheExecutable()
    {
        QCOMPARE(
            MainDBContext::databasePath(), QCoreApplication::applicationDirPath() + QStringLiteral("/ZiRUziz.dat"));
    }

    void freshDatabaseReachesCurrentVersion()
    {
        QVERIFY(reopen());
        QVERIFY(QFile::exists(MainDBContext::databasePath()));
        // isReady reports a successful open, and unreadableFileFailsToOpen checks that it is false
        // after a failed one.
        QVERIFY(MainDBContext::instance()->isReady());
        QCOMPARE(storedVersion(), 2);
        // appliedUpgradeSteps lists the steps that the last open ran, here both steps.
        QCOMPARE(MainDBContext::instance()->appliedUpgradeSteps(), (QList<int> { 1, 2 }));
        QCOMPARE(configRows(), defaultRows());
        QCOMPARE(
            MainDBContext::instance()->getValue(QStringLiteral("VideoLocalCacheHint")).toString(), QStringLiteral("1"));
    }

    void olderFileGetsOnlyMissingSteps_data()
    {
        QTest::addColumn<QStringList>("fixture");
        QTest::addColumn<QList<int>>("steps");
        QTest::addColumn<QStringList>("expectedKeys");
        QTest::newRow("empty file") << QStringList {} << QList<int> { 1, 2 }
                                    << QStringList { "VideoLocalCacheHint", "VideoLocalCachePath" };
        QTest::newRow("version 0") << versionFixture(0) << QList<int> { 1, 2 }
                                   << QStringList { "VideoLocalCacheHint", "VideoLocalCachePath" };
        // The version 1 row already holds LoginName, so after step 2 the defaults sit beside it
        // and the existing row is kept.
        QTest::newRow("version 1") << (versionFixture(1)
            << QStringLiteral("insert into appconfig values('LoginName', 'MTM4')"))
                                   << QList<int> { 2 }
                                   << QStringList { "LoginName", "VideoLocalCacheHint", "VideoLocalCachePath" };
        // A current file whose defaults were removed keeps them removed: no step runs again.
        QTest::newRow("version 2") << (versionFixture(2)
            << QStringLiteral("insert into appconfig values('UserType', '1')"))
                                   << QList<int> {} << QStringList { "UserType" };
    }
    void olderFileGetsOnlyMissingSteps()
    {
        QFETCH(QStringList, fixture);
        QFETCH(QList<int>, steps);
        QFETCH(QStringList, expectedKeys);
        // An empty fixture writes nothing, so the "empty file" row opens with no file at all, like
        // a fresh start.
        if (!fixture.isEmpty())
            writeFixture(fixture);
        QVERIFY(reopen());
        QCOMPARE(MainDBContext::instance()->appliedUpgradeSteps(), steps);
        QCOMPARE(storedVersion(), 2);
        // QMultiMap keys come out sorted, so expectedKeys is listed in ascending order.
        QCOMPARE(configRows().keys(), expectedKeys);
    }

    void upgradedFileEqualsNewOne_data()
    {
        QTest::addColumn<int>("version");
        QTest::newRow("version 0") << 0;
        QTest::newRow("version 1") << 1;
    }
    void upgradedFileEqualsNewOne()
    {
        QFETCH(int, version);
        QVERIFY(reopen());
        const QStringList fresh = dumpDatabase();
        // Requiring more than four lines means the new file really has schema, version and default
        // rows, so the comparison below is never between two empty dumps.
        QVERIFY(fresh.size() > 4);
        // The new file is closed and deleted, so that the old-format fixture can take its place.
        freshStart();
        writeFixture(versionFixture(version));
        QVERIFY(reopen());
        // The upgraded file must match the new one in schema text, in version rows (IDs included)
        // and in config rows.
        QCOMPARE(dumpDatabase(), fresh);
    }

    // A cache folder chosen under version 1 is the user's: the default must neither
    // replace it nor make the upgrade fail on the existing key.
    void upgradeKeepsExistingCacheFolder()
    {
        writeFixture(
            versionFixture(1) << QStringLiteral("insert into appconfig values('VideoLocalCachePath', '/data/v')"));
        QVERIFY(reopen());
        QCOMPARE(storedVersion(), 2);
        QCOMPARE(configRows().value(QStringLiteral("VideoLocalCachePath")), QStringLiteral("/data/v"));
        // The missing hint default is still added while the existing path row is kept, so step 2
        // does not fail on the existing key.
        QCOMPARE(configRows().value(QStringLiteral("VideoLocalCacheHint")), QStringLiteral("1"));
    }

    // A file from a newer client is not set back to an older version.
    void newerFileKeepsItsVersion()
    {
        // Version 3 is above the current version 2. No step runs, and the stored version is not
        // lowered.
        writeFixture(versionFixture(3));
        QVERIFY(reopen());
        QCOMPARE(storedVersion(), 3);
        QVERIFY(MainDBContext::instance()->appliedUpgradeSteps().isEmpty());
    }

    void setValueOfExistingKeyUpdatesOneRow()
    {
        QVERIFY(reopen());
        auto* db = MainDBContext::instance();
        QVERIFY(db->setValue(QStringLiteral("VideoHost"), QStringLiteral("a.example:80")));
        QVERIFY(db->setValue(QStringLiteral("VideoHost"), QStringLiteral("b.example")));
        // Only one value comes back for the key, so writing an existing key replaces its row
        // instead of adding a second one.
        QCOMPARE(configRows().values(QStringLiteral("VideoHost")), QStringList { "b.example" });
        QCOMPARE(db->getValue(QStringLiteral("VideoHost")).toString(), QStringLiteral("b.example"));
        QVERIFY(reopen());
        // db is still used after the reopen, so the test relies on instance() staying valid across
        // close and open.
        QCOMPARE(db->getValue(QStringLiteral("VideoHost")).toString(), QStringLiteral("b.example"));
    }

    void valuesRoundTripThroughTheFile_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("stored");
        // A non-string value is stored as text: true becomes "true" and 2 becomes "2". A null
        // string is stored as "", which satisfies the not-null Value column.
        QTest::newRow("apostrophe") << "VideoLocalCachePath" << QVariant(QStringLiteral("/home/o'brien/it's"))
                                    << "/home/o'brien/it's";
        QTest::newRow("apostrophe in key") << "it's" << QVariant(QStringLiteral("x")) << "x";
        QTest::newRow("chinese") << "UserType" << QVariant(QStringLiteral("教师")) << "教师";
        QTest::newRow("bool") << "UserREMPWD" << QVariant(true) << "true";
        QTest::newRow("int") << "MainViewTransitionState" << QVariant(2) << "2";
        QTest::newRow("empty") << "LoginPWD" << QVariant(QString()) << "";
    }
    void valuesRoundTripThroughTheFile()
    {
        QFETCH(QString, key);
        QFETCH(QVariant, value);
        QFETCH(QString, stored);
        QVERIFY(reopen());
        QVERIFY(MainDBContext::instance()->setValue(key, value));
        QCOMPARE(MainDBContext::instance()->getValue(key).toString(), stored);
        QVERIFY(reopen());
        // configRows reads the reopened file directly, without going through getValue.
        QCOMPARE(configRows().value(key), stored);
        QCOMPARE(MainDBContext::instance()->getValue(key).toString(), stored);
    }

    void unknownKeyGivesCallersDefault()
    {
        QVERIFY(reopen());
        auto* db = MainDBContext::instance();
        QVERIFY(!db->getValue(QStringLiteral("NeverWritten")).isValid());
        // Without a default, or with an invalid one, getValue gives an invalid QVariant. With a
        // default such as 42 given, it returns that default.
        QVERIFY(!db->getValue(QStringLiteral("NeverWritten"), QVariant()).isValid());
        QCOMPARE(db->getValue(QStringLiteral("NeverWritten"), 42).toInt(), 42);
    }

    void removeValueDeletesRowAndCache()
    {
        QVERIFY(reopen());
        auto* db = MainDBContext::instance();
        QVERIFY(db->setValue(QStringLiteral("MacAddress"), QStringLiteral("00-11-22-33-44-55")));
        QVERIFY(db->removeValue(QStringLiteral("MacAddress")));
        // Removing a key that is already gone still returns true.
        QVERIFY(db->removeValue(QStringLiteral("MacAddress")));
        QVERIFY(!db->getValue(QStringLiteral("MacAddress")).isValid());
        QVERIFY(!configRows().contains(QStringLiteral("MacAddress")));
    }

    void deletedFileIsRecreatedOnNextStart()
    {
        QVERIFY(reopen());
        QVERIFY(MainDBContext::instance()->setValue(QStringLiteral("LoginName"), QStringLiteral("MTM4")));
        MainDBContext::closeDatabase();
        QVERIFY(QFile::remove(MainDBContext::databasePath()));
        QVERIFY(reopen());
        // The new file holds only the defaults, so nothing from the deleted file, such as
        // LoginName, survives.
        QCOMPARE(configRows(), defaultRows());
        QVERIFY(!MainDBContext::instance()->getValue(QStringLiteral("LoginName")).isValid());
    }

    // A write the file refuses leaves the cache as it was.
    void failedWriteKeepsOldValue()
    {
        QVERIFY(reopen());
        auto* db = MainDBContext::instance();
        QVERIFY(db->setValue(QStringLiteral("VideoHost"), QStringLiteral("old")));
        {
            QSqlQuery q(QSqlDatabase::database());
            // The trigger aborts every UPDATE on appconfig. Because VideoHost already exists, the
            // next setValue is an update and is refused at the SQL level.
            QVERIFY(q.exec(QStringLiteral(
                "create trigger refuse before update on appconfig begin select raise(abort, 'refused'); end;")));
        }
        QVERIFY(!db->setValue(QStringLiteral("VideoHost"), QStringLiteral("new")));
        QCOMPARE(db->getValue(QStringLiteral("VideoHost")).toString(), QStringLiteral("old"));
    }

    void unreadableFileFailsToOpen()
    {
        MainDBContext::closeDatabase();
        QFile f(MainDBContext::databasePath());
        QVERIFY(f.open(QIODevice::WriteOnly));
        // 4096 bytes of 'x' are not a database file that SQLite can read, so the open must fail,
        // give an error text and leave isReady false.
        f.write(QByteArray(4096, 'x'));
        f.close();
        QString error;
        QVERIFY(!MainDBContext::openDatabase(&error));
        QVERIFY(!error.isEmpty());
        QVERIFY(!MainDBContext::instance()->isReady());
    }

    // The settings file at start-up: owner-only, a damaged one moved aside, an up-to-date
    // one left untouched, a read-only one still usable; each said once where it matters.
    void startupOpen_data()
    {
        QTest::addColumn<QString>("before"); // what lies there before the start
        QTest::addColumn<QString>("notice"); // the start of the one notice; empty: none
        QTest::newRow("none") << "none" << "";
        QTest::newRow("readable by everyone") << "world-readable" << "";
        QTest::newRow("random bytes") << "random" << "设置文件已损坏";
        QTest::newRow("truncated") << "truncated" << "设置文件已损坏";
        QTest::newRow("up to date") << "current" << "";
        QTest::newRow("read-only") << "read-only" << "设置文件“ZiRUziz.dat”无法写入";
    }
    void startupOpen()
    {
        QFETCH(QString, before);
        QFETCH(QString, notice);
        const QString path = MainDBContext::databasePath();
        const QDir dir = QFileInfo(path).dir();
        // Copies from earlier runs are removed, so a count of one broken file below can only come
        // from this run.
        for (const QString& old : dir.entryList({ QStringLiteral("ZiRUziz.dat.broken-*") }))
            QFile::remove(dir.filePath(old));
        QByteArray original;
        if (before != QLatin1String("none")) {
            // Every row except "none" first builds a valid, current file that holds LoginName,
            // then damages it or changes its permissions.
            QVERIFY(reopen());
            QVERIFY(MainDBContext::instance()->setValue(QStringLiteral("LoginName"), QStringLiteral("MTM4")));
            MainDBContext::closeDatabase();
            QFile f(path);
            QVERIFY(f.open(QIODevice::ReadWrite));
            if (before == QLatin1String("random")) {
                QByteArray noise(8192, 0);
                // The filler gives the same bytes on every run: byte i is (i*7919+13) mod 251. For
                // example, i=0 gives 13 and i=1 gives 7932 mod 251 = 151.
                for (int i = 0; i < noise.size(); ++i)
                    noise[i] = char((i * 7919 + 13) % 251);
                // Truncating first leaves only the filler in the file.
                f.resize(0);
                f.write(noise);
            } else if (before == QLatin1String("truncated")) {
                QVERIFY(f.size() > 4096);
                // The file must be over 4096 bytes, so half of it still leaves a damaged but
                // non-empty prefix. For example, 8192 bytes become 4096.
                f.resize(f.size() / 2);
            }
            f.close();
            // These bytes are captured after the damage but before any permission change. Both the
            // moved-aside copy and the untouched files are compared against them.
            original = [&] { QFile r(path); return r.open(QIODevice::ReadOnly) ? r.readAll() : QByteArray(); }();
            if (before == QLatin1String("world-readable"))
                QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther));
            if (before == QLatin1String("read-only")) {
                // root ignores permission bits, so the read-only case cannot be produced.
                if (::geteuid() == 0)
                    QSKIP("root writes to read-only files");
                QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther));
            }
        }

        QStringList notices;
        // Notices arrive through the callback, whose int argument is ignored here. initDatabase
        // must succeed in every row, damaged and read-only files included.
        QVERIFY(AppStartup::initDatabase([&](const QString& text, int) { notices << text; }));
        // The guard gives the owner read and write back on any exit from this point, so that the
        // next freshStart can replace the file.
        auto restore = qScopeGuard([&] { QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner); });
        // A damaged or read-only file gives exactly one notice. The other rows give none.
        QCOMPARE(notices.size(), notice.isEmpty() ? 0 : 1);
        if (!notice.isEmpty())
            QVERIFY2(notices.first().startsWith(notice), qPrintable(notices.first()));
        QVERIFY(MainDBContext::instance()->isReady());
        QCOMPARE(storedVersion(), 2);

        // Only its owner may read it: it holds the remembered password.
        const QFileDevice::Permissions others = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup
            | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
        // Group and other bits are clear in every row, whether the file was world-readable,
        // read-only or newly made.
        QCOMPARE(QFile::permissions(path) & others, QFileDevice::Permissions());
        QVERIFY(QFile::permissions(path) & QFileDevice::ReadOwner);

        const QStringList broken = dir.entryList({ QStringLiteral("ZiRUziz.dat.broken-*") });
        if (notice.startsWith(QStringLiteral("设置文件已损坏"))) {
            // The damaged file is kept aside as it was; the new one starts empty of user settings.
            QCOMPARE(broken.size(), 1);
            // The notice names the file the damaged one was moved to.
            QVERIFY(notices.first().contains(broken.first()));
            QFile kept(dir.filePath(broken.first()));
            QVERIFY(kept.open(QIODevice::ReadOnly));
            // The copy set aside is byte for byte the damaged file.
            QCOMPARE(kept.readAll(), original);
            QCOMPARE(MainDBContext::instance()->getValue(QStringLiteral("LoginName")), QVariant());
            QCOMPARE(configRows(), defaultRows());
        } else {
            QVERIFY(broken.isEmpty());
            if (before != QLatin1String("none"))
                QCOMPARE(MainDBContext::instance()->getValue(QStringLiteral("LoginName")).toString(), QStringLiteral("MTM4"));
        }
        if (before == QLatin1String("current") || before == QLatin1String("read-only")) {
            // Nothing changed, so nothing was written.
            MainDBContext::closeDatabase();
            QFile r(path);
            QVERIFY(r.open(QIODevice::ReadOnly));
            // Permission changes touch no content, so the bytes still equal those captured before
            // start-up.
            QCOMPARE(r.readAll(), original);
        }
    }
};

QTEST_GUILESS_MAIN(TestConfig)
#include "tst_config.moc"
