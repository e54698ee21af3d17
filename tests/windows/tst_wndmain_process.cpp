// The main window in a running program (a copy of the program with a test
// hand, see xw_main_driver.cpp) against the sandbox: closing tells the server
// and ends with 0, also when the server never answers; an expired sign-in
// shows one message and leaves a new instance of the same executable.
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <signal.h>

#include "tests/support/SandboxProcess.h"

namespace {
// Bounds every wait on a client process at two minutes: for it to start, for it to finish, and for
// the marker files to appear.
const int kRunTimeoutMs = 120000;
}

// Each test installs a fresh copy of the driver program in its own temporary directory and runs it
// as a child process. cleanup releases everything a test created, even when the test failed.
class TstWndMainProcess : public QObject
{
    Q_OBJECT

    SandboxProcess sandbox;
    QTemporaryDir m_runtime; // instance locks of the clients of this test
    // Owns the directories made by installCopy. They are deleted in cleanup only after every
    // process has been killed, so no file is removed while a running program still uses it.
    QList<QTemporaryDir*> m_dirs;
    QList<QProcess*> m_procs;
    // Pids of processes this test did not start itself, such as the instance a client starts
    // again. QProcess cannot kill these, so cleanup sends them SIGKILL.
    QList<qint64> m_detached;

    // Returns the new directory, or an empty string if copying XW_DRIVER fails; callers check for
    // that with QVERIFY. The directory is recorded before the copy so that cleanup deletes it in
    // either case.
    QString installCopy(const QString& action)
    {
        auto* dir = new QTemporaryDir;
        m_dirs << dir;
        const QString exe = dir->filePath(QStringLiteral("qyclient"));
        if (!QFile::copy(QStringLiteral(XW_DRIVER), exe))
            return QString();
        // QSettings writes driver.ini when `ini` is destroyed at return, so the file is complete
        // before the client is started.
        QSettings ini(dir->filePath(QStringLiteral("driver.ini")), QSettings::IniFormat);
        ini.setValue(QStringLiteral("api"), sandbox.apiBaseUrl());
        ini.setValue(QStringLiteral("action"), action);
        return dir->path();
    }
    QProcess* start(const QString& dir)
    {
        auto* p = new QProcess;
        m_procs << p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // Every client shares the test's own runtime directory, so they all meet the same instance
        // lock.
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_runtime.path());
        p->setProcessEnvironment(env);
        p->setWorkingDirectory(dir);
        // The child's output goes straight to the test's own output, so no unread pipe can fill up
        // and stall the child.
        p->setProcessChannelMode(QProcess::ForwardedChannels);
        p->start(dir + QStringLiteral("/qyclient"), QStringList());
        return p;
    }
    // Returns true at once when the process is not running, because it already ended or never
    // started. Otherwise it waits up to `ms` for the finished signal.
    static bool finishes(QProcess* p, int ms = kRunTimeoutMs)
    {
        if (p->state() == QProcess::NotRunning)
            return true;
        QSignalSpy spy(p, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished));
        return spy.wait(ms);
    }
    // The driver names each marker file after a pid, so this returns the pids that reached that
    // stage. A missing folder gives an empty list.
    static QStringList pids(const QString& dir, const char* folder)
    {
        return QDir(dir + QLatin1Char('/') + QLatin1String(folder)).entryList(QDir::Files);
    }
    static bool alive(qint64 pid) { return ::kill(pid_t(pid), 0) == 0 && QFile::exists(QStringLiteral("/proc/%1").arg(pid)); }

