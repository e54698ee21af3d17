// Video cache throughput against the sandbox's video host over loopback:
//  1. the cache download of a ~256 MiB video vs. "curl -o" of the same URL
//     (throughput and peak memory of each);
//     In the same rounds, two ceilings: a bare QNetworkAccessManager GET of
//     the same URL on a worker thread whose bytes are read and dropped (what
//     Qt's HTTP stack delivers at best), and the writer alone taking the same
//     number of bytes from memory (encipher + MD5 + write: the CPU's share);
//  2. reading the cached file back through the loopback lnfs server vs. the
//     plain file from the sandbox (both fetched by curl).
// Prints the figures and the ratios; asserts nothing about speed. The download
// runs on its worker thread; the GUI thread's longest stall is measured meanwhile.
#include <QtTest>

#include "app/AppGlobal.h"
#include "app/MainDBContext.h"
#include "video/LnfsServer.h"
#include "video/QYTVideoPlayer.h"
#include "video/VideoCacheWriter.h"

#include "bench/support/BenchSummary.h"
#include "bench/support/BenchTiming.h"
#include "tests/support/SandboxProcess.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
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

// A bare GET of `url` on a thread of its own, as the download worker runs its
// reply, with every byte read and dropped. `readBuffer` 0 leaves Qt's default
// (unlimited). Returns the seconds taken, -1 on failure; `bytes` what came.
double bareQtGet(const QUrl& url, qint64 readBuffer, qint64* bytes)
{
    QThread thread;
    QObject worker;
    worker.moveToThread(&thread);
    thread.start();
    double seconds = -1;
    qint64 got = 0;
    QElapsedTimer clock;
    clock.start();
    QMetaObject::invokeMethod(
        &worker,
        [&] {
            auto* nam = new QNetworkAccessManager(&worker);
            QNetworkReply* reply = nam->get(QNetworkRequest(url));
            if (readBuffer > 0)
                reply->setReadBufferSize(readBuffer);
            QObject::connect(reply, &QNetworkReply::readyRead, &worker, [reply, &got] { got += reply->readAll().size(); });
            QObject::connect(reply, &QNetworkReply::finished, &worker, [&, reply, nam] {
                got += reply->readAll().size();
                if (reply->error() == QNetworkReply::NoError)
                    seconds = clock.nsecsElapsed() / 1e9;
                reply->deleteLater();
                nam->deleteLater();
                thread.quit();
            });
        },
        Qt::QueuedConnection);
    QEventLoop loop;
    QObject::connect(&thread, &QThread::finished, &loop, &QEventLoop::quit);
    if (thread.isRunning())
        loop.exec();
    thread.wait();
    *bytes = got;
    return seconds;
}

// `size` bytes of a fixed pattern: what the in-memory ceilings take in.
QByteArray patternChunk(int size)
{
    QByteArray data(size, Qt::Uninitialized);
    for (int i = 0; i < size; ++i)
        data[i] = char(i * 31 + 7);
    return data;
}

// MD5 alone over `size` bytes from memory in chunks of `chunk`: the one step
// the download cannot spread over cores, since the digest is one sequence.
double md5FromMemory(qint64 size, int chunk)
{
    const QByteArray data = patternChunk(chunk);
    QElapsedTimer clock;
    clock.start();
    QCryptographicHash md5(QCryptographicHash::Md5);
    for (qint64 at = 0; at < size; at += chunk)
        md5.addData(data.constData(), int(qMin<qint64>(chunk, size - at)));
    return md5.result().size() == 16 ? clock.nsecsElapsed() / 1e9 : -1;
}

