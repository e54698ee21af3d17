#pragma once

#include "webapi/base/WebApiBase.h"

#include <QString>

class LNJsonParam;
class WebApiForm;

// The account calls: sign in, register, SMS verification code, reset a
// forgotten password, change the password. They talk to "api/v1/" and carry a
// "sign" over all their other fields.
class WebApiUser : public WebApiBase
{
    Q_OBJECT
public:
    // Empty fields are sent with their defaults: app_version and device_name " ",
    // device_id the adapter address, device_system and device_version the
    // operating-system name, platform "2", type "1".
    struct LoginParams
    {
        QString username;
        QString password;
        QString app_version;
        QString device_id;
        QString device_system;
        QString device_version;
        QString device_name;
        QString platform;
        QString type;
    };
    // Registration and password reset; defaults as for the login, platform "1".
    struct RegisterParams
    {
        QString username;
        QString password;
        QString app_version;
        QString device_id;
        QString device_system;
        QString device_version;
        QString device_name;
        QString platform;
        QString verify_code;
    };
    // The token is sent as given (normally the signed-in user's); platform default "1".
    struct ModifyPasswordParams
    {
        QString token;
        QString password;
        QString newpassword;
        QString platform;
    };

    WebApiUser(QObject* owner, QObject* parent);
    explicit WebApiUser(QObject* parent = nullptr);

    // Each returns null and sends nothing for a null record (or an empty mobile number).
    // Read with UserLoginResult.
    LNHttpRequest* login(const LoginParams* params, const LNHttpCallback& callback);
    // Read with UserRegisterResult.
    LNHttpRequest* reg(const RegisterParams* params, const LNHttpCallback& callback);
    // Read with a plain LNJsonResult.
    LNHttpRequest* sendSms(const QString& mobile, const LNHttpCallback& callback);
    // Read with a plain LNJsonResult.
    LNHttpRequest* resetPassword(const RegisterParams* params, const LNHttpCallback& callback);
    // Read with a plain LNJsonResult.
    LNHttpRequest* modifyPassword(const ModifyPasswordParams* params, const LNHttpCallback& callback);

    // The "sign" of a field set: MD5 of the key text followed by every key and
    // its value in ascending key order, as 32 upper-case hexadecimal digits.
    static QString sign(const LNJsonParam& param);

private:
    // Registration and password reset send the same fields to their own endpoints.
    LNHttpRequest* postRegisterRecord(
        const QString& url, const RegisterParams* params, const char* failLine, const LNHttpCallback& callback);
    LNHttpRequest* signAndPost(
        const QString& url, WebApiForm& form, const char* failLine, const LNHttpCallback& callback);

    QString m_strLoginUrl;
    QString m_strRegisterUrl;
    QString m_strSendSmsUrl;
    QString m_strForgetPasswordUrl;
    QString m_strResetPasswordUrl;
};
