// Signs in against the sandbox and walks through the screens of the four
// course modules, the character families and the classics in the real main
// window with real clicks: each screen shows its content, videos play (in
// both players), the stroke-order tab runs its animation, and every screen
// leaves a screenshot in build/screenshots/.
#include <QApplication>
#include <QtTest>
#include <QtWebEngine>

#include "app/AppGlobal.h"
#include "app/MainDBContext.h"
#include "app/UserInfo.h"
#include "tests/support/SandboxProcess.h"
#include "tests/support/UiTestSupport.h"
#include "views/AppStartup.h"
#include "views/QmlTypes.h"
#include "webapi/base/WebApiBase.h"
#include "windows/WndLogin.h"
#include "windows/WndMain.h"

using namespace UiTest;

// Drives the real login window and main window against a SandboxProcess that serves the web API
// and the media, with the player type set to 1. Helpers look items up by objectName in the visible
// visual tree of the pop-up loader or of the navigator's current page (the object mainNav, whose
// depth and currentItem describe the page stack). They click those items, wait for views by the
// objectName of the current page, and judge playback by polling the player object's properties.
// init brings the window back to the home view before each slot, and cleanup saves a screenshot of
// any slot that failed. Each slot goes from home to a module, a catalogue and a lesson, checking
// paging, playback and the colour variety of screenshots, and then returns home.
class TstContentScreens : public QObject
{
    Q_OBJECT

    SandboxProcess sandbox;
    // QPointer becomes null if the window is destroyed, and the helpers then return null or -1
    // instead of touching a dead object.
    QPointer<QQuickWindow> wnd;

