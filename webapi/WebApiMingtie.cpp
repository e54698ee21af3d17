/*
 * Client for the famous-copybook work-list endpoint. The URL is built once at construction, and
 * getZuopinList posts token, platform and ziti_code to it and returns the request from postParam.
 */
#include "webapi/WebApiMingtie.h"

#include "LNTools/LNJsonParam.h"

WebApiMingtie::WebApiMingtie(QObject* owner, QObject* parent)
    : WebApiBase(owner, parent)
    , m_strGetZuopinListUrl(apiUrl(kPrefixPcV1, QStringLiteral("mingjiamingtie/zuopin/list")))
{ }

WebApiMingtie::WebApiMingtie(QObject* parent)
    : WebApiMingtie(nullptr, parent)
{ }

LNHttpRequest* WebApiMingtie::getZuopinList(
    const QString& token, const QString& platform, const QString& zitiCode, const LNHttpCallback& callback)
{
    LNJsonParam param;
    insertToken(param, token);
    // insertPlatform gets no literal here, and there is no null check because every input is a
    // plain string.
    insertPlatform(param, platform);
    param.insert(QStringLiteral("ziti_code"), zitiCode);
    return postParam(m_strGetZuopinListUrl, param, callback);
}
