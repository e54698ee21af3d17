/*
 * Client for the account endpoints under the API v1 prefix: login, registration, SMS sending,
 * password reset and password change. Each public method fills a WebApiForm, then signAndPost
 * hashes the form's fields with the shared key into a sign field and posts the form. A null params
 * pointer, an empty mobile or a failed sign returns nullptr and sends no request. Login and the
 * register-shaped requests share addAccount, which fills device defaults into empty fields.
 */
#include "webapi/account/WebApiUser.h"

#include "LNTools/LNJsonParam.h"
#include "webapi/base/WebApiForm.h"
#include "LNTools/LNLogCategories.h"
#include "LNTools/LNTool.h"
#include "app/MainDBContext.h"

#include <QCryptographicHash>

namespace {

// Shared with the server; goes in front of the signed text.
const char kSignKey[] = "Tk4wQbNs#7h%vdR2";

// Returns the fallback only for an empty value; a string of spaces counts as set.
QString orDefault(const QString& value, const QString& fallback)
{
    return value.isEmpty() ? fallback : value;
}

// The account and device fields of the login and register records.
template <typename Record> void addAccount(WebApiForm& form, const Record& record)
{
    // Computed once, so device_system and device_version fall back to the same OS name.
    const QString osName = LNTool::getOSName();
    // Works for any record that has the seven account members. For example, an empty app_version
    // is sent as a single space and an empty device_id as the adapter address.
    form.add(QStringLiteral("username"), record.username)
        .add(QStringLiteral("password"), record.password)
        .add(QStringLiteral("app_version"), orDefault(record.app_version, QStringLiteral(" ")))
        .add(QStringLiteral("device_id"), orDefault(record.device_id, LNTool::getAdapterAddress()))
        .add(QStringLiteral("device_system"), orDefault(record.device_system, osName))
        .add(QStringLiteral("device_version"), orDefault(record.device_version, osName))
        .add(QStringLiteral("device_name"), orDefault(record.device_name, QStringLiteral(" ")));
}

} // namespace

WebApiUser::WebApiUser(QObject* owner, QObject* parent)
    : WebApiBase(owner, parent)
    , m_strLoginUrl(apiUrl(kPrefixApiV1, QStringLiteral("user/login")))
    , m_strRegisterUrl(apiUrl(kPrefixApiV1, QStringLiteral("user/register")))
    , m_strSendSmsUrl(apiUrl(kPrefixApiV1, QStringLiteral("user/sendsms")))
    , m_strForgetPasswordUrl(apiUrl(kPrefixApiV1, QStringLiteral("user/forget/password")))
    , m_strResetPasswordUrl(apiUrl(kPrefixApiV1, QStringLiteral("user/reset/password")))
{ }

WebApiUser::WebApiUser(QObject* parent)
    : WebApiUser(nullptr, parent)
{ }

// Starts from the shared key, appends each key and then its value in map order, and returns the
// uppercase hex MD5 of the UTF-8 bytes. For example, fields a=1 and b=2 hash the key followed by
// "a1b2" into 32 hex digits. Code-unit order puts "Z" before "a".
QString WebApiUser::sign(const LNJsonParam& param)
{
    // QMap keeps its keys sorted by QString comparison, the order the server signs in.
    QString text = QString::fromLatin1(kSignKey);
    const QMap<QString, QString>& fields = param.params();
    for (auto it = fields.cbegin(); it != fields.cend(); ++it)
        text += it.key() + it.value();
    return QString::fromLatin1(QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Md5).toHex().toUpper());
}

LNHttpRequest* WebApiUser::signAndPost(
    const QString& url, WebApiForm& form, const char* failLine, const LNHttpCallback& callback)
{
    // The sign field is added only after hashing, so it never becomes part of its own signed text.
    const QString signature = sign(form.fields());
    // Logs failLine under lcWebApi and sends nothing; the caller receives nullptr.
    if (signature.isEmpty()) {
        qCDebug(lcWebApi).noquote() << failLine;
        return nullptr;
    }
    return form.add(QStringLiteral("sign"), signature).post(this, url, callback);
}

LNHttpRequest* WebApiUser::login(const LoginParams* params, const LNHttpCallback& callback)
{
    if (!params)
        return nullptr;
    WebApiForm form;
    addAccount(form, *params);
    // Login passes "2" as the platform fallback, while the register-shaped requests and
    // modifyPassword pass "1". An empty type is sent as "1".
    form.addPlatform(params->platform, QStringLiteral("2"))
        .add(QStringLiteral("type"), orDefault(params->type, QStringLiteral("1")))
        .add(QStringLiteral("pc_uuid"), LNTool::getAdapterAddress())
        .add(QStringLiteral("pc_mac_address"),
            MainDBContext::instance()->getValue(QStringLiteral("MacAddress")).toString());
    return signAndPost(m_strLoginUrl, form, "UserApi::login: sign fail.", callback);
}

LNHttpRequest* WebApiUser::reg(const RegisterParams* params, const LNHttpCallback& callback)
{
    // Shares postRegisterRecord with resetPassword; only the URL and the log line differ.
    return postRegisterRecord(m_strRegisterUrl, params, "UserApi::reg: sign fail.", callback);
}

LNHttpRequest* WebApiUser::sendSms(const QString& mobile, const LNHttpCallback& callback)
{
    // An empty mobile returns nullptr before any form is built or signed.
    if (mobile.isEmpty())
        return nullptr;
    WebApiForm form;
    form.add(QStringLiteral("mobile"), mobile);
    return signAndPost(m_strSendSmsUrl, form, "UserApi::sendSms: sign fail.", callback);
}

LNHttpRequest* WebApiUser::resetPassword(const RegisterParams* params, const LNHttpCallback& callback)
{
    // Posts to the forget-password URL; the reset-password URL is used by modifyPassword.
    return postRegisterRecord(m_strForgetPasswordUrl, params, "UserApi::resetPassword: sign fail.", callback);
}

LNHttpRequest* WebApiUser::postRegisterRecord(
    const QString& url, const RegisterParams* params, const char* failLine, const LNHttpCallback& callback)
{
    if (!params)
        return nullptr;
    WebApiForm form;
    addAccount(form, *params);
    // verify_code is sent even when empty; only the account fields get defaults.
    form.addPlatform(params->platform, QStringLiteral("1")).add(QStringLiteral("verify_code"), params->verify_code);
    return signAndPost(url, form, failLine, callback);
}

LNHttpRequest* WebApiUser::modifyPassword(const ModifyPasswordParams* params, const LNHttpCallback& callback)
{
    if (!params)
        return nullptr;
    // The token goes as given: an empty one stays empty.
    WebApiForm form;
    // No addAccount here: the signed fields are only the token, both passwords and the platform,
    // with no device fields.
    form.add(QStringLiteral("token"), params->token)
        .add(QStringLiteral("password"), params->password)
        .add(QStringLiteral("newpassword"), params->newpassword)
        .addPlatform(params->platform, QStringLiteral("1"));
    return signAndPost(m_strResetPasswordUrl, form, "UserApi::modifyPassword: sign fail.", callback);
}
