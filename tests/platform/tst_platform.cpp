/*
 * Checks the LNPlatform functions against a real Linux system, using /proc, /bin/sleep, /bin/true
 * and /dev/shm directly. Where another process is needed, the helper program at XW_PLATFORM_HELPER
 * is started with QProcess, and its first line of output, locked or refused, is read back. The
 * instance-lock tests name their locks after this process's pid, so two runs at the same time do
 * not meet. The other tests call the functions in this process on files in temporary directories,
 * on loopback sockets and on sample byte strings.
 */
#include <QtTest>

#include "LNTools/platform/LNPlatform.h"

#include <QStorageInfo>
#include <QTcpServer>
#include <QTcpSocket>

#include <algorithm>

#include <sys/wait.h>
#include <unistd.h>

class TestPlatform : public QObject
{
    Q_OBJECT

private:
    // A failed listing counts as not listed; otherwise the name must match an entry exactly.
    static bool processListed(const QString& name)
    {
        bool ok = false;
        const auto names = LNPlatform::runningProcessNames(&ok);
        return ok && std::find(names.begin(), names.end(), name.toStdString()) != names.end();
    }

private slots:
    // The helper takes the lock, prints locked and waits, and while it lives this process is
    // refused. The helper is then killed without any chance to release the lock, yet this process
    // gets the lock, and a second helper is refused.
    void lockHeldByAnotherProcessRefusesUntilItDies()
    {
        const std::string name = "QYT_XIAOWAI_test_" + std::to_string(QCoreApplication::applicationPid());
        QProcess holder;
        holder.start(QStringLiteral(XW_PLATFORM_HELPER), { QStringLiteral("lock"), QString::fromStdString(name) });
        QVERIFY(holder.waitForStarted());
        // The helper flushes its line before pausing, so readable output means the lock has
        // already been tried.
        QVERIFY(holder.waitForReadyRead());
        QCOMPARE(holder.readLine().trimmed(), QByteArray("locked"));

        QVERIFY(!LNPlatform::acquireInstanceLock(name));

        holder.kill();
        QVERIFY(holder.waitForFinished());
        QVERIFY(LNPlatform::acquireInstanceLock(name));
        // Held by this process now: another one is refused.
        QProcess second;
        second.start(QStringLiteral(XW_PLATFORM_HELPER), { QStringLiteral("lock"), QString::fromStdString(name) });
        QVERIFY(second.waitForReadyRead());
        QCOMPARE(second.readLine().trimmed(), QByteArray("refused"));
        second.kill();
        second.waitForFinished();
    }

    // Unlike the test above, this process asks for the lock while the holder still lives and only
    // takes it over afterwards. The probe helper ends at once, and QTRY_COMPARE starts it again
    // until it reports refused or the timeout passes.
    void lockIsTakenOverWhenTheHolderEnds()
    {
        const std::string name = "QYT_XIAOWAI_takeover_" + std::to_string(QCoreApplication::applicationPid());
        QProcess holder;
        holder.start(QStringLiteral(XW_PLATFORM_HELPER), { QStringLiteral("lock"), QString::fromStdString(name) });
        QVERIFY(holder.waitForReadyRead());
        QCOMPARE(holder.readLine().trimmed(), QByteArray("locked"));
        QVERIFY(!LNPlatform::acquireInstanceLock(name));
        LNPlatform::takeOverInstanceLock(name);

        holder.kill();
        QVERIFY(holder.waitForFinished());
        const auto probe = [&name] {
            QProcess p;
            p.start(QStringLiteral(XW_PLATFORM_HELPER), { QStringLiteral("probe"), QString::fromStdString(name) });
            p.waitForFinished();
            return p.readAllStandardOutput().trimmed();
        };
        // A start after the holder ended finds this process holding the lock.
        QTRY_COMPARE(probe(), QByteArray("refused"));
    }

