// The video cache of the default player backend: lookup, download, cancel,
// removal, and the paths a request URL may name.
#include <QtTest>

#include "app/AppGlobal.h"
#include "app/MainDBContext.h"
#include "app/OfflineState.h"
#include "video/LnfsServer.h"
#include "video/QYTVideoPlayer.h"
#include "video/VideoCacheFormat.h"
#include "video/VideoCacheReader.h"
#include "video/VideoCacheWriter.h"

#include "tests/support/CacheTestSettings.h"
#include "tests/support/VideoTestHost.h"

#include <QCryptographicHash>
#include <QRandomGenerator>
#include <QTcpServer>
#include <QTemporaryDir>

namespace {

// Sizes below are built from this, so the lesson video is 5 * 1048576 + 123 = 5243003 bytes, which
// is not a whole number of MiB.
constexpr int MiB = 1024 * 1024;

// The arguments of the first stateNotify with `id` in `spy`.
QVariantList notification(const QSignalSpy& spy, int id)
{
    // Returns on the first match in the order the spy recorded it, or an empty list when no entry
    // has that id. The callers wait for the count before they read the result.
    for (const QVariantList& args : spy)
        if (args.at(0).toInt() == id)
            return args;
    return {};
}

// Adds the bool result of the comparison, 0 or 1, once for every recorded emission whose first
// argument is `id`.
int countOf(const QSignalSpy& spy, int id)
{
    int n = 0;
    for (const QVariantList& args : spy)
        n += args.at(0).toInt() == id;
    return n;
}

// Filled only while captureLog is the installed handler. Each message is kept and none is passed
// on. It is cleared right before the handler goes in.
QStringList g_log;
void captureLog(QtMsgType, const QMessageLogContext&, const QString& msg)
{
    g_log << msg;
}

} // namespace

