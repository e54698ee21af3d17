/*
 * Builds the requests of the school endpoints. The constructor resolves six URLs once, through
 * apiUrl with a prefix and a path. Each method then fills a fresh LNJsonParam and posts it with
 * postParam to its stored URL. It returns the LNHttpRequest pointer that postParam gives back, and
 * the caller's callback travels with the request. Methods differ only in which fields they add:
 * token, platform, or their own text arguments.
 */
#include "webapi/WebApiSchool.h"

#include "LNTools/LNJsonParam.h"

// Five URLs use kPrefixPcV1 and the log report uses kPrefixPcV2, so changing a prefix constant
// moves every endpoint built from it.
WebApiSchool::WebApiSchool(QObject* owner, QObject* parent)
    : WebApiBase(owner, parent)
    , m_strGetNetworkListUrl(apiUrl(kPrefixPcV1, QStringLiteral("offschool/network/list")))
    , m_strCheckVersionUrl(apiUrl(kPrefixPcV1, QStringLiteral("offschool/version")))
    , m_strGetSchoolVersionUrl(apiUrl(kPrefixPcV1, QStringLiteral("school/version")))
    , m_strCheckQianbiUrl(apiUrl(kPrefixPcV1, QStringLiteral("material/check/qianbi")))
    , m_strSendFeedUrl(apiUrl(kPrefixPcV1, QStringLiteral("offschool/feed")))
    , m_strReportLogUrl(apiUrl(kPrefixPcV2, QStringLiteral("log/report")))
{ }

// Delegates with a null owner; only the parent is set.
WebApiSchool::WebApiSchool(QObject* parent)
    : WebApiSchool(nullptr, parent)
{ }

LNHttpRequest* WebApiSchool::getNetworkList(const QString& platform, const LNHttpCallback& callback)
{
    LNJsonParam param;
    insertToken(param);
    insertPlatform(param, platform);
    return postParam(m_strGetNetworkListUrl, param, callback);
}

// Sends version_code alone, with no token and no platform.
LNHttpRequest* WebApiSchool::checkVersion(const QString& versionCode, const LNHttpCallback& callback)
{
    LNJsonParam param;
    param.insert(QStringLiteral("version_code"), versionCode);
    return postParam(m_strCheckVersionUrl, param, callback);
}

// Posts an empty parameter set, so this request depends on no caller data.
LNHttpRequest* WebApiSchool::getSchoolVersion(const LNHttpCallback& callback)
{
    LNJsonParam param;
    return postParam(m_strGetSchoolVersionUrl, param, callback);
}

LNHttpRequest* WebApiSchool::checkQianbi(const QString& platform, const QString& uuid, const LNHttpCallback& callback)
{
    LNJsonParam param;
    insertToken(param);
    insertPlatform(param, platform);
    param.insert(QStringLiteral("uuid"), uuid);
    return postParam(m_strCheckQianbiUrl, param, callback);
}

LNHttpRequest* WebApiSchool::sendFeed(const QString& platform, const QString& content, const LNHttpCallback& callback)
{
    LNJsonParam param;
    insertToken(param);
    insertPlatform(param, platform);
    param.insert(QStringLiteral("content"), content);
    return postParam(m_strSendFeedUrl, param, callback);
}

// Builds the same fields as sendFeed (token, platform, content) but posts them to the log report
// URL.
LNHttpRequest* WebApiSchool::reportLog(const QString& platform, const QString& content, const LNHttpCallback& callback)
{
    LNJsonParam param;
    insertToken(param);
    insertPlatform(param, platform);
    param.insert(QStringLiteral("content"), content);
    return postParam(m_strReportLogUrl, param, callback);
}
