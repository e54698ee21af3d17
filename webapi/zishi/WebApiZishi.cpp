/*
 * Builds the three writing-posture requests under the PC v1 prefix, from broad to narrow.
 * getZishiList needs only the platform. getZishiCatalogList adds a zishi_code to list sub-types,
 * and getZishiSectionList adds a sub_zishi_code to list training sections. Each returns the
 * request handle.
 */
#include "webapi/zishi/WebApiZishi.h"

#include "webapi/base/WebApiForm.h"

WebApiZishi::WebApiZishi(QObject* owner, QObject* parent)
    : WebApiBase(owner, parent)
    , m_strGetZishiListUrl(apiUrl(kPrefixPcV1, QStringLiteral("zishi/list")))
    , m_strGetZishiCatalogListUrl(apiUrl(kPrefixPcV1, QStringLiteral("zishi/catalog/list")))
    , m_strGetZishiSectionListUrl(apiUrl(kPrefixPcV1, QStringLiteral("zishi/section/list")))
{ }

WebApiZishi::WebApiZishi(QObject* parent)
    : WebApiZishi(nullptr, parent)
{ }

LNHttpRequest* WebApiZishi::getZishiList(const QString& platform, const LNHttpCallback& callback)
{
    // This top-level list sends the token-and-platform form with no extra field.
    return WebApiForm::tokenAndPlatform(platform).post(this, m_strGetZishiListUrl, callback);
}

LNHttpRequest* WebApiZishi::getZishiCatalogList(
    const QString& platform, const QString& zishiCode, const LNHttpCallback& callback)
{
    // zishi_code names the posture type whose sub-types are wanted.
    return WebApiForm::tokenAndPlatform(platform)
        .add(QStringLiteral("zishi_code"), zishiCode)
        .post(this, m_strGetZishiCatalogListUrl, callback);
}

LNHttpRequest* WebApiZishi::getZishiSectionList(
    const QString& platform, const QString& subZishiCode, const LNHttpCallback& callback)
{
    // sub_zishi_code names one sub-type, whose sections come back.
    return WebApiForm::tokenAndPlatform(platform)
        .add(QStringLiteral("sub_zishi_code"), subZishiCode)
        .post(this, m_strGetZishiSectionListUrl, callback);
}