// The writer alone: `size` bytes from memory in chunks of `chunk`, planned,
// enciphered, hashed and written into `dir` as the download does. Seconds.
double writerFromMemory(const QString& dir, qint64 size, int chunk)
{
    const QString path = dir + QStringLiteral("/writer-only.mp4");
    VideoCacheWriter writer(path);
    if (!writer.initCipher())
        return -1;
    writer.setServerMd5(QString());
    VideoCacheWriter::Validators v;
    v.etag = QStringLiteral("\"bench\"");
    v.size = size;
    writer.setValidators(v);
    writer.planFor(size, [](qint64 lo, qint64 hi) { return (lo + hi) / 2; });
    const QByteArray data = patternChunk(chunk);
    QElapsedTimer clock;
    clock.start();
    if (!writer.open())
        return -1;
    for (qint64 at = 0; at < size; at += chunk) {
        const QByteArray piece = at + chunk <= size ? data : data.left(int(size - at));
        if (!writer.append(piece))
            return -1;
    }
    if (!writer.finish())
        return -1;
    const double seconds = clock.nsecsElapsed() / 1e9;
    QFile::remove(path);
    return seconds;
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
        QVector<double> oursRates, curlRates, stalls, idleStalls, growths, bareRates, bareOwnRates, writerRates, md5Rates;
        for (int round = 0; round < rounds; ++round) {
            QYTVideoPlayer player;
            QSignalSpy done(&player, SIGNAL(stateNotify(int, int, QVariant)));
            if (!m_cachedFile.isEmpty())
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

            qint64 bareBytes = 0, bareOwnBytes = 0;
            const double bare = bareQtGet(QUrl(http), 0, &bareBytes);
            QCOMPARE(bareBytes, m_size);
            const double bareOwn = bareQtGet(QUrl(http), 256 * 1024, &bareOwnBytes);
            QCOMPARE(bareOwnBytes, m_size);
            const double writerOnly = writerFromMemory(m_dir.path(), m_size, 256 * 1024);
            const double md5Only = md5FromMemory(m_size, 256 * 1024);
            QVERIFY(bare > 0 && bareOwn > 0 && writerOnly > 0 && md5Only > 0);
            md5Rates << mibPerSecond(m_size, md5Only);
            bareRates << mibPerSecond(m_size, bare);
            bareOwnRates << mibPerSecond(m_size, bareOwn);
            writerRates << mibPerSecond(m_size, writerOnly);

            oursRates << mibPerSecond(m_size, ours);
            curlRates << mibPerSecond(c.bytes, c.seconds);
            stalls << stall;
            idleStalls << idle;
            growths << (oursPeak - rssBefore) / 1024.0;
            qInfo("round %d: cache %7.1f MiB/s (+%lld KiB peak RSS, GUI stall %.1f ms, idle %.1f ms), "
                  "curl %7.1f MiB/s (peak RSS %lld KiB)",
                round + 1, oursRates.last(), oursPeak - rssBefore, stall, idle, curlRates.last(), c.peakKiB);
            qInfo("round %d: bare Qt GET %7.1f MiB/s (default read buffer), %7.1f MiB/s (256 KiB read buffer); "
                  "writer from memory %7.1f MiB/s, of which MD5 alone %7.1f MiB/s",
                round + 1, bareRates.last(), bareOwnRates.last(), writerRates.last(), md5Rates.last());
        }
        const double oursRate = BenchTiming::median(oursRates), curlRate = BenchTiming::median(curlRates);
        qInfo("median of %d rounds: cache %.1f MiB/s, curl %.1f MiB/s, ratio %.2f; GUI stall %.1f ms (idle loop "
              "%.1f ms); memory growth %.2f MiB (largest)",
            rounds, oursRate, curlRate, oursRate / curlRate, BenchTiming::median(stalls),
            BenchTiming::median(idleStalls), *std::max_element(growths.begin(), growths.end()));
        BenchSummary::row("cache download rate (MiB/s) vs curl", oursRate, curlRate, 0.9, BenchSummary::AtLeast);
        const double bareRate = qMax(BenchTiming::median(bareRates), BenchTiming::median(bareOwnRates));
        const double writerRate = BenchTiming::median(writerRates);
        qInfo("ceilings: bare Qt GET %.1f MiB/s (%.2f of curl), writer from memory %.1f MiB/s (%.2f of curl); "
              "cache download %.2f of the lower",
            bareRate, bareRate / curlRate, writerRate, writerRate / curlRate, oursRate / qMin(bareRate, writerRate));
        BenchSummary::row("  ceiling: bare Qt GET on a worker (MiB/s) vs curl", bareRate, curlRate, 0.9,
            BenchSummary::AtLeast);
        BenchSummary::row("  ceiling: writer from memory (MiB/s) vs curl", writerRate, curlRate, 0.9,
            BenchSummary::AtLeast);
        BenchSummary::row("  ceiling: MD5 alone from memory (MiB/s) vs curl", BenchTiming::median(md5Rates), curlRate,
            0.9, BenchSummary::AtLeast);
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
