/*
 * The login window's handlers for sign-in, SMS code, registration and password reset. Each builds
 * a WebApiUser request whose callback recovers the window from the owner argument and reports
 * through stateNotify with a NotifyType, a code and a message. A request that cannot be created is
 * reported at once with CodeFailed. A successful login also writes the account into the shared
 * UserInfo, saves it and remembers the sign-in. openMain then swaps this window for the main one.
 */
#include "windows/WndLogin.h"

#include <QNetworkReply>

#include "LNTools/LNJsonResult.h"
#include "LNTools/LNLogCategories.h"
#include "app/AppGlobal.h"
#include "app/RememberedSignIn.h"
#include "webapi/account/UserLoginResult.h"
#include "webapi/account/UserRegisterResult.h"
#include "webapi/account/WebApiUser.h"

namespace {
const char* const kMainUrl = "qrc:/Windows/WndMain.qml";
const char* const kDefaultAvatar = "qrc:/Resources/Themes/Images/Icons/BanjiMgr/icon_teacher_HeadImg.png";
} // namespace

WndLogin::WndLogin(QWindow* parent)
    : LNQuickWindow(false, parent)
    , m_pApp(AppGlobal::instance())
    , m_pUserApi(new WebApiUser(this, this))
{ }

// Maps saveUserInfo's result to a message: -1 means the login name failed, -2 means the password
// failed. Any other value, such as 0, gives empty text, which callers read as success.
QString WndLogin::saveErrorText(int saveResult)
{
    if (saveResult == -1)
        return QStringLiteral("无法保存登录名！");
    if (saveResult == -2)
        return QStringLiteral("无法保存登录密码！");
    return QString();
}

LNHttpCallback WndLogin::relayResult(NotifyType type)
{
    // The callback captures only the notify type. It relays the server's code and message
    // unchanged.
    return [type](QObject* owner, QNetworkReply* reply) {
        auto* self = qobject_cast<WndLogin*>(owner);
        // If the owner is not a WndLogin, nothing is reported.
        if (!self)
            return;
        LNJsonResult result(reply);
        emit self->stateNotify(type, result.code(), result.msg());
    };
}

void WndLogin::doLogin(QString un, QString up, bool spwd)
{
    WebApiUser::LoginParams params;
    params.username = un;
    params.password = up;
    LNHttpRequest* request = m_pUserApi->login(&params, [un, up, spwd](QObject* owner, QNetworkReply* reply) {
        auto* self = qobject_cast<WndLogin*>(owner);
        if (!self)
            return;
        UserLoginResult result(reply);
        // Any code other than 200 is passed on as is, and the user record stays untouched.
        if (result.code() != 200) {
            emit self->stateNotify(NT_Login, result.code(), result.msg());
            return;
        }
        UserInfo* user = self->m_pApp->userInfo();
        user->setLoginName(un);
        user->setLoginPWD(up);
        user->setUserId(result.uid());
        user->setToken(result.login_token());
        // An empty avatar from the server is replaced by the bundled teacher image.
        user->setUserAvatar(result.avatar().isEmpty() ? QString::fromLatin1(kDefaultAvatar) : result.avatar());
        user->setUserNickname(result.nickname());
        user->setVideoCache(result.offschool_cache());
        // spwd is passed through to saveUserInfo. A save error is reported with code -1 in place
        // of 200.
        const QString error = saveErrorText(self->m_pApp->saveUserInfo(spwd));
        // Kept for a start without the network.
        RememberedSignIn::remember(self->m_pApp->config(), *user);
        if (!error.isEmpty())
            emit self->stateNotify(NT_Login, -1, error);
        else
            emit self->stateNotify(NT_Login, 200, 0);
    });
    // A null request means no callback will come, so the failure is reported here.
    if (!request)
        emit stateNotify(NT_Login, LNJsonResult::CodeFailed, QStringLiteral("无法发送登录请求！"));
}

void WndLogin::sendSMS(QString mobile)
{
    LNHttpRequest* request = m_pUserApi->sendSms(mobile, relayResult(NT_SendSMS));
    if (!request)
        emit stateNotify(NT_SendSMS, LNJsonResult::CodeFailed, QStringLiteral("无法发送验证码请求！"));
}

void WndLogin::doReg(QString un, QString up, QString sms)
{
    WebApiUser::RegisterParams params;
    params.username = un;
    params.password = up;
    params.verify_code = sms;
    // Only the password is captured. The login name is taken from the server's reply.
    LNHttpRequest* request = m_pUserApi->reg(&params, [up](QObject* owner, QNetworkReply* reply) {
        auto* self = qobject_cast<WndLogin*>(owner);
        if (!self)
            return;
        UserRegisterResult result(reply);
        // On a non-200 code, the user record is left as it was and the server's code and message
        // are sent below.
        if (result.code() == 200) {
            UserInfo* user = self->m_pApp->userInfo();
            user->setLoginName(result.username());
            user->setLoginPWD(up);
            user->setUserId(result.uid());
            user->setToken(result.login_token());
            // false is passed here, whereas doLogin passes the caller's spwd. A save error ends
            // the callback with code -1.
            const QString error = saveErrorText(self->m_pApp->saveUserInfo(false));
            if (!error.isEmpty()) {
                emit self->stateNotify(NT_Register, -1, error);
                return;
            }
        }
        // This is reached on any non-200 code, and on 200 once saving succeeded.
        emit self->stateNotify(NT_Register, result.code(), result.msg());
    });
    if (!request)
        emit stateNotify(NT_Register, LNJsonResult::CodeFailed, QStringLiteral("无法发送注册请求！"));
}

void WndLogin::doFPWD(QString un, QString up, QString sms)
{
    WebApiUser::RegisterParams params;
    params.username = un;
    params.password = up;
    params.verify_code = sms;
    // Uses the registration parameters and relays the server's answer as NT_FPWD.
    LNHttpRequest* request = m_pUserApi->resetPassword(&params, relayResult(NT_FPWD));
    if (!request)
        emit stateNotify(NT_FPWD, LNJsonResult::CodeFailed, QStringLiteral("无法发送找回密码请求！"));
}

void WndLogin::openMain()
{
    // Open the main window first: closing the last visible window would end the program.
    if (!LNQuickWindow::createWindow(QUrl(QString::fromLatin1(kMainUrl)), nullptr, true))
        qCWarning(lcWindow) << "main window did not open";
    // This window closes whether or not the main window opened.
    close();
}
