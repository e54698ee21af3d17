/*
 * Builds the character-origin requests. The constructor stores two URLs under kPrefixPcV2, and
 * each method posts a token-bearing LNJsonParam to one of them. The catalogue call needs no
 * argument, while the character list adds the caller's lesson_code.
 */
#include "webapi/WebApiShuowenjiezi.h"

#include "LNTools/LNJsonParam.h"

WebApiShuowenjiezi::WebApiShuowenjiezi(QObject* owner, QObject* parent)
    : WebApiBase(owner, parent)
    , m_strGetShuowenjieziListUrl(apiUrl(kPrefixPcV2, QStringLiteral("shuowenjiezi/list")))
    , m_strGetShuowenjieziFanziListUrl(apiUrl(kPrefixPcV2, QStringLiteral("shuowenjiezi/fanzi/list")))
{ }

WebApiShuowenjiezi::WebApiShuowenjiezi(QObject* parent)
    : WebApiShuowenjiezi(nullptr, parent)
{ }

LNHttpRequest* WebApiShuowenjiezi::getShuowenjieziList(const LNHttpCallback& callback)
{
    LNJsonParam param;
    insertToken(param);
    // The platform is always the fixed text "2" here, inserted directly instead of through
    // insertPlatform, so callers cannot choose it.
    param.insert(QStringLiteral("platform"), QStringLiteral("2"));
    return postParam(m_strGetShuowenjieziListUrl, param, callback);
}

LNHttpRequest* WebApiShuowenjiezi::getShuowenjieziFanziList(const QString& lessonCode, const LNHttpCallback& callback)
{
    LNJsonParam param;
    insertToken(param);
    param.insert(QStringLiteral("platform"), QStringLiteral("2"));
    param.insert(QStringLiteral("lesson_code"), lessonCode);
    return postParam(m_strGetShuowenjieziFanziListUrl, param, callback);
}
