// The QtAV and VLC-Qt stand-in QML modules play a clip over loopback, from
// the host and from the cache through the lnfs server.
#include <QMediaPlayer>
#include <QtTest>

#include "app/AppGlobal.h"
#include "app/MainDBContext.h"
#include "video/LnfsServer.h"
#include "video/MediaStandIns.h"
#include "video/QtAvMediaPlayer.h"
#include "video/VideoCacheWriter.h"
#include "video/VideoSurfaceRelay.h"
#include "video/VlcMediaPlayer.h"

#include "tests/support/VideoTestHost.h"

#include <QAbstractVideoSurface>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QVideoSurfaceFormat>
#include <atomic>

namespace {

QByteArray readClip(const char* path = XW_TEST_CLIP)
{
    QFile f(QString::fromUtf8(path));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QString screenshotPath(const QString& name)
{
    QDir().mkpath(QStringLiteral(XW_BINARY_DIR "/screenshots"));
    return QStringLiteral(XW_BINARY_DIR "/screenshots/") + name;
}

// A video surface that only remembers the format it was started with.
class QVideoSurfaceFormatProbe : public QAbstractVideoSurface
{
public:
    QVideoSurfaceFormat format;
    QList<QVideoFrame::PixelFormat> supportedPixelFormats(QAbstractVideoBuffer::HandleType) const override
    {
        return { QVideoFrame::Format_RGB32 };
    }
    bool start(const QVideoSurfaceFormat& f) override
    {
        format = f;
        return QAbstractVideoSurface::start(f);
    }
    bool present(const QVideoFrame&) override { return true; }
};

// Counts the warnings of Qt's GStreamer sink that it gave up starting its
// surface; passes every message on.
class SurfaceStartWatch
{
public:
    SurfaceStartWatch()
    {
        s_failures = 0;
        s_previous = qInstallMessageHandler(&SurfaceStartWatch::handle);
    }
    ~SurfaceStartWatch() { qInstallMessageHandler(s_previous); }
    int failures() const { return s_failures; }

private:
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& text)
    {
        if (text.contains(QLatin1String("Failed to start video surface")))
            ++s_failures;
        s_previous(type, context, text);
    }
    static inline std::atomic<int> s_failures { 0 };
    static inline QtMessageHandler s_previous = nullptr;
};

} // namespace

class TestMediaStandIns : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_root;
    VideoTestHost m_host;
    QByteArray m_clip;
    QQmlEngine* m_engine = nullptr;

    QQuickWindow* load(const QByteArray& qml)
    {
        QQmlComponent component(m_engine);
        component.setData(qml, QUrl(QStringLiteral("qrc:/test.qml")));
        QObject* root = component.create();
        if (!root)
            qWarning() << component.errorString();
        return qobject_cast<QQuickWindow*>(root);
    }

    // A small window with a QtAV player drawing into a VideoOutput2.
    QtAvMediaPlayer* playerWindow(QScopedPointer<QQuickWindow>& wnd, const QString& source = QString())
    {
        const QString sourceLine = source.isEmpty() ? QString() : QStringLiteral("source: \"%1\"; ").arg(source);
        wnd.reset(load(QStringLiteral("import QtQuick 2.12\n"
                                      "import QtQuick.Window 2.12\n"
                                      "import QtAV 1.7\n"
                                      "Window {\n"
                                      "width: 320; height: 240; visible: true; color: \"black\"\n"
                                      "property alias player: player\n"
                                      "MediaPlayer { id: player; autoPlay: true; %1}\n"
                                      "VideoOutput2 { anchors.fill: parent; source: player }\n"
                                      "}\n")
                           .arg(sourceLine)
                           .toUtf8()));
        return wnd ? qobject_cast<QtAvMediaPlayer*>(wnd->property("player").value<QObject*>()) : nullptr;
    }

