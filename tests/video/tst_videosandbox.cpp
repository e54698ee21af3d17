// The video cache and the default player against the sandbox's video host
// (xw-sandbox on port 0): real Content-Md5 values, their omission and a
// falsified one, and a sandbox clip played from the cache.
#include <QtTest>

#include "LNTools/LNQuickWindow.h"
#include "app/AppGlobal.h"
#include "app/MainDBContext.h"
#include "video/LnfsServer.h"
#include "video/QYTVideoPlayer.h"
#include "video/VideoCacheReader.h"
#include "views/QmlTypes.h"

#include "tests/support/SandboxProcess.h"

#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <httplib.h>

namespace {

// Counts the recorded stateNotify emissions whose first argument equals `id`; each match adds the
// comparison's result, 1.
int countOf(const QSignalSpy& spy, int id)
{
    int n = 0;
    for (const QVariantList& args : spy)
        n += args.at(0).toInt() == id;
    return n;
}
// Arguments of the earliest emission with `id` (id, code, value), or an empty list when none was
// recorded.
QVariantList first(const QSignalSpy& spy, int id)
{
    for (const QVariantList& args : spy)
        if (args.at(0).toInt() == id)
            return args;
    return {};
}

} // namespace

// One sandbox process runs for the whole case, and one temporary directory serves as the cache
// root. init puts the MD5 mode back to normal before every slot, so the omit and wrong modes never
// carry over.
class TestVideoSandbox : public QObject
{
    Q_OBJECT

    SandboxProcess m_sandbox;
    QTemporaryDir m_dir;
    QString m_root;

    QString lnpb(const QString& path) const { return QStringLiteral("lnpb://") + m_sandbox.mediaHost() + path; }

    // The spy is attached before cacheVideoProc starts, so a quick finish is not missed. QTRY
    // macros `return;` on failure, which can't compile in a function returning a list. The
    // immediately called lambda takes that return, and the helper then hands back whatever first()
    // finds.
    QVariantList download(QYTVideoPlayer& player, const QString& path)
    {
        QSignalSpy spy(&player, SIGNAL(stateNotify(int, int, QVariant)));
        player.cacheVideoProc(lnpb(path));
        [&] { QTRY_COMPARE_WITH_TIMEOUT(countOf(spy, QYTVideoPlayer::NT_CacheVideoFinish), 1, 60000); }();
        return first(spy, QYTVideoPlayer::NT_CacheVideoFinish);
    }
    // When getCacheVideoPath answers at once, the answer is left in `*now` and the list is empty.
    // Otherwise the answer arrives as NT_CacheReady, with the code at index 1 and the URL at index
    // 2.
    QVariantList lookup(QYTVideoPlayer& player, const QString& path, QString* now)
    {
        QSignalSpy spy(&player, SIGNAL(stateNotify(int, int, QVariant)));
        *now = player.getCacheVideoPath(lnpb(path));
        if (!now->isEmpty())
            return {};
        [&] { QTRY_COMPARE_WITH_TIMEOUT(countOf(spy, QYTVideoPlayer::NT_CacheReady), 1, 20000); }();
        return first(spy, QYTVideoPlayer::NT_CacheReady);
    }

private slots:
    void initTestCase()
    {
        QString error;
        QVERIFY2(MainDBContext::openDatabase(&error), qPrintable(error));
        AppGlobal* g = AppGlobal::instance();
        QCOMPARE(g->initRunInfo(), 0);
        QCOMPARE(g->initUserInfo(), 0);
        g->userInfo()->setVideoCache(1);
        g->setVideoCachePath(m_dir.path());
        m_root = g->getVideoCachePath();
        registerQmlTypes();
        QVERIFY2(m_sandbox.start(), qPrintable(m_sandbox.errorString()));
    }
    void init() { QVERIFY(m_sandbox.setMd5Mode(QStringLiteral("normal"))); }
    void cleanup()
    {
        // The host's request log (ranges, connections) explains a failure.
        if (QTest::currentTestFailed())
            qInfo().noquote() << "sandbox log:\n" << QString::fromUtf8(m_sandbox.output()).right(20000);
    }

