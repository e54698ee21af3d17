/*
 * Builds the two character-origin requests. The constructor resolves both endpoint URLs once under
 * the PC v2 prefix. Each getter then posts a token-and-platform form to its stored URL and returns
 * the request handle.
 */
#include "webapi/shuowenjiezi/WebApiShuowenjiezi.h"

#include "webapi/base/WebApiForm.h"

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
    // The platform is fixed at "2" and nothing is added to the form. The lesson-character request
    // below adds only lesson_code.
    return WebApiForm::tokenAndPlatform(QStringLiteral("2")).post(this, m_strGetShuowenjieziListUrl, callback);
}

LNHttpRequest* WebApiShuowenjiezi::getShuowenjieziFanziList(const QString& lessonCode, const LNHttpCallback& callback)
{
    return WebApiForm::tokenAndPlatform(QStringLiteral("2"))
        .add(QStringLiteral("lesson_code"), lessonCode)
        .post(this, m_strGetShuowenjieziFanziListUrl, callback);
}
