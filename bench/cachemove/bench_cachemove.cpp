// Moving and sizing the video cache:
//  1. moving a 1,000-file, 1 GiB cache within one volume with the cache
//     window's mover vs. `mv` of the same tree (rounds taken in turns, back
//     and forth); the old file-by-file walk is printed for comparison;
//  2. between volumes (/dev/shm, a memory file system, when it is one): the
//     mover's copy vs. `mv` of a 200 MiB tree, printed only;
//  3. sizing a 10,000-file cache in the cache window: the GUI thread's longest
//     stall vs. 20 ms, with the old sizing on the GUI thread printed beside it.
// Prints the figures and the ratios; asserts nothing about speed.
#include <QtTest>

#include "LNTools/LNFolderMover.h"
#include "LNTools/Toolset.h"
#include "windows/WndVideoCacheSetting.h"

#include "bench/support/BenchSummary.h"
#include "bench/support/BenchTiming.h"

#include <QProcess>
#include <QStorageInfo>
#include <QTemporaryDir>

namespace {

// `files` files of `total` bytes together, in folders of 100; real bytes, not
// sparse files, so a copy moves what it says.
bool makeTree(const QString& root, int files, qint64 total)
{
    const QByteArray block(int(qMin<qint64>(total / files + 1, 1 << 20)), 'v');
    for (int i = 0; i < files; ++i) {
        const qint64 size = total / files + (i == files - 1 ? total % files : 0);
        const QString folder = QStringLiteral("%1/d%2").arg(root).arg(i / 100);
        if (i % 100 == 0 && !QDir().mkpath(folder))
            return false;
        QFile f(QStringLiteral("%1/f%2.mp4").arg(folder).arg(i));
        if (!f.open(QIODevice::WriteOnly))
            return false;
        for (qint64 left = size; left > 0; left -= block.size())
            if (f.write(block.constData(), qMin<qint64>(left, block.size())) < 0)
                return false;
    }
    return true;
}

bool mv(const QString& from, const QString& to)
{
    return QProcess::execute(QStringLiteral("mv"), { from, to }) == 0;
}

bool moveWithMover(const QString& from, const QString& to)
{
    return LNFolderMover(from, to).run() == LNFolderMover::Moved;
}

} // namespace

class BenchCacheMove : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