    void cachedBytesEqualTheHostsAtEveryOffset_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("segments");
        QTest::newRow("small") << "small" << 1;
        QTest::newRow("medium") << "medium" << 2;
        QTest::newRow("large") << "large" << 3;
    }
    // The Content-Md5 header must be 24 characters, the base64 length of a 16-byte MD5. Segments
    // are filled only for bodies of at least 524288 bytes; smaller bodies leave every rawsize at
    // 0.
    void cachedBytesEqualTheHostsAtEveryOffset()
    {
        QFETCH(QString, name);
        QFETCH(int, segments);
        const QString path = QStringLiteral("/ruda_data/common/test/%1.mp4").arg(name);
        const SandboxProcess::Reply original = m_sandbox.media("GET", path);
        QCOMPARE(original.httpStatus, 200);
        const QByteArray md5 = m_sandbox.lastHeader("Content-Md5");
        QCOMPARE(md5.size(), 24);

        QYTVideoPlayer player;
        const QVariantList done = download(player, path);
        QCOMPARE(done.at(1).toInt(), 0);
        const QString file = done.at(2).toString();
        QCOMPARE(file, m_root + path);
        VideoCacheReader reader(file);
        QVERIFY(reader.isValid());
        QCOMPARE(reader.header().md5, QString::fromLatin1(md5));
        QCOMPARE(reader.header().filesize, quint64(original.body.size()));
        QCOMPARE(int(reader.header().enccount), segments);
        int filled = 0;
        for (const cacheEncItem& r : reader.header().enc)
            filled += r.rawsize > 0;
        QCOMPARE(filled, original.body.size() < 524288 ? 0 : segments);

        QString now;
        const QVariantList ready = lookup(player, path, &now);
        QCOMPARE(ready.at(1).toInt(), 0);
        // LnfsServer maps the lnfs URL to a loopback http URL. Its port and encoded path are used
        // for plain HTTP reads of the decoded cache.
        const QUrl loop = LnfsServer::instance().playableUrl(QUrl(ready.at(2).toString()));
        httplib::Client cli("127.0.0.1", loop.port());
        const std::string p = loop.path(QUrl::FullyEncoded).toStdString();
        auto all = cli.Get(p.c_str());
        QVERIFY(all && all->status == 200);
        QVERIFY(QByteArray::fromStdString(all->body) == original.body);
        // A fixed seed of 9 repeats the same 40 ranges on every run.
        QRandomGenerator gen(9);
        for (int i = 0; i < 40; ++i) {
            const int from = int(gen.bounded(original.body.size()));
            // For example, a size of 1,000,000, from 900,000 and a draw of 300,000 give to =
            // min(999,999, 1,200,000) = 999,999. The expected slice is then 100,000 bytes.
            const int to = qMin(original.body.size() - 1, from + int(gen.bounded(700000)));
            auto part = cli.Get(p.c_str(), { { "Range", "bytes=" + std::to_string(from) + "-" + std::to_string(to) } });
            QVERIFY(part && part->status == 206);
            QVERIFY(QByteArray::fromStdString(part->body) == original.body.mid(from, to - from + 1));
        }
    }

    // Without an MD5 the download still reports code 0. The next lookup, however, answers at once
    // with the online URL and leaves no file in the cache.
    void omittedMd5StreamsNextTime()
    {
        const QString path = QStringLiteral("/ruda_data/common/test/medium.mp4");
        QVERIFY(m_sandbox.setMd5Mode(QStringLiteral("omit")));
        QYTVideoPlayer player;
        QCOMPARE(download(player, path).at(1).toInt(), 0);
        QString now;
        lookup(player, path, &now);
        QCOMPARE(now, lnpb(path));
        QVERIFY(!QFile::exists(m_root + path));
    }

    // After a normal download the host starts advertising a different MD5. The lookup must then
    // report code 1 with the lnpb URL and delete the cached file.
    void falsifiedMd5DeletesTheCache()
    {
        const QString path = QStringLiteral("/ruda_data/common/test/large.mp4");
        QYTVideoPlayer player;
        QCOMPARE(download(player, path).at(1).toInt(), 0);
        QVERIFY(m_sandbox.setMd5Mode(QStringLiteral("wrong")));
        QString now;
        const QVariantList ready = lookup(player, path, &now);
        QCOMPARE(ready.at(1).toInt(), 1);
        QCOMPARE(ready.at(2).toString(), lnpb(path));
        QVERIFY(!QFile::exists(m_root + path));
    }

    void playerPlaysTheSandboxClipFromTheCache()
    {
        // The inner scope destroys the downloading player before the QML player opens the cached
        // file.
        const QString path = QStringLiteral("/ruda_data/common/test/large.mp4");
        {
            QYTVideoPlayer player;
            QCOMPARE(download(player, path).at(1).toInt(), 0);
        }
        QQmlComponent c(LNQuickWindow::sharedEngine());
        c.setData("import QtQuick 2.15\nimport QtQuick.Window 2.15\nimport Themes 1.0\n"
                  "Window { width: 640; height: 400; visible: true\n"
                  "  property alias player: p\n  QYTVideoPlayerMain { id: p; anchors.fill: parent }\n}\n",
            QUrl(QStringLiteral("qrc:/Windows/TestSandboxPlayer.qml")));
        QScopedPointer<QQuickWindow> w(qobject_cast<QQuickWindow*>(c.create()));
        QVERIFY2(w, qPrintable(c.errorString()));
        QQuickItem* item = w->property("player").value<QQuickItem*>();
        item->setProperty("source", lnpb(path));
        QObject* engine = item->property("player").value<QObject*>();
        QTRY_VERIFY_WITH_TIMEOUT(
            engine->property("source").toUrl().toString().startsWith(QLatin1String("lnfs://")), 20000);
        // 30 s here, against 20 s for the source switch, since decoding starts only after the
        // switch to the lnfs URL.
        QTRY_VERIFY_WITH_TIMEOUT(engine->property("position").toInt() > 1000, 30000);
        QVERIFY(w->grabWindow().save(QStringLiteral(XW_BINARY_DIR "/screenshots/player_main_sandbox_cached.png")));
    }
};

// QTEST_MAIN supplies main(). The .moc include is needed for the Q_OBJECT class declared in this
// .cpp.
QTEST_MAIN(TestVideoSandbox)
#include "tst_videosandbox.moc"
