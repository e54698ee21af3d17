/*
 * Builds the request bodies for the two character-family endpoints and posts them through the
 * WebApiBase helpers. Both URLs are fixed once in the constructor, and every call adds the token
 * and the platform before posting.
 */
#include "webapi/WebApiHanzijiazu.h"

#include "LNTools/LNJsonParam.h"

WebApiHanzijiazu::WebApiHanzijiazu(QObject* owner, QObject* parent)
    : WebApiBase(owner, parent)
    , m_strGetTvClassUrl(apiUrl(kPrefixPcV2, QStringLiteral("tv/class")))
    , m_strGetTvClassInfoUrl(apiUrl(kPrefixPcV2, QStringLiteral("tv/class_info")))
{ }

WebApiHanzijiazu::WebApiHanzijiazu(QObject* parent)
    : WebApiHanzijiazu(nullptr, parent)
{ }

LNHttpRequest* WebApiHanzijiazu::getTvClass(const QString& platform, const LNHttpCallback& callback)
{
    LNJsonParam param;
    insertToken(param);
    insertPlatform(param, platform);
    return postParam(m_strGetTvClassUrl, param, callback);
}

LNHttpRequest* WebApiHanzijiazu::getTvClassInfo(const QString& platform, int tvType, const LNHttpCallback& callback)
{
    LNJsonParam param;
    insertToken(param);
    insertPlatform(param, platform);
    // Only the info request carries tv_type, and it is passed through as given.
    insertInt(param, QStringLiteral("tv_type"), tvType);
    return postParam(m_strGetTvClassInfoUrl, param, callback);
}
