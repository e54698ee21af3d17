// The login window against the sandbox: sign-in, registration and password
// reset, the user record and the remembered login in "ZiRUziz.dat".
#include <QTimer>
#include <QtTest>

#include "app/AppGlobal.h"
#include "app/MainDBContext.h"
#include "tests/support/SandboxProcess.h"
#include "tests/support/UiTestSupport.h"
#include "views/AppStartup.h"
#include "views/QmlTypes.h"
#include "webapi/base/WebApiBase.h"
#include "windows/WndLogin.h"
#include "windows/WndMain.h"
#include "windows/WndMsgDialog.h"

using namespace UiTest;

// TstLogin drives a real WndLogin window against a separate sandbox server process. init() gives
// each test function a fresh login window on the sign-in form. cleanup() closes every program
// window, including a main window opened by a successful sign-in, before the next function runs.
class TstLogin : public QObject
{
    Q_OBJECT

    SandboxProcess sandbox;
    // A QPointer turns null once the window is deleted, so the tests can observe the close that
    // follows a successful sign-in, and state() and viewType() fall back instead of touching a
    // dead object.
    QPointer<WndLogin> wnd;

    // Base64 of the UTF-8 bytes, which is the form the settings hold LoginName and LoginPWD in, so
    // the tests compare against b64(phone) and not the plain number.
    static QString b64(const QString& s) { return QString::fromLatin1(s.toUtf8().toBase64()); }
    // Reads straight from the settings database. A missing key gives an empty string, which is
    // what the tests expect for LoginPWD when the password is not remembered.
    static QString config(const char* key)
    {
        return MainDBContext::instance()->getValue(QString::fromLatin1(key), QString()).toString();
    }

    // The QML object named loginState holds the window's view state; null when the window is gone
    // or no such child exists.
    QObject* state() const { return wnd ? wnd->findChild<QObject*>(QStringLiteral("loginState")) : nullptr; }
    // The tests reach view 1 through lnkRegister and view 2 through lnkForgot, and init() waits
    // for 0. The fallback -2 matches none of them, so a QTRY_COMPARE keeps retrying while there is
    // no state object instead of passing early.
    int viewType() const { return state() ? state()->property("currentViewType").toInt() : -2; }

    // The one visible item of that name: the stack keeps views below the current one.
    QQuickItem* field(const QString& name) const
    {
        // Several views can hold an item of the same objectName, for example txtPassword in the
        // sign-in, registration and reset forms. The first visible match is returned.
        for (QQuickItem* it : wnd->findChildren<QQuickItem*>(name))
            if (it->isVisible())
                return it;
        return nullptr;
    }
    // Returns false when no visible item has that name or the property cannot be set, so the
    // calling QVERIFY fails at the step that went wrong.
    bool setText(const QString& name, const QString& text)
    {
        QQuickItem* it = field(name);
        return it && it->setProperty("text", text);
    }
    bool press(const QString& name) { return click(wnd, field(name)); }

    // Finds the main window by elimination: any visible LNQuickWindow that is neither a login
    // window nor a message dialog.
    QWindow* mainWindow() const
    {
        for (QWindow* w : QGuiApplication::topLevelWindows())
            if (w->isVisible() && qobject_cast<LNQuickWindow*>(w) && !qobject_cast<WndLogin*>(w)
                && !qobject_cast<WndMsgDialog*>(w))
                return w;
        return nullptr;
    }

    // Counts how often the endpoint path occurs in the sandbox's output. Comparing two counts
    // tells whether the client sent that request in between.
    int requests(const char* endpoint) { return sandbox.output().count(endpoint); }

