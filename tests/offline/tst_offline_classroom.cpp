// The offline classroom through the real windows against the sandbox: a
// teacher signs in, opens a textbook lesson and caches its video; then the
// server goes away (stopped: connections refused; stopped in its tracks:
// connections that hang). In the running client and after a new start with
// 离线使用 the catalogue, the lesson page and the cached video (playing, its
// position advancing) still work, the title bar says the client is offline,
// and class and homework say they need the network. A server that answers
// again ends the offline state. Screenshots of the offline splash, the
// offline line and the class screen go to build/screenshots/.
#include <QtTest>

#include "app/AppGlobal.h"
#include "app/ContentStore.h"
#include "app/MainDBContext.h"
#include "app/OfflineState.h"
#include "tests/support/SandboxProcess.h"
#include "tests/support/MainWindowDriver.h"
#include "tests/support/UiTestSupport.h"
#include "video/QYTVideoPlayer.h"
#include "webapi/base/ContentFallback.h"
#include "webapi/base/OfflineProbe.h"
#include "webapi/materials/WebApiMaterials.h"
#include "windows/lessons/KWMLItem.h"
#include "windows/OfflineLessons.h"
#include "webapi/base/WebApiBase.h"
#include "windows/WndLogin.h"
#include "windows/WndMain.h"
#include "windows/WndSplash.h"

#include <csignal>
#include <sys/types.h>

using namespace UiTest;

class TstOfflineClassroom : public QObject, public UiTest::MainWindowDriver
{
    Q_OBJECT

    SandboxProcess sandbox;
    QString videoPath; // the decoded path of the cached lesson video

    void shot(const QString& name)
    {
        QTest::qWait(250); // images and fonts settle
        QVERIFY2(distinctColours(screenshot(wnd, name)) > 10, qPrintable(name));
    }

    // The media engine of the lesson's player and its source.
    QObject* engine() const
    {
        QQuickItem* player = subView() ? find(QStringLiteral("playerQtAV"), subView()) : nullptr;
        return player ? qvariant_cast<QObject*>(player->property("player")) : nullptr;
    }
    QString source() const { return engine() ? engine()->property("source").toString() : QString(); }
    qint64 position() const { return engine() ? engine()->property("position").toLongLong() : 0; }

    // Opens the tab of the lesson page that holds a video.
    void openVideoTab()
    {
        QTRY_VERIFY_WITH_TIMEOUT(current() && current()->property("tabs").toList().size() >= 5, 15000);
        const QVariantList tabs = current()->property("tabs").toList();
        for (int i = 0; i < tabs.size(); ++i) {
            press(QStringLiteral("tab_%1").arg(i));
            const int view = tabs.at(i).toMap().value(QStringLiteral("view")).toInt();
            QTRY_COMPARE(current()->property("currentView").toInt(), view);
            QTRY_VERIFY(subView() && settled());
            QTest::qWait(100);
            if (find(QStringLiteral("lessonVideo"), subView()))
                return;
        }
        QFAIL("no lesson tab with a video");
    }

    // The cached copy plays and its position moves on.
    void cachedVideoPlays()
    {
        openVideoTab();
        QTRY_VERIFY2_WITH_TIMEOUT(source().startsWith(QStringLiteral("lnfs://")), qPrintable(source()), 20000);
        QVERIFY2(source().endsWith(videoPath), qPrintable(source()));
        QTRY_VERIFY_WITH_TIMEOUT(position() > 0, 20000);
        const qint64 first = position();
        QTRY_VERIFY_WITH_TIMEOUT(position() > first, 20000);
    }

    // From the catalogue: click the cached lesson, see its page; *ms gets the milliseconds it took.
    void openCachedLesson(qint64* ms = nullptr)
    {
        QTRY_VERIFY_WITH_TIMEOUT(find(QStringLiteral("catEntry_1")), 15000);
        QTRY_VERIFY(settled());
        QElapsedTimer clock;
        clock.start();
        QVERIFY(click(wnd, find(QStringLiteral("catEntry_1"))));
        QTRY_COMPARE_WITH_TIMEOUT(currentName(), QStringLiteral("ViewYBSZKewen_qml"), 20000);
        QTRY_VERIFY_WITH_TIMEOUT(settled() && subView() && current()->property("tabs").toList().size() >= 5, 20000);
        if (ms)
            *ms = clock.elapsed();
    }