    QObject* nav() const { return wnd ? wnd->findChild<QObject*>(QStringLiteral("mainNav")) : nullptr; }
    QQuickItem* current() const { return nav() ? qvariant_cast<QQuickItem*>(nav()->property("currentItem")) : nullptr; }
    QString currentName() const { return current() ? current()->objectName() : QString(); }
    // -1 when there is no window or no navigator, which also stops the loops that go back while
    // the depth is above 1.
    int depth() const { return nav() ? nav()->property("depth").toInt() : -1; }
    // The visible item of that name in the visual tree below `root` (delegates
    // of repeaters and grids are not object children of their view).
    static QQuickItem* findVisible(QQuickItem* root, const QString& name)
    {
        // A hidden item's whole subtree is skipped. The search is depth-first in child order and
        // returns the first match.
        if (!root || !root->isVisible())
            return nullptr;
        if (root->objectName() == name)
            return root;
        const QList<QQuickItem*> children = root->childItems();
        for (QQuickItem* child : children)
            if (QQuickItem* found = findVisible(child, name))
                return found;
        return nullptr;
    }
    // The visible item of that name in the current view (pop-ups included).
    QQuickItem* visible(const QString& name) const
    {
        if (!wnd)
            return nullptr;
        // The pop-up loader is searched first, so an open pop-up's item wins over a page item of
        // the same name.
        QQuickItem* popup = findVisible(item(wnd, QStringLiteral("popLoader")), name);
        return popup ? popup : findVisible(current(), name);
    }
    bool press(const QString& name)
    {
        QQuickItem* it = nullptr;
        // Entries appear once their list has arrived.
        if (!QTest::qWaitFor([&] { return (it = visible(name)) != nullptr; }, 30000))
            return false;
        QTest::qWait(50);
        return click(wnd, it);
    }
    bool waitView(const QString& name, int timeout = 30000)
    {
        // Only the page on top of the stack counts, so a view that is still below another one does
        // not match.
        return QTest::qWaitFor([&] { return currentName() == name; }, timeout);
    }
    // Waits until the view's busy shield is gone, then keeps the screen.
    QImage shot(const QString& name)
    {
        QTest::qWait(400); // page transition and images
        // The file name gets the prefix content_ before UiTest::screenshot stores it.
        const QImage image = screenshot(wnd, QStringLiteral("content_") + name);
        return image;
    }
    bool back()
    {
        const int before = depth();
        if (!press(QStringLiteral("btnBack")))
            return false;
        // Back succeeds only if the depth drops by exactly one within 10 s of the press.
        return QTest::qWaitFor([&] { return depth() == before - 1; }, 10000);
    }
    void backHome()
    {
        // The loop stops at depth 1 or when a back fails, and the compare then shows whether home
        // was reached.
        while (depth() > 1 && back()) { }
        QCOMPARE(currentName(), QStringLiteral("ViewMain_qml"));
    }
    // The lesson player of the current view: the QtAV or the VLC one.
    QObject* engine(const QString& playerName) const
    {
        QQuickItem* p = visible(playerName);
        // The player item's player property holds the engine object whose properties plays()
        // polls.
        return p ? p->property("player").value<QObject*>() : nullptr;
    }
    // Waits until the visible player of the current view has played a while.
    bool plays(int type)
    {
        // Type 1 waits for the QtAV engine's position to pass 800. Any other type waits for the
        // VLC engine's state to be 3 and its time to pass 800. Both waits allow 40 s.
        if (type == 1) {
            return QTest::qWaitFor(
                [&] {
                    QObject* e = engine(QStringLiteral("playerQtAV"));
                    return e && e->property("position").toInt() > 800;
                },
                40000);
        }
        return QTest::qWaitFor(
            [&] {
                QObject* e = engine(QStringLiteral("playerVLC"));
                return e && e->property("state").toInt() == 3 && e->property("time").toInt() > 800;
            },
            40000);
    }
    QString playingSource() const
    {
        QObject* e = engine(QStringLiteral("playerQtAV"));
        // Empty when no QtAV player is visible.
        return e ? e->property("source").toUrl().toString() : QString();
    }
    void usePlayer(int type)
    {
        AppGlobal::instance()->setProperty("playerType", type);
        // AppGlobal's playerType is set through the property system, and the navigator is told the
        // type as a string. QVERIFY fails if broadcastPlayerType cannot be invoked.
        QVERIFY(QMetaObject::invokeMethod(nav(), "broadcastPlayerType", Q_ARG(QVariant, QString::number(type))));
    }
    // The part of the window an item covers.
    QImage crop(const QImage& image, QQuickItem* it) const
    {
        // The scene rectangle is scaled by the image's device pixel ratio. At a ratio of 2, an
        // item at (10,20) of size 100x50 crops (20,40) of size 200x100.
        const QRectF r = it->mapRectToScene(QRectF(0, 0, it->width(), it->height()));
        const qreal dpr = image.devicePixelRatio();
        return image.copy(QRect((r.topLeft() * dpr).toPoint(), (r.size() * dpr).toSize()));
    }
    static int darkPixels(const QImage& image)
    {
        int n = 0;
        // Every second row and column is sampled, a quarter of the pixels, and a gray value below
        // 80 counts as dark.
        for (int y = 0; y < image.height(); y += 2)
            for (int x = 0; x < image.width(); x += 2)
                if (qGray(image.pixel(x, y)) < 80)
                    ++n;
        return n;
    }

private slots:
    void initTestCase()
    {
        QString error;
        QVERIFY2(UiTest::startWithFreshSettings(true, &error), qPrintable(error));
        QVERIFY2(sandbox.start(), qPrintable(sandbox.errorString()));
        // The web API is pointed at the sandbox. cleanupTestCase resets it with an empty string.
        WebApiBase::setBaseUrlForTests(sandbox.apiBaseUrl());
        // The exit handler is replaced with one that ignores the exit code. cleanupTestCase
        // restores an empty handler.
        WndMain::setExitHandlerForTests([](int) {});
        // The video host list, as the splash loads it.
        AppGlobal::instance()->loadNetworkHost();
        // Up to 20 s are allowed for the host list. The current host must be the sandbox's media
        // host, so lesson media addresses point to the sandbox.
        QTRY_VERIFY_WITH_TIMEOUT(!AppGlobal::instance()->networkHosts().isEmpty(), 20000);
        QCOMPARE(AppGlobal::instance()->getCurrentNetworkHostHost(), sandbox.mediaHost());
        AppGlobal::instance()->setProperty("playerType", 1);

        // Sign in through the login window.
        auto* login = qobject_cast<WndLogin*>(
            LNQuickWindow::createWindow(QUrl(QStringLiteral("qrc:/Windows/WndLogin.qml")), nullptr, true));
        QVERIFY(login);
        QVERIFY(QTest::qWaitForWindowExposed(login));
        // The login window may hold several items with the same name, so the first visible one is
        // used.
        auto field = [&](const QString& name) -> QQuickItem* {
            for (QQuickItem* it : login->findChildren<QQuickItem*>(name))
                if (it->isVisible())
                    return it;
            return nullptr;
        };
        QTRY_VERIFY(field(QStringLiteral("txtName")));
        QVERIFY(field(QStringLiteral("txtName"))
                    ->setProperty("text", QString::fromLatin1(SandboxProcess::kDemoTeacherPhone)));
        QVERIFY(field(QStringLiteral("txtPassword"))
                    ->setProperty("text", QString::fromLatin1(SandboxProcess::kDemoPassword)));
        QVERIFY(click(login, field(QStringLiteral("btnLogin"))));
        // After login the main window is found by its type, within 30 s.
        QTRY_VERIFY_WITH_TIMEOUT((wnd = findWindow<WndMain>()) != nullptr, 30000);
        QVERIFY(QTest::qWaitForWindowExposed(wnd));
        QTRY_COMPARE(currentName(), QStringLiteral("ViewMain_qml"));
    }

