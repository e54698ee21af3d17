#pragma once
#include "LNTools/LNHttpCallback.h"
#include "LNTools/LNQuickWindow.h"

class AppGlobal;
class WebApiUser;

// The sign-in window: login, registration with an SMS code, password reset.
class WndLogin : public LNQuickWindow
{
    Q_OBJECT

public:
    enum NotifyType { NT_Login = 0, NT_SendSMS = 1, NT_Register = 2, NT_FPWD = 3 };
    Q_ENUM(NotifyType)

    explicit WndLogin(QWindow* parent = nullptr);

    Q_INVOKABLE void doLogin(QString un, QString up, bool spwd);
    Q_INVOKABLE void sendSMS(QString mobile);
    Q_INVOKABLE void doReg(QString un, QString up, QString sms);
    Q_INVOKABLE void doFPWD(QString un, QString up, QString sms);
    Q_INVOKABLE void openMain();

private:
    // Text of a saveUserInfo() failure, or empty on success.
    static QString saveErrorText(int saveResult);
    // Hands the reply's code and message on to QML as `type`.
    static LNHttpCallback relayResult(NotifyType type);

    AppGlobal* m_pApp = nullptr;
    WebApiUser* m_pUserApi = nullptr;
};