    // Closes every visible program window, then waits until no main window remains. The timeout
    // allows the main window its exit-notice wait plus 10 s.
    void closeAllWindows()
    {
        for (QWindow* w : QGuiApplication::topLevelWindows())
            if (qobject_cast<LNQuickWindow*>(w) && w->isVisible())
                w->close();
        // The main window first tells the server; its exit then closes it (initTestCase).
        QTRY_VERIFY_WITH_TIMEOUT(!mainWindow(), WndMain::kExitNoticeWaitMs + 10000);
        // qWait(0) lets pending events, such as the queued close from the exit handler, run before
        // the next test opens its window.
        QTest::qWait(0);
    }

private slots:
    void initTestCase()
    {
        QString error;
        // the program's fonts, so the screenshots look like the program
        QVERIFY2(UiTest::startWithFreshSettings(true, &error), qPrintable(error));
        // Checks that the fresh settings went to the expected database file, so the LoginName and
        // LoginPWD checks below read the same file the login window writes.
        QVERIFY(MainDBContext::databasePath().endsWith(QStringLiteral("/ZiRUziz.dat")));
        QVERIFY2(sandbox.start(), qPrintable(sandbox.errorString()));
        // Points every web API call at the sandbox; cleanupTestCase clears this again.
        WebApiBase::setBaseUrlForTests(sandbox.apiBaseUrl());
        // The main window's exit ends the test's window, not the test.
        WndMain::setExitHandlerForTests([](int) {
            // The exit code argument is ignored. Each main window is closed on the next event-loop
            // turn instead of ending the process, so later test functions still run.
            for (QWindow* w : QGuiApplication::topLevelWindows())
                if (auto* main = qobject_cast<WndMain*>(w))
                    QTimer::singleShot(0, main, &QWindow::close);
        });
    }

    // Restores the default base URL and an empty exit handler.
    void cleanupTestCase()
    {
        WebApiBase::setBaseUrlForTests(QString());
        WndMain::setExitHandlerForTests({});
    }

    // Also called from loginFillsTheUserRecord to open the window a new start would show. Waiting
    // for view type 0 makes every test begin on the sign-in form.
    void init()
    {
        wnd = qobject_cast<WndLogin*>(
            LNQuickWindow::createWindow(QUrl(QStringLiteral("qrc:/Windows/WndLogin.qml")), nullptr, true));
        QVERIFY(wnd);
        QVERIFY(QTest::qWaitForWindowExposed(wnd));
        QTRY_COMPARE(viewType(), 0);
    }

    void cleanup() { closeAllWindows(); }

    // A screenshot with more than 50 distinct colours counts as rendered content rather than a
    // blank window. The 50 ms waits give the scene time to draw after a view switch.
    void viewsSwitchAndShowContent()
    {
        QTest::qWait(50);
        QVERIFY(distinctColours(screenshot(wnd, QStringLiteral("login_view"))) > 50);
        QVERIFY(press(QStringLiteral("lnkRegister")));
        QTRY_COMPARE(viewType(), 1);
        QVERIFY(field(QStringLiteral("btnSendSms")));
        QTest::qWait(50);
        QVERIFY(distinctColours(screenshot(wnd, QStringLiteral("login_register_view"))) > 50);
        QVERIFY(press(QStringLiteral("lnkLogin")));
        QTRY_COMPARE(viewType(), 0);
        QVERIFY(press(QStringLiteral("lnkForgot")));
        QTRY_COMPARE(viewType(), 2);
        QTest::qWait(50);
        QVERIFY(distinctColours(screenshot(wnd, QStringLiteral("login_reset_view"))) > 50);
        QVERIFY(press(QStringLiteral("lnkLogin")));
        QTRY_COMPARE(viewType(), 0);
        QVERIFY(field(QStringLiteral("btnLogin")));
    }