    static void LNOfflineLessonsRefresh() { OfflineLessons::instance()->refresh(); }

    // Offline, the lesson opened before is marked and opens; one never opened is greyed with its reason.
    void catalogueMarksAndGreys()
    {
        QTRY_VERIFY(find(QStringLiteral("catEntry_5")));
        QTRY_VERIFY(find(QStringLiteral("cachedMark"), find(QStringLiteral("catEntry_1"))));
        QVERIFY(!find(QStringLiteral("unavailableReason"), find(QStringLiteral("catEntry_1"))));
        QQuickItem* reason = nullptr;
        QTRY_VERIFY((reason = find(QStringLiteral("unavailableReason"), find(QStringLiteral("catEntry_5")))) != nullptr);
        QCOMPARE(reason->property("text").toString(), QStringLiteral("需联网：未在本机打开过"));
        QVERIFY(click(wnd, find(QStringLiteral("catEntry_5"))));
        QTest::qWait(300);
        QCOMPARE(currentName(), QStringLiteral("ViewYBSZKewenmulu3_qml")); // nothing opened, no error
    }

    void expectOffline()
    {
        QTRY_VERIFY(OfflineState::instance()->isOffline());
        QTRY_VERIFY(anywhere(QStringLiteral("offlineBanner")));
        QVERIFY(anywhere(QStringLiteral("offlineLine"))
                    ->property("text")
                    .toString()
                    .startsWith(QStringLiteral("离线模式 · 内容保存于 ")));
        QVERIFY(wnd->title().contains(QStringLiteral("离线")));
    }
    void expectOnlineAgain()
    {
        OfflineProbe::instance()->probeNow();
        QTRY_VERIFY_WITH_TIMEOUT(!OfflineState::instance()->isOffline(), 30000);
        QTRY_VERIFY(!anywhere(QStringLiteral("offlineBanner")));
        QVERIFY(!wnd->title().contains(QStringLiteral("离线")));
    }

    // The sandbox again, on the ports the client knows.
    void serverBack()
    {
        const QString api = QString::number(sandbox.apiPort()), media = QString::number(sandbox.mediaPort());
        QVERIFY2(sandbox.start({ QStringLiteral("--api-port"), api, QStringLiteral("--media-port"), media }),
            qPrintable(sandbox.errorString()));
        QCOMPARE(QString::number(sandbox.apiPort()), api);
    }

    // Back on the catalogue of the lesson.
    void toCatalogue()
    {
        if (currentName() == QLatin1String("ViewYBSZKewen_qml"))
            back(QStringLiteral("ViewYBSZKewenmulu3_qml"));
        QCOMPARE(currentName(), QStringLiteral("ViewYBSZKewenmulu3_qml"));
    }