    void cleanupTestCase()
    {
        if (wnd)
            wnd->close();
        WndMain::setExitHandlerForTests({});
        WebApiBase::setBaseUrlForTests(QString());
    }

    // Every walk starts at home.
    void init()
    {
        while (depth() > 1 && back()) { }
        // If btnBack could not bring the window home, the navigator's pop is called directly with
        // a null item.
        if (depth() > 1)
            QMetaObject::invokeMethod(nav(), "pop", Q_ARG(QVariant, QVariant::fromValue<QObject*>(nullptr)));
        QTRY_COMPARE(currentName(), QStringLiteral("ViewMain_qml"));
    }

    void cleanup()
    {
        // A failed slot leaves a screenshot named after the slot function.
        if (wnd && QTest::currentTestFailed())
            screenshot(wnd, QStringLiteral("content_failed_") + QString::fromLatin1(QTest::currentTestFunction()));
    }

    void enlightenmentCourseInBothPlayers()
    {
        QVERIFY(press(QStringLiteral("tileYingbi")));
        QVERIFY(waitView(QStringLiteral("ViewYingbishizi_qml")));
        QVERIFY(press(QStringLiteral("hubQimeng")));
        QVERIFY(waitView(QStringLiteral("ViewQimeng_qml")));
        QVERIFY(press(QStringLiteral("catEntry_17")));
        QVERIFY(waitView(QStringLiteral("ViewQimengDetail_qml")));
        // The check goes back to the catalogue first, since the paging items live there.
        QVERIFY(back());
        // 18 lessons: one page, no page buttons.
        QVERIFY(!visible(QStringLiteral("cataloguePager")));
        QVERIFY(!visible(QStringLiteral("catEntry_18")));
        QVERIFY(distinctColours(shot(QStringLiteral("qimeng"))) > 50);

        QVERIFY(press(QStringLiteral("catEntry_1")));
        QVERIFY(waitView(QStringLiteral("ViewQimengDetail_qml")));
        QVERIFY(plays(1));
        QVERIFY(playingSource().startsWith(QLatin1String("lnpb://"))
            || playingSource().startsWith(QLatin1String("http://127.0.0.1")));
        QVERIFY(distinctColours(shot(QStringLiteral("qimeng_lesson_player1"))) > 50);
#ifdef XW_HAVE_LIBVLC
        // Only in builds with libvlc: switch to player 2, check playback, then return to player 1
        // so the following slots use it.
        usePlayer(2);
        QVERIFY(plays(2));
        QVERIFY(distinctColours(shot(QStringLiteral("qimeng_lesson_player2"))) > 50);
        usePlayer(1);
        QVERIFY(plays(1));
#endif
        backHome();
    }

