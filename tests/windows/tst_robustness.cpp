// The client against a server that answers badly on purpose: the sandbox with its
// faults, or a scripted server in this test for shapes the sandbox never sends.
// Each row checks what the user is told, that the start goes on (or offers to),
// what is left on disk, and that nothing secret reached the output or the log.
#include <QFile>
#include <QTimer>
#include <QtTest>

#include "LNTools/LNHttpClient.h"
#include "LNTools/LNLogger.h"
#include "app/AppGlobal.h"
#include "app/MainDBContext.h"
#include "app/UserInfo.h"
#include "tests/support/SandboxProcess.h"
#include "tests/support/TestHttpServer.h"
#include "tests/support/UiTestSupport.h"
#include "views/AppStartup.h"
#include "views/QmlTypes.h"
#include "webapi/base/WebApiBase.h"
#include "windows/WndLogin.h"
#include "windows/WndMsgDialog.h"
#include "windows/WndSplash.h"

using namespace UiTest;

namespace {
// Everything the process writes through Qt's logging, which is what reaches stderr.
QString g_output;
// The handler that was active before capture. Every message is passed on to it, so the usual test
// output still appears.
QtMessageHandler g_previousHandler = nullptr;
// Appends each message to g_output, which init() clears per row and checkNothingSecretLeaked
// searches.
void captureOutput(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    g_output += text + QLatin1Char('\n');
    if (g_previousHandler)
        g_previousHandler(type, context, text);
}

const int kShortStallMs = 3000; // the stall limit in this test (the program waits 15 s); roomy enough for a loaded machine
const int kDelayMs = 10000; // a delayed answer comes well after the stall limit

// Version-check reply that lets start-up go on to the host list in scripted rows; kHosts is the
// good host list beforeClick queues for the retry.
const QByteArray kNoUpdate = "{\"code\":200,\"msg\":\"ok\",\"data\":{\"version_code\":207,\"version\":\"2.0.7\"}}";
const QByteArray kHosts = "{\"code\":200,\"msg\":\"ok\",\"data\":[{\"name\":\"线路一\",\"url\":\"127.0.0.1:1\"}]}";

// Turns a row's reply text into a scripted reply. NEVER sends no answer and DROP drops the
// connection. HUGE sends a body 1024 bytes over the client's size limit. Text starting with
// HTTP404 gives a 404, and anything else is sent as the JSON body.
TestHttpReply scripted(const QByteArray& body)
{
    if (body == "NEVER")
        return TestHttpReply::never();
    if (body == "DROP")
        return TestHttpReply::dropped();
    if (body == "HUGE")
        return TestHttpReply::json(QByteArray(int(LNHttpClient::kMaxBodyBytes) + 1024, ' '));
    if (body.startsWith("HTTP404"))
        return TestHttpReply::json("gone", 404);
    return TestHttpReply::json(body);
}
} // namespace

class TstRobustness : public QObject
{
    Q_OBJECT

    SandboxProcess sandbox;
    // Replies queued with script() answer the client's next requests to this server in turn;
    // startUp queues the version check before the host list.
    TestHttpServer script;
    // The update download writes temp.zip here; init() removes it and updateDownload checks it is
    // gone.
    QString appDir;

    // The splash starts the start-up requests once created; returns null if the window could not
    // be created.
    WndSplash* openSplash()
    {
        auto* splash = qobject_cast<WndSplash*>(
            LNQuickWindow::createWindow(QUrl(QStringLiteral("qrc:/Windows/WndSplash.qml")), nullptr, true));
        if (splash)
            (void)QTest::qWaitForWindowExposed(splash);
        return splash;
    }

    static QString logText()
    {
        QFile f(LNLogger::logFilePath());
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }

    static bool visible(QQuickWindow* w, const QString& name)
    {
        QQuickItem* it = item(w, name);
        return it && it->isVisible();
    }

    // Returns the first visible item of that name, since the login window keeps hidden views whose
    // items share names.
    static QQuickItem* visibleField(QQuickWindow* w, const QString& name)
    {
        for (QQuickItem* it : w->findChildren<QQuickItem*>(name))
            if (it->isVisible())
                return it;
        return nullptr;
    }

    // Unlike the login test, this does not wait for a main window to go; qWait(0) only lets
    // pending events run.
    void closeAllWindows()
    {
        for (QWindow* w : QGuiApplication::topLevelWindows()) {
            if (qobject_cast<LNQuickWindow*>(w) && w->isVisible())
                w->close();
        }
        QTest::qWait(0);
    }

