// The real program, copied into folders of its own (each copy is an installation:
// database, log, INI and userdata live beside it), started under this test's display.
#include <QtTest>

#include <QLocalSocket>
#include <QProcess>
#include <QScopeGuard>
#include <QSettings>
#include <QTemporaryDir>

#include <signal.h>

namespace {
const int kStartTimeoutMs = 60000;
}

class TestStartupProcess : public QObject
{
    Q_OBJECT

    QTemporaryDir m_runtime; // the instance lock of every client of this test lives here
    QList<QTemporaryDir*> m_dirs;
    QList<QProcess*> m_procs;

    QString installCopy()
    {
        auto* dir = new QTemporaryDir;
        m_dirs << dir;
        const QString exe = dir->filePath(QStringLiteral("qyclient"));
        if (!QFile::copy(QStringLiteral(XW_BIN_DIR "/qyclient"), exe))
            return QString();
        return dir->path();
    }

    QProcess* start(const QString& program, const QStringList& args, const QString& workDir,
        QProcess::ProcessChannelMode channels = QProcess::ForwardedErrorChannel)
    {
        auto* p = new QProcess;
        m_procs << p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_runtime.path());
        p->setProcessEnvironment(env);
        p->setWorkingDirectory(workDir);
        p->setProcessChannelMode(channels);
        p->start(program, args);
        return p;
    }
    QProcess* startClient(const QString& dir, const QStringList& args = {},
        QProcess::ProcessChannelMode channels = QProcess::ForwardedErrorChannel)
    {
        return start(dir + QStringLiteral("/qyclient"), args, dir, channels);
    }

    static bool finishes(QProcess* p)
    {
        if (p->state() == QProcess::NotRunning)
            return true;
        QSignalSpy spy(p, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished));
        return spy.wait(kStartTimeoutMs);
    }
    static QString db(const QString& dir) { return dir + QStringLiteral("/ZiRUziz.dat"); }
    static void writeIni(const QString& dir, const QByteArray& text)
    {
        QFile f(dir + QStringLiteral("/qyclient.ini"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(text);
    }

// A client that got past the instance check opens its database; one that ended early never does.
#define WAIT_RUNNING(proc, dir)                                                                                        \
    do {                                                                                                               \
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(db(dir)) || (proc)->state() == QProcess::NotRunning, kStartTimeoutMs);  \
        QVERIFY2((proc)->state() == QProcess::Running, "the client ended during start-up");                            \
    } while (0)

private slots:
    void initTestCase()
    {
        QVERIFY(m_runtime.isValid());
        QVERIFY(QFile::exists(QStringLiteral(XW_BIN_DIR "/qyclient")));
    }

    void cleanup()
    {
        for (QProcess* p : qAsConst(m_procs)) {
            if (p->state() != QProcess::NotRunning) {
                p->kill();
                p->waitForFinished(kStartTimeoutMs);
            }
        }
        qDeleteAll(m_procs);
        m_procs.clear();
        qDeleteAll(m_dirs);
        m_dirs.clear();
    }

    void freshCopyCreatesItsFiles()
    {
        const QString dir = installCopy();
        QVERIFY(!dir.isEmpty());
        // Arguments other than the two known ones change nothing.
        QProcess* client = startClient(dir, { QStringLiteral("--unknown"), QStringLiteral("x") });
        WAIT_RUNNING(client, dir);
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(dir + QStringLiteral("/userdata")).isDir(), kStartTimeoutMs);
        QVERIFY(!QFile::exists(dir + QStringLiteral("/crash.dmp")));
    }

    // A second start ends with code 0 before opening anything, but first asks the running
    // client (through the socket beside the lock) to bring its window forward; a client that
    // does not answer within a second is reported.
    void secondStartIsAnswered_data()
    {
        QTest::addColumn<bool>("firstStopped");
        QTest::newRow("first answers") << false;
        QTest::newRow("first hangs") << true;
    }
    void secondStartIsAnswered()
    {
        QFETCH(bool, firstStopped);
        const QString first = installCopy();
        const QString second = installCopy();
        // The socket of a client an earlier row killed is gone before this one listens.
        QFile::remove(m_runtime.filePath(QStringLiteral("QYT_XIAOWAI.sock")));
        QProcess* a = startClient(first, {}, QProcess::SeparateChannels);
        QByteArray firstSaid;
        const QMetaObject::Connection listening
            = connect(a, &QProcess::readyReadStandardError, a, [&] { firstSaid += a->readAllStandardError(); });
        auto stopListening = qScopeGuard([&] { disconnect(listening); });
        WAIT_RUNNING(a, first);
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(m_runtime.filePath(QStringLiteral("QYT_XIAOWAI.sock"))), kStartTimeoutMs);
        // Past its start-up work: it answers this test's own request first (however slow the
        // machine), so the second start meets a client that is idle.
        {
            QLocalSocket probe;
            probe.connectToServer(m_runtime.filePath(QStringLiteral("QYT_XIAOWAI.sock")));
            QVERIFY(probe.waitForConnected(kStartTimeoutMs));
            probe.write("show\n");
            QVERIFY(probe.waitForReadyRead(kStartTimeoutMs));
        }
        if (firstStopped)
            QCOMPARE(::kill(pid_t(a->processId()), SIGSTOP), 0);
        auto resume = qScopeGuard([&] {
            if (firstStopped)
                ::kill(pid_t(a->processId()), SIGCONT);
        });

        QProcess* b = startClient(second, {}, QProcess::SeparateChannels);
        QVERIFY(finishes(b));
        QCOMPARE(b->exitStatus(), QProcess::NormalExit);
        QCOMPARE(b->exitCode(), 0);
        // It ended before opening anything.
        QVERIFY(!QFile::exists(db(second)));
        QVERIFY(!QFile::exists(second + QStringLiteral("/userdata")));
        const QString said = QString::fromUtf8(b->readAllStandardError());
        QCOMPARE(said.contains(QStringLiteral("已经在运行，但是没有响应")), firstStopped);
        resume.dismiss();
        if (firstStopped)
            QCOMPARE(::kill(pid_t(a->processId()), SIGCONT), 0);
        else
            QTRY_COMPARE(firstSaid.count("second start"), 2); // the probe's and the second start's
        QCOMPARE(a->state(), QProcess::Running);
    }

    void restartAfterGraphicsSwitchGoesOn()
    {
        const QString first = installCopy();
        const QString second = installCopy();
        QProcess* a = startClient(first);
        WAIT_RUNNING(a, first);
        writeIni(second, "[General]\nogltype=2\nrestart_ra=ogltype\n");
        QProcess* b = startClient(second);
        WAIT_RUNNING(b, second);
        QSettings ini(second + QStringLiteral("/qyclient.ini"), QSettings::IniFormat);
        QVERIFY(!ini.contains(QStringLiteral("restart_ra")));
        QCOMPARE(ini.value(QStringLiteral("ogltype")).toInt(), 2);
    }

    void otherRestartReasonIsRefused()
    {
        const QString first = installCopy();
        const QString second = installCopy();
        QProcess* a = startClient(first);
        WAIT_RUNNING(a, first);
        writeIni(second, "[General]\nrestart_ra=update\n");
        QProcess* b = startClient(second);
        QVERIFY(finishes(b));
        QCOMPARE(b->exitCode(), 0);
        QVERIFY(!QFile::exists(db(second)));
    }

    void runningUpdaterBlocksPlainStart()
    {
        const QString updaterDir = installCopy();
        const QString updater = updaterDir + QStringLiteral("/updata.exe");
        QVERIFY(QFile::copy(QStringLiteral("/bin/sleep"), updater));
        QProcess* u = start(updater, { QStringLiteral("120") }, updaterDir);
        QVERIFY(u->waitForStarted(kStartTimeoutMs));

        const QString plain = installCopy();
        QProcess* c = startClient(plain);
        QVERIFY(finishes(c));
        QCOMPARE(c->exitStatus(), QProcess::NormalExit);
        QCOMPARE(c->exitCode(), 0);
        QVERIFY(!QFile::exists(db(plain)));

        // The updater's own restart: first argument "/updata_start".
        const QString byUpdater = installCopy();
        QProcess* d = startClient(byUpdater, { QStringLiteral("/updata_start") });
        WAIT_RUNNING(d, byUpdater);

        // Only as the first argument.
        d->kill();
        QVERIFY(finishes(d));
        const QString later = installCopy();
        QProcess* e = startClient(later, { QStringLiteral("--im-god"), QStringLiteral("/updata_start") });
        QVERIFY(finishes(e));
        QCOMPARE(e->exitCode(), 0);
        QVERIFY(!QFile::exists(db(later)));
    }

    void fatalSignalLeavesCrashDump()
    {
        const QString dir = installCopy();
        QProcess* client = startClient(dir);
        WAIT_RUNNING(client, dir);
        QCOMPARE(::kill(pid_t(client->processId()), SIGSEGV), 0);
        QVERIFY(finishes(client));
        QCOMPARE(client->exitStatus(), QProcess::CrashExit);
        // In the working directory.
        QFile dump(dir + QStringLiteral("/crash.dmp"));
        QVERIFY(dump.open(QIODevice::ReadOnly));
        QVERIFY(dump.size() > 0);
    }
};

QTEST_GUILESS_MAIN(TestStartupProcess)
#include "tst_startup_process.moc"