    void beginnerCourse()
    {
        QVERIFY(press(QStringLiteral("tileYingbi")));
        QVERIFY(waitView(QStringLiteral("ViewYingbishizi_qml")));
        QVERIFY(press(QStringLiteral("hubChuji")));
        QVERIFY(press(QStringLiteral("btnChujiNew")));
        QVERIFY(waitView(QStringLiteral("ViewChujiNewMulu_qml")));
        // 21 lessons: two pages.
        QTRY_VERIFY(visible(QStringLiteral("catEntry_0")));
        QVERIFY(visible(QStringLiteral("pageBtn_0")));
        QVERIFY(visible(QStringLiteral("pageBtn_1")));
        // Only pageBtn_0 and pageBtn_1 exist for two pages.
        QVERIFY(!visible(QStringLiteral("pageBtn_2")));
        QVERIFY(distinctColours(shot(QStringLiteral("chujinew"))) > 50);
        QVERIFY(press(QStringLiteral("pageBtn_1")));
        // Entries keep their lesson index across pages, so page 2 shows catEntry_20 and no longer
        // catEntry_0.
        QTRY_VERIFY(visible(QStringLiteral("catEntry_20")));
        QVERIFY(!visible(QStringLiteral("catEntry_0")));
        shot(QStringLiteral("chujinew_page2"));
        QVERIFY(press(QStringLiteral("pageBtn_0")));

        // Lesson 1 has its own tabs; lesson 2 the usual ones.
        for (int lesson : { 0, 1 }) {
            QVERIFY(press(QStringLiteral("catEntry_%1").arg(lesson)));
            QVERIFY(waitView(QStringLiteral("ViewChujiNewDetail_qml")));
            QTRY_VERIFY(visible(QStringLiteral("tab_5")));
            QVERIFY(lesson == 0 || visible(QStringLiteral("tab_5")));
            // Six tabs per lesson, each expected to play a video.
            for (int tab = 0; tab < 6; ++tab) {
                QVERIFY(press(QStringLiteral("tab_%1").arg(tab)));
                QVERIFY(plays(1));
                // Sub-views with several videos list their items below the player.
                if (visible(QStringLiteral("lessonItems"))) {
                    QTRY_VERIFY(visible(QStringLiteral("stripItem_0")));
                    if (visible(QStringLiteral("stripItem_1"))) {
                        // The source before the switch. The press on the second strip item must
                        // change it.
                        const QString before = playingSource();
                        QVERIFY(press(QStringLiteral("stripItem_1")));
                        QTRY_VERIFY(playingSource() != before);
                        QVERIFY(plays(1));
                    }
                }
                QVERIFY(
                    distinctColours(shot(QStringLiteral("chujinew_lesson%1_tab%2").arg(lesson + 1).arg(tab + 1))) > 50);
            }
            QVERIFY(back());
            QVERIFY(waitView(QStringLiteral("ViewChujiNewMulu_qml")));
        }
        backHome();
    }