    // Any name other than "script" selects the sandbox.
    void useServer(const QString& server)
    {
        WebApiBase::setBaseUrlForTests(server == QLatin1String("script") ? script.url() : sandbox.apiBaseUrl());
    }

    // The format is endpoint:mode[:ms]. For example, "user/login:delay:10000" gives endpoint
    // user/login, mode delay and 10000 ms. Without a third part the value is 0, and an empty
    // string sets no fault.
    void setFault(const QString& fault)
    {
        if (fault.isEmpty())
            return;
        const QStringList parts = fault.split(QLatin1Char(':'));
        QVERIFY(sandbox.setFault(parts.value(0), parts.value(1), parts.value(2).toInt()));
    }

    // Nothing secret in the output or the log: no password, no token, no reply body.
    void checkNothingSecretLeaked()
    {
        // The password, the literal login_token and "\"code\":", a fragment found in reply bodies,
        // are searched in both the output and the log. The current token is added once someone has
        // signed in.
        QStringList secrets { QString::fromLatin1(SandboxProcess::kDemoPassword), QStringLiteral("login_token"),
            QStringLiteral("\"code\":") };
        const UserInfo* user = AppGlobal::instance()->userInfo();
        if (user && !user->token().isEmpty())
            secrets << user->token();
        const QString log = logText();
        for (const QString& secret : qAsConst(secrets)) {
            QVERIFY2(!g_output.contains(secret), qPrintable(QStringLiteral("output holds %1").arg(secret)));
            QVERIFY2(!log.contains(secret), qPrintable(QStringLiteral("infolog.log holds %1").arg(secret)));
        }
    }

private slots:
    void initTestCase()
    {
        appDir = QCoreApplication::applicationDirPath();
        QString error;
        QVERIFY2(startWithFreshSettings(true, &error), qPrintable(error));
        QVERIFY2(sandbox.start(), qPrintable(sandbox.errorString()));
        QVERIFY(script.start());
        // Shortens the client's stall limit so a delayed reply fails within the test instead of
        // after the program's own wait.
        LNHttpClient::instance()->setTransferTimeout(kShortStallMs);
        // Debug lines too: a body written at debug level would reach stderr in a debug build.
        QLoggingCategory::setFilterRules(QStringLiteral("*.debug=true\nqt.*.debug=false"));
        // Installed after the filter rules, so debug messages are captured as well.
        g_previousHandler = qInstallMessageHandler(captureOutput);
    }

    void cleanupTestCase()
    {
        qInstallMessageHandler(g_previousHandler);
        closeAllWindows();
        WebApiBase::setBaseUrlForTests(QString());
    }

    // Each row starts with no sandbox faults, no update offer, no log file, no temp.zip, an empty
    // VideoHost and empty captured output, so its checks see only what the row caused.
    void init()
    {
        sandbox.clearFaults();
        QVERIFY(sandbox.setUpdateMode(QStringLiteral("none")));
        QFile::remove(LNLogger::logFilePath());
        QFile::remove(appDir + QStringLiteral("/temp.zip"));
        MainDBContext::instance()->setValue(QStringLiteral("VideoHost"), QString());
        g_output.clear();
    }

    // The secret check runs after every row, on whatever output and log that row produced.
    void cleanup()
    {
        closeAllWindows();
        checkNothingSecretLeaked();
    }

