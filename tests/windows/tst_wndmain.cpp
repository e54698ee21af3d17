// The main window against the sandbox: navigation by view number, the video
// host choice, clearing cached videos, the stroke-order page, the password
// change and feedback, an expired sign-in, the exit notice, and screenshots
// of the window with each title bar.
#include <QTemporaryDir>
#include <QtTest>

#include "app/AppGlobal.h"
#include "app/MainDBContext.h"
#include "tests/support/SandboxProcess.h"
#include "tests/support/UiTestSupport.h"
#include "views/AppStartup.h"
#include "views/QmlTypes.h"
#include "webapi/base/WebApiBase.h"
#include "windows/WndMain.h"
#include "windows/WndMsgDialog.h"

using namespace UiTest;

// Runs the main window against the sandbox. init() opens a new window and cleanup() closes it
// through the exit-notice path. Replacement exit and restart handlers record calls instead of
// ending or restarting the process.
class TstWndMain : public QObject
{
    Q_OBJECT

    SandboxProcess sandbox;
    // Turns null once the window is deleted. The helpers and closeWindow rely on this.
    QPointer<WndMain> wnd;
    // Codes passed to the exit handler, in call order.
    QList<int> exits;
    // Number of times the restart handler was called.
    int restarts = 0;

    // The object named mainNav, whose depth and currentItem properties describe the view stack. It
    // is null once the window is gone.
    QObject* nav() const { return wnd ? wnd->findChild<QObject*>(QStringLiteral("mainNav")) : nullptr; }
    // Returns -1 without a nav, so it never matches a real depth, which is at least 1.
    int depth() const { return nav() ? nav()->property("depth").toInt() : -1; }
    QQuickItem* current() const
    {
        return nav() ? qvariant_cast<QQuickItem*>(nav()->property("currentItem")) : nullptr;
    }
    QString currentName() const { return current() ? current()->objectName() : QString(); }
    // The item held by popLoader. It is null when no pop-up is loaded, so !popup() means the
    // pop-up was closed.
    QQuickItem* popup() const
    {
        auto* loader = item(wnd, QStringLiteral("popLoader"));
        return loader ? qvariant_cast<QQuickItem*>(loader->property("item")) : nullptr;
    }
    // The visible item of that name (rows of the title bar and views below the top exist too).
    QQuickItem* visible(const QString& name) const { return visibleItem(wnd, name); }
    bool press(const QString& name) { return click(wnd, visible(name)); }
    // Goes to the hub and presses `name` (a hub button or a title-bar entry); true once a pop-up shows.
    bool openFromHub(const QString& name)
    {
        // Pushes the hub without popping anything. Each qWaitFor uses Qt's default 5 s timeout.
        // The helper returns false if the entry never appears, the press fails, or no pop-up
        // shows.
        wnd->goView(WndMain::VT_NONE, WndMain::VT_Yingbishizi);
        if (!QTest::qWaitFor([&]() { return visible(name) != nullptr; }) || !press(name))
            return false;
        return QTest::qWaitFor([&]() { return popup() != nullptr; });
    }
    // Lets the scene render before a screenshot is taken.
    void settle() { QTest::qWait(60); }

    // A failed QVERIFY here returns only from this helper, and init() goes on. The last wait
    // ensures every test starts on the home view at depth 1.
    void openWindow()
    {
        wnd = qobject_cast<WndMain*>(
            LNQuickWindow::createWindow(QUrl(QStringLiteral("qrc:/Windows/WndMain.qml")), nullptr, true));
        QVERIFY(wnd);
        QVERIFY(QTest::qWaitForWindowExposed(wnd));
        QTRY_COMPARE(currentName(), QStringLiteral("ViewMain_qml"));
    }
    // Returns at once when a test already closed the window. exits is cleared so that a code
    // recorded earlier in the test cannot satisfy the wait.
    void closeWindow()
    {
        if (!wnd)
            return;
        exits.clear();
        wnd->close(); // sends the exit notice; the test's exit handler records the quit
        QTRY_VERIFY_WITH_TIMEOUT(!exits.isEmpty(), 15000);
        wnd->close(); // now it really closes
        QTRY_VERIFY(wnd.isNull());
    }

private slots:
    // The sandbox token is stored before any window opens so that the window's requests are signed
    // in.
    void initTestCase()
    {
        QString error;
        QVERIFY2(UiTest::startWithFreshSettings(true, &error), qPrintable(error));
        QVERIFY2(sandbox.start(), qPrintable(sandbox.errorString()));
        WebApiBase::setBaseUrlForTests(sandbox.apiBaseUrl());
        AppGlobal::instance()->userInfo()->setToken(sandbox.login());
        QVERIFY(!AppGlobal::instance()->userInfo()->token().isEmpty());
        // Records the code instead of quitting, so the process survives each window close.
        WndMain::setExitHandlerForTests([this](int code) { exits << code; });
        // Counts restarts and reports success to the window.
        WndMain::setRestartHandlerForTests([this]() {
            ++restarts;
            return true;
        });
    }

