// The cache download under faults: killed at random points, interrupted and
// resumed, checked against the server's MD5, refused when the disk is too
// small. A cache file is either complete and exactly the video, or absent.
#include <QtTest>

#include "LNTools/LNNetworkError.h"
#include "app/AppGlobal.h"
#include "app/MainDBContext.h"
#include "video/LnfsServer.h"
#include "video/QYTVideoPlayer.h"
#include "video/VideoCacheReader.h"
#include "video/VideoCacheWriter.h"

#include "tests/support/CacheTestSettings.h"
#include "tests/support/VideoTestHost.h"

#include <QCryptographicHash>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>

namespace {

constexpr int MiB = 1024 * 1024;

QString md5Of(const QByteArray& bytes)
{
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toBase64());
}

// The plain video bytes of a cache file; empty when it is not a valid one.
QByteArray plainOf(const QString& file)
{
    VideoCacheReader reader(file);
    if (!reader.isValid())
        return QByteArray();
    QByteArray out(int(reader.size()), Qt::Uninitialized);
    return reader.read(0, out.data(), out.size()) == out.size() ? out : QByteArray();
}

QVariantList finishOf(const QSignalSpy& spy)
{
    for (const QVariantList& args : spy)
        if (args.at(0).toInt() == QYTVideoPlayer::NT_CacheVideoFinish)
            return args;
    return {};
}

} // namespace

