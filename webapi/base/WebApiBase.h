#pragma once
// Base of every web-API service. A service is created by the controller that
// uses it (the owner, handed unchanged to every continuation); each operation
// builds a WebApiForm and posts it as multipart/form-data to one endpoint.
//
//     WebApiFoo::WebApiFoo(QObject* owner, QObject* parent)
//         : WebApiBase(owner, parent)
//         , m_strListUrl(apiUrl(kPrefixPcV1, "foo/list"))
//     {}
//
//     LNHttpRequest* WebApiFoo::getList(const QString& platform, int page, const LNHttpCallback& callback)
//     {
//         return WebApiForm::tokenAndPlatform(platform, QStringLiteral("1"))
//             .addInt(QStringLiteral("page"), page)
//             .post(this, m_strListUrl, callback);
//     }
//
// The controller sends the call through its LNRequestScope, which owns the
// rest: registration, cancel, the result and the notification.
#include "LNTools/LNHttpCallback.h"

#include <QObject>
#include <QPointer>
#include <QString>

class LNHttpClient;
class LNHttpRequest;
class LNJsonParam;

class WebApiBase : public QObject
{
    Q_OBJECT
public:
    static const char* const kPrefixPcV1; // "pc/v1/"
    static const char* const kPrefixPcV2; // "pc/v2/"
    static const char* const kPrefixApiV1; // "api/v1/", account endpoints only

    WebApiBase(QObject* owner, QObject* parent);
    explicit WebApiBase(QObject* parent = nullptr);

    QObject* owner() const { return m_pOwner; }
    LNHttpClient* client() const { return m_pClient; }

    // The API server's base URL ("http://...", ending in "/").
    static QString baseUrl();
    // Test seam: services built after this call use `url` (an in-process test
    // server) instead of the configured base URL; an empty url restores it.
    // Not for production code: the base URL is fixed at configure time.
    static void setBaseUrlForTests(const QString& url);
    // "%1%2" with the base URL and the prefix, followed by the path.
    static QString apiUrl(const QString& prefix, const QString& path);

    // The explicit token when it is non-empty, else the signed-in user's token,
    // else a null string (sent as an empty part).
    static QString tokenFor(const QString& explicitToken = QString());
    // The caller's platform, or `fallback` when the caller's is empty.
    static QString platformOr(const QString& platform, const QString& fallback);

    // Posts the fields as multipart/form-data to url with this service's owner
    // (what WebApiForm::post does).
    LNHttpRequest* postParam(const QString& url, LNJsonParam& param, const LNHttpCallback& callback);

private:
    QPointer<QObject> m_pOwner;
    LNHttpClient* m_pClient = nullptr;
};