    // Start-up: version check and host list. A failed version check means "no newer
    // version"; a failed host list offers 重试/退出, and 重试 after the fault is gone
    // reaches the login window.
    void startUp_data()
    {
        QTest::addColumn<QString>("server"); // "sandbox" or "script"
        QTest::addColumn<QString>("fault"); // sandbox: endpoint:mode[:ms]
        QTest::addColumn<QList<QByteArray>>("replies"); // script: version check, host list
        QTest::addColumn<QString>("message"); // the start of the shown text; empty: none
        QTest::addColumn<QString>("savedHost"); // "VideoHost" afterwards; empty: not checked
        using L = QList<QByteArray>;
        // Appended to an endpoint, for example "offschool/version" + ":delay:10000".
        const QString delay = QStringLiteral(":delay:%1").arg(kDelayMs);

        // Rows with an empty message expect no dialog at all: a failed version check is treated as
        // no newer version.
        QTest::newRow("version check delayed") << "sandbox" << "offschool/version" + delay << L() << "" << "";
        QTest::newRow("version check HTTP 500") << "sandbox" << "offschool/version:status500" << L() << "" << "";
        QTest::newRow("host list delayed") << "sandbox" << "offschool/network/list" + delay << L()
                                           << "服务器没有及时响应，请稍后再试。（错误 4）"
                                           << "";
        QTest::newRow("host list HTTP 500") << "sandbox" << "offschool/network/list:status500" << L()
                                            << "服务器出错了（HTTP 500），请稍后再试。（错误 401）"
                                            << "";
        QTest::newRow("host list dropped") << "sandbox" << "offschool/network/list:drop" << L()
                                           << "与服务器的连接中断了，请稍后再试。（错误 2）"
                                           << "";
        QTest::newRow("host list not JSON") << "sandbox" << "offschool/network/list:notjson" << L()
                                            << "服务器返回数据格式不正确！"
                                            << "";
        QTest::newRow("host list without msg")
            << "script" << "" << L { kNoUpdate, "{\"code\":500}" } << "服务器没有说明失败的原因，请稍后再试。"
            << "";
        QTest::newRow("host list data not an array")
            << "script" << "" << L { kNoUpdate, "{\"code\":200,\"msg\":\"ok\",\"data\":{\"url\":\"x\"}}" }
            << "服务器返回的线路列表无法读取，请稍后再试。"
            << "";
        QTest::newRow("host list body over the limit")
            << "script" << "" << L { kNoUpdate, "HUGE" } << "服务器的回复无法读取，请稍后再试。（回复过大）"
            << "";
        QTest::newRow("host list with an empty url first")
            << "script" << ""
            << L { kNoUpdate,
                   "{\"code\":200,\"msg\":\"ok\",\"data\":[{\"name\":\"空\",\"url\":\"\"},{\"name\":\"无\"},{\"name\":\"好\",\"url\":\"127.0.0.1:2\"}]}" }
            << "" << "127.0.0.1:2";
    }
    void startUp()
    {
        QFETCH(QString, server);
        QFETCH(QString, fault);
        QFETCH(QList<QByteArray>, replies);
        QFETCH(QString, message);
        QFETCH(QString, savedHost);
        // Server, fault and replies are all set before the splash opens, since opening it starts
        // the requests.
        useServer(server);
        setFault(fault);
        for (const QByteArray& r : qAsConst(replies))
            script.script(scripted(r));

        DialogAnswerer dialog;
        bool splashDrawn = false;
        // Runs while the message is open, before its OK button is clicked.
        dialog.beforeClick = [&](QQuickWindow* dlg) {
            // The splash behind the message still draws: it was never blocked.
            for (QWindow* w : QGuiApplication::topLevelWindows())
                if (auto* splash = qobject_cast<WndSplash*>(w))
                    splashDrawn = distinctColours(splash->grabWindow()) > 50;
            QTest::qWait(50);
            screenshot(dlg, QStringLiteral("robust_%1").arg(QString::fromLatin1(QTest::currentDataTag()).replace(' ', '_')));
            // The server is well again before the user retries.
            sandbox.clearFaults();
            if (server == QLatin1String("script"))
                script.script(scripted(kHosts));
        };
        // Armed before the splash opens, because the start-up message can appear as soon as the
        // requests fail.
        dialog.answer();
        WndSplash* splash = openSplash();
        QVERIFY(splash);

        // Every row ends at the login window: directly when there is no message, or after 重试 when
        // there is one.
        QTRY_VERIFY_WITH_TIMEOUT(findWindow<WndLogin>() != nullptr, 30000);
        if (message.isEmpty()) {
            QVERIFY2(!dialog.answered(), qPrintable(dialog.text()));
        } else {
            QVERIFY(dialog.answered());
            QCOMPARE(dialog.text(), message);
            QCOMPARE(dialog.okText(), QStringLiteral("重试"));
            QVERIFY(splashDrawn);
            // The log line shows that the retry path was taken.
            QVERIFY(logText().contains(QStringLiteral("initNetwork retry")));
        }
        if (!savedHost.isEmpty()) {
            QCOMPARE(AppGlobal::instance()->getCurrentNetworkHostHost(), savedHost);
            QCOMPARE(MainDBContext::instance()->getValue(QStringLiteral("VideoHost")).toString(), savedHost);
        }
    }

