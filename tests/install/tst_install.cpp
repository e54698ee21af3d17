// The build installed with cmake --install into a temporary prefix, and the installed
// program run against the sandbox until its login window opens: from a read-only
// program folder its files go to the user's folders (a temporary XDG_DATA_HOME and
// XDG_CACHE_HOME, owner-only) and nothing beside it; a writable copy keeps them beside it.
#include <QtTest>

#include <QImage>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include "tests/support/SandboxProcess.h"

#include <signal.h>

namespace {
// Two minutes, used both to wait for the login window and to wait for the crashed program to
// finish.
const int kStartTimeoutMs = 120000;
// rwx for the owner only; QFileInfo::permissions also sets the User flags when the current user
// owns the file, so both sets are listed to match folders this process created.
const QFileDevice::Permissions kOwnerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
    | QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser;
// r-x for everyone: the folder can be listed and entered, but nothing can be created in it.
const QFileDevice::Permissions kReadOnlyFolder = QFileDevice::ReadOwner | QFileDevice::ExeOwner
    | QFileDevice::ReadUser | QFileDevice::ExeUser | QFileDevice::ReadGroup | QFileDevice::ExeGroup
    | QFileDevice::ReadOther | QFileDevice::ExeOther;
// Gives the owner write access again, so the next test and the removal of the prefix can change
// the folder.
const QFileDevice::Permissions kWritableFolder = kReadOnlyFolder | QFileDevice::WriteOwner | QFileDevice::WriteUser;

QString readText(const QString& path)
{
    QFile f(path);
    // A missing or unreadable file reads as empty, which the polling loop in runUntil treats as
    // "not yet".
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// "VideoLocalCachePath" as the program stored it.
QString storedCacheParent(const QString& database)
{
    QString value;
    {
        // A named, read-only connection, so the program's database is not written to; the inner
        // block ends db's lifetime before removeDatabase, which Qt requires.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("inspect"));
        db.setDatabaseName(database);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (db.open()) {
            QSqlQuery q(db);
            // The value stays empty if the database cannot be opened or the row is missing.
            if (q.exec(QStringLiteral("select Value from appconfig where Name = 'VideoLocalCachePath'")) && q.next())
                value = q.value(0).toString();
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("inspect"));
    return value;
}
} // namespace

class TestInstall : public QObject
{
    Q_OBJECT

    SandboxProcess m_sandbox;
    // The install prefix; everything installed lives under it and goes away with it.
    QTemporaryDir m_prefix;
    QProcess m_client;

    // Where the install puts the real executable; bin/qyclient is a symlink to it.
    QString programFolder() const { return m_prefix.filePath(QStringLiteral("lib/qyclient")); }

    // Runs `program` with a user's folders under `home` and waits until `log` says the login
    // window opened (or the line `until`).
    bool runUntil(const QString& program, const QString& home, const QString& log,
        const QString& until = QStringLiteral("openLogin 2"))
    {
        // The runtime folder must exist and be owner-only, as XDG_RUNTIME_DIR expects, before the
        // program starts.
        QDir(home).mkpath(QStringLiteral("runtime"));
        QFile::setPermissions(home + QStringLiteral("/runtime"), kOwnerOnly);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // All four XDG folders point under home, so the program's per-user files land in the
        // test's temporary folder.
        env.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/data"));
        env.insert(QStringLiteral("XDG_CACHE_HOME"), home + QStringLiteral("/cache"));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/config"));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home + QStringLiteral("/runtime"));
        m_client.setProcessEnvironment(env);
        m_client.setWorkingDirectory(home);
        m_client.setProcessChannelMode(QProcess::ForwardedChannels);
        // --api-url points the program at the sandbox's API server instead of its built-in one.
        m_client.start(program, { QStringLiteral("--api-url"), m_sandbox.apiBaseUrl() });
        if (!m_client.waitForStarted())
            return false;
        QElapsedTimer clock;
        clock.start();
        // The log is the program's own account of its start; it is written line by line.
        while (!readText(log).contains(until)) {
            // Gives up as soon as the program exits or the timeout passes, so a failed start
            // cannot hang the test.
            if (m_client.state() == QProcess::NotRunning || clock.elapsed() > kStartTimeoutMs)
                return false;
            // A pause of up to 100 ms that ends at once if the process changes state.
            QSignalSpy spy(&m_client, &QProcess::stateChanged);
            spy.wait(100);
        }
        return true;
    }

    void stopClient()
    {
        if (m_client.state() == QProcess::NotRunning)
            return;
        // Asks the program to quit first, and kills it only if it is still running after ten
        // seconds.
        m_client.terminate();
        if (!m_client.waitForFinished(10000)) {
            m_client.kill();
            m_client.waitForFinished(10000);
        }
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_prefix.isValid());
        QVERIFY2(m_sandbox.start(), qPrintable(m_sandbox.errorString()));
        QProcess install;
        install.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        // Installs the already-built tree into the temporary prefix; the later tests need this
        // install to run.
        install.start(QStringLiteral(XW_CMAKE_COMMAND),
            { QStringLiteral("--install"), QStringLiteral(XW_BINARY_DIR), QStringLiteral("--prefix"), m_prefix.path() });
        QVERIFY(install.waitForFinished(120000));
        QCOMPARE(install.exitCode(), 0);
    }

    void cleanup()
    {
        stopClient();
        // A test may have made the folder read-only; writing is allowed again for the next test,
        // and the update mode one test turns on is reset.
        QFile::setPermissions(programFolder(), kWritableFolder);
        m_sandbox.setUpdateMode(QStringLiteral("none"));
    }

    void cleanupTestCase() { QFile::setPermissions(programFolder(), kWritableFolder); }

    void layoutIsStandard()
    {
        const QFileInfo link(m_prefix.filePath(QStringLiteral("bin/qyclient")));
        QVERIFY(link.isSymLink());
        // The symlink resolves to the executable in the program folder, and that folder holds this
        // one file and nothing else.
        QCOMPARE(link.canonicalFilePath(), QFileInfo(programFolder() + QStringLiteral("/qyclient")).canonicalFilePath());
        QCOMPARE(QDir(programFolder()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList { "qyclient" });
        QVERIFY(QFile::exists(m_prefix.filePath(QStringLiteral("share/qyclient/ruffle/ruffle.js"))));
        QVERIFY(QFile::exists(m_prefix.filePath(QStringLiteral("share/doc/qyclient/copyright"))));
        const QString desktop = readText(m_prefix.filePath(QStringLiteral("share/applications/qyclient.desktop")));
        QVERIFY(desktop.contains(QStringLiteral("Name[zh_CN]=青砚堂校外版")));
        QVERIFY(desktop.contains(QStringLiteral("Categories=Education;")));
        for (int size : { 48, 64, 128, 256 }) {
            const QImage icon(m_prefix.filePath(QStringLiteral("share/icons/hicolor/%1x%1/apps/qyclient.png").arg(size)));
            // Each installed icon is a real image of its nominal size, e.g. 48x48 in the 48x48
            // folder.
            QCOMPARE(icon.size(), QSize(size, size));
        }
    }

    void readOnlyFolderUsesTheUsersFolders()
    {
        QVERIFY(QFile::setPermissions(programFolder(), kReadOnlyFolder));
        QTemporaryDir home;
        const QString data = home.filePath(QStringLiteral("data/qyclient"));
        const QString cache = home.filePath(QStringLiteral("cache/qyclient"));
        QVERIFY(runUntil(m_prefix.filePath(QStringLiteral("bin/qyclient")), home.path(),
            data + QStringLiteral("/infolog.log")));

        // The program's SQLite database and userdata folder go under XDG_DATA_HOME/qyclient
        // because the program folder cannot be written.
        QVERIFY(QFile::exists(data + QStringLiteral("/ZiRUziz.dat")));
        QVERIFY(QFileInfo(data + QStringLiteral("/userdata")).isDir());
        // Both per-user folders are created owner-only.
        QCOMPARE(QFileInfo(data).permissions(), kOwnerOnly);
        QCOMPARE(QFileInfo(cache).permissions(), kOwnerOnly);
        // The stored video cache path lies under the cache folder, not under the data folder.
        QCOMPARE(storedCacheParent(data + QStringLiteral("/ZiRUziz.dat")), cache + QStringLiteral("/videocache"));
        const QString log = readText(data + QStringLiteral("/infolog.log"));
        // On failure, the whole log is printed as the message.
        QVERIFY2(log.contains(QStringLiteral("API server %1 (命令行 --api-url)").arg(m_sandbox.apiBaseUrl())),
            qPrintable(log));
        QVERIFY(log.contains(QStringLiteral("(this user's folder)")));
        // Hidden entries are listed too, so not even a dot file was left beside the program.
        QCOMPARE(QDir(programFolder()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden),
            QStringList { "qyclient" });
    }

    // A newer version is not offered for download when the program cannot be replaced.
    void readOnlyFolderLeavesTheUpdateToTheAdministrator()
    {
        QVERIFY(QFile::setPermissions(programFolder(), kReadOnlyFolder));
        // The sandbox now offers an optional update.
        QVERIFY(m_sandbox.setUpdateMode(QStringLiteral("optional")));
        QTemporaryDir home;
        const QString data = home.filePath(QStringLiteral("data/qyclient"));
        // Waits for the log line about the update being left to the administrator instead of the
        // login window.
        QVERIFY(runUntil(m_prefix.filePath(QStringLiteral("bin/qyclient")), home.path(),
            data + QStringLiteral("/infolog.log"), QStringLiteral("left to the administrator")));
        // The notice itself is photographed by the splash window's test.
        QVERIFY(m_client.state() == QProcess::Running);
        // No download was written, and the program folder still holds only the executable.
        QVERIFY(!QFile::exists(data + QStringLiteral("/temp.zip")));
        QCOMPARE(QDir(programFolder()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden),
            QStringList { "qyclient" });
    }

    // The crash dump goes where the log goes, not into the working directory.
    void readOnlyFolderCrashDumpGoesBesideTheLog()
    {
        QVERIFY(QFile::setPermissions(programFolder(), kReadOnlyFolder));
        QTemporaryDir home;
        const QString data = home.filePath(QStringLiteral("data/qyclient"));
        QVERIFY(runUntil(m_prefix.filePath(QStringLiteral("bin/qyclient")), home.path(),
            data + QStringLiteral("/infolog.log")));
        // A segmentation fault signal sent to the running program, so its crash handler writes a
        // dump.
        QCOMPARE(::kill(pid_t(m_client.processId()), SIGSEGV), 0);
        QVERIFY(m_client.waitForFinished(kStartTimeoutMs));
        QCOMPARE(m_client.exitStatus(), QProcess::CrashExit);
        QVERIFY(QFileInfo(data + QStringLiteral("/crash.dmp")).size() > 0);
        // The working directory is home, and no dump was written there.
        QVERIFY(!QFile::exists(home.filePath(QStringLiteral("crash.dmp"))));
    }

    void writableCopyKeepsItsFilesBesideIt()
    {
        QTemporaryDir copy;
        QTemporaryDir home;
        const QString program = copy.filePath(QStringLiteral("qyclient"));
        // A copy in a writable temporary folder, run outside the install prefix.
        QVERIFY(QFile::copy(programFolder() + QStringLiteral("/qyclient"), program));
        QVERIFY(runUntil(program, home.path(), copy.filePath(QStringLiteral("infolog.log"))));
        QVERIFY(QFile::exists(copy.filePath(QStringLiteral("ZiRUziz.dat"))));
        QVERIFY(QFileInfo(copy.filePath(QStringLiteral("userdata"))).isDir());
        // Here the cache path is videocache beside the program rather than a per-user folder.
        QCOMPARE(storedCacheParent(copy.filePath(QStringLiteral("ZiRUziz.dat"))), copy.filePath(QStringLiteral("videocache")));
        QVERIFY(readText(copy.filePath(QStringLiteral("infolog.log"))).contains(QStringLiteral("(beside the program)")));
        // Neither per-user folder was created at all.
        QVERIFY(!QFile::exists(home.filePath(QStringLiteral("data/qyclient"))));
        QVERIFY(!QFile::exists(home.filePath(QStringLiteral("cache/qyclient"))));
    }
};

QTEST_GUILESS_MAIN(TestInstall)
#include "tst_install.moc"