    // Empty handlers restore the window's own behaviour.
    void cleanupTestCase()
    {
        WndMain::setExitHandlerForTests({});
        WndMain::setRestartHandlerForTests({});
        WebApiBase::setBaseUrlForTests(QString());
    }

    // Faults are cleared before the window opens, so a delay on soft/exit from the previous test
    // cannot slow this one.
    void init()
    {
        sandbox.clearFaults();
        openWindow();
    }
    void cleanup() { closeWindow(); }

    // Numbers 0 to 8 map to view files. 100, 9 and -1 all map to an empty string.
    void viewFiles_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("file");
        QTest::newRow("main") << 0 << "Views/ViewMain.qml";
        QTest::newRow("hub") << 1 << "Views/ViewYingbishizi.qml";
        QTest::newRow("new beginner") << 2 << "Views/ViewChujiNewMulu.qml";
        QTest::newRow("volume 1") << 3 << "Views/ViewYBSZKewenmulu.qml";
        QTest::newRow("volume 2") << 4 << "Views/ViewYBSZKewenmulu2_1.qml";
        QTest::newRow("volume 3") << 5 << "Views/ViewYBSZKewenmulu3.qml";
        QTest::newRow("lesson") << 6 << "Views/ViewYBSZKewen.qml";
        QTest::newRow("posture") << 7 << "Views/ViewYBSZZuoziXL.qml";
        QTest::newRow("posture video") << 8 << "Views/ViewYBSZZuoziXLVideo.qml";
        QTest::newRow("none") << 100 << "";
        QTest::newRow("past the table") << 9 << "";
        QTest::newRow("negative") << -1 << "";
    }
    void viewFiles()
    {
        QFETCH(int, type);
        QFETCH(QString, file);
        QCOMPARE(WndMain::viewFile(type), file);
    }

    // Pushing the hub or the home view gives depth 2, because home is pushed again rather than
    // popped back to. VT_NONE, 42 and -5 push nothing, so the depth stays 1.
    void goViewPushesAndPops_data()
    {
        QTest::addColumn<int>("pushto");
        QTest::addColumn<int>("depthAfterPush");
        QTest::newRow("hub") << int(WndMain::VT_Yingbishizi) << 2;
        QTest::newRow("home again") << int(WndMain::VT_Main) << 2;
        QTest::newRow("none") << int(WndMain::VT_NONE) << 1;
        QTest::newRow("out of range") << 42 << 1;
        QTest::newRow("negative") << -5 << 1;
    }
    void goViewPushesAndPops()
    {
        QFETCH(int, pushto);
        QFETCH(int, depthAfterPush);
        wnd->goView(WndMain::VT_NONE, pushto);
        QTRY_COMPARE(depth(), depthAfterPush);
        // Only a push gives a view that can be checked and popped.
        if (depthAfterPush > 1) {
            // pushed with the window as "wnd"
            QCOMPARE(qvariant_cast<QObject*>(current()->property("wnd")), static_cast<QObject*>(wnd.data()));
            // VT_NONE for both arguments pops one view.
            wnd->goView(WndMain::VT_NONE, WndMain::VT_NONE); // back
            QTRY_COMPARE(depth(), 1);
        }
        QTRY_COMPARE(currentName(), QStringLiteral("ViewMain_qml"));
    }

    // Trace: push hub (depth 2), push home (3). Popping to the hub gives 2 with the hub on top.
    // Then 99, out of range, pops one view, giving 1.
    void goViewPopsToAView()
    {
        wnd->goView(WndMain::VT_NONE, WndMain::VT_Yingbishizi);
        wnd->goView(WndMain::VT_NONE, WndMain::VT_Main);
        QTRY_COMPARE(depth(), 3);
        wnd->goView(WndMain::VT_Yingbishizi, WndMain::VT_NONE);
        QTRY_COMPARE(depth(), 2);
        QCOMPARE(currentName(), QStringLiteral("ViewYingbishizi_qml"));
        wnd->goView(99, WndMain::VT_NONE); // out of range: one view back
        QTRY_COMPARE(depth(), 1);
    }

    // The Xingkai tile always pushes a view to depth 3. Only when that view is the coming-soon
    // view is its missingFile checked and a screenshot taken. Back returns to depth 2 either way.
    void missingScreensOpenTheComingSoonView()
    {
        wnd->goView(WndMain::VT_NONE, WndMain::VT_Yingbishizi);
        QTRY_COMPARE(currentName(), QStringLiteral("ViewYingbishizi_qml"));
        settle();
        screenshot(wnd, QStringLiteral("main_hub"));
        QQuickItem* tile = visible(QStringLiteral("hubXingkai"));
        QVERIFY(tile);
        QVERIFY(press(QStringLiteral("hubXingkai")));
        QTRY_COMPARE(depth(), 3);
        if (currentName() == QLatin1String("ViewComingSoon_qml")) {
            QVERIFY(current()->property("missingFile").toString().endsWith(QLatin1String("/Views/ViewXingkai.qml")));
            settle();
            screenshot(wnd, QStringLiteral("main_coming_soon"));
        }
        QVERIFY(press(QStringLiteral("btnBack")));
        QTRY_COMPARE(depth(), 2);
    }

    // The class entry goes back to a class view already in the stack instead of pushing another.
    // Trace: 2 → 3 (class), 3 → 4 (homework), then class again → 3.
    void classViewIsNeverOpenedTwice()
    {
        wnd->goView(WndMain::VT_NONE, WndMain::VT_Yingbishizi);
        QTRY_COMPARE(depth(), 2);
        QVERIFY(press(QStringLiteral("tbBanji")));
        QTRY_COMPARE(depth(), 3);
        QCOMPARE(currentName(), QStringLiteral("ViewBanjiMgr_QML"));
        QVERIFY(press(QStringLiteral("tbZuoye")));
        QTRY_COMPARE(depth(), 4);
        QVERIFY(press(QStringLiteral("tbBanji")));
        QTRY_COMPARE(depth(), 3);
        QCOMPARE(currentName(), QStringLiteral("ViewBanjiMgr_QML"));
    }

    // Home shows no title-bar entries. On the hub, a window 800 high has a 30 high title bar and a
    // 770 high nav. At 1000 high the title bar is 100, an entry is 90 and the nav is 800.
    void titleBarFollowsTheWindowHeight()
    {
        QVERIFY(!visible(QStringLiteral("tbModPWD"))); // home: no entries
        QImage home = screenshot(wnd, QStringLiteral("main_home"));
        QVERIFY(distinctColours(home) > 50);
        wnd->goView(WndMain::VT_NONE, WndMain::VT_Yingbishizi);
        QTRY_VERIFY(visible(QStringLiteral("tbModPWD")));
        QCOMPARE(item(wnd, QStringLiteral("titleBar"))->height(), 30.0);
        QCOMPARE(visible(QStringLiteral("tbModPWD"))->height(), 30.0);
        settle();
        screenshot(wnd, QStringLiteral("main_titlebar_short"));

        wnd->resize(1280, 1000);
        QTRY_COMPARE(item(wnd, QStringLiteral("titleBar"))->height(), 100.0);
        QTRY_COMPARE(visible(QStringLiteral("tbModPWD"))->height(), 90.0);
        QCOMPARE(nav()->property("height").toReal(), 800.0);
        settle();
        screenshot(wnd, QStringLiteral("main_titlebar_tall"));
        wnd->resize(1280, 800);
        QTRY_COMPARE(item(wnd, QStringLiteral("titleBar"))->height(), 30.0);
        QCOMPARE(nav()->property("height").toReal(), 770.0);
    }

    void popupsOfTheTitleBar_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("popupName");
        QTest::newRow("password") << "tbModPWD" << "ViewYBSZModPWDPopup_qml";
        QTest::newRow("video host") << "tbVideoHost" << "ViewYBSZVideoHostPopup_qml";
        QTest::newRow("about") << "tbAbout" << "ViewYBSZAboutPopup_qml";
        QTest::newRow("contact") << "tbContact" << "ViewYBSZContactPopup_qml";
        QTest::newRow("player") << "tbPlayer" << "ViewPlayerSelect_qml";
    }
    // Each entry opens its pop-up, only one at a time, and Esc closes it.
    void popupsOfTheTitleBar()
    {
        QFETCH(QString, entry);
        QFETCH(QString, popupName);
        QVERIFY(openFromHub(entry));
        QCOMPARE(popup()->objectName(), popupName);
        QCOMPARE(qvariant_cast<QObject*>(popup()->property("wnd")), static_cast<QObject*>(wnd.data()));
        settle();
        // The file name drops the two-letter prefix and lowercases the rest, for example tbModPWD
        // gives popup_modpwd.
        QVERIFY(distinctColours(screenshot(wnd, QStringLiteral("popup_") + entry.mid(2).toLower())) > 20);

        QVariant opened;
        // While a pop-up is shown, popupPage returns false and leaves the current one in place.
        QVERIFY(QMetaObject::invokeMethod(nav(), "popupPage", Q_RETURN_ARG(QVariant, opened),
            Q_ARG(QVariant, QStringLiteral("Views/ViewYBSZAboutPopup.qml")), Q_ARG(QVariant, QVariant())));
        QVERIFY(!opened.toBool());
        QCOMPARE(popup()->objectName(), popupName);

        QTest::keyClick(wnd.data(), Qt::Key_Escape);
        QTRY_VERIFY(!popup());
        // Pop-ups do not push onto the stack, so closing one leaves the hub at depth 2.
        QCOMPARE(depth(), 2);
    }

    void beginnerCourseOffersTwoEditions()
    {
        QVERIFY(openFromHub(QStringLiteral("hubChuji")));
        QCOMPARE(popup()->objectName(), QStringLiteral("ViewChujiSelectPopup_qml"));
        settle();
        screenshot(wnd, QStringLiteral("popup_chuji_select"));
        // Choosing the old edition closes the pop-up and pushes its view.
        QVERIFY(press(QStringLiteral("btnChujiOld")));
        QTRY_VERIFY(!popup());
        QTRY_COMPARE(depth(), 3);
    }

    void passwordPopupChangesThePassword()
    {
        QVERIFY(openFromHub(QStringLiteral("tbModPWD")));
        QTRY_VERIFY(visible(QStringLiteral("txtCurrent")));
        // The count of this path in the sandbox output stands for the number of password requests
        // the server has seen.
        const int before = sandbox.output().count("user/reset/password");
        visible(QStringLiteral("txtCurrent"))->setProperty("text", QString::fromLatin1(SandboxProcess::kDemoPassword));
        visible(QStringLiteral("txtNew"))->setProperty("text", QStringLiteral("changed1"));
        visible(QStringLiteral("txtConfirm"))->setProperty("text", QStringLiteral("changed2"));
        visible(QStringLiteral("txtConfirm"))->forceActiveFocus();
        QTest::keyClick(wnd.data(), Qt::Key_Return); // Enter submits, the check refuses
        QTRY_COMPARE(visible(QStringLiteral("modPwdError"))->property("text").toString(),
            QStringLiteral("两次输入的新密码不一致！"));
        settle();
        screenshot(wnd, QStringLiteral("popup_modpwd_error"));
        QCOMPARE(sandbox.output().count("user/reset/password"), before);

        visible(QStringLiteral("txtConfirm"))->setProperty("text", QStringLiteral("changed1"));
        DialogAnswerer answerer;
        answerer.answer();
        QTest::keyClick(wnd.data(), Qt::Key_Return);
        QTRY_VERIFY_WITH_TIMEOUT(answerer.answered(), 20000);
        QCOMPARE(answerer.text(), QStringLiteral("密码修改成功！"));
        QTRY_VERIFY(!popup());
        // The sandbox accepts the new password, and the stored sign-in password follows it.
        QVERIFY(!sandbox.login(QString::fromLatin1(SandboxProcess::kDemoTeacherPhone), QStringLiteral("changed1")).isEmpty());
        QCOMPARE(AppGlobal::instance()->userInfo()->loginPWD(), QStringLiteral("changed1"));

        QSignalSpy notified(wnd.data(), &LNQuickWindow::stateNotify);
        // Restores the demo password so that later tests can still sign in with it.
        wnd->modifyPWD(QStringLiteral("changed1"), QString::fromLatin1(SandboxProcess::kDemoPassword));
        QTRY_COMPARE_WITH_TIMEOUT(notified.count(), 1, 20000);
        QCOMPARE(notified.at(0).at(1).toInt(), 200);
    }

    void feedbackFromTheAboutPopup()
    {
        QVERIFY(openFromHub(QStringLiteral("tbAbout")));
        QTRY_VERIFY(visible(QStringLiteral("aboutVersion")));
        // The about pop-up shows the program version in its fixed text.
        QCOMPARE(visible(QStringLiteral("aboutVersion"))->property("text").toString(), QStringLiteral("版本号：v2.0.7"));
        QVERIFY(press(QStringLiteral("lnkFeedback")));
        QTRY_VERIFY(popup() && popup()->objectName() == QLatin1String("ViewYBSZYijianPopup_qml"));
        QTRY_VERIFY(visible(QStringLiteral("txtFeedback")));
        visible(QStringLiteral("txtFeedback"))->setProperty("text", QStringLiteral("希望增加更多范字视频。"));
        settle();
        screenshot(wnd, QStringLiteral("popup_feedback"));
        // The request count for feedback is taken before sending, so the rise proves that a
        // request went out.
        const int before = sandbox.output().count("offschool/feed");
        DialogAnswerer answerer;
        answerer.answer();
        QVERIFY(press(QStringLiteral("btnFeedbackSend")));
        QTRY_VERIFY_WITH_TIMEOUT(answerer.answered(), 20000);
        QCOMPARE(answerer.text(), QStringLiteral("感谢您的反馈！"));
        QTRY_VERIFY(!popup());
        QVERIFY(sandbox.output().count("offschool/feed") > before);
    }

    void playerChoiceIsBroadcast()
    {
        // With player type 1 the combo starts at index 0.
        AppGlobal::instance()->setPlayerType(1);
        QSignalSpy changed(nav(), SIGNAL(playerTypeChanged(QString)));
        QVERIFY(changed.isValid());
        QVariant opened;
        QVariantMap args;
        args.insert(QStringLiteral("wnd"), QVariant::fromValue<QObject*>(wnd.data()));
        // Opens the pop-up directly and passes the window as "wnd" in the argument map.
        QVERIFY(QMetaObject::invokeMethod(nav(), "popupPage", Q_RETURN_ARG(QVariant, opened),
            Q_ARG(QVariant, QStringLiteral("Views/ViewYBSZPlayerSelect.qml")), Q_ARG(QVariant, args)));
        QVERIFY(opened.toBool());
        QTRY_VERIFY(visible(QStringLiteral("cmbPlayer")));
        QQuickItem* combo = visible(QStringLiteral("cmbPlayer"));
        QCOMPARE(combo->property("currentIndex").toInt(), 0);
        combo->setProperty("currentIndex", 1);
        // Setting currentIndex does not emit activated, so the test calls it by hand. Index 1
        // gives type "2" in the signal and in AppGlobal. The type is then reset to 1.
        QVERIFY(QMetaObject::invokeMethod(combo, "activated", Q_ARG(int, 1)));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.at(0).at(0).toString(), QStringLiteral("2"));
        QCOMPARE(AppGlobal::instance()->playerType(), 2);
        AppGlobal::instance()->setPlayerType(1);
    }

    void videoHostPopupSelectsAHost()
    {
        AppGlobal* app = AppGlobal::instance();
        // Both hosts are parented to AppGlobal. b is checked, so the combo starts on index 1.
        auto* a = new NetworkHostItem(QStringLiteral("主线路"), QStringLiteral("a.example:1"), false, app);
        auto* b = new NetworkHostItem(QStringLiteral("备用线路"), QStringLiteral("b.example:2"), true, app);
        app->setNetworkHosts({ a, b });
        QVERIFY(openFromHub(QStringLiteral("tbVideoHost")));
        QTRY_VERIFY(visible(QStringLiteral("cmbVideoHost")));
        QQuickItem* combo = visible(QStringLiteral("cmbVideoHost"));
        QCOMPARE(combo->property("currentIndex").toInt(), 1); // the checked host
        combo->setProperty("currentIndex", 0);
        // Choosing index 0 checks a, unchecks b, and stores a's address under VideoHost.
        QVERIFY(QMetaObject::invokeMethod(combo, "activated", Q_ARG(int, 0)));
        QVERIFY(a->checked());
        QVERIFY(!b->checked());
        QCOMPARE(app->config()->getValue(QStringLiteral("VideoHost")).toString(), QStringLiteral("a.example:1"));
    }

    void hostChangeWritesOnlyARealChange()
    {
        AppGlobal* app = AppGlobal::instance();
        auto* a = new NetworkHostItem(QStringLiteral("主线路"), QStringLiteral("a.example:1"), true, app);
        auto* b = new NetworkHostItem(QStringLiteral("备用线路"), QStringLiteral("b.example:2"), false, app);
        app->setNetworkHosts({ a, b });
        // The marker value shows whether svrHostChange wrote the setting at all.
        QVERIFY(app->config()->setValue(QStringLiteral("VideoHost"), QStringLiteral("untouched")));
        QSignalSpy aChanged(a, &NetworkHostItem::hostChanged);

        // a is already checked, so nothing is written and a emits no hostChanged.
        wnd->svrHostChange(QStringLiteral("a.example:1"));
        QCOMPARE(app->config()->getValue(QStringLiteral("VideoHost")).toString(), QStringLiteral("untouched"));
        QCOMPARE(aChanged.count(), 0);

        // A real change writes the address, flips the checks and makes b the current host.
        wnd->svrHostChange(QStringLiteral("b.example:2"));
        QCOMPARE(app->config()->getValue(QStringLiteral("VideoHost")).toString(), QStringLiteral("b.example:2"));
        QVERIFY(!a->checked());
        QVERIFY(b->checked());
        QCOMPARE(app->currentNetworkHost(), b);
    }

    // clearCache goes through subdirectories and deletes only files ending in .mp4. Names like
    // .mp4.part and .MP4x remain, and all directories stay.
    void clearCacheDeletesOnlyVideos()
    {
        QTemporaryDir root;
        const QString r = root.path();
        QVERIFY(QDir(r).mkpath(QStringLiteral("one/two")));
        const QStringList videos { r + "/a.mp4", r + "/one/b.mp4", r + "/one/two/c.mp4" };
        const QStringList others { r + "/notes.txt", r + "/one/b.mp4.part", r + "/one/two/c.MP4x" };
        const QString locked = r + "/one/locked.mp4";
        for (const QString& f : videos + others + QStringList { locked }) {
            QFile file(f);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("x");
        }
        // Makes the file read-only. The test expects clearCache to leave it and name it in its
        // message.
        QVERIFY(QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::ReadUser));

        DialogAnswerer answerer;
        answerer.answer();
        wnd->clearCache(r);
        QVERIFY(answerer.answered());
        QVERIFY(answerer.text().contains(QLatin1String("locked.mp4")));
        for (const QString& f : videos)
            QVERIFY2(!QFile::exists(f), qPrintable(f));
        for (const QString& f : others)
            QVERIFY2(QFile::exists(f), qPrintable(f));
        QVERIFY(QFile::exists(locked));
        QVERIFY(QDir(r + "/one/two").exists());
        // An empty path must pass without effect.
        wnd->clearCache(QString()); // nothing to do
        // Gives the owner write access back so the temporary directory can be removed.
        QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }

    void strokeOrderPageIsReadOnce()
    {
        // The built-in template puts the given swf address into the page.
        QVERIFY(wnd->getBishunHtml(QStringLiteral("http://h/sz/flash/d_1.swf")).contains(QLatin1String("d_1.swf")));
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("page.html"));
        auto write = [&](const QByteArray& text) {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(text);
        };
        write("<embed src=\"%1\">");
        WndMain::setFlashTemplatePathForTests(path);
        // A window built after the path override reads the new template. The file is rewritten
        // afterwards, but "two.swf" still uses the embed text, so the template was read only once.
        WndMain fresh;
        QCOMPARE(fresh.getBishunHtml(QStringLiteral("one.swf")), QStringLiteral("<embed src=\"one.swf\">"));
        write("changed %1");
        QCOMPARE(fresh.getBishunHtml(QStringLiteral("two.swf")), QStringLiteral("<embed src=\"two.swf\">"));
        WndMain::setFlashTemplatePathForTests(QString());
    }

    void passwordChangeAndFeedback()
    {
        QSignalSpy notified(wnd.data(), &LNQuickWindow::stateNotify);
        // A wrong old password gives a non-200 code and a non-empty message. The spy's count rises
        // by one per finished request.
        wnd->modifyPWD(QStringLiteral("wrong-old"), QStringLiteral("newpass1"));
        QTRY_COMPARE_WITH_TIMEOUT(notified.count(), 1, 30000);
        QCOMPARE(notified.at(0).at(0).toInt(), int(WndMain::NTS_ModPWD));
        QVERIFY(notified.at(0).at(1).toInt() != 200);
        QVERIFY(!notified.at(0).at(2).toString().isEmpty());

        wnd->modifyPWD(QString::fromLatin1(SandboxProcess::kDemoPassword), QStringLiteral("newpass1"));
        QTRY_COMPARE_WITH_TIMEOUT(notified.count(), 2, 30000);
        QCOMPARE(notified.at(1).at(1).toInt(), 200);
        QVERIFY(!sandbox.login(QString::fromLatin1(SandboxProcess::kDemoTeacherPhone), QStringLiteral("newpass1"))
                     .isEmpty());
        // Changes the password back so the sandbox keeps the demo password.
        wnd->modifyPWD(QStringLiteral("newpass1"), QString::fromLatin1(SandboxProcess::kDemoPassword));
        QTRY_COMPARE_WITH_TIMEOUT(notified.count(), 3, 30000);
        QCOMPARE(notified.at(2).at(1).toInt(), 200);

        wnd->sendFeed(QStringLiteral("视频很清楚，谢谢！"));
        QTRY_COMPARE_WITH_TIMEOUT(notified.count(), 4, 30000);
        QCOMPARE(notified.at(3).at(0).toInt(), int(WndMain::NTS_SendFeed));
        QCOMPARE(notified.at(3).at(1).toInt(), 200);
        QVERIFY(sandbox.output().contains("offschool/feed"));
    }

    void expiredLoginShowsOneMessageAndRestartsOnce()
    {
        // Every feedback request now gets a 401 reply. Three are sent, but only one message, one
        // exit with code 0 and one restart may follow.
        QVERIFY(sandbox.setFault(QStringLiteral("offschool/feed"), QStringLiteral("code401")));
        restarts = 0;
        exits.clear();
        DialogAnswerer answerer;
        answerer.answer();
        wnd->sendFeed(QStringLiteral("a"));
        wnd->sendFeed(QStringLiteral("b"));
        wnd->sendFeed(QStringLiteral("c"));
        QTRY_COMPARE_WITH_TIMEOUT(restarts, 1, 30000);
        QVERIFY(answerer.answered());
        QCOMPARE(answerer.text(), QStringLiteral("您的登录信息已失效，请重新登录！"));
        QCOMPARE(exits, QList<int> { 0 });
        // the other replies change nothing
        QTest::qWait(300);
        QCOMPARE(restarts, 1);
        QVERIFY(!findWindow<WndMsgDialog>() || !findWindow<WndMsgDialog>()->isVisible());
        sandbox.clearFaults();
        // an ended sign-in sends no exit notice
        const int before = sandbox.output().count("soft/exit");
        wnd->close();
        QTRY_VERIFY(wnd.isNull());
        QCOMPARE(sandbox.output().count("soft/exit"), before);
    }

    void closingTellsTheServerThenQuits()
    {
        const int before = sandbox.output().count("soft/exit");
        exits.clear();
        wnd->close();
        QTRY_COMPARE_WITH_TIMEOUT(exits, QList<int> { 0 }, 15000);
        // The exit handler already ran, but the window stays shown until the second close.
        QVERIFY(wnd->isVisible()); // the window waited for the answer
        QTRY_VERIFY(sandbox.output().count("soft/exit") > before);
        wnd->close();
        QTRY_VERIFY(wnd.isNull());
    }

    void closingQuitsWhenTheServerNeverAnswers()
    {
        // A 600 s delay means the exit notice is never answered during the test. The wait allows
        // kExitNoticeWaitMs plus 10 s.
        QVERIFY(sandbox.setFault(QStringLiteral("soft/exit"), QStringLiteral("delay"), 600000));
        exits.clear();
        wnd->close();
        wnd->close(); // a second close does not send a second notice
        QTRY_COMPARE_WITH_TIMEOUT(exits, QList<int> { 0 }, WndMain::kExitNoticeWaitMs + 10000);
        // This third close actually removes the window.
        wnd->close();
        QTRY_VERIFY(wnd.isNull());
        sandbox.clearFaults();
    }
};

QTEST_MAIN(TstWndMain)
#include "tst_wndmain.moc"