    void badInputNeverReachesTheServer_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("message");
        // The exact dialog text the client shows for a password outside 6 to 20 characters; row "5
        // characters" is one short of that range.
        const QString pwd = QStringLiteral("请输入 6-20 个字符的登录密码！\n支持的字符有：0-9, a-z, A-Z, *, &, @, _");
        QTest::newRow("empty") << QString() << QString() << QStringLiteral("请输入登录名和登录密码！");
        QTest::newRow("starts 16") << QStringLiteral("16800138000") << QStringLiteral("demo1234")
                                   << QStringLiteral("请输入正确的手机号码进行登录！");
        QTest::newRow("5 characters") << QStringLiteral("13800138000") << QStringLiteral("demo1") << pwd;
    }
    // before is taken ahead of the press, so any user/login request this row caused would raise
    // the count. An equal count at the end shows the client rejected the input itself.
    void badInputNeverReachesTheServer()
    {
        QFETCH(QString, name);
        QFETCH(QString, password);
        QFETCH(QString, message);
        const int before = requests("user/login");
        QVERIFY(setText(QStringLiteral("txtName"), name));
        QVERIFY(setText(QStringLiteral("txtPassword"), password));
        // Armed before the press, because the validation dialog opens while the click is being
        // handled.
        DialogAnswerer dialog;
        dialog.answer();
        QVERIFY(press(QStringLiteral("btnLogin")));
        QTRY_VERIFY(dialog.answered());
        QCOMPARE(dialog.text(), message);
        QCOMPARE(requests("user/login"), before);
    }

    // Exactly one stateNotify is expected. The dialog must show its third argument, the server's
    // message. The window then stays open with the login button enabled for another try.
    void wrongPasswordShowsTheServerMessage()
    {
        QVERIFY(setText(QStringLiteral("txtName"), QString::fromLatin1(SandboxProcess::kDemoTeacherPhone)));
        QVERIFY(setText(QStringLiteral("txtPassword"), QStringLiteral("wrong123")));
        QSignalSpy notify(wnd.data(), SIGNAL(stateNotify(int, int, QVariant)));
        DialogAnswerer dialog;
        dialog.answer();
        QVERIFY(press(QStringLiteral("btnLogin")));
        QTRY_VERIFY_WITH_TIMEOUT(dialog.answered(), 20000);
        QCOMPARE(notify.count(), 1);
        QVERIFY(notify.at(0).at(1).toInt() != 200);
        QCOMPARE(dialog.text(), notify.at(0).at(2).toString());
        QVERIFY(wnd && wnd->isVisible());
        QVERIFY(field(QStringLiteral("btnLogin"))->isEnabled());
    }

    // Enter in a field submits the form as its button does.
    void enterSubmitsTheForms_data()
    {
        // view is the expected currentViewType. link is empty for the sign-in row because init()
        // already shows that form.
        QTest::addColumn<int>("view");
        QTest::addColumn<QString>("link");
        QTest::addColumn<QString>("endpoint");
        QTest::newRow("login") << 0 << QString() << "user/login";
        QTest::newRow("registration") << 1 << "lnkRegister" << "user/register";
        QTest::newRow("password reset") << 2 << "lnkForgot" << "user/forget/password";
    }
    // The forms are filled with values the sandbox rejects, so the single stateNotify carries a
    // code other than 200 and the window stays open. What proves Return submitted is the endpoint
    // count rising.
    void enterSubmitsTheForms()
    {
        QFETCH(int, view);
        QFETCH(QString, link);
        QFETCH(QString, endpoint);
        if (!link.isEmpty())
            QVERIFY(press(link));
        QTRY_COMPARE(viewType(), view);
        const QString phone = QString::fromLatin1(SandboxProcess::kDemoTeacherPhone);
        QQuickItem* last = nullptr;
        // The sign-in form has name and password. Registration and reset share mobile, password
        // and SMS fields, with the SMS field last.
        if (view == 0) {
            QVERIFY(setText(QStringLiteral("txtName"), phone));
            QVERIFY(setText(QStringLiteral("txtPassword"), QStringLiteral("wrong123")));
            last = field(QStringLiteral("txtPassword"));
        } else {
            QVERIFY(setText(QStringLiteral("txtMobile"), phone));
            QVERIFY(setText(QStringLiteral("txtPassword"), QStringLiteral("whatever1")));
            QVERIFY(setText(QStringLiteral("txtSms"), QStringLiteral("000000")));
            last = field(QStringLiteral("txtSms"));
        }
        QVERIFY(last);
        // The key click goes to the focused item, so the form's last field is given focus first.
        last->forceActiveFocus();
        const int before = requests(endpoint.toLatin1().constData());
        QSignalSpy notify(wnd.data(), SIGNAL(stateNotify(int, int, QVariant)));
        DialogAnswerer dialog;
        dialog.answer();
        QTest::keyClick(wnd.data(), Qt::Key_Return);
        QTRY_VERIFY_WITH_TIMEOUT(notify.count() == 1, 20000);
        QVERIFY(notify.at(0).at(1).toInt() != 200);
        QTRY_VERIFY(requests(endpoint.toLatin1().constData()) > before);
    }

    // Each row signs in a different account with the same password. It also sets chkRemember and
    // gives the videoCache value that account's record should carry.
    void loginFillsTheUserRecord_data()
    {
        QTest::addColumn<QString>("phone");
        QTest::addColumn<bool>("remember");
        QTest::addColumn<int>("videoCache");
        QTest::newRow("remember the password") << QString::fromLatin1(SandboxProcess::kDemoTeacherPhone) << true << 1;
        QTest::newRow("forget the password") << QString::fromLatin1(SandboxProcess::kSecondTeacherPhone) << false << 0;
    }
    // Signs in, checks the user record and the stored settings, then closes everything and builds
    // a new login window from the stored settings, as the next start would.
    void loginFillsTheUserRecord()
    {
        QFETCH(QString, phone);
        QFETCH(bool, remember);
        QFETCH(int, videoCache);
        const QString password = QString::fromLatin1(SandboxProcess::kDemoPassword);
        QVERIFY(setText(QStringLiteral("txtName"), phone));
        QVERIFY(setText(QStringLiteral("txtPassword"), password));
        QVERIFY(field(QStringLiteral("chkRemember"))->setProperty("checked", remember));
        QSignalSpy notify(wnd.data(), SIGNAL(stateNotify(int, int, QVariant)));
        QVERIFY(press(QStringLiteral("btnLogin")));
        QTRY_VERIFY_WITH_TIMEOUT(notify.count() == 1, 20000);
        // The stateNotify arguments are the notification type, the status code and a message or
        // data value.
        QCOMPARE(notify.at(0).at(0).toInt(), int(WndLogin::NT_Login));
        QCOMPARE(notify.at(0).at(1).toInt(), 200);
        QTRY_VERIFY(wnd.isNull()); // closed and deleted
        QTRY_VERIFY(mainWindow() != nullptr);

        UserInfo* user = AppGlobal::instance()->userInfo();
        QCOMPARE(user->loginName(), phone);
        QCOMPARE(user->loginPWD(), password);
        QVERIFY(!user->token().isEmpty());
        QVERIFY(!user->userId().isEmpty());
        QVERIFY(!user->userAvatar().isEmpty());
        QCOMPARE(user->videoCache(), videoCache); // "offschool_cache" of the account
        QCOMPARE(config("LoginName"), b64(phone));
        // The login name is stored in every row. The password is stored only when chkRemember was
        // checked, otherwise the value is empty.
        QCOMPARE(config("LoginPWD"), remember ? b64(password) : QString());

        // the next start reads the remembered login from the settings and shows it
        closeAllWindows();
        // A separate UserInfo filled from the settings shows exactly what the next start reads,
        // apart from the values still held by the signed-in record.
        UserInfo nextStart;
        AppGlobal::instance()->fillUserInfo(&nextStart);
        QCOMPARE(nextStart.loginName(), phone);
        QCOMPARE(nextStart.loginPWD(), remember ? password : QString());
        QCOMPARE(nextStart.rememberPWD(), remember);
        // The values read are copied into the global record before init(). The checks that follow
        // expect the new login window's fields to match them.
        user->setLoginName(nextStart.loginName());
        user->setLoginPWD(nextStart.loginPWD());
        user->setRememberPWD(nextStart.rememberPWD());
        init();
        QCOMPARE(field(QStringLiteral("chkRemember"))->property("checked").toBool(), remember);
        QCOMPARE(field(QStringLiteral("txtName"))->property("text").toString(), phone);
        QCOMPARE(field(QStringLiteral("txtPassword"))->property("text").toString(), remember ? password : QString());
    }

    // Requests an SMS code, checks that a second request is refused during the countdown, then
    // submits with the sandbox's code. The success notification is followed by the main window
    // opening without a separate sign-in.
    void registrationSignsTheNewUserIn()
    {
        const QString phone = QStringLiteral("13700001234");
        const QString password = QStringLiteral("new_pass1");
        QVERIFY(press(QStringLiteral("lnkRegister")));
        QTRY_COMPARE(viewType(), 1);
        QVERIFY(setText(QStringLiteral("txtMobile"), phone));
        QSignalSpy notify(wnd.data(), SIGNAL(stateNotify(int, int, QVariant)));
        QVERIFY(press(QStringLiteral("btnSendSms")));
        QTRY_VERIFY_WITH_TIMEOUT(notify.count() == 1, 20000);
        QCOMPARE(notify.at(0).at(0).toInt(), int(WndLogin::NT_SendSMS));
        QCOMPARE(notify.at(0).at(1).toInt(), 200);
        // counting down: the code button is off and carries the dark bar
        QTRY_VERIFY(state()->property("smsCountingDown").toBool());
        QVERIFY(!field(QStringLiteral("btnSendSms"))->isEnabled());
        QVERIFY(field(QStringLiteral("smsBar")));
        QTest::qWait(50);
        QVERIFY(distinctColours(screenshot(wnd, QStringLiteral("login_register_countdown"))) > 50);
        const int smsRequests = requests("user/sendsms");
        QVariant accepted;
        // requestSMS is invoked on the state object directly, since the button is disabled. It
        // returns false during the countdown, and the unchanged count shows nothing was sent.
        QVERIFY(QMetaObject::invokeMethod(
            state(), "requestSMS", Q_RETURN_ARG(QVariant, accepted), Q_ARG(QVariant, QVariant(phone))));
        QCOMPARE(accepted.toBool(), false);
        QCOMPARE(requests("user/sendsms"), smsRequests); // refused within the interval

        QVERIFY(setText(QStringLiteral("txtSms"), QString::fromLatin1(SandboxProcess::kDemoSmsCode)));
        QVERIFY(setText(QStringLiteral("txtPassword"), password));
        QVERIFY(press(QStringLiteral("btnSubmit")));
        // The spy from the SMS step keeps counting, so the submit's notification is entry 1.
        QTRY_VERIFY_WITH_TIMEOUT(notify.count() == 2, 20000);
        QCOMPARE(notify.at(1).at(0).toInt(), int(WndLogin::NT_Register));
        QCOMPARE(notify.at(1).at(1).toInt(), 200);
        QTRY_VERIFY(wnd.isNull());
        QTRY_VERIFY(mainWindow() != nullptr);

        UserInfo* user = AppGlobal::instance()->userInfo();
        QCOMPARE(user->loginName(), phone);
        QCOMPARE(user->loginPWD(), password);
        QVERIFY(!user->token().isEmpty());
        QCOMPARE(config("LoginName"), b64(phone));
        QCOMPARE(config("LoginPWD"), QString()); // registration never remembers the password
    }

    // After a successful reset the window goes back to the sign-in view. The sandbox's own login
    // with the new password must return a non-empty result.
    void passwordResetReturnsToLogin()
    {
        const QString phone = QString::fromLatin1(SandboxProcess::kSecondTeacherPhone);
        const QString password = QStringLiteral("reset&2026");
        QVERIFY(press(QStringLiteral("lnkForgot")));
        QTRY_COMPARE(viewType(), 2);
        QVERIFY(setText(QStringLiteral("txtMobile"), phone));
        QSignalSpy notify(wnd.data(), SIGNAL(stateNotify(int, int, QVariant)));
        QVERIFY(press(QStringLiteral("btnSendSms")));
        QTRY_VERIFY_WITH_TIMEOUT(notify.count() == 1, 20000);
        QCOMPARE(notify.at(0).at(1).toInt(), 200);
        QVERIFY(setText(QStringLiteral("txtSms"), QString::fromLatin1(SandboxProcess::kDemoSmsCode)));
        QVERIFY(setText(QStringLiteral("txtPassword"), password));
        QVERIFY(press(QStringLiteral("btnSubmit")));
        QTRY_VERIFY_WITH_TIMEOUT(notify.count() == 2, 20000);
        QCOMPARE(notify.at(1).at(0).toInt(), int(WndLogin::NT_FPWD));
        QCOMPARE(notify.at(1).at(1).toInt(), 200);
        QTRY_COMPARE(viewType(), 0);
        QVERIFY(!sandbox.login(phone, password).isEmpty()); // the new password works
    }
};

// QTEST_MAIN creates the application object and runs every private slot, with init and cleanup
// around each test function.
QTEST_MAIN(TstLogin)
#include "tst_login.moc"
