/*
 * Client for three zishi endpoints under the PC v1 prefix: a plain list, a catalog list keyed by
 * zishi_code, and a section list keyed by sub_zishi_code. Every request carries the stored token
 * and the platform. The URLs are built once in the constructor, and each call returns the request
 * from postParam.
 */
#include "webapi/WebApiZishi.h"

#include "LNTools/LNJsonParam.h"

WebApiZishi::WebApiZishi(QObject* owner, QObject* parent)
    : WebApiBase(owner, parent)
    , m_strGetZishiListUrl(apiUrl(kPrefixPcV1, QStringLiteral("zishi/list")))
    , m_strGetZishiCatalogListUrl(apiUrl(kPrefixPcV1, QStringLiteral("zishi/catalog/list")))
    , m_strGetZishiSectionListUrl(apiUrl(kPrefixPcV1, QStringLiteral("zishi/section/list")))
{ }

WebApiZishi::WebApiZishi(QObject* parent)
    : WebApiZishi(nullptr, parent)
{ }

// Needs no code: only the token and the platform are sent.
LNHttpRequest* WebApiZishi::getZishiList(const QString& platform, const LNHttpCallback& callback)
{
    LNJsonParam param;
    insertToken(param);
    insertPlatform(param, platform);
    return postParam(m_strGetZishiListUrl, param, callback);
}

LNHttpRequest* WebApiZishi::getZishiCatalogList(
    const QString& platform, const QString& zishiCode, const LNHttpCallback& callback)
{
    LNJsonParam param;
    insertToken(param);
    insertPlatform(param, platform);
    param.insert(QStringLiteral("zishi_code"), zishiCode);
    return postParam(m_strGetZishiCatalogListUrl, param, callback);
}

LNHttpRequest* WebApiZishi::getZishiSectionList(
    const QString& platform, const QString& subZishiCode, const LNHttpCallback& callback)
{
    LNJsonParam param;
    insertToken(param);
    insertPlatform(param, platform);
    // The key here is sub_zishi_code, not zishi_code.
    param.insert(QStringLiteral("sub_zishi_code"), subZishiCode);
    return postParam(m_strGetZishiSectionListUrl, param, callback);
}