    void openMainAfterSignIn()
    {
        QTRY_VERIFY_WITH_TIMEOUT((wnd = findWindow<WndMain>()) != nullptr, 30000);
        QVERIFY(QTest::qWaitForWindowExposed(wnd));
        QTRY_COMPARE(currentName(), QStringLiteral("ViewMain_qml"));
        openView(QStringLiteral("tileYingbi"), QStringLiteral("ViewYingbishizi_qml"));
        openView(QStringLiteral("hubKewen3"), QStringLiteral("ViewYBSZKewenmulu3_qml"));
    }

private slots:
    void initTestCase()
    {
        QString error;
        QVERIFY2(UiTest::startWithFreshSettings(true, &error), qPrintable(error));
        QFile::remove(ContentStore::defaultPath());
        QDir(AppGlobal::instance()->getVideoCachePath()).removeRecursively();
        AppGlobal::instance()->setMainViewTransitionState(0);
        AppGlobal::instance()->setPlayerType(1);
        QVERIFY2(sandbox.start(), qPrintable(sandbox.errorString()));
        WebApiBase::setBaseUrlForTests(sandbox.apiBaseUrl());
        WndMain::setExitHandlerForTests([](int) { });
        WndMain::setRestartHandlerForTests([]() { return true; });

        QSignalSpy hosts(AppGlobal::instance(), &AppGlobal::networkHostsChanged);
        AppGlobal::instance()->loadNetworkHost();
        QVERIFY(hosts.wait(30000));

        // Sign in at the login window.
        signIn(QString::fromLatin1(SandboxProcess::kDemoTeacherPhone), QString::fromLatin1(SandboxProcess::kDemoPassword));
        openMainAfterSignIn();

        // Open a lesson and cache its video with the player's download button.
        openCachedLesson();
        QVERIFY(wnd->kwml());
        const QString lessonNumber = wnd->kwml()->number();
        openVideoTab();
        QTRY_VERIFY_WITH_TIMEOUT(source().startsWith(QStringLiteral("lnpb://")), 20000);
        videoPath = QUrl(QStringLiteral("http://") + source().mid(7)).path(QUrl::FullyDecoded);
        QQuickItem* download = nullptr;
        QTRY_VERIFY((download = find(QStringLiteral("btnDownload"), subView())) != nullptr);
        QVERIFY(click(wnd, download));
        QPointer<LNQuickWindow> setting;
        QTRY_VERIFY_WITH_TIMEOUT(!(windowsOf("WndVideoCacheSetting").isEmpty()), 10000);
        setting = qobject_cast<LNQuickWindow*>(windowsOf("WndVideoCacheSetting").first());
        QTRY_VERIFY(setting->findChild<QObject*>(QStringLiteral("btnOK")));
        QVERIFY(QMetaObject::invokeMethod(setting->findChild<QObject*>(QStringLiteral("btnOK")), "clicked"));
        QTRY_VERIFY_WITH_TIMEOUT(source().startsWith(QStringLiteral("lnfs://")), 60000);
        QVERIFY(!OfflineState::instance()->isOffline());
        toCatalogue();
        QVERIFY(!find(QStringLiteral("cachedMark"), find(QStringLiteral("catEntry_1"))));

        // The lesson's other videos too, the way the player caches them: then the catalogue marks it.
        WebApiMaterials materials(nullptr, nullptr);
        const QByteArray lesson = ContentFallback::savedReplyOf(
            [&] { materials.getYingbiHighCateInfo(lessonNumber, {}); });
        const QStringList videos = OfflineLessons::videoUrlsIn(lesson);
        QVERIFY2(videos.size() >= 2, lesson.left(200).constData());
        QYTVideoPlayer player;
        QSignalSpy finished(&player, &QYTVideoPlayer::stateNotify);
        for (const QString& url : videos) {
            finished.clear();
            player.cacheVideoProc(QString(url).replace(QStringLiteral("http://"), QStringLiteral("lnpb://")));
            QTRY_VERIFY_WITH_TIMEOUT(std::any_of(finished.cbegin(), finished.cend(),
                                         [](const QVariantList& a) {
                                             return a.at(0).toInt() == QYTVideoPlayer::NT_CacheVideoFinish;
                                         }),
                60000);
        }
        QVERIFY(OfflineLessons::allVideosCached(lesson));
        LNOfflineLessonsRefresh();
        QTRY_VERIFY(find(QStringLiteral("cachedMark"), find(QStringLiteral("catEntry_1"))));
        QVERIFY(!find(QStringLiteral("unavailableReason"), find(QStringLiteral("catEntry_1"))));
    }

    void cleanupTestCase() { closeMainWindow(); }

    // The server stopped: connections are refused.
    void refusedInTheRunningClient()
    {
        sandbox.stop();
        qint64 ms = -1;
        openCachedLesson(&ms);
        qInfo() << "refused: the cached lesson showed" << ms << "ms after the click";
        expectOffline();
        cachedVideoPlays();
        QVERIFY(find(QStringLiteral("lessonCachedMark")));
        shot(QStringLiteral("offline_lesson_banner"));
        back(QStringLiteral("ViewYBSZKewenmulu3_qml"));
        back(QStringLiteral("ViewYingbishizi_qml"));
        openView(QStringLiteral("hubKewen3"), QStringLiteral("ViewYBSZKewenmulu3_qml"));
        QTRY_VERIFY(find(QStringLiteral("catEntry_0")));
        catalogueMarksAndGreys();
        shot(QStringLiteral("offline_catalogue"));

        serverBack();
        expectOnlineAgain();
    }