private slots:
    void initTestCase()
    {
        QString error;
        QVERIFY2(MainDBContext::openDatabase(&error), qPrintable(error));
        m_clip = readClip();
        QVERIFY(m_clip.size() > 10000);
        m_host.addFile(QStringLiteral("/ruda_data/clip.mp4"), m_clip, QStringLiteral("clipmd5"));
        m_host.addFile(QStringLiteral("/ruda_data/odd.mp4"), readClip(XW_TEST_CLIP_ODD), QString());
        m_root = m_dir.filePath(QStringLiteral("qyt_xw_vcache"));
        QVERIFY(QDir().mkpath(m_root + QStringLiteral("/ruda_data")));
        MediaStandIns::registerIfMissing();
        LnfsServer::instance().setCacheRootProvider([this] { return m_root; });
        m_engine = new QQmlEngine(this);
    }

    void qtavPlays_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("shot");
        QTest::newRow("lnpb") << QStringLiteral("lnpb") << QStringLiteral("qtav_playing.png");
        QTest::newRow("lnfs") << QStringLiteral("lnfs") << QString();
    }
    void qtavPlays()
    {
        QFETCH(QString, source);
        QFETCH(QString, shot);
        QString url = m_host.lnpb(QStringLiteral("/ruda_data/clip.mp4"));
        if (source == QLatin1String("lnfs")) {
            const QString file = m_root + QStringLiteral("/ruda_data/clip.mp4");
            VideoCacheWriter w(file);
            QVERIFY(w.initCipher());
            w.setServerMd5(QStringLiteral("clipmd5"));
            w.planFor(m_clip.size(), [](qint64 lo, qint64 hi) { return (lo + hi) / 2; });
            QVERIFY(w.open());
            QVERIFY(w.append(m_clip));
            QVERIFY(w.finish());
            url = QStringLiteral("lnfs://") + file;
        }
        QScopedPointer<QQuickWindow> wnd(
            load(QStringLiteral("import QtQuick 2.12\n"
                                "import QtQuick.Window 2.12\n"
                                "import QtAV 1.7\n"
                                "Window {\n"
                                "width: 480; height: 360; visible: true; color: \"black\"\n"
                                "property alias player: player\n"
                                "MediaPlayer { id: player; autoPlay: true; source: \"%1\"; volume: 0.5 }\n"
                                "VideoOutput2 { anchors.fill: parent; source: player }\n"
                                "}\n")
                     .arg(url)
                     .toUtf8()));
        QVERIFY(wnd);
        QObject* player = wnd->property("player").value<QObject*>();
        QVERIFY(player);
        QTRY_COMPARE_WITH_TIMEOUT(player->property("playbackState").toInt(), 1, 20000);
        QTRY_VERIFY_WITH_TIMEOUT(player->property("position").toInt() > 1000, 20000);
        QVERIFY(player->property("duration").toInt() >= 5000);
        QCOMPARE(player->property("status").toInt() == 8, false);
        if (!shot.isEmpty()) {
            const QImage image = wnd->grabWindow();
            QVERIFY(image.save(screenshotPath(shot)));
        }
        // Seek ahead and stop; the engine says "stopped" afterwards.
        QSignalSpy stopped(player, SIGNAL(stopped()));
        QVERIFY(QMetaObject::invokeMethod(player, "seek", Q_ARG(int, 4000)));
        QTRY_VERIFY_WITH_TIMEOUT(player->property("position").toInt() >= 4000, 20000);
        QVERIFY(QMetaObject::invokeMethod(player, "stop"));
        QVERIFY(stopped.wait(5000) || stopped.count() > 0);
        QCOMPARE(player->property("playbackState").toInt(), 0);
    }

    // Qt's GStreamer sink waits one second for the thread of its surface to
    // start it, then gives up for good: with a surface of the GUI thread a
    // busy GUI thread froze playback at 0. The engine's surface answers from
    // its own thread.
    void qtavStartsWhileTheGuiThreadIsBusy()
    {
        SurfaceStartWatch watch;
        QScopedPointer<QQuickWindow> wnd;
        QtAvMediaPlayer* player = playerWindow(wnd, m_host.lnpb(QStringLiteral("/ruda_data/clip.mp4")));
        QVERIFY(player);
        // The GUI thread handles no event until the stream has started (or long after).
        QElapsedTimer busy;
        busy.start();
        while (!player->surfaceRelay()->isStreaming() && busy.elapsed() < 30000)
            QThread::msleep(20);
        QVERIFY(player->surfaceRelay()->isStreaming());
        QTRY_VERIFY_WITH_TIMEOUT(player->position() > 1000, 20000);
        QTRY_VERIFY_WITH_TIMEOUT(player->surfaceRelay()->framesDelivered() > 0, 10000);
        QCOMPARE(watch.failures(), 0);
    }

    // Asked to play an HTTP source still loading, Qt's GStreamer session pauses
    // and resumes the pipeline on the buffering messages in the middle of its
    // asynchronous start; now and then the pipeline then stayed prerolled and
    // never played (about one walk-through in three under load). The engine is
    // asked to play only once the media is loaded, and then plays.
    void qtavPlaysOnlyOnceTheMediaIsLoaded()
    {
        QScopedPointer<QQuickWindow> wnd;
        QtAvMediaPlayer* player = playerWindow(wnd);
        QVERIFY(player);
        auto* media = player->findChild<QMediaPlayer*>();
        QVERIFY(media);
        QList<QMediaPlayer::MediaStatus> statusAtPlay;
        connect(media, &QMediaPlayer::stateChanged, this, [&](QMediaPlayer::State state) {
            if (state == QMediaPlayer::PlayingState)
                statusAtPlay << media->mediaStatus();
        });
        player->setSource(QUrl(m_host.lnpb(QStringLiteral("/ruda_data/clip.mp4"))));
        player->play(); // the front ends call play() after autoPlay did
        QTRY_VERIFY_WITH_TIMEOUT(player->position() > 500, 20000);
        QVERIFY(!statusAtPlay.isEmpty());
        QVERIFY(!statusAtPlay.contains(QMediaPlayer::LoadingMedia));
    }

    // The player screen decides on "stopped" by the status of that moment: a
    // media that fails must be reported stopped once it is known invalid, even
    // when the engine stopped before the error came in.
    void qtavSaysStoppedWhenTheMediaIsKnownInvalid()
    {
        QtAvMediaPlayer player;
        player.classBegin();
        player.componentComplete();
        QList<int> statuses;
        connect(&player, &QtAvMediaPlayer::stopped, this, [&] { statuses << int(player.status()); });
        player.setSource(QUrl(m_host.lnpb(QStringLiteral("/ruda_data/missing.mp4"))));
        player.play();
        player.play(); // the second may fail at once: the front ends call play() after autoPlay did
        QTRY_VERIFY_WITH_TIMEOUT(statuses.contains(int(QtAvMediaPlayer::InvalidMedia)), 20000);
        QVERIFY(player.error() != QtAvMediaPlayer::NoError);
    }

    void qtavRefusesFilesOutsideTheCache()
    {
        QScopedPointer<QQuickWindow> wnd(
            load(QStringLiteral("import QtQuick 2.12\n"
                                "import QtQuick.Window 2.12\n"
                                "import QtAV 1.7\n"
                                "Window {\n"
                                "width: 100; height: 100\n"
                                "property alias player: player\n"
                                "MediaPlayer { id: player; autoPlay: true; source: \"lnfs:///etc/passwd\" }\n"
                                "}\n")
                     .toUtf8()));
        QVERIFY(wnd);
        QObject* player = wnd->property("player").value<QObject*>();
        QCOMPARE(player->property("status").toInt(), 8); // InvalidMedia
        QVERIFY(player->property("error").toInt() != 0);
    }

    void vlcPlays()
    {
#ifndef XW_HAVE_LIBVLC
        QSKIP("built without libvlc");
#endif
        QScopedPointer<QQuickWindow> wnd(load(
            QStringLiteral("import QtQuick 2.12\n"
                           "import QtQuick.Window 2.12\n"
                           "import VLCQt 1.1\n"
                           "Window {\n"
                           "width: 480; height: 360; visible: true; color: \"black\"\n"
                           "property alias player: player\n"
                           "VlcPlayer { id: player; url: \"%1\"; volume: 40 }\n"
                           "VlcVideoOutput { anchors.fill: parent; source: player; fillMode: Vlc.PreserveAspectFit }\n"
                           "}\n")
                .arg(m_host.lnpb(QStringLiteral("/ruda_data/clip.mp4"))
                         .replace(QStringLiteral("lnpb://"), QStringLiteral("http://")))
                .toUtf8()));
        QVERIFY(wnd);
        auto* player = qobject_cast<VlcMediaPlayer*>(wnd->property("player").value<QObject*>());
        QVERIFY(player);
        QTRY_COMPARE_WITH_TIMEOUT(player->state(), 3, 20000); // Playing
        QTRY_VERIFY_WITH_TIMEOUT(player->time() > 1000, 20000);
        QTRY_VERIFY_WITH_TIMEOUT(player->framesPresented() > 5, 20000);
        QCOMPARE(player->frameSize(), QSize(320, 240));
        QVERIFY(player->length() >= 5000);
        QVERIFY(player->seekable());
        QTest::qWait(300); // let the scene graph draw a presented picture
        QVERIFY(wnd->grabWindow().save(screenshotPath(QStringLiteral("vlc_playing.png"))));
        player->pause();
        QTRY_COMPARE_WITH_TIMEOUT(player->state(), 4, 10000);
        player->stop();
        QTRY_COMPARE_WITH_TIMEOUT(player->state(), 5, 10000);
    }

    void vlcTakesThePictureFromTheTrack()
    {
#ifndef XW_HAVE_LIBVLC
        QSKIP("built without libvlc");
#endif
        auto* player = new VlcMediaPlayer(this);
        player->classBegin();
        player->setUrl(QUrl(QStringLiteral("http://127.0.0.1:%1/ruda_data/odd.mp4").arg(m_host.port())));
        QVideoSurfaceFormatProbe probe;
        player->setVideoSurface(&probe);
        player->componentComplete();
        QTRY_VERIFY_WITH_TIMEOUT(player->framesPresented() > 2, 20000);
        QCOMPARE(player->frameSize(), QSize(318, 178));
        QCOMPARE(player->pixelAspect(), QSize(4, 3));
        QCOMPARE(probe.format.frameSize(), QSize(318, 178));
        QCOMPARE(probe.format.pixelAspectRatio(), QSize(4, 3));
        delete player; // stops libvlc before the surface goes
    }
};

QTEST_MAIN(TestMediaStandIns)
#include "tst_mediastandins.moc"