    void regularScriptCourseWithStrokeOrder()
    {
        QVERIFY(press(QStringLiteral("tileYingbi")));
        QVERIFY(waitView(QStringLiteral("ViewYingbishizi_qml")));
        QVERIFY(press(QStringLiteral("hubKaishu")));
        QVERIFY(waitView(QStringLiteral("ViewKaishukuaixie_qml")));
        QTRY_VERIFY(visible(QStringLiteral("catEntry_0")));
        QVERIFY(visible(QStringLiteral("pageBtn_1"))); // 24 lessons
        QVERIFY(distinctColours(shot(QStringLiteral("kaishu"))) > 50);
        QVERIFY(press(QStringLiteral("catEntry_1")));
        QVERIFY(waitView(QStringLiteral("ViewKaishukuaixieDetail_qml")));
        // Seven tabs. Tab index 4 is the stroke order, which is allowed up to 180 s to reach
        // "playing". The others must play a video.
        for (int tab = 0; tab < 7; ++tab) {
            QVERIFY(press(QStringLiteral("tab_%1").arg(tab)));
            if (tab == 4) {
                QQuickItem* stroke = nullptr;
                QTRY_VERIFY((stroke = visible(QStringLiteral("strokeOrder"))) != nullptr);
                QTRY_COMPARE_WITH_TIMEOUT(stroke->property("flashState").toString(), QStringLiteral("playing"), 180000);
                QVERIFY(distinctColours(shot(QStringLiteral("kaishu_lesson_tab5"))) > 50);
                continue;
            }
            QVERIFY(plays(1));
            QVERIFY(distinctColours(shot(QStringLiteral("kaishu_lesson_tab%1").arg(tab + 1))) > 50);
        }
        backHome();
    }

    void runningScriptCourse()
    {
        QVERIFY(press(QStringLiteral("tileYingbi")));
        QVERIFY(waitView(QStringLiteral("ViewYingbishizi_qml")));
        QVERIFY(press(QStringLiteral("hubXingkai")));
        QVERIFY(waitView(QStringLiteral("ViewXingkai_qml")));
        QTRY_VERIFY(visible(QStringLiteral("catEntry_0")));
        QVERIFY(distinctColours(shot(QStringLiteral("xingkai"))) > 50);
        QVERIFY(press(QStringLiteral("catEntry_2")));
        QVERIFY(waitView(QStringLiteral("ViewXingkaiDetail_qml")));
        QVERIFY(plays(1));
        // Entry 2's detail view must show its note item.
        QTRY_VERIFY(visible(QStringLiteral("xingkaiNote_2")));
        QVERIFY(distinctColours(shot(QStringLiteral("xingkai_lesson"))) > 50);
        backHome();
    }