private slots:
    void moveWithinVolumeVsMv()
    {
        const QString a = m_dir.filePath(QStringLiteral("a/qyt_xw_vcache"));
        const QString b = m_dir.filePath(QStringLiteral("b/qyt_xw_vcache"));
        QVERIFY(QDir().mkpath(m_dir.filePath(QStringLiteral("b"))));
        QVERIFY(makeTree(a, 1000, qint64(1) << 30));
        QCOMPARE(Toolset::dirSize(a), qint64(1) << 30);
        // Each round moves the tree over and back: the tree ends where it started.
        const int rounds = 7;
        QVector<double> ours, theirs, walk;
        for (int i = 0; i < rounds; ++i) {
            theirs << BenchTiming::medianNs(1, [&] { return mv(a, b); }) / 1e6;
            QVERIFY(mv(b, a));
            ours << BenchTiming::medianNs(1, [&] { return moveWithMover(a, b); }) / 1e6;
            QVERIFY(moveWithMover(b, a));
            walk << BenchTiming::medianNs(1, [&] { return Toolset::moveFolder(a, b, {}, false); }) / 1e6;
            QVERIFY(moveWithMover(b, a));
            QVERIFY(theirs.last() > 0 && ours.last() > 0 && walk.last() > 0);
        }
        const double o = BenchTiming::median(ours), t = BenchTiming::median(theirs);
        qInfo("1,000 files, 1 GiB on one volume, median of %d: mover %.3f ms, mv %.3f ms (process start "
              "included), file-by-file walk %.3f ms",
            rounds, o, t, BenchTiming::median(walk));
        BenchSummary::row("cache move within a volume (ms) vs mv", o, t, 1.1, BenchSummary::AtMost);
        QDir(m_dir.filePath(QStringLiteral("a"))).removeRecursively();
    }

    void moveAcrossVolumesVsMv()
    {
        const QString shm = QStringLiteral("/dev/shm");
        if (!QFileInfo(shm).isWritable() || QStorageInfo(shm).device() == QStorageInfo(m_dir.path()).device())
            QSKIP("no second volume here");
        QTemporaryDir other(shm + QStringLiteral("/xw_bench_move_XXXXXX"));
        const QString a = m_dir.filePath(QStringLiteral("x/qyt_xw_vcache"));
        const QString b = other.filePath(QStringLiteral("qyt_xw_vcache"));
        QVERIFY(makeTree(a, 200, qint64(200) << 20));
        const int rounds = 3;
        QVector<double> ours, theirs;
        for (int i = 0; i < rounds; ++i) {
            theirs << BenchTiming::medianNs(1, [&] { return mv(a, b); }) / 1e6;
            QVERIFY(mv(b, a));
            ours << BenchTiming::medianNs(1, [&] { return moveWithMover(a, b); }) / 1e6;
            QVERIFY(mv(b, a));
        }
        const double o = BenchTiming::median(ours), t = BenchTiming::median(theirs);
        qInfo("200 files, 200 MiB to another volume, median of %d: mover %.1f ms, mv %.1f ms, ratio %.2f "
              "(the mover syncs each file before removing its source)",
            rounds, o, t, o / t);
    }

    void sizingStall()
    {
        const QString cache = m_dir.filePath(QStringLiteral("sized/qyt_xw_vcache"));
        QVERIFY(makeTree(cache, 10000, 10000 * 100));
        Toolset::dirSize(cache); // the same warm file-system caches for both
        const int rounds = 5;
        QVector<double> ours, old, idle;
        for (int i = 0; i < rounds; ++i) {
            // The same loop doing nothing for 100 ms: what the machine's load alone costs.
            idle << BenchTiming::longestStallMs([] {
                QEventLoop loop;
                QTimer::singleShot(100, &loop, &QEventLoop::quit);
                loop.exec();
            });
            WndVideoCacheSetting wnd;
            ours << BenchTiming::longestStallMs([&] {
                QEventLoop loop;
                QObject::connect(&wnd, &LNQuickWindow::stateNotify, &loop, [&loop](int id) {
                    if (id == WndVideoCacheSetting::NT_CalcSizeFinish)
                        loop.quit();
                });
                QTimer::singleShot(5, &wnd, [&] { wnd.calcCacheSize(cache); });
                loop.exec();
            });
            QCOMPARE(wnd.cacheSize(), 0LL); // 1,000,000 bytes
            // Sizing on the GUI thread, as before.
            old << BenchTiming::longestStallMs([&] {
                QEventLoop loop;
                QTimer::singleShot(5, &loop, [&] {
                    Toolset::dirSize(cache);
                    QTimer::singleShot(5, &loop, &QEventLoop::quit);
                });
                loop.exec();
            });
        }
        const double o = BenchTiming::median(ours);
        qInfo("sizing 10,000 files, median of %d: GUI stall %.1f ms (sizing on the GUI thread: %.1f ms; the idle "
              "loop: %.1f ms)",
            rounds, o, BenchTiming::median(old), BenchTiming::median(idle));
        for (int i = 0; i < rounds; ++i)
            qInfo("round %d: %.1f ms, on the GUI thread %.1f ms, idle %.1f ms", i + 1, ours[i], old[i], idle[i]);
        BenchSummary::row("GUI stall sizing 10,000-file cache (ms) vs 20 ms", o, 20.0, 1.0, BenchSummary::AtMost);
    }
};

QTEST_MAIN(BenchCacheMove)
#include "bench_cachemove.moc"
