// Start-up and memory: from starting the program to its login window drawn
// (the sandbox answering the version check and the host list on loopback),
// and the resident memory of the idle login window, against a bare Qt Quick
// program that initialises the web engine and shows one 1280 x 800 window.
// A second baseline does what the design requires before the login window,
// without any of the client's own work: the client's libraries, the web
// engine, a splash-size window drawn first, then a 1280 x 800 window (see
// bare_quick_two_windows.cpp); it shows how much of the gap the design and the
// libraries account for. Starts take turns; medians of the rounds are
// compared. The programs' stages (see xw_startup_driver.cpp) are printed too.
#include <QtTest>

#include "bench/support/BenchSummary.h"
#include "bench/support/BenchTiming.h"
#include "tests/support/SandboxProcess.h"

#include <QProcess>
#include <QTemporaryDir>

namespace {

const int kRounds = 7;
const int kIdleMs = 1500; // settle before the memory is read

struct Start
{
    bool ok = false;
    double shownMs = -1;
    double rssMiB = -1;
    QMap<QString, double> phases; // stage -> ms since the start
};

double rssMiB(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong() / 1024.0;
    return -1;
}

Start startOnce(const QString& program, const QString& dir, const QProcessEnvironment& env)
{
    Start s;
    QProcess p;
    p.setProcessEnvironment(env);
    p.setWorkingDirectory(dir);
    p.setProcessChannelMode(QProcess::SeparateChannels);
    p.setStandardErrorFile(QProcess::nullDevice());
    QEventLoop loop;
    QElapsedTimer clock;
    QByteArray pending;
    QObject::connect(&p, &QProcess::readyReadStandardOutput, &loop, [&] {
        pending += p.readAllStandardOutput();
        const double now = clock.nsecsElapsed() / 1e6;
        int nl;
        while ((nl = pending.indexOf('\n')) >= 0) {
            const QByteArray line = pending.left(nl).trimmed();
            pending.remove(0, nl + 1);
            if (line.startsWith("XWPHASE "))
                s.phases.insert(QString::fromLatin1(line.mid(8)), now);
            else if (line == "XWSHOWN" && s.shownMs < 0) {
                s.shownMs = now;
                QTimer::singleShot(kIdleMs, &loop, &QEventLoop::quit);
            }
        }
    });
    QObject::connect(&p, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), &loop, &QEventLoop::quit);
    QTimer::singleShot(60000, &loop, &QEventLoop::quit);
    clock.start();
    p.start(program, QStringList());
    loop.exec();
    if (p.state() == QProcess::Running) {
        s.rssMiB = rssMiB(p.processId());
        p.kill();
        p.waitForFinished(30000);
    }
    s.ok = s.shownMs > 0 && s.rssMiB > 0;
    return s;
}

// "name 12 ms," for each stage, in the order they were reached.
QString stagesText(const QMap<QString, QVector<double>>& phases)
{
    QVector<QPair<double, QString>> byTime;
    for (auto it = phases.cbegin(); it != phases.cend(); ++it)
        byTime.append({ BenchTiming::median(it.value()), it.key() });
    std::sort(byTime.begin(), byTime.end());
    QString text;
    for (const auto& stage : byTime)
        text += QStringLiteral(" %1 %2 ms,").arg(stage.second).arg(stage.first, 0, 'f', 0);
    return text;
}

} // namespace

class BenchStartup : public QObject
{
    Q_OBJECT

    SandboxProcess m_sandbox;
    QTemporaryDir m_install; // the program's folder: database, INI and log live beside it
    QTemporaryDir m_runtime; // its instance lock

private slots:
    void initTestCase()
    {
        QVERIFY2(m_sandbox.start(), qPrintable(m_sandbox.errorString()));
        QVERIFY(QFile::copy(QStringLiteral(XW_STARTUP_DRIVER), m_install.filePath(QStringLiteral("qyclient"))));
    }