class TestVideoCacheResume : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_root;
    VideoTestHost m_host;
    const QByteArray m_video = VideoTestHost::patternBytes(6 * MiB + 4321, 17);

    QString rootFile(const QString& path) const { return m_root + path; }

    QVariantList download(QYTVideoPlayer& player, const QString& path)
    {
        QSignalSpy spy(&player, SIGNAL(stateNotify(int, int, QVariant)));
        player.cacheVideoProc(m_host.lnpb(path));
        [&] { QTRY_VERIFY_WITH_TIMEOUT(!finishOf(spy).isEmpty(), 60000); }();
        return finishOf(spy);
    }

    // Starts a download of `path` and breaks its connection after the first
    // MiB; the NT_CacheVideoFinish code.
    QVariantList interruptAfterFirstMiB(QYTVideoPlayer& player, const QString& path)
    {
        m_host.holdBodies(true);
        QSignalSpy spy(&player, SIGNAL(stateNotify(int, int, QVariant)));
        player.cacheVideoProc(m_host.lnpb(path));
        [&] { QTRY_VERIFY_WITH_TIMEOUT(player.getDownloadedSize() >= MiB, 30000); }();
        m_host.dropHeldBodies();
        [&] { QTRY_VERIFY_WITH_TIMEOUT(!finishOf(spy).isEmpty(), 30000); }();
        return finishOf(spy);
    }

    // What a lookup decides: the URL to play now or the NT_CacheReady answer.
    QString lookup(const QString& path)
    {
        QYTVideoPlayer player;
        QSignalSpy spy(&player, SIGNAL(stateNotify(int, int, QVariant)));
        const QString now = player.getCacheVideoPath(m_host.lnpb(path));
        if (!now.isEmpty())
            return now;
        [&] { QTRY_COMPARE_WITH_TIMEOUT(spy.count(), 1, 10000); }();
        return spy.first().at(2).toString();
    }

    // Only the cache file, or a partial file with its resume record, may be
    // left of the video in its folder.
    void verifyNoOrphans(const QString& path)
    {
        const QString file = rootFile(path);
        const QFileInfo info(file);
        const QStringList names = info.dir().entryList({ info.fileName() + QLatin1Char('*') }, QDir::Files);
        for (const QString& name : names) {
            const QString full = info.dir().filePath(name);
            QVERIFY2(full == file || full == VideoCacheWriter::partPathFor(file)
                    || full == VideoCacheWriter::resumePathFor(file),
                qPrintable(QStringLiteral("left behind: ") + name));
        }
        QCOMPARE(QFile::exists(VideoCacheWriter::partPathFor(file)),
            QFile::exists(VideoCacheWriter::resumePathFor(file)));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QString error;
        m_root = startCacheIn(m_dir.path(), &error);
        QVERIFY2(!m_root.isEmpty(), qPrintable(error));
    }
    void cleanup()
    {
        m_host.holdBodies(false);
        m_host.setPaceMicros(0);
    }

    // SIGKILL at 50 random points of a download (header request included):
    // the next lookup streams or plays a file that is exactly the video, and
    // leaves no partial file without its resume record. The runs resume one
    // another, so a run after a kill continues with a Range request.
    void killedAtRandomPoints()
    {
        const QString path = QStringLiteral("/v/kill.mp4");
        m_host.addFile(path, m_video, md5Of(m_video));
        m_host.setPaceMicros(2000); // about 30 MiB/s: a kill lands mid-way
        const int rangedBefore = m_host.rangedGets;
        int completed = 0;
        for (int i = 0; i < 50; ++i) {
            const qint64 killAfter = QRandomGenerator::global()->bounded(m_video.size());
            m_host.sent = 0;
            QProcess helper;
            helper.start(QStringLiteral(XW_CACHE_HELPER), { m_dir.path(), m_host.lnpb(path) });
            QVERIFY(helper.waitForStarted(10000));
            QTRY_VERIFY_WITH_TIMEOUT(m_host.sent >= killAfter || helper.state() == QProcess::NotRunning, 60000);
            if (helper.state() == QProcess::NotRunning) {
                // It got to the end first: then it must have succeeded.
                QVERIFY2(helper.exitCode() == 0, helper.readAll().constData());
            } else {
                helper.kill();
                QVERIFY(helper.waitForFinished(10000));
            }

            const QString play = lookup(path);
            if (play.startsWith(QLatin1String("lnfs://"))) {
                QCOMPARE(plainOf(rootFile(path)), m_video);
                ++completed;
                QVERIFY(QFile::remove(rootFile(path)));
            } else {
                QCOMPARE(play, m_host.lnpb(path));
                QVERIFY(!QFile::exists(rootFile(path)));
            }
            verifyNoOrphans(path);
        }
        m_host.setPaceMicros(0);
        QYTVideoPlayer player;
        QCOMPARE(download(player, path).at(1).toInt(), 0);
        QCOMPARE(plainOf(rootFile(path)), m_video);
        verifyNoOrphans(path);
        QVERIFY2(m_host.rangedGets > rangedBefore, "no run ever resumed");
        qInfo("%d of 50 killed runs had completed the file", completed);
    }

    // An interrupted transfer keeps its partial file; the next download asks
    // for the rest only, and the file equals an uninterrupted download's.
    void interruptedDownloadResumes()
    {
        const QString path = QStringLiteral("/v/resume.mp4");
        m_host.addFile(path, m_video, md5Of(m_video));
        QYTVideoPlayer player;
        const QVariantList broken = interruptAfterFirstMiB(player, path);
        QVERIFY(broken.value(1).toInt() != 0);
        // the teacher reads what happened, not the transport's English
        QCOMPARE(broken.value(2).toString(),
            LNNetworkError::text(LNNetworkError::kindOf(broken.value(1).toInt(), 0), broken.value(1).toInt(), 0));
        QVERIFY(!QFile::exists(rootFile(path)));
        QVERIFY(QFile::exists(VideoCacheWriter::partPathFor(rootFile(path))));
        QCOMPARE(lookup(path), m_host.lnpb(path)); // never played, and kept
        QVERIFY(QFile::exists(VideoCacheWriter::partPathFor(rootFile(path))));

        m_host.holdBodies(false);
        const int ranged = m_host.rangedGets;
        m_host.sent = 0;
        QCOMPARE(download(player, path).at(1).toInt(), 0);
        QCOMPARE(m_host.rangedGets, ranged + 1);
        QVERIFY(m_host.sent < m_video.size()); // only the rest came
        QCOMPARE(plainOf(rootFile(path)), m_video);
        QCOMPARE(QFileInfo(rootFile(path)).size(), qint64(4096 + m_video.size()));
        VideoCacheReader reader(rootFile(path));
        QCOMPARE(int(reader.header().enccount), 3);
        for (const cacheEncItem& r : reader.header().enc)
            QCOMPARE(r.rawsize, 524288); // every planned segment enciphered, across the break
        verifyNoOrphans(path);
    }

    // The server's file changed since the partial one was written: start over.
    void changedFileStartsOver()
    {
        const QString path = QStringLiteral("/v/changed.mp4");
        m_host.addFile(path, m_video, md5Of(m_video));
        QYTVideoPlayer player;
        QVERIFY(interruptAfterFirstMiB(player, path).value(1).toInt() != 0);
        QVERIFY(QFile::exists(VideoCacheWriter::partPathFor(rootFile(path))));

        m_host.holdBodies(false);
        const QByteArray changed = VideoTestHost::patternBytes(m_video.size() - 1000, 99);
        m_host.addFile(path, changed, md5Of(changed));
        const int ranged = m_host.rangedGets;
        QCOMPARE(download(player, path).at(1).toInt(), 0);
        QCOMPARE(m_host.rangedGets, ranged);
        QCOMPARE(plainOf(rootFile(path)), changed);
        verifyNoOrphans(path);
    }

    // Bytes that do not match the server's Content-Md5 never become a cache file.
    void md5MismatchDiscardsTheFile()
    {
        const QString path = QStringLiteral("/v/corrupt.mp4");
        m_host.addFile(path, m_video, md5Of(m_video + "x"));
        QYTVideoPlayer player;
        const QVariantList done = download(player, path);
        QCOMPARE(done.at(1).toInt(), 5);
        QCOMPARE(done.at(2).toString(), QStringLiteral("视频数据校验失败（MD5 不一致），未保存到缓存，请稍后重试！"));
        QVERIFY(!QFile::exists(rootFile(path)));
        verifyNoOrphans(path);
        QVERIFY(!QFile::exists(VideoCacheWriter::partPathFor(rootFile(path))));
        QCOMPARE(lookup(path), m_host.lnpb(path));
    }

    // A video bigger than the free space is refused before anything is written.
    void refusesWhenTheDiskIsTooSmall()
    {
        const QString path = QStringLiteral("/v/huge.mp4");
        m_host.addFile(path, m_video, md5Of(m_video));
        m_host.setAdvertisedSize(path, qint64(1) << 50); // 1 PiB
        QYTVideoPlayer player;
        const int gets = m_host.gets;
        const QVariantList done = download(player, path);
        QCOMPARE(done.at(1).toInt(), 2);
        QVERIFY2(done.at(2).toString().startsWith(QStringLiteral("磁盘空间不足")), qPrintable(done.at(2).toString()));
        QVERIFY(done.at(2).toString().contains(QStringLiteral("1073741856 MiB")));
        QCOMPARE(m_host.gets, gets);
        QVERIFY(!QFile::exists(rootFile(path)));
        QVERIFY(!QFile::exists(VideoCacheWriter::partPathFor(rootFile(path))));
    }
};

QTEST_GUILESS_MAIN(TestVideoCacheResume)
#include "tst_videocacheresume.moc"