    // An update download that fails: the message in words, no "temp.zip" left, and an
    // optional update goes on to the login window as declining would.
    void updateDownload_data()
    {
        QTest::addColumn<QString>("mode"); // the sandbox's update offer
        QTest::addColumn<QByteArray>("package"); // what the download URL answers
        QTest::addColumn<QString>("message");
        QTest::newRow("optional, stalled") << "optional" << QByteArray("NEVER")
                                           << "服务器没有及时响应，请稍后再试。（错误 4）";
        QTest::newRow("optional, HTTP 404") << "optional" << QByteArray("HTTP404")
                                            << "服务器出错了（HTTP 404），请稍后再试。（错误 203）";
        QTest::newRow("optional, not a zip") << "optional" << QByteArray("<html>maintenance</html>")
                                             << "下载的更新文件无效，请稍后再试。";
        QTest::newRow("forced, dropped") << "forced" << QByteArray("DROP")
                                         << "与服务器的连接中断了，请稍后再试。（错误 2）";
    }
    void updateDownload()
    {
        QFETCH(QString, mode);
        QFETCH(QByteArray, package);
        QFETCH(QString, message);
        useServer(QStringLiteral("sandbox"));
        QVERIFY(sandbox.setUpdateMode(mode));
        // The package reply is queued on the scripted server. setUpdateUrl then points the
        // download there once the offer is visible, replacing the sandbox's URL.
        script.script(scripted(package));
        WndSplash* splash = openSplash();
        QVERIFY(splash);
        QPointer<WndSplash> guard(splash);
        QTRY_VERIFY_WITH_TIMEOUT(visible(splash, QStringLiteral("updateOffer")), 20000);
        splash->setUpdateUrl(script.url(QStringLiteral("update/package.zip")));

        DialogAnswerer dialog;
        bool packageGone = false;
        // Checked when the failure message appears, so no partial download may remain even before
        // the user answers.
        dialog.beforeClick = [&](QQuickWindow*) { packageGone = !QFile::exists(appDir + QStringLiteral("/temp.zip")); };
        dialog.answer();
        QVERIFY(click(splash, QStringLiteral("btnUpdateYes")));
        QTRY_VERIFY_WITH_TIMEOUT(dialog.answered(), 30000);
        QCOMPARE(dialog.text(), message);
        QVERIFY(packageGone);
        if (mode == QLatin1String("forced")) {
            QTRY_VERIFY(guard.isNull()); // a forced update still ends the program
            QVERIFY(!findWindow<WndLogin>());
        } else {
            // An optional update that fails goes on to the login window, as declining the offer
            // would.
            QTRY_VERIFY_WITH_TIMEOUT(findWindow<WndLogin>() != nullptr, 30000);
        }
        QVERIFY(!QFile::exists(appDir + QStringLiteral("/temp.zip")));
    }

    // Server texts of any length stay inside their boxes.
    void longUpdateTextsStayInside()
    {
        // The version is 5000 characters long and the notes repeat a phrase 100000 times. The
        // version must be elided in its line and its text rectangle must stay within its parent's
        // in scene coordinates.
        useServer(QStringLiteral("script"));
        const QByteArray version(5000, '9');
        const QByteArray notes = QByteArray("更新说明").repeated(100000);
        script.script(TestHttpReply::json("{\"code\":200,\"msg\":\"ok\",\"data\":{\"version_code\":208,\"is_force\":0,\"url\":\"x\",\"version\":\""
            + version + "\",\"content\":\"" + notes + "\"}}"));
        WndSplash* splash = openSplash();
        QVERIFY(splash);
        QTRY_VERIFY_WITH_TIMEOUT(visible(splash, QStringLiteral("updateOffer")), 20000);
        QVERIFY(splash->updateDetail().size() < notes.size());
        QQuickItem* ver = item(splash, QStringLiteral("txtUpdateVer"));
        QVERIFY(ver);
        QVERIFY(ver->property("truncated").toBool());
        QQuickItem* offer = item(splash, QStringLiteral("updateOffer"));
        const QRectF box = ver->parentItem()->mapRectToScene(QRectF(0, 0, ver->parentItem()->width(), ver->parentItem()->height()));
        const QRectF text = ver->mapRectToScene(QRectF(0, 0, ver->width(), ver->height()));
        QVERIFY(box.contains(text));
        QVERIFY(offer);
        QTest::qWait(50);
        QVERIFY(distinctColours(screenshot(splash, QStringLiteral("robust_update_offer_long"))) > 50);
    }