// Slots share one cache folder and one host, so files and md5 changes made by one slot are still
// there for the slots after it. Slots that need a fresh download remove the cache file first, and
// slots that change a host md5 set it back.
class TestVideoCache : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Set once in initTestCase by startCacheIn. initTestCase requires it to be the temporary dir
    // plus "/qyt_xw_vcache".
    QString m_root;
    VideoTestHost m_host;
    // Every file served by the host is this buffer or a prefix of it, so a digest or a byte range
    // can be checked against m_video.
    const QByteArray m_video = VideoTestHost::patternBytes(5 * MiB + 123, 5);
    // The host's Content-Md5 of the video: the digest of its bytes, base64.
    const QString m_md5 = QString::fromLatin1(QCryptographicHash::hash(m_video, QCryptographicHash::Md5).toBase64());

    // A request path maps to the same path under the root: "/ruda_data/v/lesson.mp4" becomes
    // "<root>/ruda_data/v/lesson.mp4".
    QString rootFile(const QString& path) const { return m_root + path; }

    // Downloads `path` from the host; returns the NT_CacheVideoFinish arguments.
    QVariantList download(QYTVideoPlayer& player, const QString& path)
    {
        // The spy exists before cacheVideoProc is called, so a finish that is emitted during the
        // call itself is still recorded.
        QSignalSpy spy(&player, SIGNAL(stateNotify(int, int, QVariant)));
        player.cacheVideoProc(m_host.lnpb(path));
        // QTRY_VERIFY returns on failure, which needs a void function. The lambda provides one. On
        // a timeout the failure is recorded, and notification then returns an empty list.
        [&] { QTRY_VERIFY_WITH_TIMEOUT(countOf(spy, QYTVideoPlayer::NT_CacheVideoFinish) == 1, 30000); }();
        return notification(spy, QYTVideoPlayer::NT_CacheVideoFinish);
    }
    // Runs a lookup; returns {url returned, NT_CacheReady arguments or empty}.
    QPair<QString, QVariantList> lookup(QYTVideoPlayer& player, const QString& url)
    {
        QSignalSpy spy(&player, SIGNAL(stateNotify(int, int, QVariant)));
        // A non-empty result is the final answer given at once, for example the stream URL when
        // the cache is off. An empty result means the answer comes later as NT_CacheReady.
        const QString now = player.getCacheVideoPath(url);
        if (!now.isEmpty())
            return { now, {} };
        // Wrapped in a void lambda for the same reason as in download().
        [&] { QTRY_VERIFY_WITH_TIMEOUT(countOf(spy, QYTVideoPlayer::NT_CacheReady) == 1, 10000); }();
        return { now, notification(spy, QYTVideoPlayer::NT_CacheReady) };
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QString error;
        // startCacheIn returns an empty root and fills `error` when setup fails, and that text
        // becomes the failure message.
        m_root = startCacheIn(m_dir.path(), &error);
        QVERIFY2(!m_root.isEmpty(), qPrintable(error));
        QCOMPARE(m_root, m_dir.path() + QStringLiteral("/qyt_xw_vcache"));
        m_host.addFile(QStringLiteral("/ruda_data/v/lesson.mp4"), m_video, m_md5);
        // Has no Content-Md5 and is 1 MiB + 77 bytes long. It is used by the slots that check what
        // happens to a copy without a server digest.
        m_host.addFile(QStringLiteral("/ruda_data/v/nomd5.mp4"), m_video.left(MiB + 77), QString());
        // 200000 bytes, which is small enough to end up with a single segment in the header (see
        // smallVideoStaysPlain).
        m_host.addFile(QStringLiteral("/ruda_data/v/small.mp4"), m_video.left(200000), QStringLiteral("smallmd5"));
        m_host.addFile(
            QStringLiteral("/ruda_data/v/longmd5.mp4"), m_video.left(3 * MiB), QString(40, QLatin1Char('f')));
        // The name has CJK characters and a space. encodedNamesAreDecoded requests it
        // percent-encoded.
        m_host.addFile(QStringLiteral("/ruda_data/v/视频 一.mp4"), m_video.left(MiB), QStringLiteral("cjk"));
    }
    // Runs after every slot, even a failed one. A slot that stopped while the host held bodies
    // back would otherwise stall the downloads of the slots after it.
    void cleanup() { m_host.holdBodies(false); }

    void metaObjectOrder()
    {
        const QMetaObject& mo = QYTVideoPlayer::staticMetaObject;
        QStringList methods;
        // Starting at methodOffset leaves out the QObject members, so only the methods
        // QYTVideoPlayer itself declares are compared, in declaration order.
        for (int i = mo.methodOffset(); i < mo.methodCount(); ++i)
            methods << QString::fromLatin1(mo.method(i).methodSignature());
        // The lists are compared whole, in order, so adding, renaming or reordering any signal or
        // invokable of QYTVideoPlayer fails here.
        QCOMPARE(methods,
            QStringList({ "stateNotify(int,int,QVariant)", "stateNotify(int,int)", "stateNotify(int)",
                "downloadSizeChanged()", "videoTypeChanged()", "fullScreen(QQuickItem*)", "closeFullScreen()",
                "cacheVideo(QString)", "getCacheVideoPath(QString)", "cancelCacheDownload()", "removeCache(QUrl)" }));
        QStringList props;
        for (int i = mo.propertyOffset(); i < mo.propertyCount(); ++i)
            props << QString::fromLatin1(mo.property(i).name());
        QCOMPARE(props, QStringList({ "tag", "ownerWnd", "m_downloadSize", "m_downloadedSize", "videoType" }));
        const QMetaEnum e = mo.enumerator(mo.indexOfEnumerator("NotifyType"));
        QCOMPARE(e.keyToValue("NT_CacheVideoStart"), 0);
        QCOMPARE(e.keyToValue("NT_CacheVideoFinish"), 1);
        QCOMPARE(e.keyToValue("NT_CacheReady"), 2);
        QCOMPARE(QYTVideoPlayer().tag(), QStringLiteral("QYTVideoPlayer_FSWND"));
        QYTVideoPlayer player;
        QSignalSpy spy(&player, &QYTVideoPlayer::videoTypeChanged);
        // No signal here, so a new player already has type 0, and setVideoType emits only when the
        // value actually changes.
        player.setVideoType(0);
        QCOMPARE(spy.count(), 0); // unchanged: no signal
        player.setVideoType(1);
        QCOMPARE(spy.count(), 1);
    }

    void completedDownloadAndLookup()
    {
        QYTVideoPlayer player;
        QSignalSpy sizes(&player, &QYTVideoPlayer::downloadSizeChanged);
        QSignalSpy types(&player, &QYTVideoPlayer::videoTypeChanged);
        const QVariantList done = download(player, QStringLiteral("/ruda_data/v/lesson.mp4"));
        const QString file = rootFile(QStringLiteral("/ruda_data/v/lesson.mp4"));
        QCOMPARE(done.at(1).toInt(), 0);
        QCOMPARE(done.at(2).toString(), file);
        // At least three size notifications are needed across the download, which is more than a
        // start and a reset alone.
        QVERIFY(sizes.count() >= 3);
        // Both counters are back to 0 once the finish has been reported.
        QCOMPARE(player.getDownloadSize(), 0);
        QCOMPARE(player.getDownloadedSize(), 0);
        // Type 2 is the cached copy and type 1 is the stream, as the later slots show.
        QCOMPARE(player.getVideoType(), 2);
        QVERIFY(types.count() >= 1);

        VideoCacheReader reader(file);
        QVERIFY(reader.isValid());
        const cacheEnc& h = reader.header();
        QCOMPARE(h.md5, m_md5);
        QCOMPARE(h.filesize, quint64(m_video.size()));
        // The payload starts after a 4096-byte header. The check at 519 shows the stored payload
        // is exactly as long as the original.
        QCOMPARE(h.offset, 4096);
        // Three segments: one at the start, one at the end, and one in the middle. The middle one
        // must not overlap the first or the last, so its start lies between SegmentSize and size -
        // 2 * SegmentSize.
        QCOMPARE(h.enccount, quint16(3));
        QCOMPARE(h.enc[0].rawstart, quint64(0));
        QVERIFY(h.enc[1].rawstart >= quint64(VideoCacheFormat::SegmentSize));
        QVERIFY(h.enc[1].rawstart < quint64(m_video.size() - 2 * VideoCacheFormat::SegmentSize));
        QCOMPARE(h.enc[2].rawstart, quint64(m_video.size() - VideoCacheFormat::SegmentSize));
        QCOMPARE(QFileInfo(file).size(), qint64(4096 + m_video.size()));

        // The lookup finds it current and hands out the lnfs URL.
        const auto found = lookup(player, m_host.lnpb(QStringLiteral("/ruda_data/v/lesson.mp4")));
        // The lookup of a cached file gives no answer at once. The lnfs URL arrives with
        // NT_CacheReady code 0.
        QVERIFY(found.first.isEmpty());
        QCOMPARE(found.second.at(1).toInt(), 0);
        QCOMPARE(found.second.at(2).toString(), QStringLiteral("lnfs://") + file);
        QCOMPARE(player.getVideoType(), 2);

        // Through the loopback server the bytes are the original ones at every offset.
        const QUrl loop = LnfsServer::instance().playableUrl(QUrl(found.second.at(2).toString()));
        QVERIFY(!loop.isEmpty());
        httplib::Client cli("127.0.0.1", loop.port());
        const std::string p = loop.path(QUrl::FullyEncoded).toStdString();
        auto all = cli.Get(p.c_str());
        QVERIFY(all && all->status == 200);
        QVERIFY(QByteArray::fromStdString(all->body) == m_video);
        const qint64 mid = qint64(h.enc[1].rawstart);
        // These start points fall just inside the first segment, just before 4096, at several
        // unaligned points past the start of the middle segment, and 1000 bytes before the end.
        // Each partial answer must be 206 and equal the original tail from that offset.
        for (qint64 from : { qint64(1), qint64(4095), mid + 1, mid + 16, mid + 333, qint64(m_video.size() - 1000) }) {
            auto part = cli.Get(p.c_str(), { { "Range", "bytes=" + std::to_string(from) + "-" } });
            QVERIFY(part && part->status == 206);
            QVERIFY(QByteArray::fromStdString(part->body) == m_video.mid(int(from)));
        }
    }

    void smallVideoStaysPlain()
    {
        QYTVideoPlayer player;
        QCOMPARE(download(player, QStringLiteral("/ruda_data/v/small.mp4")).at(1).toInt(), 0);
        QFile f(rootFile(QStringLiteral("/ruda_data/v/small.mp4")));
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray all = f.readAll();
        cacheEnc h;
        // Only a header read by parseHeader is accepted, so a file without a valid header fails
        // here before the byte checks.
        QVERIFY(VideoCacheFormat::parseHeader(all, &h));
        QCOMPARE(h.enccount, quint16(1));
        // With one segment, header bytes 80 to 127 stay zero. The data after 4096 is the original
        // bytes unchanged.
        QCOMPARE(all.mid(80, 48), QByteArray(48, '\0'));
        QVERIFY(all.mid(4096) == m_video.left(200000));
    }

    void withoutMd5TheNextLookupStreams()
    {
        QYTVideoPlayer player;
        QCOMPARE(download(player, QStringLiteral("/ruda_data/v/nomd5.mp4")).at(1).toInt(), 0);
        const QString file = rootFile(QStringLiteral("/ruda_data/v/nomd5.mp4"));
        QVERIFY(QFile::exists(file));
        const QString url = m_host.lnpb(QStringLiteral("/ruda_data/v/nomd5.mp4"));
        // Without a server digest the copy cannot be checked. The stream URL comes back at once
        // and the cached file is deleted.
        QCOMPARE(player.getCacheVideoPath(url), url); // at once, no request
        QVERIFY(!QFile::exists(file));
        QCOMPARE(player.getVideoType(), 1);
    }

    void changedMd5DeletesTheFile()
    {
        const QString path = QStringLiteral("/ruda_data/v/lesson.mp4");
        QYTVideoPlayer player;
        QCOMPARE(download(player, path).at(1).toInt(), 0);
        // Any value other than the stored digest counts as a change. The line after the lookup
        // sets the digest back so later slots still find lesson.mp4 current.
        m_host.setMd5(path, QStringLiteral("CHANGED0zC+Fzt72VPzMSk2A=="));
        const auto answer = lookup(player, m_host.lnpb(path));
        QCOMPARE(answer.second.at(1).toInt(), 1);
        QCOMPARE(answer.second.at(2).toString(), m_host.lnpb(path));
        QVERIFY(!QFile::exists(rootFile(path)));
        QCOMPARE(player.getVideoType(), 1);
        m_host.setMd5(path, m_md5);
    }

    void overlongMd5IsKeptSafely()
    {
        const QString path = QStringLiteral("/ruda_data/v/longmd5.mp4");
        QYTVideoPlayer player;
        QCOMPARE(download(player, path).at(1).toInt(), 0);
        VideoCacheReader reader(rootFile(path));
        QVERIFY(reader.isValid());
        // The 40-character digest is stored cut to at most 31 characters. Even so, the first
        // lookup still calls the copy current and a different 40-character digest is still seen as
        // a change.
        QVERIFY(reader.header().md5.size() <= 31);
        QCOMPARE(lookup(player, m_host.lnpb(path)).second.at(1).toInt(), 0); // still current
        // This digest stays on the host. overlappingRequestsBothAnswer sets it back before it
        // depends on it.
        m_host.setMd5(path, QString(40, QLatin1Char('e')));
        QCOMPARE(lookup(player, m_host.lnpb(path)).second.at(1).toInt(), 1); // changed
    }

    void encodedNamesAreDecoded()
    {
        QYTVideoPlayer player;
        // The percent-encoded path must be decoded before it maps to a file, so the cache file
        // gets the CJK name with a space.
        const QString url = m_host.lnpb(QStringLiteral("/ruda_data/v/%E8%A7%86%E9%A2%91%20%E4%B8%80.mp4"));
        QSignalSpy spy(&player, SIGNAL(stateNotify(int, int, QVariant)));
        player.cacheVideoProc(url);
        QTRY_COMPARE_WITH_TIMEOUT(countOf(spy, QYTVideoPlayer::NT_CacheVideoFinish), 1, 30000);
        QCOMPARE(notification(spy, QYTVideoPlayer::NT_CacheVideoFinish).at(1).toInt(), 0);
        QVERIFY(QFile::exists(rootFile(QStringLiteral("/ruda_data/v/视频 一.mp4"))));
    }

    void cacheOffAlwaysStreams()
    {
        QYTVideoPlayer player;
        // With caching switched off the stream URL comes back at once. The setting is switched
        // back on before the slot ends, because it is shared state.
        AppGlobal::instance()->userInfo()->setVideoCache(0);
        const QString url = m_host.lnpb(QStringLiteral("/ruda_data/v/small.mp4"));
        QCOMPARE(player.getCacheVideoPath(url), url);
        QCOMPARE(player.getVideoType(), 1);
        AppGlobal::instance()->userInfo()->setVideoCache(1);
    }

    void missingFileIsAnError()
    {
        QYTVideoPlayer player;
        const QVariantList done = download(player, QStringLiteral("/ruda_data/v/missing.mp4"));
        // A 404 on the header request ends the download with the network error code and a message,
        // and leaves no file behind.
        QCOMPARE(done.at(1).toInt(), int(QNetworkReply::ContentNotFoundError));
        QCOMPARE(done.at(2).toString(), QStringLiteral("无法从服务器获得文件信息，请确定您的网络畅通！"));
        QVERIFY(!QFile::exists(rootFile(QStringLiteral("/ruda_data/v/missing.mp4"))));
    }

    void cancelDuringHeaderDoesNothing()
    {
        QYTVideoPlayer player;
        QSignalSpy spy(&player, SIGNAL(stateNotify(int, int, QVariant)));
        player.cacheVideoProc(m_host.lnpb(QStringLiteral("/ruda_data/v/small.mp4")));
        // Cancelling while only the header request is out stops nothing. The download still
        // finishes once with code 0.
        player.cancelCacheDownload(); // only the header request is out
        QTRY_COMPARE_WITH_TIMEOUT(countOf(spy, QYTVideoPlayer::NT_CacheVideoFinish), 1, 30000);
        QCOMPARE(notification(spy, QYTVideoPlayer::NT_CacheVideoFinish).at(1).toInt(), 0);
    }

    void cancelDuringBody()
    {
        const QString path = QStringLiteral("/ruda_data/v/lesson.mp4");
        QFile::remove(rootFile(path));
        // The host holds back the body, so the download stays in progress past 1 MiB for as long
        // as the slot needs it.
        m_host.holdBodies(true);
        QYTVideoPlayer player;
        QSignalSpy spy(&player, SIGNAL(stateNotify(int, int, QVariant)));
        player.cacheVideoProc(m_host.lnpb(path));
        QTRY_VERIFY_WITH_TIMEOUT(player.getDownloadedSize() >= MiB, 30000);
        // The total size is known from the header request before the body completes.
        QCOMPARE(player.getDownloadSize(), m_video.size());
        // Until its header is written the file carries a partial name only.
        QVERIFY(!QFile::exists(rootFile(path)));
        QVERIFY(QFile::exists(VideoCacheWriter::partPathFor(rootFile(path))));
        player.cancelCacheDownload();
        QTRY_COMPARE_WITH_TIMEOUT(countOf(spy, QYTVideoPlayer::NT_CacheVideoFinish), 1, 10000);
        const QVariantList done = notification(spy, QYTVideoPlayer::NT_CacheVideoFinish);
        // A cancel during the body reports -1002 and removes both the final name and the partial
        // file. The size counter goes back to 0.
        QCOMPARE(done.at(1).toInt(), -1002);
        QCOMPARE(done.at(2).toString(), QStringLiteral("操作取消"));
        QVERIFY(!QFile::exists(rootFile(path)));
        QVERIFY(!QFile::exists(VideoCacheWriter::partPathFor(rootFile(path))));
        QCOMPARE(player.getDownloadSize(), 0);
    }

    void destroyingMidDownloadCancelsIt()
    {
        const QString path = QStringLiteral("/ruda_data/v/lesson.mp4");
        QFile::remove(rootFile(path));
        m_host.holdBodies(true);
        auto* player = new QYTVideoPlayer;
        // The spy is a separate object, so it still records the finish that is emitted while the
        // player is being deleted.
        QSignalSpy spy(player, SIGNAL(stateNotify(int, int, QVariant)));
        player->cacheVideoProc(m_host.lnpb(path));
        QTRY_VERIFY_WITH_TIMEOUT(player->getDownloadedSize() >= MiB, 30000);
        g_log.clear();
        QtMessageHandler old = qInstallMessageHandler(captureLog);
        delete player;
        qInstallMessageHandler(old);
        QStringList lines;
        for (const QString& l : g_log)
            if (l.contains(QLatin1String("======================")))
                lines << l;
        // Exactly three marker lines, in the order destructor start, abort of the reply,
        // destructor end. This shows the destructor cancels the download before it returns.
        QCOMPARE(lines.size(), 3);
        QVERIFY(lines.at(0).endsWith(QLatin1String(
            "====================== QYTVideoPlayer::~QYTVideoPlayer() start =============================")));
        QVERIFY(lines.at(1).endsWith(QLatin1String("====================== QYTVideoPlayer::cancelCacheDownload "
                                                   "m_pNR->abort() =============================")));
        QVERIFY(lines.at(2).endsWith(QLatin1String(
            "====================== QYTVideoPlayer::~QYTVideoPlayer() end =============================")));
        QCOMPARE(countOf(spy, QYTVideoPlayer::NT_CacheVideoFinish), 1);
        QCOMPARE(notification(spy, QYTVideoPlayer::NT_CacheVideoFinish).at(1).toInt(), -1002);
        QVERIFY(!QFile::exists(rootFile(path)));
    }

    void destroyingDuringLookupIsQuiet()
    {
        const QString path = QStringLiteral("/ruda_data/v/small.mp4");
        {
            QYTVideoPlayer player;
            // This download leaves a cached file, so the lookup below has to ask the host and
            // returns empty.
            QCOMPARE(download(player, path).at(1).toInt(), 0);
        }
        auto* player = new QYTVideoPlayer;
        QVERIFY(player->getCacheVideoPath(m_host.lnpb(path)).isEmpty());
        delete player; // the HEAD reply goes with the manager; nothing calls back
        // The event loop runs for a moment so that a late callback into the deleted player would
        // show up now.
        QTest::qWait(50);
    }

    void overlappingRequestsBothAnswer()
    {
        const QString a = QStringLiteral("/ruda_data/v/small.mp4");
        const QString b = QStringLiteral("/ruda_data/v/longmd5.mp4");
        QYTVideoPlayer player;
        QCOMPARE(download(player, a).at(1).toInt(), 0);
        // overlongMd5IsKeptSafely left a different digest on the host. This sets back the one the
        // cached copy was made with, so b is found current.
        m_host.setMd5(b, QString(40, QLatin1Char('f')));
        QCOMPARE(download(player, b).at(1).toInt(), 0);

        QSignalSpy spy(&player, SIGNAL(stateNotify(int, int, QVariant)));
        QFile::remove(rootFile(QStringLiteral("/ruda_data/v/nomd5.mp4")));
        // The download of nomd5 is still waiting for its header while both lookups are made. All
        // three requests overlap.
        player.cacheVideoProc(m_host.lnpb(QStringLiteral("/ruda_data/v/nomd5.mp4"))); // header request out
        QVERIFY(player.getCacheVideoPath(m_host.lnpb(a)).isEmpty());
        QVERIFY(player.getCacheVideoPath(m_host.lnpb(b)).isEmpty());
        QTRY_COMPARE_WITH_TIMEOUT(countOf(spy, QYTVideoPlayer::NT_CacheReady), 2, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(countOf(spy, QYTVideoPlayer::NT_CacheVideoFinish), 1, 30000);
        QStringList answers;
        for (const QVariantList& args : spy)
            if (args.at(0).toInt() == QYTVideoPlayer::NT_CacheReady) {
                QCOMPARE(args.at(1).toInt(), 0);
                answers << args.at(2).toString();
            }
        // Both lists are sorted before comparing because the two NT_CacheReady answers may come in
        // either order.
        answers.sort();
        QStringList expected { QStringLiteral("lnfs://") + rootFile(b), QStringLiteral("lnfs://") + rootFile(a) };
        expected.sort();
        QCOMPARE(answers, expected);
        // Each source knows its own answer exactly, so a front-end never takes the other one.
        QCOMPARE(QYTVideoPlayer::cacheAnswerFor(m_host.lnpb(a)), QStringLiteral("lnfs://") + rootFile(a));
        QCOMPARE(QYTVideoPlayer::cacheAnswerFor(m_host.lnpb(b)), QStringLiteral("lnfs://") + rootFile(b));
        QVERIFY(QYTVideoPlayer::cacheAnswerFor(m_host.lnpb(a)) != QYTVideoPlayer::cacheAnswerFor(m_host.lnpb(b)));
        QCOMPARE(notification(spy, QYTVideoPlayer::NT_CacheVideoFinish).at(1).toInt(), 0);
    }

    void hostilePathsStayInsideTheRoot_data()
    {
        QTest::addColumn<QString>("path");
        // Each row must map to nothing or to a file below the root, whether the dots, slashes or
        // backslashes are plain or percent-encoded.
        QTest::newRow("dot-dot") << QStringLiteral("/ruda_data/../../outside.mp4");
        QTest::newRow("encoded dot-dot") << QStringLiteral("/ruda_data/%2e%2e/%2E%2E/outside.mp4");
        QTest::newRow("encoded slash") << QStringLiteral("/ruda_data/..%2f..%2foutside.mp4");
        QTest::newRow("backslash") << QStringLiteral("/ruda_data/..%5c..%5coutside.mp4");
        QTest::newRow("no file name") << QStringLiteral("/ruda_data/");
        QTest::newRow("NUL") << QStringLiteral("/ruda_data/a%00.mp4");
    }
    void hostilePathsStayInsideTheRoot()
    {
        QFETCH(QString, path);
        // A valid cache file just outside the root must be neither read nor deleted.
        const QString outside = QFileInfo(m_root).path() + QStringLiteral("/outside.mp4");
        {
            QFile f(outside);
            QVERIFY(f.open(QIODevice::WriteOnly));
            cacheEnc h;
            h.md5 = QStringLiteral("zzz");
            h.offset = 4096;
            f.write(VideoCacheFormat::serializeHeader(h));
        }
        m_host.addFile(path, m_video.left(1000), QStringLiteral("zzz"));
        // The URL is only mapped here and never fetched, so the port does not matter.
        const QUrl request(QStringLiteral("http://127.0.0.1:1") + path);
        const QString mapped = QYTVideoPlayer::cacheFileFor(request, m_root);
        // The "/" after the root is required, so a sibling folder whose name starts with the
        // root's name does not pass.
        QVERIFY(mapped.isEmpty() || mapped.startsWith(m_root + QLatin1Char('/')));

        QYTVideoPlayer player;
        const QString url = m_host.lnpb(path);
        QCOMPARE(player.getCacheVideoPath(url), url);
        QVERIFY(QFile::exists(outside));
        const QVariantList done = download(player, path);
        // The download fails with code 2 instead of writing anything. The outside file keeps its
        // 224 header bytes, and no ruda_data folder appears next to the root.
        QCOMPARE(done.at(1).toInt(), 2);
        QCOMPARE(done.at(2).toString(), QStringLiteral("无法打开文件进行写入，请确定您有写文件系统仅限！"));
        QCOMPARE(QFileInfo(outside).size(), qint64(224));
        QVERIFY(!QFile::exists(QFileInfo(m_root).path() + QStringLiteral("/ruda_data")));
        QFile::remove(outside);
    }

    // The video host cannot be reached: a complete cached copy plays; a host that
    // answers with an error, or a copy that is not complete, does not.
    void unreachableHostPlaysCompleteCopy_data()
    {
        // "closed" uses a port that nothing listens on, so the connection is refused. "live" uses
        // the real host, which does not know the path.
        QTest::addColumn<QString>("host"); // "closed": refused; "live": answers 404
        QTest::addColumn<QString>("copy"); // "whole" or "truncated"
        QTest::addColumn<int>("code");
        QTest::addColumn<bool>("playsCache");
        // Only a refused connection with a complete copy plays the cache. The lookup then reports
        // code 0 and type 2.
        QTest::newRow("refused, complete copy") << "closed" << "whole" << 0 << true;
        QTest::newRow("refused, truncated copy")
            << "closed" << "truncated" << int(QNetworkReply::ConnectionRefusedError) << false;
        QTest::newRow("HTTP 404, complete copy")
            << "live" << "whole" << int(QNetworkReply::ContentNotFoundError) << false;
    }
    void unreachableHostPlaysCompleteCopy()
    {
        QFETCH(QString, host);
        QFETCH(QString, copy);
        QFETCH(int, code);
        QFETCH(bool, playsCache);
        QYTVideoPlayer player;
        const QString source = QStringLiteral("/ruda_data/v/lesson.mp4");
        QCOMPARE(download(player, source).at(1).toInt(), 0);
        // A path the live host does not know, holding a copy of the download.
        const QString path = QStringLiteral("/ruda_data/v/away.mp4");
        QFile::remove(rootFile(path));
        QVERIFY(QFile::copy(rootFile(source), rootFile(path)));
        if (copy == QLatin1String("truncated")) {
            QFile f(rootFile(path));
            // Cutting 1000 bytes makes the file shorter than 4096 plus the size in its header, so
            // it is no longer complete.
            QVERIFY(f.resize(f.size() - 1000));
        }
        int port = m_host.port();
        if (host == QLatin1String("closed")) {
            // Listening picks a free port. The server closes when this block ends, so the port
            // refuses connections afterwards.
            QTcpServer gone;
            QVERIFY(gone.listen(QHostAddress::LocalHost));
            port = gone.serverPort();
        }
        const QString url = QStringLiteral("lnpb://127.0.0.1:%1%2").arg(port).arg(path);
        const auto answer = lookup(player, url);
        QVERIFY(answer.first.isEmpty());
        QCOMPARE(answer.second.at(1).toInt(), code);
        QCOMPARE(answer.second.at(2).toString(), playsCache ? QStringLiteral("lnfs://") + rootFile(path) : url);
        QCOMPARE(player.getVideoType(), playsCache ? 2 : 1);
        // The copy stays in every row, whether the host was refused or answered with an error.
        QVERIFY(QFile::exists(rootFile(path))); // an unreachable host never costs the download
        QFile::remove(rootFile(path));
    }

    // Once the client knows it is offline, the cached copy plays at once.
    void knownOfflinePlaysAtOnce()
    {
        QYTVideoPlayer player;
        const QString path = QStringLiteral("/ruda_data/v/lesson.mp4");
        QCOMPARE(download(player, path).at(1).toInt(), 0);
        // heads counts the header requests the host has received. An unchanged count proves the
        // lookup asked nothing.
        const int headsBefore = m_host.heads;
        OfflineState::instance()->reportUnreachable();
        const QString now = player.getCacheVideoPath(m_host.lnpb(path));
        // Reachability is restored at once, so later slots run online again.
        OfflineState::instance()->reportReachable();
        QCOMPARE(now, QStringLiteral("lnfs://") + rootFile(path));
        QCOMPARE(player.getVideoType(), 2);
        QCOMPARE(int(m_host.heads), headsBefore);
    }

    void removeCacheOnlyRemovesCacheFiles()
    {
        QYTVideoPlayer player;
        const QString path = QStringLiteral("/ruda_data/v/small.mp4");
        QCOMPARE(download(player, path).at(1).toInt(), 0);
        const QString outside = m_dir.filePath(QStringLiteral("keep.mp4"));
        QFile f(outside);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        // A file outside the cache root is left alone even when it is named by an lnfs URL.
        player.removeCache(QUrl(QStringLiteral("lnfs://") + outside));
        QVERIFY(QFile::exists(outside));
        player.removeCache(QUrl(QStringLiteral("lnfs://") + rootFile(path)));
        QVERIFY(!QFile::exists(rootFile(path)));
        // Removing the played copy sets the type back to 1, the stream.
        QCOMPARE(player.getVideoType(), 1);
    }
};

// The cache works without a GUI, so a QCoreApplication is enough for these slots.
QTEST_GUILESS_MAIN(TestVideoCache)
#include "tst_videocache.moc"
