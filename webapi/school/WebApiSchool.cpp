/*
 * Builds the client-level calls, each a WebApiForm posted to a URL fixed at construction, plus a
 * static loader that fetches the video host list for the application object. Calls that take a
 * platform send it with the token, while checkVersion and getSchoolVersion build a bare form.
 */
#include "webapi/school/WebApiSchool.h"

#include "LNTools/LNHttpRequest.h"
#include "app/AppGlobal.h"
#include "webapi/base/WebApiForm.h"
#include "webapi/school/SchoolNetworkListResult.h"

WebApiSchool::WebApiSchool(QObject* owner, QObject* parent)
    : WebApiBase(owner, parent)
    , m_strGetNetworkListUrl(apiUrl(kPrefixPcV1, QStringLiteral("offschool/network/list")))
    , m_strCheckVersionUrl(apiUrl(kPrefixPcV1, QStringLiteral("offschool/version")))
    , m_strGetSchoolVersionUrl(apiUrl(kPrefixPcV1, QStringLiteral("school/version")))
    , m_strCheckQianbiUrl(apiUrl(kPrefixPcV1, QStringLiteral("material/check/qianbi")))
    , m_strSendFeedUrl(apiUrl(kPrefixPcV1, QStringLiteral("offschool/feed")))
    , m_strReportLogUrl(apiUrl(kPrefixPcV2, QStringLiteral("log/report")))
{ }

WebApiSchool::WebApiSchool(QObject* parent)
    : WebApiSchool(nullptr, parent)
{ }

void WebApiSchool::loadNetworkHosts(AppGlobal* app)
{
    // A fresh service with the app as owner and no parent, so it outlives this function and needs
    // its lifetime tied to something explicitly.
    auto* service = new WebApiSchool(app, nullptr);
    LNHttpRequest* request = service->getNetworkList(QStringLiteral("2"), [app](QObject*, QNetworkReply* reply) {
        // The result lives only for the duration of the callback, so applyNetworkHostList must
        // copy whatever it keeps.
        const SchoolNetworkListResult result(reply);
        app->applyNetworkHostList(result);
    });
    // With no request there is nothing to tie the service to, so it is deleted here.
    if (!request) {
        delete service;
        return;
    }
    // Parenting the service to the request makes Qt delete it when the request is deleted. This is
    // done only after the null check.
    service->setParent(request);
}

LNHttpRequest* WebApiSchool::getNetworkList(const QString& platform, const LNHttpCallback& callback)
{
    return WebApiForm::tokenAndPlatform(platform).post(this, m_strGetNetworkListUrl, callback);
}

LNHttpRequest* WebApiSchool::checkVersion(const QString& versionCode, const LNHttpCallback& callback)
{
    return WebApiForm().add(QStringLiteral("version_code"), versionCode).post(this, m_strCheckVersionUrl, callback);
}

LNHttpRequest* WebApiSchool::getSchoolVersion(const LNHttpCallback& callback)
{
    return WebApiForm().post(this, m_strGetSchoolVersionUrl, callback);
}

LNHttpRequest* WebApiSchool::checkQianbi(const QString& platform, const QString& uuid, const LNHttpCallback& callback)
{
    return WebApiForm::tokenAndPlatform(platform)
        .add(QStringLiteral("uuid"), uuid)
        .post(this, m_strCheckQianbiUrl, callback);
}

LNHttpRequest* WebApiSchool::sendFeed(const QString& platform, const QString& content, const LNHttpCallback& callback)
{
    return WebApiForm::tokenAndPlatform(platform)
        .add(QStringLiteral("content"), content)
        .post(this, m_strSendFeedUrl, callback);
}

// Same fields as sendFeed, sent to the v2 log endpoint.
LNHttpRequest* WebApiSchool::reportLog(const QString& platform, const QString& content, const LNHttpCallback& callback)
{
    return WebApiForm::tokenAndPlatform(platform)
        .add(QStringLiteral("content"), content)
        .post(this, m_strReportLogUrl, callback);
}