    void loginWindowVsBareQuick()
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_runtime.path());
        env.insert(QStringLiteral("XW_BENCH_API"), m_sandbox.apiBaseUrl());
        const QString client = m_install.filePath(QStringLiteral("qyclient"));
        const QString bare = QStringLiteral(XW_BARE_QUICK);
        const QString two = QStringLiteral(XW_BARE_TWO_WINDOWS);
        // One start each first: the database is made, the caches of fonts and
        // compiled QML are filled, as on any start after the first.
        QVERIFY(startOnce(client, m_install.path(), env).ok);
        QVERIFY(startOnce(bare, m_install.path(), env).ok);

        QVERIFY(startOnce(two, m_install.path(), env).ok);

        QVector<double> ourTimes, bareTimes, twoTimes, ourRss, bareRss, twoRss;
        QMap<QString, QVector<double>> phases, barePhases, twoPhases;
        const auto addPhases = [](const Start& s, QMap<QString, QVector<double>>* to) {
            for (auto it = s.phases.cbegin(); it != s.phases.cend(); ++it)
                (*to)[it.key()] << it.value();
        };
        for (int i = 0; i < kRounds; ++i) {
            const Start b = startOnce(bare, m_install.path(), env);
            const Start w = startOnce(two, m_install.path(), env);
            const Start c = startOnce(client, m_install.path(), env);
            QVERIFY(b.ok && w.ok && c.ok);
            bareTimes << b.shownMs;
            bareRss << b.rssMiB;
            twoTimes << w.shownMs;
            twoRss << w.rssMiB;
            ourTimes << c.shownMs;
            ourRss << c.rssMiB;
            addPhases(c, &phases);
            addPhases(b, &barePhases);
            addPhases(w, &twoPhases);
            qInfo("round %d: client %.0f ms %.1f MiB, bare %.0f ms %.1f MiB, two windows %.0f ms %.1f MiB", i + 1,
                c.shownMs, c.rssMiB, b.shownMs, b.rssMiB, w.shownMs, w.rssMiB);
        }
        const double t = BenchTiming::median(ourTimes), bt = BenchTiming::median(bareTimes);
        const double m = BenchTiming::median(ourRss), bm = BenchTiming::median(bareRss);
        const double wt = BenchTiming::median(twoTimes), wm = BenchTiming::median(twoRss);
        qInfo("median of %d starts: client %.0f ms, %.1f MiB; bare Qt Quick %.0f ms, %.1f MiB; two windows with the "
              "client's libraries %.0f ms, %.1f MiB",
            kRounds, t, m, bt, bm, wt, wm);
        qInfo("client stages (ms since start, medians):%s login drawn %.0f ms", qPrintable(stagesText(phases)), t);
        qInfo("bare stages (ms since start, medians):%s window drawn %.0f ms", qPrintable(stagesText(barePhases)), bt);
        qInfo("two-window stages (ms since start, medians):%s second window drawn %.0f ms",
            qPrintable(stagesText(twoPhases)), wt);
        BenchSummary::row("start-up to login window (ms) vs bare Qt Quick", t, bt, 1.5, BenchSummary::AtMost);
        BenchSummary::row("  two windows, client's libraries (ms) vs bare Qt Quick", wt, bt, 1.5, BenchSummary::AtMost);
        BenchSummary::row("  start-up (ms) vs two windows, client's libraries", t, wt, 1.5, BenchSummary::AtMost);
        BenchSummary::row("idle login window memory (MiB RSS) vs bare Qt Quick", m, bm, 1.3, BenchSummary::AtMost);
        BenchSummary::row("  two windows, client's libraries (MiB RSS) vs bare Qt Quick", wm, bm, 1.3,
            BenchSummary::AtMost);
        BenchSummary::row("  memory (MiB RSS) vs two windows, client's libraries", m, wm, 1.3, BenchSummary::AtMost);
    }
};

QTEST_GUILESS_MAIN(BenchStartup)
#include "bench_startup.moc"
