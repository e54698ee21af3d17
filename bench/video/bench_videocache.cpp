// Video cache throughput against the sandbox's video host over loopback:
//  1. the cache download of a ~256 MiB video vs. "curl -o" of the same URL
//     (throughput and peak memory of each);
//  2. reading the cached file back through the loopback lnfs server vs. the
//     plain file from the sandbox (both fetched by curl).
// Prints the figures and the ratios; asserts nothing about speed. The download
// runs on its worker thread; the GUI thread's longest stall is measured meanwhile.
#include <QtTest>

#include "app/AppGlobal.h"
#include "app/MainDBContext.h"
#include "video/LnfsServer.h"
#include "video/QYTVideoPlayer.h"

#include "bench/support/BenchSummary.h"
#include "bench/support/BenchTiming.h"
#include "tests/sandbox/SandboxProcess.h"

#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <sys/resource.h>

namespace {

qint64 statusKiB(const char* field)
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith(field))
            return line.mid(int(qstrlen(field))).trimmed().split(' ').first().toLongLong();
    return -1;
}

// Resets the process's peak resident size (Linux "clear_refs" 5).
bool resetPeakRss()
{
    QFile f(QStringLiteral("/proc/self/clear_refs"));
    return f.open(QIODevice::WriteOnly) && f.write("5") == 1;
}

struct CurlRun
{
    bool ok = false;
    double seconds = 0;
    qint64 bytes = 0;
    qint64 peakKiB = 0;
};

// curl under /usr/bin/time, which reports the child's peak resident size.
CurlRun curl(const QString& url, const QString& output)
{
    CurlRun run;
    QProcess p;
    p.setProgram(QStringLiteral("/usr/bin/time"));
    p.setArguments({ QStringLiteral("-f"), QStringLiteral("XWPEAK %M"), QStringLiteral("curl"), QStringLiteral("-s"),
        QStringLiteral("-f"), QStringLiteral("-o"), output, QStringLiteral("-w"),
        QStringLiteral("%{size_download} %{time_total}\n"), url });
    p.start();
    if (!p.waitForFinished(600000) || p.exitCode() != 0)
        return run;
    const QList<QByteArray> out = p.readAllStandardOutput().trimmed().split(' ');
    const QByteArray err = p.readAllStandardError();
    run.bytes = out.value(0).toLongLong();
    run.seconds = out.value(1).replace(',', '.').toDouble();
    const int at = err.indexOf("XWPEAK ");
    run.peakKiB = at >= 0 ? err.mid(at + 7).trimmed().toLongLong() : -1;
    run.ok = run.bytes > 0 && run.seconds > 0;
    return run;
}

double mibPerSecond(qint64 bytes, double seconds)
{
    return bytes / 1048576.0 / seconds;
}

} // namespace

class BenchVideoCache : public QObject
{
    Q_OBJECT

    SandboxProcess m_sandbox;
    QTemporaryDir m_dir;
    QString m_cachedFile;
    qint64 m_size = 0;
    QString m_path = QStringLiteral("/ruda_data/common/test/huge.mp4");

private slots:
    void initTestCase()
    {
        QString error;
        QVERIFY2(MainDBContext::openDatabase(&error), qPrintable(error));
        QCOMPARE(AppGlobal::instance()->initUserInfo(), 0);
        AppGlobal::instance()->userInfo()->setVideoCache(1);
        AppGlobal::instance()->setVideoCachePath(m_dir.path());
        LnfsServer::instance().setCacheRootProvider([] { return AppGlobal::instance()->getVideoCachePath(); });
        QVERIFY2(m_sandbox.start({ QStringLiteral("--huge-video") }, 900000), qPrintable(m_sandbox.errorString()));
        const auto head = m_sandbox.media("HEAD", m_path);
        QCOMPARE(head.httpStatus, 200);
        m_size = m_sandbox.lastHeader("Content-Length").toLongLong();
        QVERIFY(m_size > 200 * 1024 * 1024);
        qInfo("video: %lld bytes (%.1f MiB)", m_size, m_size / 1048576.0);
    }