    // The second name is longer than the 15 characters Linux keeps in a process's comm field, so
    // the listing has to find it by its full file name.
    void processListSeesRenamedCopy_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::newRow("updater") << QStringLiteral("updata.exe");
        QTest::newRow("longer than comm") << QStringLiteral("a-rather-long-program-name.exe");
    }

    // A copy of /bin/sleep under the test name runs for 600 seconds. It must appear while it runs,
    // and vanish once it is killed and QProcess has collected it.
    void processListSeesRenamedCopy()
    {
        QFETCH(QString, fileName);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString copy = dir.filePath(fileName);
        QVERIFY(QFile::copy(QStringLiteral("/bin/sleep"), copy));
        QVERIFY(QFile::setPermissions(copy, QFile::ReadOwner | QFile::ExeOwner));
        QVERIFY(!processListed(fileName));

        QProcess process;
        process.start(copy, { QStringLiteral("600") });
        QVERIFY(process.waitForStarted());
        QTRY_VERIFY(processListed(fileName));
        process.kill();
        QVERIFY(process.waitForFinished());
        QTRY_VERIFY(!processListed(fileName));
    }

    // An ended but unreaped child (a zombie) has left the running processes, though
    // /proc still lists it under its old name.
    void endedUnreapedProcessIsNotListed()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString fileName = QStringLiteral("ended-child.exe");
        const QString copy = dir.filePath(fileName);
        QVERIFY(QFile::copy(QStringLiteral("/bin/true"), copy));
        QVERIFY(QFile::setPermissions(copy, QFile::ReadOwner | QFile::ExeOwner));
        const QByteArray path = QFile::encodeName(copy);

        // fork and execl are used instead of QProcess so that nothing reaps the child. If execl
        // fails, the child ends with 127.
        const pid_t child = ::fork();
        QVERIFY(child >= 0);
        if (child == 0) {
            ::execl(path.constData(), path.constData(), static_cast<char*>(nullptr));
            ::_exit(127);
        }
        // Wait, without reaping, until the child has ended.
        siginfo_t info {};
        // WNOWAIT waits for the exit but leaves the child waitable, so it stays a zombie.
        QCOMPARE(::waitid(P_PID, id_t(child), &info, WEXITED | WNOWAIT), 0);
        QFile stat(QStringLiteral("/proc/%1/stat").arg(child));
        QVERIFY(stat.open(QIODevice::ReadOnly));
        const QByteArray text = stat.readAll();
        // In /proc/<pid>/stat the state letter follows the last ')' and a space. The last ')' is
        // used because the name inside the parentheses may itself contain ')'. A Z confirms that
        // the child is a zombie.
        QCOMPARE(text.mid(text.lastIndexOf(')') + 2, 1), QByteArray("Z"));
        const bool listed = processListed(fileName);
        int status = 0;
        ::waitpid(child, &status, 0);
        // The result was kept in listed and is checked only after waitpid, so the child is reaped
        // even when the check fails.
        QVERIFY(!listed);
    }

    void fatalSignalLeavesCrashDump_data()
    {
        QTest::addColumn<QString>("signalName");
        QTest::newRow("segfault") << QStringLiteral("SIGSEGV");
        QTest::newRow("abort") << QStringLiteral("SIGABRT");
        QTest::newRow("fpe") << QStringLiteral("SIGFPE");
    }

    // The helper runs in a temporary directory, so the crash.dmp its handler writes by relative
    // path lands there. The dump must name the signal in parentheses and contain a fault address,
    // a backtrace and at least one frame from platform_helper.
    void fatalSignalLeavesCrashDump()
    {
        QFETCH(QString, signalName);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QProcess crasher;
        crasher.setWorkingDirectory(dir.path());
        crasher.start(QStringLiteral(XW_PLATFORM_HELPER), { QStringLiteral("crash"), signalName });
        QVERIFY(crasher.waitForFinished());
        QCOMPARE(crasher.exitStatus(), QProcess::CrashExit); // the default action still ends it
        QVERIFY(crasher.readAllStandardError().contains("非常抱歉，程序无法继续运行，请联系客服人员！"));

        QFile dump(dir.filePath(QStringLiteral("crash.dmp")));
        QVERIFY(dump.open(QIODevice::ReadOnly));
        const QByteArray text = dump.readAll();
        QVERIFY2(text.contains("(" + signalName.toLatin1() + ")"), text.constData());
        QVERIFY(text.contains("address 0x"));
        QVERIFY(text.contains("backtrace:\n"));
        QVERIFY(text.contains("platform_helper")); // at least one frame of the program itself
    }

    void hardwareAddressFormat_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        QTest::newRow("six bytes") << QByteArray::fromHex("001a2bFC0d9e") << QStringLiteral("00-1A-2B-FC-0D-9E");
        QTest::newRow("one byte") << QByteArray::fromHex("0f") << QStringLiteral("0F");
        QTest::newRow("none") << QByteArray() << QString();
    }

    // Each byte becomes two upper-case hex digits, joined by '-'. 0x0f gives 0F, six bytes give
    // five dashes, and no bytes give an empty string.
    void hardwareAddressFormat()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        const auto formatted = LNPlatform::formatHardwareAddress(
            reinterpret_cast<const unsigned char*>(bytes.constData()), static_cast<std::size_t>(bytes.size()));
        QCOMPARE(QString::fromStdString(formatted), text);
    }

    // An empty address must come with error 232 and skips the test. Any other address must come
    // with error 0 and have the same shape as 00-1A-2B-FC-0D-9E.
    void firstAdapterAddressIsSixHexPairs()
    {
        int error = -1;
        const QString address = QString::fromStdString(LNPlatform::firstAdapterAddress(&error));
        if (address.isEmpty()) {
            QCOMPARE(error, 232);
            QSKIP("no network adapter with a hardware address here");
        }
        QCOMPARE(error, 0);
        QVERIFY2(QRegularExpression(QStringLiteral("^([0-9A-F]{2}-){5}[0-9A-F]{2}$")).match(address).hasMatch(),
            qPrintable(address));
    }

    // A folder that does not exist gives -1 rather than zero.
    void freeDiskSpace()
    {
        QVERIFY(LNPlatform::freeDiskSpace(QDir::tempPath().toStdString()) > 0);
        QCOMPARE(LNPlatform::freeDiskSpace("/no/such/folder/anywhere"), std::int64_t(-1));
    }

    // A rename never replaces and never copies: another volume is told apart.
    void renameNoReplace()
    {
        QTemporaryDir dir;
        const auto path = [&](const char* name) { return dir.filePath(QLatin1String(name)).toStdString(); };
        // Each temporary QFile creates an empty file and closes it when it is destroyed.
        QFile(dir.filePath("a")).open(QIODevice::WriteOnly);
        QFile(dir.filePath("taken")).open(QIODevice::WriteOnly);
        QDir(dir.path()).mkdir("folder");
        // a becomes b. Renaming onto an existing file or folder fails and leaves both in place, a
        // folder can be renamed, and a missing source fails.
        QCOMPARE(LNPlatform::renameNoReplace(path("a"), path("b")), LNPlatform::RenameOk);
        QCOMPARE(LNPlatform::renameNoReplace(path("b"), path("taken")), LNPlatform::RenameFailed);
        QCOMPARE(LNPlatform::renameNoReplace(path("b"), path("folder")), LNPlatform::RenameFailed);
        QVERIFY(QFile::exists(dir.filePath("b")) && QFile::exists(dir.filePath("taken")));
        QCOMPARE(LNPlatform::renameNoReplace(path("folder"), path("moved")), LNPlatform::RenameOk);
        QCOMPARE(LNPlatform::renameNoReplace(path("missing"), path("c")), LNPlatform::RenameFailed);
        // /dev/shm is tried as a second volume, and the cross-volume case is skipped when it
        // cannot be made or sits on the same device as dir. Otherwise the rename reports
        // RenameCrossVolume and b stays where it was.
        QTemporaryDir shm(QStringLiteral("/dev/shm/xw_platform_XXXXXX"));
        if (!shm.isValid() || QStorageInfo(shm.path()).device() == QStorageInfo(dir.path()).device())
            QSKIP("no second volume here");
        QCOMPARE(LNPlatform::renameNoReplace(path("b"), (shm.path() + "/b").toStdString()),
            LNPlatform::RenameCrossVolume);
        QVERIFY(QFile::exists(dir.filePath("b")));
    }

    // A replace puts the new file in place of an existing one or of none.
    void replaceFile()
    {
        // replaceFile moves new onto record both when record does not exist yet and when it does,
        // and new is gone afterwards. With a missing source it fails, and record keeps its text.
        QTemporaryDir dir;
        const auto path = [&](const char* name) { return dir.filePath(QLatin1String(name)).toStdString(); };
        const auto write = [&](const char* name, const QByteArray& text) {
            QFile f(dir.filePath(QLatin1String(name)));
            return f.open(QIODevice::WriteOnly) && f.write(text) == text.size();
        };
        const auto read = [&](const char* name) {
            QFile f(dir.filePath(QLatin1String(name)));
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(missing)");
        };
        QVERIFY(write("new", "one"));
        QVERIFY(LNPlatform::replaceFile(path("new"), path("record")));
        QCOMPARE(read("record"), QByteArray("one"));
        QVERIFY(write("new", "two"));
        QVERIFY(LNPlatform::replaceFile(path("new"), path("record")));
        QCOMPARE(read("record"), QByteArray("two"));
        QVERIFY(!QFile::exists(dir.filePath("new")));
        QVERIFY(!LNPlatform::replaceFile(path("missing"), path("record")));
        QCOMPARE(read("record"), QByteArray("two"));
    }

    // Only connections to the named peer port lose Nagle; others keep it.
    void lowDelayForPeerPort()
    {
        // Port 0 lets both servers listen on free loopback ports. The client sockets start with
        // Nagle on, so LowDelayOption reads 0.
        QTcpServer api, other;
        QVERIFY(api.listen(QHostAddress::LocalHost, 0));
        QVERIFY(other.listen(QHostAddress::LocalHost, 0));
        QTcpSocket toApi, toOther;
        toApi.connectToHost(QHostAddress::LocalHost, api.serverPort());
        toOther.connectToHost(QHostAddress::LocalHost, other.serverPort());
        QVERIFY(toApi.waitForConnected(5000));
        QVERIFY(toOther.waitForConnected(5000));
        QCOMPARE(toApi.socketOption(QAbstractSocket::LowDelayOption).toInt(), 0);

        // The call returns 1 when it switched the one socket whose peer is the api port. It
        // returns 0 when nothing needed changing, as on a second call for the same port or for
        // port 0.
        QCOMPARE(LNPlatform::setLowDelayForPeerPort(api.serverPort()), 1);
        QCOMPARE(toApi.socketOption(QAbstractSocket::LowDelayOption).toInt(), 1);
        QCOMPARE(toOther.socketOption(QAbstractSocket::LowDelayOption).toInt(), 0);
        QCOMPARE(LNPlatform::setLowDelayForPeerPort(api.serverPort()), 0); // already set
        QCOMPARE(LNPlatform::setLowDelayForPeerPort(0), 0);
    }

    void messageBoxWithoutWidgetsAnswersTheSafeDefault()
    {
        // With no widgets, messageBox answers Cancel when Cancel is offered and Ok when only Ok
        // is.
        QCOMPARE(LNPlatform::messageBox("提示", "text", LNPlatform::ButtonsOkCancel, LNPlatform::IconWarning),
            int(LNPlatform::ResultCancel));
        QCOMPARE(LNPlatform::messageBox("错误", "text", LNPlatform::ButtonsOk, LNPlatform::IconError),
            int(LNPlatform::ResultOk));
    }
};

// QTEST_GUILESS_MAIN makes a QCoreApplication, so no widgets exist for the message box test.
QTEST_GUILESS_MAIN(TestPlatform)
#include "tst_platform.moc"