    // Sign-in: every failure ends in a message, with the shield gone and the button back.
    // Last: a successful sign-in opens the main window, whose closing ends the program.
    void login_data()
    {
        // server can also be "refused", which points requests at an address where connections are
        // refused.
        QTest::addColumn<QString>("server");
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QString>("message"); // the shown text; empty: signed in
        QTest::newRow("delayed") << "sandbox" << QStringLiteral("user/login:delay:%1").arg(kDelayMs) << QByteArray()
                                 << "服务器没有及时响应，请稍后再试。（错误 4）";
        QTest::newRow("HTTP 500") << "sandbox" << "user/login:status500" << QByteArray()
                                  << "服务器出错了（HTTP 500），请稍后再试。（错误 401）";
        QTest::newRow("refused") << "refused" << "" << QByteArray() << "无法连接服务器，请检查网络后再试。（错误 1）";
        QTest::newRow("6000-character message")
            << "script" << "" << QByteArray("{\"code\":400,\"msg\":\"" + QByteArray(6000, 'x') + "\"}")
            << AppGlobal::shownMessage(QString(6000, QLatin1Char('x')));
        QTest::newRow("signed in") << "sandbox" << "" << QByteArray() << "";
    }
    void login()
    {
        QFETCH(QString, server);
        QFETCH(QString, fault);
        QFETCH(QByteArray, reply);
        QFETCH(QString, message);
        // The refused row bypasses useServer and sets the base URL itself.
        if (server == QLatin1String("refused"))
            WebApiBase::setBaseUrlForTests(TestHttpServer::refusedUrl().remove(QStringLiteral("refused")));
        else
            useServer(server);
        setFault(fault);
        if (!reply.isEmpty())
            script.script(scripted(reply));

        QPointer<WndLogin> wnd = qobject_cast<WndLogin*>(
            LNQuickWindow::createWindow(QUrl(QStringLiteral("qrc:/Windows/WndLogin.qml")), nullptr, true));
        QVERIFY(wnd);
        QVERIFY(QTest::qWaitForWindowExposed(wnd));
        QTRY_VERIFY(visibleField(wnd, QStringLiteral("btnLogin")));
        visibleField(wnd, QStringLiteral("txtName"))
            ->setProperty("text", QString::fromLatin1(SandboxProcess::kDemoTeacherPhone));
        visibleField(wnd, QStringLiteral("txtPassword"))
            ->setProperty("text", QString::fromLatin1(SandboxProcess::kDemoPassword));
        QSignalSpy notify(wnd.data(), SIGNAL(stateNotify(int, int, QVariant)));
        DialogAnswerer dialog;
        // Runs while the failure message is open, before it is answered.
        dialog.beforeClick = [&](QQuickWindow* dlg) {
            QTest::qWait(50);
            screenshot(dlg, QStringLiteral("robust_login_%1").arg(QString::fromLatin1(QTest::currentDataTag()).replace(' ', '_')));
            // The message stays inside the dialog: it scrolls when it is long.
            QQuickItem* scroll = item(dlg, QStringLiteral("infoScroll"));
            QVERIFY(scroll);
            // A long message makes the scroll content at least as tall as the view, and clipping
            // keeps it inside the dialog.
            QVERIFY(scroll->property("contentHeight").toReal() >= scroll->height());
            QVERIFY(scroll->clip());
        };
        dialog.answer();
        QVERIFY(click(wnd, visibleField(wnd, QStringLiteral("btnLogin"))));
        QTRY_VERIFY_WITH_TIMEOUT(notify.count() == 1, 30000);
        // The signed-in row stops after checking the token. The main window it opened is closed by
        // cleanup.
        if (message.isEmpty()) {
            QCOMPARE(notify.at(0).at(1).toInt(), 200);
            QVERIFY(!AppGlobal::instance()->userInfo()->token().isEmpty());
            return;
        }
        QTRY_VERIFY_WITH_TIMEOUT(dialog.answered(), 30000);
        QCOMPARE(dialog.text(), message);
        QVERIFY(wnd);
        // After the message the window remains and the login button is enabled again.
        QTRY_VERIFY(visibleField(wnd, QStringLiteral("btnLogin"))->isEnabled());
    }
};

// Creates the application object and runs every private slot of TstRobustness, with init and
// cleanup around each test function.
QTEST_MAIN(TstRobustness)
#include "tst_robustness.moc"