    // Rounds of the cache download and of curl, taken in turns so that the
    // load of a shared machine falls on both alike; medians are compared.
    void downloadIntoCacheVsCurl()
    {
        const QString http = m_sandbox.mediaBaseUrl() + m_path.mid(1);
        const QString lnpb = QString(http).replace(QStringLiteral("http://"), QStringLiteral("lnpb://"));
        const int rounds = 3;
        QVector<double> oursRates, curlRates, stalls, idleStalls, growths;
        for (int round = 0; round < rounds; ++round) {
            QYTVideoPlayer player;
            QSignalSpy done(&player, SIGNAL(stateNotify(int, int, QVariant)));
            QFile::remove(m_cachedFile);
            const qint64 rssBefore = statusKiB("VmRSS:");
            const bool peakReset = resetPeakRss();
            qint64 sampledPeak = rssBefore;
            QTimer sampler;
            QObject::connect(&sampler, &QTimer::timeout, [&] { sampledPeak = qMax(sampledPeak, statusKiB("VmRSS:")); });
            sampler.start(10);
            QElapsedTimer clock;
            clock.start();
            double ours = 0;
            // A plain event loop, as the program runs one: QTRY_* would sleep
            // between its rounds and show up as stalls.
            const double stall = BenchTiming::longestStallMs([&] {
                QEventLoop loop;
                QObject::connect(&player, &QYTVideoPlayer::stateNotify, &loop, [&loop](int id) {
                    if (id == QYTVideoPlayer::NT_CacheVideoFinish)
                        loop.quit();
                });
                QTimer::singleShot(600000, &loop, &QEventLoop::quit);
                player.cacheVideoProc(lnpb);
                loop.exec();
                ours = clock.nsecsElapsed() / 1e9;
            });
            sampler.stop();
            const qint64 hwm = statusKiB("VmHWM:");
            QCOMPARE(done.count(), 1);
            QCOMPARE(done.first().at(1).toInt(), 0);
            m_cachedFile = done.first().at(2).toString();
            QCOMPARE(QFileInfo(m_cachedFile).size(), m_size + 4096);
            const qint64 oursPeak = peakReset ? hwm : sampledPeak;

            // The same time with an idle event loop: what the machine itself costs.
            const double idle = BenchTiming::longestStallMs([&] {
                QEventLoop loop;
                QTimer::singleShot(int(ours * 1000), &loop, &QEventLoop::quit);
                loop.exec();
            });

            const CurlRun c = curl(http, m_dir.filePath(QStringLiteral("curl.mp4")));
            QVERIFY(c.ok);
            QCOMPARE(c.bytes, m_size);
            QFile::remove(m_dir.filePath(QStringLiteral("curl.mp4")));

            oursRates << mibPerSecond(m_size, ours);
            curlRates << mibPerSecond(c.bytes, c.seconds);
            stalls << stall;
            idleStalls << idle;
            growths << (oursPeak - rssBefore) / 1024.0;
            qInfo("round %d: cache %7.1f MiB/s (+%lld KiB peak RSS, GUI stall %.1f ms, idle %.1f ms), "
                  "curl %7.1f MiB/s (peak RSS %lld KiB)",
                round + 1, oursRates.last(), oursPeak - rssBefore, stall, idle, curlRates.last(), c.peakKiB);
        }
        const double oursRate = BenchTiming::median(oursRates), curlRate = BenchTiming::median(curlRates);
        qInfo("median of %d rounds: cache %.1f MiB/s, curl %.1f MiB/s, ratio %.2f; GUI stall %.1f ms (idle loop "
              "%.1f ms); memory growth %.2f MiB (largest)",
            rounds, oursRate, curlRate, oursRate / curlRate, BenchTiming::median(stalls),
            BenchTiming::median(idleStalls), *std::max_element(growths.begin(), growths.end()));
        BenchSummary::row("cache download rate (MiB/s) vs curl", oursRate, curlRate, 0.9, BenchSummary::AtLeast);
        BenchSummary::row("cache download memory growth (MiB) vs 4 MiB",
            *std::max_element(growths.begin(), growths.end()), 4.0, 1.0, BenchSummary::AtMost);
        BenchSummary::row(
            "GUI stall during download (ms) vs 20 ms", BenchTiming::median(stalls), 20.0, 1.0, BenchSummary::AtMost);
    }

    void readBackThroughLnfsVsPlain()
    {
        QVERIFY(!m_cachedFile.isEmpty());
        const QUrl loop = LnfsServer::instance().playableUrl(QUrl(QStringLiteral("lnfs://") + m_cachedFile));
        QVERIFY(loop.isValid() && !loop.isEmpty());
        const QString plain = m_sandbox.mediaBaseUrl() + m_path.mid(1);
        const CurlRun viaLnfs = curl(loop.toString(QUrl::FullyEncoded), QStringLiteral("/dev/null"));
        const CurlRun direct = curl(plain, QStringLiteral("/dev/null"));
        QVERIFY(viaLnfs.ok && direct.ok);
        QCOMPARE(viaLnfs.bytes, m_size);
        QCOMPARE(direct.bytes, m_size);
        const double a = mibPerSecond(viaLnfs.bytes, viaLnfs.seconds);
        const double b = mibPerSecond(direct.bytes, direct.seconds);
        qInfo("lnfs read-back      : %7.1f MiB/s (%.2f s)", a, viaLnfs.seconds);
        qInfo("sandbox plain file  : %7.1f MiB/s (%.2f s)", b, direct.seconds);
        qInfo("ratio lnfs/plain    : %.2f", a / b);
    }
};

QTEST_GUILESS_MAIN(BenchVideoCache)
#include "bench_videocache.moc"