private slots:
    void initTestCase()
    {
        QVERIFY(m_runtime.isValid());
        QVERIFY2(sandbox.start(), qPrintable(sandbox.errorString()));
    }
    // Runs after every test. It removes the sandbox faults so a delay or a 401 cannot leak into
    // the next test. It then kills running clients, waiting up to 30 s for each, before deleting
    // the QProcess objects. Detached pids get SIGKILL, and the directories are deleted last.
    void cleanup()
    {
        sandbox.clearFaults();
        for (QProcess* p : qAsConst(m_procs)) {
            if (p->state() != QProcess::NotRunning) {
                p->kill();
                p->waitForFinished(30000);
            }
        }
        qDeleteAll(m_procs);
        m_procs.clear();
        for (qint64 pid : qAsConst(m_detached))
            if (alive(pid))
                ::kill(pid_t(pid), SIGKILL);
        m_detached.clear();
        qDeleteAll(m_dirs);
        m_dirs.clear();
    }

    // The count of "soft/exit" is taken before the start, so an exit notice left from an earlier
    // test cannot satisfy the final check.
    void closingSendsTheExitNoticeAndEnds()
    {
        const QString dir = installCopy(QStringLiteral("close"));
        QVERIFY(!dir.isEmpty());
        const int before = sandbox.output().count("soft/exit");
        QProcess* client = start(dir);
        QVERIFY(finishes(client));
        QCOMPARE(client->exitStatus(), QProcess::NormalExit);
        QCOMPARE(client->exitCode(), 0);
        QVERIFY(sandbox.output().count("user/login") > 0);
        QVERIFY(sandbox.output().count("soft/exit") > before);
    }

    void closingEndsWhenTheServerNeverAnswers()
    {
        // The sandbox holds back the answer to the exit call. The client can therefore only finish
        // within kRunTimeoutMs if it ends without waiting for that answer.
        QVERIFY(sandbox.setFault(QStringLiteral("soft/exit"), QStringLiteral("delay"), 600000));
        const QString dir = installCopy(QStringLiteral("close"));
        QProcess* client = start(dir);
        QVERIFY(finishes(client));
        QCOMPARE(client->exitStatus(), QProcess::NormalExit);
        QCOMPARE(client->exitCode(), 0);
    }

    void expiredLoginRestartsTheSameExecutable()
    {
        QVERIFY(sandbox.setFault(QStringLiteral("offschool/feed"), QStringLiteral("code401")));
        const QString dir = installCopy(QStringLiteral("401"));
        QProcess* client = start(dir);
        QVERIFY(client->waitForStarted(kRunTimeoutMs));
        // The pid is read while the process runs, because QProcess reports 0 once it has finished.
        const QString firstPid = QString::number(client->processId());
        QVERIFY(finishes(client));
        QCOMPARE(client->exitStatus(), QProcess::NormalExit);
        QCOMPARE(client->exitCode(), 0);

        QFile dialogs(dir + QStringLiteral("/dialogs.txt"));
        QVERIFY(dialogs.open(QIODevice::ReadOnly));
        const QStringList lines = QString::fromUtf8(dialogs.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        // The driver sends two feedback calls and both get a 401. A single line here shows that
        // they led to only one message.
        QCOMPARE(lines, QStringList { QStringLiteral("您的登录信息已失效，请重新登录！") });

        // Exactly one new process, of this very file, got past the instance lock to its login window.
        QTRY_COMPARE_WITH_TIMEOUT(pids(dir, "started").size(), 2, kRunTimeoutMs);
        // Read again after the wait. Once the first pid is removed, exactly one pid must remain:
        // the instance that was started again.
        QStringList started = pids(dir, "started");
        QVERIFY(started.contains(firstPid));
        started.removeAll(firstPid);
        QCOMPARE(started.size(), 1);
        const qint64 pid = started.first().toLongLong();
        // Recorded at once, so cleanup kills this process even if a later check fails.
        m_detached << pid;
        QTRY_VERIFY_WITH_TIMEOUT(pids(dir, "login").contains(started.first()), kRunTimeoutMs);
        QVERIFY(alive(pid));
        // Comparing the canonical target of /proc/<pid>/exe with the installed copy shows that the
        // new instance runs this very file.
        QCOMPARE(QFileInfo(QStringLiteral("/proc/%1/exe").arg(pid)).canonicalFilePath(),
            QFileInfo(dir + QStringLiteral("/qyclient")).canonicalFilePath());
        QSettings ini(dir + QStringLiteral("/qyclient.ini"), QSettings::IniFormat);
        QVERIFY(!ini.contains(QStringLiteral("restart_ra"))); // used up
        // Checked again after the wait for the login window, so no third instance started in the
        // meantime.
        QCOMPARE(pids(dir, "started").size(), 2);
        ::kill(pid_t(pid), SIGTERM);
        // Waits until SIGTERM has ended the process. If it has not, cleanup still falls back to
        // SIGKILL.
        QTRY_VERIFY_WITH_TIMEOUT(!alive(pid), 30000);
    }
};

// The test process needs no GUI; only the client processes show windows.
QTEST_GUILESS_MAIN(TstWndMainProcess)
#include "tst_wndmain_process.moc"
