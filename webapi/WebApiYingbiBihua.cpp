/*
 * Client for two hard-pen stroke endpoints under the PC v2 prefix. The constructor builds both
 * URLs once. Each request method packs the stored token, the platform and a stroke code into a
 * JSON param, posts it and returns the request handle from postParam with the callback attached.
 */
#include "webapi/WebApiYingbiBihua.h"

#include "LNTools/LNJsonParam.h"

WebApiYingbiBihua::WebApiYingbiBihua(QObject* owner, QObject* parent)
    : WebApiBase(owner, parent)
    , m_strGetJbbhUrl(apiUrl(kPrefixPcV2, QStringLiteral("bihua/jbbh")))
    , m_strGetFhbhUrl(apiUrl(kPrefixPcV2, QStringLiteral("bihua/fhbh")))
{ }

// Delegates with a null owner, so only the QObject parent is set.
WebApiYingbiBihua::WebApiYingbiBihua(QObject* parent)
    : WebApiYingbiBihua(nullptr, parent)
{ }

LNHttpRequest* WebApiYingbiBihua::getJbbh(
    const QString& platform, const QString& bihuaCode, const LNHttpCallback& callback)
{
    LNJsonParam param;
    insertToken(param);
    insertPlatform(param, platform);
    param.insert(QStringLiteral("bihua_code"), bihuaCode);
    return postParam(m_strGetJbbhUrl, param, callback);
}

// Same body as getJbbh; only the target URL differs.
LNHttpRequest* WebApiYingbiBihua::getFhbh(
    const QString& platform, const QString& bihuaCode, const LNHttpCallback& callback)
{
    LNJsonParam param;
    insertToken(param);
    insertPlatform(param, platform);
    param.insert(QStringLiteral("bihua_code"), bihuaCode);
    return postParam(m_strGetFhbhUrl, param, callback);
}