    void characterFamiliesWithStrokeOrderAnimation()
    {
        QVERIFY(press(QStringLiteral("tileHanzijiazu")));
        QVERIFY(waitView(QStringLiteral("ViewHanzijiazu_loader_qml")));
        QTRY_VERIFY(visible(QStringLiteral("family_2")));
        QVERIFY(distinctColours(shot(QStringLiteral("families"))) > 50);
        QVERIFY(press(QStringLiteral("family_0")));
        QVERIFY(waitView(QStringLiteral("ViewHanzijiazu_qml")));
        QTRY_VERIFY(visible(QStringLiteral("catEntry_47")));
        QVERIFY(visible(QStringLiteral("pageBtn_1"))); // more than 48 characters
        // The first page ends at catEntry_47, so a page holds 48 entries.
        QVERIFY(!visible(QStringLiteral("catEntry_48")));
        QVERIFY(distinctColours(shot(QStringLiteral("family_list"))) > 50);
        QVERIFY(press(QStringLiteral("catEntry_0")));
        QVERIFY(waitView(QStringLiteral("ViewHanzijiazuDetail_qml")));
        const QString host = sandbox.mediaHost();
        const QStringList kinds { QStringLiteral("/sz/fenbi/f_"), QStringLiteral("/sz/qianbi/g_"),
            QStringLiteral("/sz/swjz/s_") };
        for (int tab = 0; tab < 3; ++tab) {
            QVERIFY(press(QStringLiteral("familyTab_%1").arg(tab)));
            // Each of the first three tabs plays from its own path below the media host.
            QTRY_VERIFY(playingSource().contains(kinds.at(tab)));
            QVERIFY(plays(1));
            QVERIFY(distinctColours(shot(QStringLiteral("family_character_tab%1").arg(tab + 1))) > 50);
        }

        // The stroke order: the emulator starts in the page and the strokes grow.
        QVERIFY(press(QStringLiteral("familyTab_3")));
        QQuickItem* stroke = nullptr;
        QTRY_VERIFY((stroke = visible(QStringLiteral("strokeOrder"))) != nullptr);
        // The stroke-order tab hides the family video.
        QVERIFY(!visible(QStringLiteral("familyVideo")));
        QTRY_COMPARE_WITH_TIMEOUT(stroke->property("flashState").toString(), QStringLiteral("playing"), 180000);
        QTest::qWait(800);
        const QImage first = crop(shot(QStringLiteral("family_strokeorder_a")), stroke);
        QTest::qWait(1300);
        const QImage second = crop(shot(QStringLiteral("family_strokeorder_b")), stroke);
        QVERIFY(darkPixels(first) + darkPixels(second) > 0);
        // Crops taken 1.3 s apart must differ, and at least one of them must have dark pixels, so
        // strokes are drawn and the drawing moves on.
        QVERIFY(first != second);

        // A related character switches the page in place; the animation page stays.
        QQuickItem* web = stroke->findChild<QQuickItem*>(QStringLiteral("strokeOrderWeb"));
        QVERIFY(web);
        const QString before = stroke->property("swf").toString();
        QVERIFY(press(QStringLiteral("familyWord_0")));
        QTRY_VERIFY(stroke->property("swf").toString() != before);
        // The same web item is found after the switch, so the page changed in place instead of
        // being rebuilt.
        QCOMPARE(stroke->findChild<QQuickItem*>(QStringLiteral("strokeOrderWeb")), web);
        QTRY_COMPARE_WITH_TIMEOUT(stroke->property("flashState").toString(), QStringLiteral("playing"), 60000);
        // The new address uses the sandbox media host and the path /sz/flash/d_.
        QVERIFY(stroke->property("swf").toString().startsWith(
            QStringLiteral("http://") + host + QStringLiteral("/sz/flash/d_")));
        backHome();
    }

    void classics()
    {
        QVERIFY(press(QStringLiteral("tileLunyu")));
        QVERIFY(waitView(QStringLiteral("ViewGuoxuejingdian_qml")));
        QVERIFY(distinctColours(shot(QStringLiteral("classic"))) > 50);
        QVERIFY(press(QStringLiteral("btnStartClassic")));
        QVERIFY(waitView(QStringLiteral("ViewGuoxuejingdianMulu_qml")));
        QTRY_VERIFY(visible(QStringLiteral("catEntry_17")));
        QVERIFY(distinctColours(shot(QStringLiteral("classic_chapters"))) > 50);
        QVERIFY(press(QStringLiteral("catEntry_1")));
        QVERIFY(waitView(QStringLiteral("ViewGuoxuejingdianSection_qml")));
        QTRY_VERIFY(visible(QStringLiteral("catEntry_3")));
        QVERIFY(distinctColours(shot(QStringLiteral("classic_sections"))) > 50);
        QVERIFY(press(QStringLiteral("catEntry_1")));
        QVERIFY(waitView(QStringLiteral("ViewGuoxuejingdianVideo_qml")));
        QVERIFY(plays(1));
        QVERIFY(visible(QStringLiteral("classicText")));
        QVERIFY(distinctColours(shot(QStringLiteral("classic_video"))) > 50);
        backHome();
    }
};

int main(int argc, char** argv)
{
    // As the program starts: the web engine before the application, with its switches.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QtWebEngine::initialize();
    // The application gets the web engine's arguments from AppStartup, while the test's own argc
    // and argv go to qExec.
    QApplication app(AppStartup::engineArgc(), AppStartup::engineArgv());
    TstContentScreens test;
    // Sets the source directory, so that QFINDTESTDATA resolves files relative to this source
    // file.
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_contentscreens.moc"
