// The two player components of the theme module, driven as a screen drives
// them, against a loopback video host.
#include <QtTest>

#include "LNTools/LNQuickWindow.h"
#include "app/AppGlobal.h"
#include "app/MainDBContext.h"
#include "video/QYTVideoPlayer.h"
#include "video/VideoCacheFormat.h"
#include "video/VideoCacheWriter.h"
#include "views/QmlTypes.h"

#include "tests/support/VideoTestHost.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>

namespace {

// Returns the bytes of the clip named by XW_TEST_CLIP, or an empty array when it can't be opened;
// initTestCase fails on empty.
QByteArray readClip()
{
    QFile f(QStringLiteral(XW_TEST_CLIP));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Creates the screenshots folder under the build directory on every call (mkpath also succeeds
// when it exists) and returns the full file path; the caller does the saving.
QString screenshotPath(const QString& name)
{
    QDir().mkpath(QStringLiteral(XW_BINARY_DIR "/screenshots"));
    return QStringLiteral(XW_BINARY_DIR "/screenshots/") + name;
}

// findChild searches recursively by default, so this finds a named control anywhere below `root`;
// null when nothing has that name.
QObject* findByObjectName(QObject* root, const QString& name)
{
    return root->findChild<QObject*>(name);
}

// The notices (LNNotifyView) currently shown below `root`.
QStringList notices(QQuickItem* root)
{
    QStringList out;
    // Every descendant item is scanned; one counts as a notice only when both `msg` and `delay`
    // exist on it, since an undeclared property reads as an invalid QVariant.
    const QList<QQuickItem*> items = root->findChildren<QQuickItem*>();
    for (QQuickItem* i : items)
        if (i->property("msg").isValid() && i->property("delay").isValid())
            out << i->property("msg").toString();
    return out;
}

} // namespace

// Slots share one temporary cache root, one loopback host serving the clip and the clip bytes. The
// video-cache switch is a global user setting, so every slot that depends on it sets it itself.
class TestVideoPlayers : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Read back from AppGlobal after setVideoCachePath rather than taken from m_dir, so expected
    // cache paths use the form the app stores.
    QString m_root;
    VideoTestHost m_host;
    QByteArray m_clip;

    // Builds a Window from inline QML in which `%1` is the component type and `%2` holds extra
    // bindings placed inside its braces. The window exposes the instance through the `player`
    // alias. The shared engine is used so the registered `Themes` types resolve, and the qrc URL
    // is the component's base URL. On failure it prints the QML errors and returns null. The
    // caller owns the returned window.
    QQuickWindow* window(const QString& component, const QString& extra = QString())
    {
        QQmlComponent c(LNQuickWindow::sharedEngine());
        c.setData(QStringLiteral("import QtQuick 2.15\nimport QtQuick.Window 2.15\nimport Themes 1.0\n"
                                 "Window { width: 640; height: 400; visible: true; color: 'black'\n"
                                 "  property alias player: p\n"
                                 "  %1 { id: p; anchors.fill: parent; %2 }\n}\n")
                      .arg(component, extra)
                      .toUtf8(),
            QUrl(QStringLiteral("qrc:/Windows/TestPlayer.qml")));
        QObject* o = c.create();
        if (!o)
            qWarning().noquote() << c.errorString();
        return qobject_cast<QQuickWindow*>(o);
    }
    static QQuickItem* playerItem(QQuickWindow* w) { return w->property("player").value<QQuickItem*>(); }
    // Not the same `player` as the window alias: this is the item's own engine object, whose
    // source, position, volume and state the tests read.
    static QObject* engineOf(QQuickItem* item) { return item->property("player").value<QObject*>(); }
    // The item's `crto` property as a QYTVideoPlayer. The tests read getVideoType from it (1 when
    // streamed, 2 when played from the cache) and drive full screen through it.
    static QYTVideoPlayer* crtoOf(QQuickItem* item) { return item->property("crto").value<QYTVideoPlayer*>(); }

    // Writes a cache file that the player accepts as current. The steps run in order: cipher, the
    // server MD5 the host also advertises, layout plan, open, append, finish. A failing QVERIFY
    // here returns only from this helper. The test is still marked failed, but the calling slot
    // carries on.
    void writeCache(const QString& path, const QByteArray& bytes, const QString& md5)
    {
        QDir().mkpath(QFileInfo(path).path());
        VideoCacheWriter w(path);
        QVERIFY(w.initCipher());
        w.setServerMd5(md5);
        // The split callback returns the midpoint of the range it is given; for example lo 0 and
        // hi 1000 give 500.
        w.planFor(bytes.size(), [](qint64 lo, qint64 hi) { return (lo + hi) / 2; });
        QVERIFY(w.open());
        QVERIFY(w.append(bytes));
        QVERIFY(w.finish());
    }

private slots:
    // The database must open before AppGlobal reads run and user info. The cache path must be set
    // before m_root is read, and QML types must be registered before any window is built.
    void initTestCase()
    {
        QString error;
        QVERIFY2(MainDBContext::openDatabase(&error), qPrintable(error));
        AppGlobal* g = AppGlobal::instance();
        QCOMPARE(g->initRunInfo(), 0); // the icon fonts
        QCOMPARE(g->initUserInfo(), 0);
        g->setVideoCachePath(m_dir.path());
        m_root = g->getVideoCachePath();
        registerQmlTypes();
        m_clip = readClip();
        QVERIFY(!m_clip.isEmpty());
        // Both host paths serve the same bytes but advertise different MD5s. `clipmd5` matches
        // what playsTheCachedFile writes, and `brokenmd5` matches the hand-made header in
        // brokenCacheFallsBackToOnline.
        m_host.addFile(QStringLiteral("/ruda_data/clip.mp4"), m_clip, QStringLiteral("clipmd5"));
        m_host.addFile(QStringLiteral("/ruda_data/broken.mp4"), m_clip, QStringLiteral("brokenmd5"));
    }

    // The default source is the literal `_NO_VIDEO_`. A whitespace-only source must mark the media
    // invalid and leave the engine in playbackState 0.
    void emptySourceShowsNoVideo()
    {
        QScopedPointer<QQuickWindow> w(window(QStringLiteral("QYTVideoPlayerMain")));
        QVERIFY(w);
        QQuickItem* item = playerItem(w.data());
        QCOMPARE(item->property("source").toString(), QStringLiteral("_NO_VIDEO_"));
        item->setProperty("source", QStringLiteral("   "));
        QVERIFY(item->property("mediaInvalid").toBool());
        QCOMPARE(engineOf(item)->property("playbackState").toInt(), 0);
    }

    // With the cache off, the download button is hidden and the engine receives the lnpb URL
    // unchanged. Playback must pass 1000 ms within 20 s.
    void streamsWhenTheCacheIsOff()
    {
        AppGlobal::instance()->userInfo()->setVideoCache(0);
        QScopedPointer<QQuickWindow> w(window(QStringLiteral("QYTVideoPlayerMain")));
        QQuickItem* item = playerItem(w.data());
        QObject* download = findByObjectName(item, QStringLiteral("btnDownload"));
        QVERIFY(download);
        QVERIFY(!download->property("visible").toBool());
        const QString url = m_host.lnpb(QStringLiteral("/ruda_data/clip.mp4"));
        item->setProperty("source", url);
        QObject* engine = engineOf(item);
        QTRY_VERIFY_WITH_TIMEOUT(engine->property("position").toInt() > 1000, 20000);
        QCOMPARE(engine->property("source").toUrl().toString(), url);
        QCOMPARE(crtoOf(item)->getVideoType(), 1);
        QTest::qWait(200);
        QVERIFY(w->grabWindow().save(screenshotPath(QStringLiteral("player_main_playing.png"))));

        // Keys: volume, mute, play/pause.
        item->forceActiveFocus();
        QTest::keyClick(w.data(), Qt::Key_Down);
        QCOMPARE(engine->property("volume").toReal(), 0.5);
        // Two Ups take 0.5 to 0.9, so one step is 0.2. The third Up from 0.9 gives 1.0 rather than
        // 1.1, which shows the volume is clamped at the top.
        QTest::keyClick(w.data(), Qt::Key_Up);
        QTest::keyClick(w.data(), Qt::Key_Up);
        QCOMPARE(engine->property("volume").toReal(), 0.9);
        QTest::keyClick(w.data(), Qt::Key_Up);
        QCOMPARE(engine->property("volume").toReal(), 1.0);
        // Delete mutes and Space pauses. The pause is awaited with QTRY because the state change
        // may land after the key event returns.
        QTest::keyClick(w.data(), Qt::Key_Delete);
        QVERIFY(engine->property("muted").toBool());
        QTest::keyClick(w.data(), Qt::Key_Space);
        QTRY_COMPARE(engine->property("playbackState").toInt(), 2); // paused
        // The setting is global and outlives this slot, so it is switched back on for the slots
        // that follow.
        AppGlobal::instance()->userInfo()->setVideoCache(1);
    }

    void playsTheCachedFile()
    {
        AppGlobal::instance()->userInfo()->setVideoCache(1);
        writeCache(m_root + QStringLiteral("/ruda_data/clip.mp4"), m_clip, QStringLiteral("clipmd5"));
        QScopedPointer<QQuickWindow> w(window(QStringLiteral("QYTVideoPlayerMain")));
        QQuickItem* item = playerItem(w.data());
        QVERIFY(findByObjectName(item, QStringLiteral("btnDownload"))->property("visible").toBool());
        item->setProperty("source", m_host.lnpb(QStringLiteral("/ruda_data/clip.mp4")));
        QObject* engine = engineOf(item);
        // QTRY because the engine is pointed at the cached file only once the player's cache
        // lookup completes.
        QTRY_COMPARE_WITH_TIMEOUT(engine->property("source").toUrl().toString(),
            QStringLiteral("lnfs://") + m_root + QStringLiteral("/ruda_data/clip.mp4"), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(engine->property("position").toInt() > 1000, 20000);
        QCOMPARE(crtoOf(item)->getVideoType(), 2);
    }

    // The header claims the current MD5, so the file is trusted at first. Its single segment can't
    // be read, so the player must post its switch-to-online notice, delete the file and keep the
    // lnpb URL with video type 1.
    void brokenCacheFallsBackToOnline()
    {
        AppGlobal::instance()->userInfo()->setVideoCache(1);
        // Current by its MD5, but not a readable cache file.
        const QString file = m_root + QStringLiteral("/ruda_data/broken.mp4");
        QDir().mkpath(QFileInfo(file).path());
        cacheEnc h;
        h.md5 = QStringLiteral("brokenmd5");
        h.offset = 4096;
        h.enccount = 1;
        h.enc[0].rawsize = 12345; // no such segment
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(VideoCacheFormat::serializeHeader(h));
        // The padding assumes a 224-byte serialized header, so that the clip starts exactly at the
        // header's offset of 4096.
        f.write(QByteArray(4096 - 224, '\0'));
        f.write(m_clip);
        f.close();

        QScopedPointer<QQuickWindow> w(window(QStringLiteral("QYTVideoPlayerMain")));
        QQuickItem* item = playerItem(w.data());
        const QString url = m_host.lnpb(QStringLiteral("/ruda_data/broken.mp4"));
        item->setProperty("source", url);
        QObject* engine = engineOf(item);
        // Waits for the player's fallback notice, compared by its exact text among the shown
        // notices.
        QTRY_VERIFY_WITH_TIMEOUT(notices(item).contains(QStringLiteral("切换到在线视频...")), 20000);
        QVERIFY(!QFile::exists(file));
        QCOMPARE(engine->property("source").toUrl().toString(), url);
        QTRY_VERIFY_WITH_TIMEOUT(engine->property("position").toInt() > 1000, 20000);
        QCOMPARE(crtoOf(item)->getVideoType(), 1);
    }

    // Full screen reparents the player's first child item into a new top-level window whose
    // content item is named QYTVideoPlayer_FSWND. Escape or closeFullScreen puts the child back
    // under its old parent.
    void fullScreenWindowOnce()
    {
        QScopedPointer<QQuickWindow> w(window(QStringLiteral("QYTVideoPlayerMain")));
        QQuickItem* item = playerItem(w.data());
        QYTVideoPlayer* crto = crtoOf(item);
        auto* box = item->childItems().isEmpty() ? nullptr : item->childItems().first();
        QVERIFY(box);
        QQuickItem* oldParent = box->parentItem();
        const int windowsBefore = QGuiApplication::topLevelWindows().size();
        QVERIFY(crto->fullScreen(box));
        // A second call while already in full screen also returns true but opens no second window;
        // the count check below proves it.
        QVERIFY(crto->fullScreen(box));
        QCOMPARE(QGuiApplication::topLevelWindows().size(), windowsBefore + 1);
        box->forceActiveFocus();
        QCOMPARE(box->parentItem()->objectName(), QStringLiteral("QYTVideoPlayer_FSWND"));
        QTRY_VERIFY(item->property("isFullScreen").toBool());
        QTest::keyPress(box->window(), Qt::Key_Escape); // the window is gone before a release could reach it
        QTRY_COMPARE_WITH_TIMEOUT(box->parentItem(), oldParent, 5000);
        QVERIFY(!item->property("isFullScreen").toBool());
        // After Escape has closed the window, full screen can open a new one.
        QVERIFY(crto->fullScreen(box)); // a new one may open later
        QTRY_COMPARE(box->parentItem()->objectName(), QStringLiteral("QYTVideoPlayer_FSWND"));
        crto->closeFullScreen();
        QTRY_COMPARE_WITH_TIMEOUT(box->parentItem(), oldParent, 5000);
    }

    // When `fullScreenCB` is set, the player calls it instead of opening a window. The callback
    // records `on` and reparents the item itself; `parent` there resolves in the player's scope.
    // Return enters and Escape leaves. The checks run without QTRY, so the callback is expected to
    // run synchronously.
    void fullScreenThroughTheCallback()
    {
        QScopedPointer<QQuickWindow> w(window(QStringLiteral("QYTVideoPlayerMain"),
            QStringLiteral(
                "property var calls: []\n"
                "fullScreenCB: function(on, item, old) { calls.push(on); item.parent = on ? parent : old }")));
        QQuickItem* item = playerItem(w.data());
        item->forceActiveFocus();
        QTest::keyClick(w.data(), Qt::Key_Return);
        QVERIFY(item->property("isFullScreen").toBool());
        QTest::keyClick(w.data(), Qt::Key_Escape);
        QVERIFY(!item->property("isFullScreen").toBool());
        // Exactly one enter followed by one leave; a repeated call would lengthen the list.
        QCOMPARE(item->property("calls").toList(), QVariantList({ 1, 0 }));
    }

    // Plays the clip from a plain http URL on the host's port, so the loopback host is reached
    // without the lnpb scheme.
    void vlcPlayerStreams()
    {
#ifndef XW_HAVE_LIBVLC
        QSKIP("built without libvlc");
#endif
        QScopedPointer<QQuickWindow> w(window(QStringLiteral("QYTVLCVideoPlayer")));
        QVERIFY(w);
        QQuickItem* item = playerItem(w.data());
        const QString url = QStringLiteral("http://127.0.0.1:%1/ruda_data/clip.mp4").arg(m_host.port());
        item->setProperty("source", url);
        QObject* engine = engineOf(item);
        QTRY_COMPARE_WITH_TIMEOUT(engine->property("state").toInt(), 3, 20000);
        QTRY_VERIFY_WITH_TIMEOUT(engine->property("time").toInt() > 1000, 20000);
        // This engine uses a 0–100 volume. It starts at 80, and one Down step takes it to 60.
        QCOMPARE(engine->property("volume").toInt(), 80);
        QTest::qWait(300);
        QVERIFY(w->grabWindow().save(screenshotPath(QStringLiteral("player_vlc_playing.png"))));
        item->forceActiveFocus();
        QTest::keyClick(w.data(), Qt::Key_Down);
        QCOMPARE(engine->property("volume").toInt(), 60);
        QTest::keyClick(w.data(), Qt::Key_Delete);
        QCOMPARE(engine->property("volume").toInt(), 0);
        QTest::keyClick(w.data(), Qt::Key_Delete);
        // Delete toggles mute as volume 0. The second Delete restores 100, not the 60 set before
        // muting.
        QCOMPARE(engine->property("volume").toInt(), 100);
        // In loop mode the end starts it again.
        QTRY_VERIFY_WITH_TIMEOUT(engine->property("time").toInt() > 4500, 20000);
        // Time first passes 4500 ms, then drops below 2000 ms while the state is still 3, showing
        // the clip restarted rather than stopped.
        QTRY_VERIFY_WITH_TIMEOUT(
            engine->property("time").toInt() < 2000 && engine->property("state").toInt() == 3, 20000);
        item->setProperty("source", QString());
        QTRY_VERIFY(item->property("mediaInvalid").toBool());
    }
};

// QTEST_MAIN supplies main(). The .moc include is needed because the Q_OBJECT class is declared in
// this .cpp.
QTEST_MAIN(TestVideoPlayers)
#include "tst_videoplayers.moc"
