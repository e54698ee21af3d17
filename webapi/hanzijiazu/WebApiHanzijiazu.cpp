/*
 * Posts the character-family requests; both endpoint URLs are built once in the constructor under
 * kPrefixPcV2, and every request sends a token-and-platform form.
 */
#include "webapi/hanzijiazu/WebApiHanzijiazu.h"

#include "webapi/base/WebApiForm.h"

WebApiHanzijiazu::WebApiHanzijiazu(QObject* owner, QObject* parent)
    : WebApiBase(owner, parent)
    , m_strGetTvClassUrl(apiUrl(kPrefixPcV2, QStringLiteral("tv/class")))
    , m_strGetTvClassInfoUrl(apiUrl(kPrefixPcV2, QStringLiteral("tv/class_info")))
{ }

// Delegates to the main constructor with a null owner.
WebApiHanzijiazu::WebApiHanzijiazu(QObject* parent)
    : WebApiHanzijiazu(nullptr, parent)
{ }

LNHttpRequest* WebApiHanzijiazu::getTvClass(const QString& platform, const LNHttpCallback& callback)
{
    return WebApiForm::tokenAndPlatform(platform).post(this, m_strGetTvClassUrl, callback);
}

LNHttpRequest* WebApiHanzijiazu::getTvClassInfo(const QString& platform, int tvType, const LNHttpCallback& callback)
{
    // Same form as getTvClass plus the integer field tv_type naming the class whose lessons are
    // wanted.
    return WebApiForm::tokenAndPlatform(platform)
        .addInt(QStringLiteral("tv_type"), tvType)
        .post(this, m_strGetTvClassInfoUrl, callback);
}