    // The server stopped in its tracks: connections are accepted and never answered.
    void hangingInTheRunningClient()
    {
        toCatalogue();
        QVERIFY(::kill(pid_t(sandbox.processId()), SIGSTOP) == 0);
        qint64 ms = -1;
        openCachedLesson(&ms);
        qInfo() << "hanging: the cached lesson showed" << ms << "ms after the click";
        expectOffline();
        cachedVideoPlays();
        back(QStringLiteral("ViewYBSZKewenmulu3_qml"));

        // Class and homework need the server: one message, nothing half-loaded.
        DialogAnswerer dialog;
        dialog.answer();
        QVERIFY(click(wnd, visibleItem(wnd, QStringLiteral("tbBanji"))));
        QTRY_VERIFY(dialog.answered());
        QCOMPARE(dialog.text(), QStringLiteral("班级与作业需要联网"));
        QCOMPARE(currentName(), QStringLiteral("ViewYBSZKewenmulu3_qml"));

        QVERIFY(::kill(pid_t(sandbox.processId()), SIGCONT) == 0);
        expectOnlineAgain();
    }

    // A new start while the server is away: the splash offers 离线使用.
    void restartWithOfflineUse()
    {
        toCatalogue();
        // The first close sends the exit notice, a close after its answer ends the window.
        QTRY_VERIFY_WITH_TIMEOUT((wnd && wnd->close(), wnd.isNull() || !wnd->isVisible()), 30000);
        if (wnd)
            delete wnd.data();
        sandbox.stop();
        // What a new process starts with: no user, no hosts, no offline knowledge.
        UserInfo* user = AppGlobal::instance()->userInfo();
        user->setUserId(QString());
        user->setToken(QString());
        user->setVideoCache(0);
        OfflineState::instance()->reportReachable();

        QPointer<WndSplash> splash = qobject_cast<WndSplash*>(
            LNQuickWindow::createWindow(QUrl(QStringLiteral("qrc:/Windows/WndSplash.qml")), nullptr, true));
        QVERIFY(splash);
        QVERIFY(QTest::qWaitForWindowExposed(splash));
        QTRY_VERIFY_WITH_TIMEOUT(visibleItem(splash, QStringLiteral("btnOffline")), 30000);
        QVERIFY(visibleItem(splash, QStringLiteral("btnRetry")));
        QVERIFY(visibleItem(splash, QStringLiteral("btnQuit")));
        QTest::qWait(250);
        QVERIFY(distinctColours(screenshot(splash, QStringLiteral("offline_splash"))) > 10);
        QVERIFY(click(splash, visibleItem(splash, QStringLiteral("btnOffline"))));

        openMainAfterSignIn();
        QCOMPARE(AppGlobal::instance()->userInfo()->loginName(), QString::fromLatin1(SandboxProcess::kDemoTeacherPhone));
        expectOffline();
        qint64 ms = -1;
        openCachedLesson(&ms);
        qInfo() << "after 离线使用: the cached lesson showed" << ms << "ms after the click";
        cachedVideoPlays();
        back(QStringLiteral("ViewYBSZKewenmulu3_qml"));

        // The class screen, if it is open when the network goes, covers itself.
        QVariantMap args;
        args.insert(QStringLiteral("wnd"), QVariant::fromValue<QObject*>(wnd.data()));
        QVERIFY(QMetaObject::invokeMethod(nav(), "loadView", Q_ARG(QVariant, QStringLiteral("ViewBanjiMgr_QML")),
            Q_ARG(QVariant, QStringLiteral("Views/ViewBanjiMgr.qml")), Q_ARG(QVariant, args),
            Q_ARG(QVariant, QStringLiteral("班级管理"))));
        QTRY_VERIFY(anywhere(QStringLiteral("needsNetworkShield")));
        shot(QStringLiteral("offline_classes"));
        QVERIFY(QMetaObject::invokeMethod(wnd, "goViewQML", Q_ARG(QVariant, QString()), Q_ARG(QVariant, QString())));
        QTRY_COMPARE(currentName(), QStringLiteral("ViewYBSZKewenmulu3_qml"));

        serverBack();
        expectOnlineAgain();
        // The kept token still signs the calls: the catalogue loads from the server.
        back(QStringLiteral("ViewYingbishizi_qml"));
        openView(QStringLiteral("hubKewen3"), QStringLiteral("ViewYBSZKewenmulu3_qml"));
        QTRY_VERIFY(find(QStringLiteral("catEntry_0")));
        QVERIFY(!OfflineState::instance()->isOffline());
    }
};

QTEST_MAIN(TstOfflineClassroom)
#include "tst_offline_classroom.moc"
